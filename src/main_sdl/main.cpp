// Program entry of the SDL2 front end: arguments, window, core, audio, loop.
#include <cstdio>

#include "game/game.h"
#include "main_sdl/audio.h"
#include "main_sdl/gamepad.h"
#include "main_sdl/input.h"
#include "main_sdl/sdl_frontend.h"

int main(int argc, char **argv) {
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
