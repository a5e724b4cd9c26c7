// Fuzzes the whole game core with a stream of per-step key states, mouse
// movement, wheel notches and clock advances (layout in input_replay.h).
// A broken record aborts, so the fuzzer keeps the input that broke it.
#include <cstdio>
#include <cstdlib>

#include "input_replay.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  // The game talks at every level start; the fuzzer's own output is on stderr.
  if (!freopen("/dev/null", "w", stdout)) return 1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (!fuzzReplayInput(data, size)) {
    fprintf(stderr, "broken record: %s\n", fuzzDriver.failure);
    abort();
  }
  return 0;
}
