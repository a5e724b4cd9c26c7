// The engine's internal integer helpers: explicit 32-bit wrap-around,
// saturation and the small clamps of its loops. Engine code only.
#pragma once
#include <cstdint>

#include "glintkit/glintkit.h"

// ---------------------------------------------------------------- integer helpers
// Explicit 32-bit wrap-around (two's complement), for values the engine forms
// in 32 bits that may leave the range with extreme arguments.
constexpr GLK_Unit _GLK_add32(GLK_Unit a, GLK_Unit b) {
  return static_cast<GLK_Unit>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr GLK_Unit _GLK_sub32(GLK_Unit a, GLK_Unit b) {
  return static_cast<GLK_Unit>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr GLK_Unit _GLK_mul32(GLK_Unit a, GLK_Unit b) {
  return static_cast<GLK_Unit>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
constexpr GLK_Unit _GLK_neg32(GLK_Unit a) {
  return static_cast<GLK_Unit>(0u - static_cast<uint32_t>(a));
}
// A wider result limited to the 32-bit range.
constexpr GLK_Unit _GLK_sat32(int64_t v) {
  return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : static_cast<GLK_Unit>(v));
}
// "Made non-zero": 0 becomes 1, every other value stays.
constexpr GLK_Unit _GLK_nonZero(GLK_Unit v) { return v == 0 ? 1 : v; }
// GLK_wrap(value, 1024) inline, with its rule for negative values.
constexpr GLK_Unit _GLK_wrap1024(GLK_Unit value) {
  return value >= 0 ? (value & 1023) : 1023 + value % 1024;
}
// |a - b| without wrap-around.
constexpr int64_t _GLK_absDiff(GLK_Unit a, GLK_Unit b) {
  int64_t d = int64_t(a) - b;
  return d < 0 ? -d : d;
}
// a / b truncating: in 32 bits when both fit and b is positive, which is
// the game's every case and cheaper than the 64-bit division.
inline int64_t _GLK_divByPositive(int64_t a, int64_t b) {
  if (a == static_cast<int32_t>(a) && b > 0 && b <= INT32_MAX)
    return static_cast<int32_t>(a) / static_cast<int32_t>(b);
  return a / b;
}
// GLK_clamp inline for the renderers' spans (valueMin tested first).
constexpr int32_t _GLK_clampRow(int32_t value, int32_t valueMin, int32_t valueMax) {
  return value < valueMin ? valueMin : (value > valueMax ? valueMax : value);
}
