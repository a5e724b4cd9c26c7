// Writes the desktop icon: the menu's logo, enlarged 8 times to 256 x 256,
// with its transparent colour left transparent-looking (black).
#include <cstdio>

#include "content/image.h"
#include "content/palette.h"
#include "headless/headless.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: make_icon <output.png>\n");
    return 2;
  }
  constexpr int SCALE = 8, SIDE = KRN_TEXTURE_SIZE * SCALE;
  static uint16_t pixels[SIDE * SIDE];
  for (int y = 0; y < SIDE; ++y)
    for (int x = 0; x < SIDE; ++x) {
      const uint8_t c = KRN_getTexel(KRN_logoImage, uint8_t(x / SCALE), uint8_t(y / SCALE));
      pixels[y * SIDE + x] = c == KRN_TRANSPARENT_COLOR ? 0 : paletteRGB565[c];
    }
  if (!HL_writePngRGB565(argv[1], pixels, SIDE, SIDE)) {
    fprintf(stderr, "make_icon: could not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
