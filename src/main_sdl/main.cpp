// Program entry of the SDL2 front end: arguments, window, core, audio, loop.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "game/frontend_loop.h"
#include "main_sdl/audio.h"
#include "main_sdl/gamepad.h"
#include "main_sdl/input.h"
#include "main_sdl/sdl_frontend.h"

namespace {
// Standard input, output or error closed by the caller: /dev/null takes the
// descriptor, or the display connection would, and the game's lines would be
// written into it.
void fillClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1) continue;
    const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened != fd && opened >= 0) close(opened);  // lowest free descriptor: fd itself
  }
}
}  // namespace

int main(int argc, char **argv) {
  fillClosedStandardDescriptors();
  // A closed pipe (krondal | head) only loses the output, it doesn't end the game.
  signal(SIGPIPE, SIG_IGN);
  // Hang-up and quit end the game through its shutdown, as terminate does.
  signal(SIGHUP, requestQuit);
  signal(SIGQUIT, requestQuit);
  // One diagnostic line at a time, also when standard output is a file or pipe.
  setvbuf(stdout, nullptr, _IOLBF, 0);
  const FrontEndOptions options = parseArguments(argc, argv);
  if (options.help) {
    printHelp();
    return 0;
  }

  puts("SDL: starting");
  puts("SDL: initializing SDL");
  // Never loop without a window that could receive Escape.
  if (!createWindow(wantsFullscreen(options))) {
    SDL_Quit();
    return 1;
  }

  sdlKeyboardState = SDL_GetKeyboardState(nullptr);
  SDL_ShowCursor(0);
  gamepadInit();

  KRN_init();

  audioOpen();
  running = 1;
  audioStart();

  do {
    mainLoopIteration();
  } while (running);

  puts("SDL: freeing SDL");
  audioStop();
  destroyWindow();
  audioClose();
  gamepadQuit();
  puts("SDL: ending");
  SDL_Quit();
  return 0;
}
