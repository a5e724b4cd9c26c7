// Fixed-point arithmetic of the engine: clamping, wrapping, the rational
// cosine and what derives from it, the exact square root, lengths and the
// perspective scaling. All pure.
#include "glintkit/glintkit.h"
#include "glintkit/glintkit_fixed.h"

GLK_Unit GLK_clamp(GLK_Unit value, GLK_Unit valueMin, GLK_Unit valueMax) {
  // valueMin is tested first, so with valueMin > valueMax it wins below it.
  if (value < valueMin) return valueMin;
  return value > valueMax ? valueMax : value;
}

GLK_Unit GLK_abs(GLK_Unit value) { return value >= 0 ? value : _GLK_neg32(value); }

GLK_Unit GLK_wrap(GLK_Unit value, GLK_Unit mod) {
  if (mod == 0) mod = 1;
  // Remainder in 64 bits: INT32_MIN rem -1 is undefined in 32.
  int64_t rem = static_cast<int64_t>(value) % mod;
  if (value >= 0) return static_cast<GLK_Unit>(rem);
  // One below the true remainder: -1 gives mod - 2, -mod gives mod - 1.
  return _GLK_sat32(static_cast<int64_t>(mod) + rem - 1);
}

GLK_Unit GLK_divRoundDown(GLK_Unit value, GLK_Unit divisor) {
  if (divisor == 0) divisor = 1;
  int64_t q = static_cast<int64_t>(value) / divisor - (value < 0 ? 1 : 0);
  return static_cast<GLK_Unit>(q);  // only INT32_MIN / -1 leaves 32 bits; it wraps
}

GLK_Unit GLK_cos(GLK_Unit angle) {
  GLK_Unit a = GLK_wrap(angle, GLK_SQUARE_UNITS);
  // Fold onto a quarter turn, keeping the sign.
  GLK_Unit t;
  bool negative;
  if (a < 256) {
    t = a;
    negative = false;
  } else if (a < 512) {
    t = 512 - a;
    negative = true;
  } else if (a < 768) {
    t = a - 512;
    negative = true;
  } else {
    t = 1024 - a;
    negative = false;
  }
  // Bhaskara's approximation scaled to 1024; the numerator stays below 2^28.
  GLK_Unit t2 = t * t;
  GLK_Unit magnitude = ((65536 - t2) * 4096) / (t2 + 262144);
  return negative ? -magnitude : magnitude;
}

GLK_Unit GLK_sin(GLK_Unit angle) { return GLK_cos(_GLK_sub32(angle, 256)); }

// A zero divisor gives "infinity" with the sign of the dividend.
static GLK_Unit _GLK_ratio(GLK_Unit numerator, GLK_Unit denominator) {
  if (denominator == 0) return numerator < 0 ? -GLK_FAR_VALUE : GLK_FAR_VALUE;
  return (numerator * 1024) / denominator;
}

GLK_Unit GLK_tan(GLK_Unit angle) { return _GLK_ratio(GLK_sin(angle), GLK_cos(angle)); }

GLK_Unit GLK_ctg(GLK_Unit angle) { return _GLK_ratio(GLK_cos(angle), GLK_sin(angle)); }

GLK_Vector2D GLK_angleToDirection(GLK_Unit angle) {
  return GLK_Vector2D{GLK_cos(angle), -GLK_sin(angle)};
}

uint16_t GLK_sqrt(GLK_Unit value) {
  uint32_t v = static_cast<uint32_t>(value);
  uint32_t b = 1u << 30;
  while (b > v) b >>= 2;
  uint32_t r = 0;
  while (b != 0) {
    if (v >= r + b) {
      v -= r + b;
      r = (r + 2 * b) / 2;
    } else {
      r /= 2;
    }
    b >>= 2;
  }
  return static_cast<uint16_t>(r);
}

// The same bit-by-bit root for sums of squares beyond 32 bits.
static uint64_t _GLK_sqrt64(uint64_t v) {
  uint64_t b = 1ull << 62;
  while (b > v) b >>= 2;
  uint64_t r = 0;
  while (b != 0) {
    if (v >= r + b) {
      v -= r + b;
      r = (r >> 1) + b;
    } else {
      r >>= 1;
    }
    b >>= 2;
  }
  return r;
}

GLK_Unit GLK_dist(GLK_Vector2D p1, GLK_Vector2D p2) {
  // Squares of differences up to 2^32 each: their sum can pass 2^64 only when
  // both are near the limit, where the distance saturates anyway.
  int64_t dx = static_cast<int64_t>(p2.x) - p1.x;
  int64_t dy = static_cast<int64_t>(p2.y) - p1.y;
  uint64_t ax = static_cast<uint64_t>(dx < 0 ? -dx : dx);
  uint64_t ay = static_cast<uint64_t>(dy < 0 ? -dy : dy);
  uint64_t sx = ax * ax;
  uint64_t sy = ay * ay;
  uint64_t sum = sx + sy;
  if (sum < sx) sum = UINT64_MAX;
  if (sum <= UINT32_MAX) return GLK_sqrt(static_cast<GLK_Unit>(static_cast<uint32_t>(sum)));
  uint64_t root = _GLK_sqrt64(sum);
  return root > INT32_MAX ? INT32_MAX : static_cast<GLK_Unit>(root);
}

GLK_Unit GLK_len(GLK_Vector2D v) { return GLK_dist(GLK_Vector2D{0, 0}, v); }

GLK_Vector2D GLK_normalize(GLK_Vector2D v) {
  int64_t l = _GLK_nonZero(GLK_len(v));
  // The length is at least either component, so the results fit.
  return GLK_Vector2D{_GLK_sat32(static_cast<int64_t>(v.x) * 1024 / l),
                      _GLK_sat32(static_cast<int64_t>(v.y) * 1024 / l)};
}

GLK_Unit GLK_vectorsAngleCos(GLK_Vector2D v1, GLK_Vector2D v2) {
  GLK_Vector2D a = GLK_normalize(v1);
  GLK_Vector2D b = GLK_normalize(v2);
  return (a.x * b.x + a.y * b.y) / 1024;
}

GLK_Unit GLK_degreesToUnitsAngle(int16_t degrees) { return (degrees * 1024) / 360; }

GLK_Unit GLK_perspectiveScaleVertical(GLK_Unit originalSize, GLK_Unit distance) {
  if (distance == 0) return 0;
  // Exact in 64 bits; the divisor is at least 1 in magnitude for distance != 0.
  int64_t divisor = static_cast<int64_t>(distance) * GLK_PERSPECTIVE_FACTOR / 1024;
  return _GLK_sat32(static_cast<int64_t>(originalSize) * 1024 / divisor);
}

GLK_Unit GLK_perspectiveScaleVerticalInverse(GLK_Unit originalSize, GLK_Unit scaledSize) {
  if (scaledSize == 0) return GLK_FAR_VALUE;
  int64_t divisor = static_cast<int64_t>(scaledSize) * GLK_PERSPECTIVE_FACTOR / 1024;
  // The added 512 rounds to nearest.
  return _GLK_sat32((static_cast<int64_t>(originalSize) * 1024 + 512) / divisor);
}

GLK_Unit GLK_perspectiveScaleHorizontal(GLK_Unit originalSize, GLK_Unit distance) {
  return GLK_perspectiveScaleVertical(originalSize, distance);
}

GLK_Unit GLK_perspectiveScaleHorizontalInverse(GLK_Unit originalSize, GLK_Unit scaledSize) {
  return GLK_perspectiveScaleVerticalInverse(originalSize, scaledSize);
}
