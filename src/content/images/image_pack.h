// Compile-time packing of text-art pictures into the 528-byte image format.
//
// A picture is written as 32 rows of 32 characters in a raw string that
// starts with a line break, and a list of inks: each ink is one character
// and the palette index it stands for. Ink n becomes colour-table slot n;
// slots that no pixel uses are stored as 0. A wrong row length or a
// character without an ink stops the build.
#pragma once
#include <cstddef>
#include <cstdint>

#include "content/image.h"

struct KRN_Ink {
  char symbol;
  uint8_t color;  // palette index
};

struct KRN_PackedImage {
  uint8_t bytes[KRN_IMAGE_SIZE];
};

constexpr size_t KRN_TEXT_ART_LENGTH = 1 + KRN_TEXTURE_SIZE * (KRN_TEXTURE_SIZE + 1) + 1;

template <size_t INKS, size_t LENGTH>
consteval KRN_PackedImage KRN_packImage(const KRN_Ink (&inks)[INKS], const char (&art)[LENGTH]) {
  static_assert(INKS >= 1 && INKS <= 16, "a picture has 1 to 16 inks");
  static_assert(LENGTH == KRN_TEXT_ART_LENGTH,
                "a picture is a line break, then 32 rows of 32 characters");

  for (size_t a = 0; a < INKS; ++a)
    for (size_t b = a + 1; b < INKS; ++b)
      if (inks[a].symbol == inks[b].symbol) throw "two inks share one character";

  KRN_PackedImage image{};
  bool used[16] = {};
  if (art[0] != '\n') throw "the picture must start on a new line";

  for (size_t y = 0; y < KRN_TEXTURE_SIZE; ++y) {
    const size_t rowStart = 1 + y * (KRN_TEXTURE_SIZE + 1);
    if (art[rowStart + KRN_TEXTURE_SIZE] != '\n') throw "a row is not 32 characters long";
    for (size_t x = 0; x < KRN_TEXTURE_SIZE; ++x) {
      const char symbol = art[rowStart + x];
      size_t slot = INKS;
      for (size_t n = 0; n < INKS; ++n)
        if (inks[n].symbol == symbol) slot = n;
      if (slot == INKS) throw "a character of the picture has no ink";
      used[slot] = true;
      // Column-major nibbles: pixel (x, y) is nibble x * 32 + y, even ones high.
      const size_t i = x * KRN_TEXTURE_SIZE + y;
      image.bytes[16 + i / 2] |= uint8_t(i % 2 == 0 ? slot << 4 : slot);
    }
  }

  for (size_t n = 0; n < INKS; ++n) image.bytes[n] = used[n] ? inks[n].color : 0;
  return image;
}

// Spells out the 528 bytes of a packed image, for initialising the tables,
// which are plain arrays of bytes.
#define KRN_B4(img, i) img.bytes[i], img.bytes[i + 1], img.bytes[i + 2], img.bytes[i + 3]
#define KRN_B16(img, i) KRN_B4(img, i), KRN_B4(img, i + 4), KRN_B4(img, i + 8), KRN_B4(img, i + 12)
#define KRN_B64(img, i) \
  KRN_B16(img, i), KRN_B16(img, i + 16), KRN_B16(img, i + 32), KRN_B16(img, i + 48)
#define KRN_IMAGE_BYTES(img)                                                                    \
  {                                                                                             \
    KRN_B64(img, 0), KRN_B64(img, 64), KRN_B64(img, 128), KRN_B64(img, 192), KRN_B64(img, 256), \
        KRN_B64(img, 320), KRN_B64(img, 384), KRN_B64(img, 448), KRN_B16(img, 512)              \
  }
static_assert(512 + 16 == KRN_IMAGE_SIZE, "KRN_IMAGE_BYTES spells out every byte");
