// The real program: a window under a virtual X server, Escape, and a display
// that can't be opened.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "virtual_display.h"

namespace {

std::string run(const std::string &command, int *status) {
  std::string out;
  FILE *p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) out += buf;
  const int s = pclose(p);
  *status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  return out;
}

bool have(const char *tool) {
  return system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(Program, HelpOpensNoWindow) {
  int status = -1;
  const std::string out = run(std::string(KRN_BINARY_PATH) + " -x -h 2>&1", &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out.rfind("SDL: unknown argument\nKRONDAL", 0), 0u) << out;
  EXPECT_EQ(out.find("SDL: starting"), std::string::npos);
}

TEST(Program, NoDisplayIsReportedAndEndsWithStatus1) {
  int status = -1;
  const std::string out =
      run("ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=no_such_driver timeout -k 5 10 " +
              std::string(KRN_BINARY_PATH) + " -w 2>&1",
          &status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("SDL: could not create window"), std::string::npos) << out;
}

// Without a reachable display SDL would fall back to its offscreen driver and
// the game would play in a window nobody sees, deaf to Escape. Each case must
// end by itself well before the timeout (status 124).
TEST(Program, NoReachableDisplayIsRefusedWithStatus1) {
  // A display number with no server behind it.
  const std::string noServer =
      "$(for n in $(seq 900 999); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { echo "
      "$n; break; }; done)";
  const char *environments[] = {
      "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
      "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=",
      "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:",
  };
  for (const char *e : environments) {
    const std::string environment = std::string(e) + (std::string(e).back() == ':' ? noServer : "");
    int status = -1;
    const std::string out = run(environment + " ASAN_OPTIONS=detect_leaks=0 timeout -k 5 10 " +
                                    std::string(KRN_BINARY_PATH) + " -w 2>&1",
                                &status);
    EXPECT_EQ(status, 1) << environment << "\n" << out;
    EXPECT_NE(out.find("SDL: could not create window: no display found"), std::string::npos)
        << environment << "\n"
        << out;
    EXPECT_EQ(out.find("initializing game"), std::string::npos) << environment << "\n" << out;
  }
}

// Asked for by name, a driver without a screen is used (for tests and
// tools): the game runs until it is told to stop, and stops normally.
TEST(Program, AHeadlessDriverAskedForByNameIsUsed) {
  int status = -1;
  const std::string out =
      run("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "
          "ASAN_OPTIONS=detect_leaks=0 timeout -k 3 2 " +
              std::string(KRN_BINARY_PATH) + " -w 2>&1",
          &status);
  EXPECT_EQ(status, 124) << "ended before the timeout\n" << out;
  EXPECT_NE(out.find("initializing game"), std::string::npos) << out;
  EXPECT_NE(out.find("SDL: ending"), std::string::npos) << out;
}

TEST(Program, EscapeEndsAWindowedGameWithStatus0) {
  if (!have("Xvfb") || !have("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  const std::string script =
      KRN_START_XVFB KRN_GAME_ENV "SDL_AUDIODRIVER=dummy " + std::string(KRN_BINARY_PATH) +
      " -w >/tmp/krn_esc_$$.log 2>&1 & G=$!; " KRN_FOCUS_WINDOW
      "sleep 1; "
      "DISPLAY=$D xdotool keydown Escape; sleep 0.5; DISPLAY=$D xdotool keyup Escape; "
      "for i in 1 2 3 4 5 6 7 8 9 10; do kill -0 $G 2>/dev/null || break; sleep 0.3; done; "
      "if kill -0 $G 2>/dev/null; then kill -9 $G; echo HUNG; fi; wait $G; echo status=$?; "
      "cat /tmp/krn_esc_$$.log; rm -f /tmp/krn_esc_$$.log; kill $X";
  int status = -1;
  const std::string out = run("bash -c '" + script + "' 2>&1", &status);
  EXPECT_EQ(out.find("HUNG"), std::string::npos) << out;
  EXPECT_NE(out.find("status=0"), std::string::npos) << out;
  EXPECT_NE(out.find("SDL: ending"), std::string::npos) << out;
}

}  // namespace
