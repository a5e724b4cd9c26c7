// The renderer SDL would choose, asked in a child process that exits with
// everything the GL library loaded.
#include "main_sdl/renderer_probe.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint32_t GL_RENDERER_STRING = 0x1F01;  // GL_RENDERER
// A probe that takes longer than this (a display that doesn't answer) is
// given up; the game then draws without a renderer.
constexpr int PROBE_TIMEOUT_MS = 5000;

RendererProbe answer = {};
bool asked = false;

// In the child: the answer as one line into fd, "made<TAB>name<TAB>gl".
void answerProbe(int fd) {
  char line[256] = "0\t\t\n";
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    // A title of its own: a script or window manager that looks for the
    // game's window by its title must never find this short-lived one.
    SDL_Window *window = SDL_CreateWindow("krondal renderer probe", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    SDL_Renderer *renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
      const char *gl = nullptr;
      if (strncmp(info.name, "opengl", 6) == 0) {
        using GetString = const unsigned char *(*)(uint32_t);
        const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        if (getString) gl = reinterpret_cast<const char *>(getString(GL_RENDERER_STRING));
      }
      snprintf(line, sizeof line, "1\t%s\t%s\n", info.name, gl ? gl : "");
    }
  }
  const ssize_t written = write(fd, line, strlen(line));
  (void)written;
}

// "made<TAB>name<TAB>gl renderer" into probe; false for anything else.
bool parseAnswer(char *line, RendererProbe *probe) {
  char *name = strchr(line, '\t');
  if (!name || (line[0] != '0' && line[0] != '1')) return false;
  *name++ = '\0';
  char *gl = strchr(name, '\t');
  if (!gl) return false;
  *gl++ = '\0';
  gl[strcspn(gl, "\n")] = '\0';
  probe->made = line[0] == '1';
  snprintf(probe->name, sizeof probe->name, "%s", name);
  snprintf(probe->glRenderer, sizeof probe->glRenderer, "%s", gl);
  return true;
}

}  // namespace

const RendererProbe &probeRenderer() {
  if (asked || SDL_WasInit(SDL_INIT_VIDEO)) return answer;
  asked = true;
  int fds[2];
  if (pipe(fds) != 0) return answer;
  fflush(stdout);  // nothing buffered is written twice
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return answer;
  }
  if (child == 0) {
    close(fds[0]);
    // The child's own lines (SDL's, Mesa's) are no part of the game's output.
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, 1);
      dup2(null, 2);
    }
    answerProbe(fds[1]);
    _exit(0);  // no shutdown: the display connection simply goes
  }
  close(fds[1]);
  char line[256] = {};
  size_t length = 0;
  pollfd ready = {fds[0], POLLIN, 0};
  const uint32_t start = SDL_GetTicks();
  while (length + 1 < sizeof line) {
    const int waited = int(SDL_GetTicks() - start);
    if (waited >= PROBE_TIMEOUT_MS || poll(&ready, 1, PROBE_TIMEOUT_MS - waited) <= 0) break;
    const ssize_t n = read(fds[0], line + length, sizeof line - 1 - length);
    if (n <= 0) break;
    length += size_t(n);
    if (memchr(line, '\n', length)) break;
  }
  close(fds[0]);
  kill(child, SIGKILL);  // gone already, or hanging on a display that never answered
  waitpid(child, nullptr, 0);
  answer.answered = parseAnswer(line, &answer);
  return answer;
}
