// Writes what the game's audio device would play as WAV files for listening:
// ten seconds of music with every effect mixed in at a few volumes, and, when
// a directory is given, each effect alone over silence.
//
//   audio_wav_sdl [mix.wav [effects-directory]]
//
// It drives the real mixer (KRN_playSound, audioFillCallback) without opening
// a device, in the 128-sample requests the device makes.
#include <cstdio>
#include <cstring>

#include "content/sounds.h"
#include "game/frontend.h"
#include "main_sdl/audio.h"

static const uint32_t SECONDS = 10;
static const uint32_t REQUEST = 128;  // samples per device request

// One effect started at a moment of the ten seconds.
struct ScheduledSound {
  uint32_t timeMs;
  uint8_t soundIndex;
  uint8_t volume;
};

static const ScheduledSound schedule[] = {
    {1000, KRN_SOUND_CLICK, 64},       // menu highlight moves
    {1500, KRN_SOUND_CLICK, 64},       //
    {2500, KRN_SOUND_SHOT, 255},       // machine gun, three shots
    {2700, KRN_SOUND_SHOT, 255},       //
    {2900, KRN_SOUND_SHOT, 255},       //
    {3800, KRN_SOUND_DOOR, 255},       // a door starts moving
    {5000, KRN_SOUND_PLASMA, 255},     // plasma gun
    {5600, KRN_SOUND_MONSTER, 160},    // monster hit, not far away
    {6400, KRN_SOUND_EXPLOSION, 255},  // rocket launcher
    {6500, KRN_SOUND_EXPLOSION, 200},  // its explosion, a while off
    {7600, KRN_SOUND_MONSTER, 40},     // a distant monster stepping
    {8500, KRN_SOUND_CLICK, 255},      // picking up ammunition
};

static void putLe16(FILE *f, uint16_t v) {
  fputc(v & 0xFF, f);
  fputc(v >> 8, f);
}

static void putLe32(FILE *f, uint32_t v) {
  putLe16(f, uint16_t(v & 0xFFFF));
  putLe16(f, uint16_t(v >> 16));
}

// Unsigned 8-bit mono WAV at the device's rate.
static bool writeWav(const char *path, const uint8_t *samples, uint32_t count) {
  FILE *f = fopen(path, "wb");
  if (!f) {
    printf("could not write %s\n", path);
    return false;
  }
  fwrite("RIFF", 1, 4, f);
  putLe32(f, 36 + count);
  fwrite("WAVEfmt ", 1, 8, f);
  putLe32(f, 16);
  putLe16(f, 1);  // PCM
  putLe16(f, 1);  // mono
  putLe32(f, KRN_SFX_SAMPLE_RATE);
  putLe32(f, KRN_SFX_SAMPLE_RATE);  // bytes per second
  putLe16(f, 1);                    // bytes per frame
  putLe16(f, 8);                    // bits per sample
  fwrite("data", 1, 4, f);
  putLe32(f, count);
  const bool ok = fwrite(samples, 1, count, f) == count;
  return fclose(f) == 0 && ok;
}

static void resetOutput(uint8_t music) {
  memset(audioBuff, KRN_AUDIO_SILENCE, sizeof(audioBuff));
  audioPos = 0;
  KRN_musicState = KRN_MusicState{};
  KRN_enableMusic(music);
}

static uint8_t output[SECONDS * KRN_SFX_SAMPLE_RATE];

int main(int argc, char **argv) {
  const char *mixPath = argc > 1 ? argv[1] : "krondal_audio.wav";
  const char *effectsDir = argc > 2 ? argv[2] : nullptr;

  resetOutput(1);
  uint32_t next = 0;
  for (uint32_t pos = 0; pos < std::size(output); pos += REQUEST) {
    // The game plays sounds between device requests, as on the main thread.
    while (next < std::size(schedule) &&
           schedule[next].timeMs * (KRN_SFX_SAMPLE_RATE / 1000) <= pos) {
      KRN_playSound(schedule[next].soundIndex, schedule[next].volume);
      next++;
    }
    audioFillCallback(nullptr, output + pos, int(REQUEST));
  }
  if (!writeWav(mixPath, output, std::size(output))) return 1;
  printf("wrote %s: %u s of music and effects\n", mixPath, SECONDS);

  if (effectsDir) {
    for (uint8_t s = 0; s < KRN_SOUND_COUNT; s++) {
      resetOutput(0);
      KRN_playSound(s, 255);
      uint8_t effect[KRN_SFX_SAMPLE_COUNT];
      audioFillCallback(nullptr, effect, KRN_SFX_SAMPLE_COUNT);
      char path[512];
      snprintf(path, sizeof(path), "%s/sound%u_%s.wav", effectsDir, s, KRN_soundNames[s]);
      if (!writeWav(path, effect, KRN_SFX_SAMPLE_COUNT)) return 1;
      printf("wrote %s\n", path);
    }
  }
  return 0;
}
