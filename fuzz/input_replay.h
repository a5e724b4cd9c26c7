// Replays a byte string as a player's input to the whole game core on the
// headless front end, checking every record after every main-loop iteration.
// The input fuzzer and the regression test of its findings both run this.
//
// Layout of the bytes:
//   header, 8 bytes: level (mod 10), bullets, rockets, plasma (each mod its
//     cap + 1), the clock at start-up (32 bits, little-endian, so the
//     millisecond counter can start just before it wraps);
//   then one record of 5 bytes per main-loop iteration:
//     bytes 0-1  keys held, bit k = abstract key k (little-endian); bit 15:
//                draw this iteration (at most FUZZ_MAX_DRAWN frames per input)
//     byte 2     mouse x, byte 3 mouse y: signed, times 8; -128 and 127 are
//                the extremes -32768 and 32767
//     byte 4     bits 0-2 wheel notches added (signed, -4 ... 3); bits 3-5
//                the clock's advance from FUZZ_CLOCK_STEPS_MS; bit 6: the
//                clock goes back by FUZZ_CLOCK_BACK_MS instead.
// A short record at the end is ignored.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "soak/soak_driver.h"

constexpr size_t FUZZ_HEADER_BYTES = 8;
constexpr size_t FUZZ_RECORD_BYTES = 5;
constexpr uint32_t FUZZ_MAX_ITERATIONS = 1200;
// Drawing is the slow part under the fuzzer: eight frames per input, in
// whatever states the input reaches.
constexpr uint32_t FUZZ_MAX_DRAWN = 8;
// Mostly single steps; also a clock that stands still, half a step, a slow
// frame of two and a half steps, a stall just past what one iteration
// catches up, and a leap of a day (a machine resumed).
constexpr uint32_t FUZZ_CLOCK_STEPS_MS[8] = {16,       16, 16, 0, 8, 40, 17 * KRN_MS_PER_FRAME,
                                             86400000u};
constexpr uint32_t FUZZ_CLOCK_BACK_MS = 1000;

inline SoakDriver fuzzDriver;

inline int16_t fuzzMouse(uint8_t byte) {
  const int8_t v = int8_t(byte);
  if (v == -128) return -32768;
  if (v == 127) return 32767;
  return int16_t(v * 8);
}

// Runs the input; true when every check held. On a broken record the
// culprit is in fuzzDriver.failure.
inline bool fuzzReplayInput(const uint8_t *data, size_t size) {
  uint8_t header[FUZZ_HEADER_BYTES] = {};
  for (size_t i = 0; i < FUZZ_HEADER_BYTES && i < size; ++i) header[i] = data[i];
  const uint32_t startTime = uint32_t(header[4]) | uint32_t(header[5]) << 8 |
                             uint32_t(header[6]) << 16 | uint32_t(header[7]) << 24;
  SoakDriver *d = &fuzzDriver;
  soakStart(d, uint8_t(header[0] % KRN_NUMBER_OF_LEVELS), 1, 1, startTime);
  for (uint8_t a = 0; a < 3; ++a)
    KRN_player.ammo[a] = uint8_t(header[1 + a] % (KRN_ammoCap(a) + 1u));
  if (!soakCheck(d)) return false;

  uint32_t drawn = 0;
  for (size_t at = FUZZ_HEADER_BYTES, n = 0;
       at + FUZZ_RECORD_BYTES <= size && n < FUZZ_MAX_ITERATIONS; at += FUZZ_RECORD_BYTES, ++n) {
    const uint8_t *r = data + at;
    const uint16_t keys = uint16_t(r[0] | r[1] << 8);
    for (uint8_t k = 0; k < KRN_KEY_COUNT; ++k) HL_keys[k] = (keys >> k) & 1;
    HL_mouseX = fuzzMouse(r[2]);
    HL_mouseY = fuzzMouse(r[3]);
    const int8_t notches = int8_t(int8_t(uint8_t(r[4] << 5)) >> 5);  // bits 0-2, signed
    HL_wheel = int8_t(uint8_t(HL_wheel) + uint8_t(notches));
    const uint32_t advance =
        (r[4] & 0x40) ? 0u - FUZZ_CLOCK_BACK_MS : FUZZ_CLOCK_STEPS_MS[(r[4] >> 3) & 7];

    // The main loop as the front end runs it: due steps, then a frame.
    const bool draw = (keys & 0x8000) && drawn < FUZZ_MAX_DRAWN;
    drawn += draw;
    if (!soakAfterStep(d, HL_step(draw, advance))) return false;
  }
  return true;
}
