// Writes the desktop icon: the menu's logo enlarged 8 times to 256 x 256, its
// transparent colour made see-through.
#include <cstdio>

#include "content/image.h"
#include "content/palette.h"
#include "headless/headless.h"

// Each output pixel looks up its own source texel; exit status is 2 for a wrong argument count, 1
// for a failed write.
int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: make_icon <output.png>\n");
    return 2;
  }
  constexpr int SCALE = 8, SIDE = KRN_TEXTURE_SIZE * SCALE;
  // Static keeps these 262144 bytes off the stack.
  static uint8_t rgba[SIDE * SIDE * 4];
  for (int y = 0; y < SIDE; ++y)
    for (int x = 0; x < SIDE; ++x) {
      // Integer division repeats texels without blending: x from 16 to 23 reads column 2.
      const uint8_t c = KRN_getTexel(KRN_logoImage, uint8_t(x / SCALE), uint8_t(y / SCALE));
      const KRN_RGB8 rgb = KRN_rgb565ToRGB8(paletteRGB565[c]);
      uint8_t *o = rgba + (y * SIDE + x) * 4;
      o[0] = rgb.r;
      o[1] = rgb.g;
      o[2] = rgb.b;
      // Compares the palette index, so another index with the same RGB stays opaque.
      o[3] = c == KRN_TRANSPARENT_COLOR ? 0 : 255;
    }
  if (!HL_writePngRGBA8888(argv[1], rgba, SIDE, SIDE)) {
    fprintf(stderr, "make_icon: could not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
