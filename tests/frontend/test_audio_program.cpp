// The real program's sound, end to end: it runs with SDL's dummy video (or a
// virtual X server where keys are needed) and the file-writing ("disk") audio
// driver, and the bytes its device took are read back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/sounds.h"
#include "frontend/audio_capture.h"
#include "virtual_display.h"

// Under ThreadSanitizer one frame of the program takes longer than a key
// press may last before it repeats, so timed presses can't work there.
#if defined(__SANITIZE_THREAD__)
#define KRN_TOO_SLOW_FOR_KEY_PRESSES 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KRN_TOO_SLOW_FOR_KEY_PRESSES 1
#endif
#endif

namespace {

const char *binaryPath() {
#ifdef KRN_BINARY_PATH
  return KRN_BINARY_PATH;
#else
  return getenv("KRN_BINARY_PATH");
#endif
}

bool have(const char *tool) {
  return system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Checks that the first count bytes are the music from its start through the
// mixer, mostly over an idle ring.
void expectMusicThroughTheMixer(const std::vector<uint8_t> &out, size_t count) {
  size_t idle = 0;
  expectRingOverMusic(out, count, &idle);
  if (testing::Test::HasFatalFailure()) return;
  EXPECT_GT(idle, count * 3 / 4) << "the ring should mostly be silent while nobody plays";
}

TEST(AudioProgram, MusicPlaysThroughTheMixer) {
  if (!binaryPath()) GTEST_SKIP() << "KRN_BINARY_PATH not given";
  const std::string path = "/tmp/krn_audio_program_" + std::to_string(getpid()) + ".raw";
  remove(path.c_str());
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    if (!freopen("/dev/null", "w", stdout)) _exit(126);
    execl(binaryPath(), binaryPath(), "-w", static_cast<char *>(nullptr));
    _exit(127);
  }
  // Nothing ends the program without a keyboard: let it play, then stop it.
  sleep(3);
  int status = 0;
  const bool stillRunning = waitpid(pid, &status, WNOHANG) == 0;
  if (stillRunning) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  EXPECT_TRUE(stillRunning) << "the program ended early, status " << status;
  const std::vector<uint8_t> out = played(readFile(path));
  remove(path.c_str());
  // About 3 s at 8000 Hz were played; the last buffer of the file may be lost
  // with the killed process.
  ASSERT_GE(out.size(), 12000u);
  expectMusicThroughTheMixer(out, 12000);
}

TEST(AudioProgram, SoundOffInTheMenuGivesConstantSilence) {
  if (!binaryPath()) GTEST_SKIP() << "KRN_BINARY_PATH not given";
  if (!have("Xvfb") || !have("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool for key presses";
#ifdef KRN_TOO_SLOW_FOR_KEY_PRESSES
  GTEST_SKIP() << "frames are too slow under ThreadSanitizer for timed key presses";
#endif
  const std::string path = "/tmp/krn_audio_menu_" + std::to_string(getpid()) + ".raw";
  const std::string x = "DISPLAY=$D xdotool ";
  // X opens the menu, four times down reaches "sound", G cycles it from
  // effects and music to neither; Escape ends the program.
  // Held and released long enough for a slow (sanitizer) build to see each
  // press, short of the key repeat.
  const std::string press =
      "press() { " + x + "keydown $1; sleep 0.3; " + x + "keyup $1; sleep 0.3; }; ";
  const std::string script =
      press + KRN_START_XVFB +
      // Leaks of the system's X and D-Bus libraries at exit are not the game's.
      KRN_GAME_ENV "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + path + " " + binaryPath() +
      " -w >/dev/null 2>&1 & G=$!; " KRN_FOCUS_WINDOW "sleep 1; " +
      "press x; press s; press s; press s; press s; press g; sleep 2; press Escape; " +
      "for i in 1 2 3 4 5 6 7 8 9 10; do kill -0 $G 2>/dev/null || break; sleep 0.3; done; "
      "if kill -0 $G 2>/dev/null; then kill -9 $G; echo HUNG; fi; wait $G; echo status=$?; kill $X";
  FILE *p = popen(("bash -c '" + script + "' 2>&1").c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string log;
  char buf[256];
  while (fgets(buf, sizeof buf, p)) log += buf;
  pclose(p);
  EXPECT_NE(log.find("status=0"), std::string::npos) << log;
  const std::vector<uint8_t> out = played(readFile(path));
  remove(path.c_str());
  // Music first, then, after the setting changed and the ring drained, a
  // constant 127 for the last second.
  ASSERT_GE(out.size(), 3u * KRN_SFX_SAMPLE_RATE) << log;
  expectMusicThroughTheMixer(out, KRN_SFX_SAMPLE_RATE);
  for (size_t i = out.size() - KRN_SFX_SAMPLE_RATE; i < out.size(); i++)
    ASSERT_EQ(out[i], 127) << "byte " << i;
}

}  // namespace
