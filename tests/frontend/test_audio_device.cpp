// The audio device path through SDL: opened with SDL's file-writing ("disk")
// driver, the bytes the callback produced are read back from the file. Also
// the main thread mixing against a running callback (run this one under
// ThreadSanitizer too), and a device that can't be opened.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/sounds.h"
#include "frontend/audio_capture.h"
#include "game/frontend.h"
#include "main_sdl/audio.h"

namespace {

struct AudioDevice : ::testing::Test {
  std::string path;

  void SetUp() override {
    path = "/tmp/krn_audio_device_" + std::to_string(getpid()) + ".raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);  // faster than real time
    audioPos = 0;
    KRN_musicState = KRN_MusicState{};
  }

  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    remove(path.c_str());
  }

  // Opens, plays for ms milliseconds, closes; returns what was played.
  std::vector<uint8_t> play(uint32_t ms) {
    audioOpen();
    audioStart();
    SDL_Delay(ms);
    audioStop();
    audioClose();
    return played(readFile(path));
  }
};

TEST_F(AudioDevice, ConstantSilenceWithMusicAndEffectsOff) {
  KRN_enableMusic(0);
  const std::vector<uint8_t> out = play(300);
  ASSERT_GE(out.size(), 2048u) << "the device did not ask for data";
  for (size_t i = 0; i < out.size(); i++) ASSERT_EQ(out[i], 127) << i;
}

TEST_F(AudioDevice, MusicAndAnEffectThroughTheMixer) {
  KRN_enableMusic(1);
  audioOpen();
  audioStart();
  SDL_Delay(100);
  KRN_playSound(KRN_SOUND_EXPLOSION, 255);
  SDL_Delay(200);
  audioStop();
  audioClose();
  const std::vector<uint8_t> out = played(readFile(path));
  ASSERT_GE(out.size(), 4096u) << "the device did not ask for data";
  // Every byte is the ring's byte halved plus the music quartered, in order.
  size_t idle = 0;
  expectRingOverMusic(out, out.size(), &idle);
  if (HasFatalFailure()) return;
  EXPECT_GT(idle, out.size() / 2);
  EXPECT_GT(out.size() - idle, 200u) << "the explosion was not heard";
}

TEST_F(AudioDevice, MixingAgainstARunningCallback) {
  // The callback runs about every millisecond while the main thread mixes
  // effects and switches the music; the device lock keeps them apart.
  KRN_enableMusic(1);
  audioOpen();
  audioStart();
  const uint32_t start = SDL_GetTicks();
  uint32_t calls = 0;
  while (SDL_GetTicks() - start < 400) {
    KRN_playSound(uint8_t(calls % KRN_SOUND_COUNT), uint8_t(calls * 37));
    if (calls % 16 == 0) KRN_enableMusic(uint8_t((calls / 16) % 2));
    calls++;
    SDL_Delay(calls % 3);
  }
  audioStop();
  audioClose();
  EXPECT_GT(calls, 100u);
  EXPECT_GE(played(readFile(path)).size(), 128u * 50) << "the callback hardly ran";
}

TEST_F(AudioDevice, GameGoesOnWithoutADevice) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  testing::internal::CaptureStdout();
  audioOpen();
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed, "SDL: could not initialize audio\n");
  audioStart();
  // Effects are still mixed into the ring; nothing plays them.
  KRN_playSound(KRN_SOUND_CLICK, 255);
  EXPECT_EQ(audioBuff[audioPos], 63 + KRN_getSoundSample(KRN_SOUND_CLICK, 0) * 15 / 2);
  audioStop();
  audioClose();
}

}  // namespace
