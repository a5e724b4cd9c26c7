// What the audio tests read back from SDL's file-writing ("disk") driver:
// the file's bytes, the part that was played, and the check that bytes are
// the game's mixer output over the music.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "content/sounds.h"

// Bytes SDL writes while the device is paused (unsigned 8-bit silence).
constexpr uint8_t DEVICE_SILENCE = 128;

inline std::vector<uint8_t> readFile(const std::string &path) {
  std::vector<uint8_t> bytes;
  if (FILE *f = fopen(path.c_str(), "rb")) {
    uint8_t buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    fclose(f);
  }
  return bytes;
}

// The bytes between the silence SDL writes before playback starts and after
// it is paused.
inline std::vector<uint8_t> played(const std::vector<uint8_t> &bytes) {
  size_t from = 0, to = bytes.size();
  while (from < to && bytes[from] == DEVICE_SILENCE) from++;
  while (to > from && bytes[to - 1] == DEVICE_SILENCE) to--;
  return std::vector<uint8_t>(bytes.begin() + long(from), bytes.begin() + long(to));
}

// Checks that the first count bytes are the ring's byte halved plus the music
// from its start quartered, in order; *idle counts those over an idle ring.
inline void expectRingOverMusic(const std::vector<uint8_t> &out, size_t count, size_t *idle) {
  ASSERT_GE(out.size(), count);
  KRN_musicState = KRN_MusicState{};
  *idle = 0;
  for (size_t i = 0; i < count; i++) {
    const uint8_t m = KRN_getNextMusicSample();
    ASSERT_GE(out[i], m / 4) << "byte " << i;
    const uint32_t ring = uint32_t(out[i] - m / 4);
    ASSERT_LE(ring, 127u) << "byte " << i;
    if (ring == 127 / 2) ++*idle;
  }
}
