// Built-in sound effects and the music generator.
//
// An effect is 2048 four-bit samples (0 ... 15, swinging around 7 and 8), two
// per byte, the first in the high nibble. At 8000 samples per second an effect
// lasts 256 ms. Music is six tracks, each a closed formula over a sample
// counter, computed one sample at a time on the audio thread.
#pragma once
#include <array>
#include <cstdint>
#include <iterator>

// Effects by index; the same indices everywhere the game plays a sound.
enum : uint8_t {
  KRN_SOUND_SHOT = 0,
  KRN_SOUND_DOOR = 1,
  KRN_SOUND_EXPLOSION = 2,
  KRN_SOUND_CLICK = 3,
  KRN_SOUND_PLASMA = 4,
  KRN_SOUND_MONSTER = 5,
};
constexpr uint8_t KRN_SOUND_COUNT = 6;
// The effects' names by index, for tools and test messages.
inline constexpr const char *KRN_soundNames[] = {"shot",  "door",   "explosion",
                                                 "click", "plasma", "monster"};
static_assert(std::size(KRN_soundNames) == KRN_SOUND_COUNT, "a name for every effect");
constexpr uint16_t KRN_SFX_SAMPLE_COUNT = 2048;
constexpr uint16_t KRN_SFX_BYTE_COUNT = KRN_SFX_SAMPLE_COUNT / 2;
constexpr uint32_t KRN_SFX_SAMPLE_RATE = 8000;

// The effects, 1024 bytes each: KRN_sounds[soundIndex][byte].
extern const std::array<std::array<uint8_t, KRN_SFX_BYTE_COUNT>, KRN_SOUND_COUNT> KRN_sounds;

// Sample i (0 ... 2047) of effect soundIndex (0 ... 5), a value 0 ... 15.
inline uint8_t KRN_getSoundSample(uint8_t soundIndex, uint16_t i) {
  const uint8_t b = KRN_sounds[soundIndex][i / 2];
  return (i % 2 == 0) ? uint8_t(b >> 4) : uint8_t(b & 0x0F);
}

constexpr uint8_t KRN_MUSIC_TRACK_COUNT = 6;
constexpr uint32_t KRN_MUSIC_TRACK_LENGTH = 0x80000;  // samples, 65.536 s

// State of the music generator; starts all zero and is never reset by the
// game. Touched only by the audio thread (through KRN_getNextMusicSample).
struct KRN_MusicState {
  uint8_t track;  // 0 ... 5
  uint32_t t;     // sample counter within the track
  uint32_t t2;    // running sum of t, used by track 0
  uint32_t n11t;  // grows by 11 per sample, used by track 4
};

extern KRN_MusicState KRN_musicState;

// Next 8-bit music sample; advances KRN_musicState and moves on to the next
// track (after track 5 back to track 0) once a track's 524288 samples have
// been played. Called only by the audio callback, only while music is on.
uint8_t KRN_getNextMusicSample();
