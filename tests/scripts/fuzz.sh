#!/usr/bin/env bash
# A bounded fuzz run: builds the fuzz targets with clang and libFuzzer in a
# build folder of their own, replays every kept input (fuzz/regressions: the
# findings and the most covering inputs of the corpus; the command lines also
# through the real program), then fuzzes each target for FUZZ_SECONDS
# (default 60) from its corpus. Given the program, the command-line target
# spends FUZZ_PROGRAM_SECONDS (default 20) of its time running the real
# program for every input, under a short timeout whose alarm interrupts the
# reads of its output; and a stand-in program that crashes must be reported
# as a crash. A new crashing input is copied into fuzz/regressions/<target>/
# and fails the run. Skips (status 77) where clang or libFuzzer is missing.
# Usage: fuzz.sh [path to krondal] ; FUZZ_SECONDS=n, FUZZ_PROGRAM_SECONDS=n
# to change the times.
set -u
game=${1:-}
here=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${FUZZ_SECONDS:-60}
program_seconds=${FUZZ_PROGRAM_SECONDS:-20}
[ -n "$game" ] || program_seconds=0
[ "$program_seconds" -lt "$seconds" ] || program_seconds=$((seconds / 2))
build=${FUZZ_BUILD_DIR:-$here/build/fuzz}

command -v clang++ >/dev/null || { echo "SKIPPED: clang++ missing"; exit 77; }
command -v cmake >/dev/null || { echo "SKIPPED: cmake missing"; exit 77; }
# libFuzzer comes with clang's runtime; try to link a trivial target.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }\n' >"$probe/p.cpp"
clang++ -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1 ||
  { echo "SKIPPED: libFuzzer (clang -fsanitize=fuzzer) not available"; exit 77; }

# The game's content is packed at compile time; clang needs more constant
# evaluation steps for it than its default allows.
if ! CXX=clang++ cmake -S "$here" -B "$build" -DKRN_BUILD_FUZZ=ON -DKRN_BUILD_TESTS=OFF \
     -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-fconstexpr-steps=200000000" >"$probe/configure.log" 2>&1; then
  cat "$probe/configure.log"
  echo "FAIL: configuring the fuzz build"
  exit 1
fi
targets=$(cd "$here/fuzz" && ls *.cpp | sed 's/\.cpp$//')
for t in $targets; do
  if ! cmake --build "$build" --target "fuzz_$t" -j2 >"$probe/build_$t.log" 2>&1; then
    tail -n 40 "$probe/build_$t.log"
    echo "FAIL: building fuzz_$t"
    exit 1
  fi
done

status=0
for t in $targets; do
  bin="$build/fuzz_$t"
  seeds="$here/fuzz/corpus/$t"
  kept="$here/fuzz/regressions/$t"
  mkdir -p "$kept"
  # Kept inputs first: each must pass now.
  findings=$(find "$kept" -type f ! -name '*.md' ! -name '*.txt' | sort)
  if [ -n "$findings" ]; then
    # shellcheck disable=SC2086
    if ! KRN_FUZZ_PROGRAM=$game "$bin" -runs=0 $findings >"$probe/replay_$t.log" 2>&1; then
      tail -n 40 "$probe/replay_$t.log"
      echo "FAIL: fuzz_$t: a kept finding breaks again"
      status=1
      continue
    fi
  fi
  # New inputs go to a scratch corpus; the kept seeds are only read.
  work="$probe/corpus_$t"
  art="$probe/artifacts_$t/"
  mkdir -p "$work" "$art"
  [ -d "$seeds" ] || seeds=$work
  # The command lines: part of the time through the real program, whose run
  # for every input makes each one slow; a timeout of 3 s is still far above
  # what one takes.
  phases="plain:$seconds"
  [ "$t" = args_sdl ] && [ "$program_seconds" -gt 0 ] &&
    phases="plain:$((seconds - program_seconds)) program:$program_seconds"
  for phase in $phases; do
    kind=${phase%:*} time=${phase#*:}
    program="" timeout=30
    [ "$kind" = program ] && { program=$game; timeout=3; }
    log="$probe/fuzz_${t}_$kind.log"
    KRN_FUZZ_PROGRAM=$program "$bin" -max_total_time="$time" -timeout=$timeout -rss_limit_mb=2048 \
      -max_len=4096 -print_final_stats=1 -artifact_prefix="$art" "$work" "$seeds" >"$log" 2>&1
    rc=$?
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
    found=$(find "$art" -type f | head -n 1)
    what="fuzz_$t${program:+ with the program}"
    if [ $rc -ne 0 ] || [ -n "$found" ]; then
      grep -E 'ERROR|broken record|misread|SUMMARY' "$log" | head -n 20
      for f in $(find "$art" -type f); do
        cp "$f" "$kept/$(basename "$f")"
        echo "kept $kept/$(basename "$f")"
      done
      echo "FAIL: $what found a crashing input after ${runs:-?} runs"
      status=1
      break
    fi
    echo "$what: ${runs:-?} runs in ${time} s, nothing found"
  done
done

# A program that dies by a signal is reported as the crash it is, not as a
# wrong exit status (nor, with the wait interrupted, as a clean end).
if [ -n "$game" ] && [ -x "$build/fuzz_args_sdl" ]; then
  printf '#!/bin/sh\nkill -SEGV $$\n' >"$probe/crashing"
  chmod +x "$probe/crashing"
  printf -- '-w' >"$probe/input"
  KRN_FUZZ_PROGRAM="$probe/crashing" "$build/fuzz_args_sdl" -runs=0 "$probe/input" >"$probe/crash.log" 2>&1
  if grep -q "arguments misread: the program with -h crashed (signal 11" "$probe/crash.log"; then
    echo "fuzz_args_sdl: a program that crashes is reported as a crash"
  else
    grep -E 'misread|ERROR' "$probe/crash.log" | head -n 5
    echo "FAIL: fuzz_args_sdl did not report the crashing program as a crash"
    status=1
  fi
fi
[ $status -eq 0 ] && echo "PASS"
exit $status
