// Fuzzes the front end's command line: the bytes, split at every zero byte,
// are the arguments after the program name. Checked as properties of the
// result, not against a second copy of the parsing:
//   - every line printed is "SDL: unknown argument", one for each argument
//     that is not one of the strings "-h", "-w", "-f";
//   - help, window and fullscreen are set exactly when their string occurs,
//     and fullscreen is wanted exactly for "-f" without "-w", whatever else
//     is there and in whatever order;
//   - an unknown argument more adds one line and changes no option;
//   - with KRN_FUZZ_PROGRAM naming the game, the real program given the
//     arguments and "-h" prints those lines, then the help, opens no window
//     and ends with status 0; killed by a signal, it is reported as a crash.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "main_sdl/input.h"

namespace {

constexpr int MAX_ARGUMENTS = 256;
char text[4096 + 1];
const char *arguments[MAX_ARGUMENTS + 3];

[[noreturn]] void broken(const char *what) {
  fprintf(stderr, "arguments misread: %s\n", what);
  abort();
}

// Parses argv[0 .. argc) and counts the lines it printed; any other line is
// a fault.
FrontEndOptions parseCounting(int argc, const char *const *argv, long *lines) {
  fflush(stdout);
  FILE *out = tmpfile();
  if (out == nullptr) abort();
  const int saved = dup(fileno(stdout));
  dup2(fileno(out), fileno(stdout));
  const FrontEndOptions o = parseArguments(argc, argv);
  fflush(stdout);
  dup2(saved, fileno(stdout));
  close(saved);
  rewind(out);
  *lines = 0;
  char line[64];
  while (fgets(line, sizeof line, out)) {
    if (strcmp(line, "SDL: unknown argument\n") != 0)
      broken("a line other than \"SDL: unknown argument\"");
    ++*lines;
  }
  fclose(out);
  return o;
}

bool occurs(int argc, const char *const *argv, const char *option) {
  for (int i = 1; i < argc; ++i)
    if (strcmp(argv[i], option) == 0) return true;
  return false;
}

// The child's whole output. libFuzzer's timeout alarm interrupts a read now
// and then (EINTR): that is no end of the output.
// Output beyond size - 1 bytes is read and dropped, so the child never
// waits on a full pipe.
void readAll(int fd, char *buffer, size_t size) {
  size_t length = 0;
  char dropped[4096];
  for (;;) {
    const bool full = length + 1 >= size;
    const ssize_t n = full ? read(fd, dropped, sizeof dropped)
                           : read(fd, buffer + length, size - 1 - length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (!full) length += size_t(n);
  }
  buffer[length] = '\0';
}

// The child's status once it has ended, the wait retried when a signal
// interrupts it.
int statusOf(pid_t child) {
  int status = 0;
  for (;;) {
    const pid_t ended = waitpid(child, &status, 0);
    if (ended == child) return status;
    if (ended < 0 && errno == EINTR) continue;
    broken("the program with -h could not be waited for");
  }
}

// The real program with the arguments and "-h": the unknown lines, then the
// help, status 0, no window. A program killed by a signal is a crash.
void checkProgram(const char *program, int argc, long unknown) {
  arguments[0] = program;
  arguments[argc] = "-h";
  arguments[argc + 1] = nullptr;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) abort();
  const pid_t child = fork();
  if (child < 0) broken("the program could not be started (fork)");
  if (child == 0) {
    dup2(pipeEnds[1], 1);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    execv(program, const_cast<char *const *>(arguments));
    _exit(127);
  }
  close(pipeEnds[1]);
  // 256 unknown-argument lines and the help fit many times over.
  static char output[65536];
  readAll(pipeEnds[0], output, sizeof output);
  close(pipeEnds[0]);
  const int status = statusOf(child);
  arguments[0] = "krondal";
  if (WIFSIGNALED(status)) {
    char what[96];
    snprintf(what, sizeof what, "the program with -h crashed (signal %d, %s)", WTERMSIG(status),
             strsignal(WTERMSIG(status)));
    broken(what);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    char what[96];
    snprintf(what, sizeof what, "the program with -h did not end with status 0 (status %d)",
             WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    broken(what);
  }
  long lines = 0;
  bool help = false, window = false;
  for (char *line = output; *line;) {
    char *end = strchr(line, '\n');
    if (end) *end = '\0';
    if (!help && strcmp(line, "SDL: unknown argument") == 0) ++lines;
    else if (strncmp(line, "KRONDAL", 7) == 0) help = true;
    if (strncmp(line, "SDL: starting", 13) == 0) window = true;
    if (!end) break;
    line = end + 1;
  }
  if (!help || window) broken("the program with -h did not print the help alone");
  if (lines != unknown) broken("the program printed another count of unknown-argument lines");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > sizeof(text) - 2) size = sizeof(text) - 2;
  memcpy(text, data, size);
  text[size] = 0;

  int argc = 0;
  arguments[argc++] = "krondal";
  for (size_t start = 0; start <= size && argc <= MAX_ARGUMENTS; start += strlen(text + start) + 1)
    arguments[argc++] = text + start;
  arguments[argc] = nullptr;

  long lines = 0;
  const FrontEndOptions o = parseCounting(argc, arguments, &lines);
  const bool h = occurs(argc, arguments, "-h"), w = occurs(argc, arguments, "-w"),
             f = occurs(argc, arguments, "-f");
  long options = 0;
  for (int i = 1; i < argc; ++i)
    options += strcmp(arguments[i], "-h") == 0 || strcmp(arguments[i], "-w") == 0 ||
               strcmp(arguments[i], "-f") == 0;
  if (lines != argc - 1 - options) broken("unknown-argument lines miscounted");
  if (bool(o.help) != h || bool(o.window) != w || bool(o.fullscreen) != f)
    broken("an option set without its argument");
  if (wantsFullscreen(o) != (f && !w)) broken("fullscreen not from -f and -w alone");

  // The same arguments in the opposite order read the same.
  const char *reversed[MAX_ARGUMENTS + 2];
  reversed[0] = arguments[0];
  for (int i = 1; i < argc; ++i) reversed[i] = arguments[argc - i];
  long reversedLines = 0;
  const FrontEndOptions r = parseCounting(argc, reversed, &reversedLines);
  if (r.help != o.help || r.window != o.window || r.fullscreen != o.fullscreen ||
      reversedLines != lines)
    broken("the order of the arguments changed what was read");

  // One unknown argument more: one line more, the same options.
  if (argc <= MAX_ARGUMENTS) {
    arguments[argc] = "-x";
    long moreLines = 0;
    const FrontEndOptions m = parseCounting(argc + 1, arguments, &moreLines);
    arguments[argc] = nullptr;
    if (m.help != o.help || m.window != o.window || m.fullscreen != o.fullscreen ||
        moreLines != lines + 1)
      broken("an unknown argument changed the options");
  }

  const char *program = getenv("KRN_FUZZ_PROGRAM");
  if (program && *program) checkProgram(program, argc, lines);
  return 0;
}
