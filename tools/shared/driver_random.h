// The dice of the drivers that play the game (soak, wanderer): xorshift64*,
// apart from the game's generator so that their input never disturbs the
// game's own sequence of random numbers.
#pragma once
#include <cstdint>

struct DriverRandom {
  uint64_t s;
  uint32_t next() {
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return uint32_t((s * 2685821657736338717ull) >> 32);
  }
  uint32_t below(uint32_t n) { return n == 0 ? 0 : next() % n; }
  bool chance(uint32_t perMille) { return below(1000) < perMille; }
};
