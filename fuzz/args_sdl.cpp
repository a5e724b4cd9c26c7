// Fuzzes the front end's command line: the bytes, split at every zero byte,
// are the arguments after the program name. The options read must agree with
// the arguments, and every argument that is not an option must be reported.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "main_sdl/input.h"

namespace {

constexpr int MAX_ARGUMENTS = 256;
char text[4096 + 1];
const char *arguments[MAX_ARGUMENTS + 2];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > sizeof(text) - 1) size = sizeof(text) - 1;
  memcpy(text, data, size);
  text[size] = 0;

  int argc = 0;
  arguments[argc++] = "krondal";
  uint8_t help = 0, window = 0, fullscreen = 0;
  long unknown = 0;
  for (size_t start = 0; start <= size && argc <= MAX_ARGUMENTS;) {
    const char *a = text + start;
    const size_t length = strlen(a);
    arguments[argc++] = a;
    if (length == 2 && a[0] == '-' && a[1] == 'h')
      help = 1;
    else if (length == 2 && a[0] == '-' && a[1] == 'w')
      window = 1;
    else if (length == 2 && a[0] == '-' && a[1] == 'f')
      fullscreen = 1;
    else
      unknown++;
    start += length + 1;
  }
  arguments[argc] = nullptr;

  // Count the "SDL: unknown argument" lines through a temporary file.
  fflush(stdout);
  FILE *out = tmpfile();
  if (out == nullptr) return 0;
  const int saved = dup(fileno(stdout));
  dup2(fileno(out), fileno(stdout));
  const FrontEndOptions o = parseArguments(argc, arguments);
  const bool fullscreenWanted = wantsFullscreen(o);
  fflush(stdout);
  dup2(saved, fileno(stdout));
  close(saved);

  rewind(out);
  long lines = 0;
  char line[64];
  while (fgets(line, sizeof line, out))
    if (strcmp(line, "SDL: unknown argument\n") == 0) lines++;
  fclose(out);

  if (o.help != help || o.window != window || o.fullscreen != fullscreen ||
      fullscreenWanted != (fullscreen && !window) || lines != unknown) {
    fprintf(stderr, "arguments misread: help %u/%u window %u/%u fullscreen %u/%u unknown %ld/%ld\n", o.help,
            help, o.window, window, o.fullscreen, fullscreen, lines, unknown);
    abort();
  }
  return 0;
}
