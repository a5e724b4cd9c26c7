// A dependency-free PNG writer: 8-bit RGB, deflate "stored" blocks.
#include <cstdio>

#include "content/palette.h"
#include "headless/headless.h"

namespace {

// Writes a PNG in one forward pass: signature, IHDR, a single IDAT, IEND. Pixels are stored
// uncompressed, so each chunk's length is known before its first byte. Chunk sends every byte to
// the file and into a running CRC, which endChunk appends; crcTable must be filled before the
// first chunk starts. The public writers all end in writePng, RGB565 pixels being widened to
// RGB888 on the way.
uint32_t crcTable[256];

void initCrc() {
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    crcTable[n] = c;
  }
}

struct Chunk {
  FILE *f;
  uint32_t crc;
  void byte(uint8_t b) {
    fputc(b, f);
    crc = crcTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
  }
  void u32(uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) byte(uint8_t(v >> s));
  }
};

void be32(FILE *f, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) fputc(int((v >> s) & 0xFF), f);
}

Chunk beginChunk(FILE *f, uint32_t length, const char *type) {
  // Written past the Chunk because PNG's CRC covers the type and data, not the length.
  be32(f, length);
  Chunk c{f, 0xFFFFFFFFu};
  for (int i = 0; i < 4; ++i) c.byte(uint8_t(type[i]));
  return c;
}

void endChunk(Chunk &c) { be32(c.f, c.crc ^ 0xFFFFFFFFu); }

}  // namespace

namespace {

// channels 3: RGB, 4: RGBA.
bool writePng(const char *path, const uint8_t *rgb, int width, int height, uint32_t channels) {
  if (width <= 0 || height <= 0) return false;
  FILE *f = fopen(path, "wb");
  if (!f) return false;
  // Entry 0 is zero even in a filled table, so entry 1 shows whether it was built.
  if (crcTable[1] == 0) initCrc();
  static const uint8_t signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  fwrite(signature, 1, 8, f);

  Chunk ihdr = beginChunk(f, 13, "IHDR");
  ihdr.u32(uint32_t(width));
  ihdr.u32(uint32_t(height));
  ihdr.byte(8);                      // bit depth
  ihdr.byte(channels == 4 ? 6 : 2);  // RGBA or RGB
  ihdr.byte(0);
  ihdr.byte(0);
  ihdr.byte(0);
  endChunk(ihdr);

  // Raw scanlines (filter byte 0 + RGB) split into stored deflate blocks.
  const uint32_t rowBytes = uint32_t(width) * channels + 1;
  const uint32_t rawSize = rowBytes * uint32_t(height);
  const uint32_t blockMax = 65535;
  // Rounds up: 800 x 600 RGB gives 2401 bytes a row, 1440600 in all, hence 22 blocks.
  const uint32_t blocks = (rawSize + blockMax - 1) / blockMax;
  // Two zlib header bytes, five header bytes per block and four for the checksum; this sum must
  // match what is written below.
  Chunk idat = beginChunk(f, 2 + rawSize + blocks * 5 + 4, "IDAT");
  idat.byte(0x78);
  idat.byte(0x01);
  uint32_t a = 1, b = 0, pos = 0;
  for (uint32_t blk = 0; blk < blocks; ++blk) {
    const uint32_t len = rawSize - pos < blockMax ? rawSize - pos : blockMax;
    idat.byte(blk + 1 == blocks ? 1 : 0);
    idat.byte(uint8_t(len));
    idat.byte(uint8_t(len >> 8));
    // A stored block repeats its length as the one's complement.
    idat.byte(uint8_t(~len));
    idat.byte(uint8_t(~len >> 8));
    for (uint32_t i = 0; i < len; ++i, ++pos) {
      const uint32_t row = pos / rowBytes, col = pos % rowBytes;
      // Column 0 is the filter byte, which rgb doesn't hold, so the source index leaves out one
      // byte per row.
      const uint8_t v = col == 0 ? 0 : rgb[row * (rowBytes - 1) + col - 1];
      idat.byte(v);
      a = (a + v) % 65521;
      b = (b + a) % 65521;
    }
  }
  // Adler-32 of the raw bytes, filter bytes included but block headers not.
  idat.u32((b << 16) | a);
  endChunk(idat);

  Chunk iend = beginChunk(f, 0, "IEND");
  endChunk(iend);
  return fclose(f) == 0;
}

}  // namespace

bool HL_writePngRGB888(const char *path, const uint8_t *rgb, int width, int height) {
  return writePng(path, rgb, width, height, 3);
}

bool HL_writePngRGBA8888(const char *path, const uint8_t *rgba, int width, int height) {
  return writePng(path, rgba, width, height, 4);
}

bool HL_writePngRGB565(const char *path, const uint16_t *pixels, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  static uint8_t rgb[KRN_SCREEN_PIXELS * 3];
  const uint32_t count = uint32_t(width) * uint32_t(height);
  // The static buffer holds one screen, so larger images are refused before anything is written.
  if (count > KRN_SCREEN_PIXELS) return false;
  for (uint32_t i = 0; i < count; ++i) {
    const KRN_RGB8 c = KRN_rgb565ToRGB8(pixels[i]);
    rgb[i * 3 + 0] = c.r;
    rgb[i * 3 + 1] = c.g;
    rgb[i * 3 + 2] = c.b;
  }
  return HL_writePngRGB888(path, rgb, width, height);
}

bool HL_writePNG(const char *path) {
  return HL_writePngRGB565(path, HL_screen, KRN_SCREEN_RESOLUTION_X, KRN_SCREEN_RESOLUTION_Y);
}
