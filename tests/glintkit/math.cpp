// Sample values of the engine's fixed-point arithmetic.
#include <gtest/gtest.h>

#include <cmath>

#include "glintkit/glintkit.h"

namespace {

// An input with its exact expected result. The wrap and division tests share it too, holding the
// second argument at 1024. Angles and trigonometric results use the same scale: a full turn is
// 1024 units, and so is a cosine of 1.0.
struct UnaryCase {
  GLK_Unit input;
  GLK_Unit expected;
};

TEST(GlintkitMath, CosineSamples) {
  const UnaryCase cases[] = {
      {0, 1024},     {64, 945},    {128, 722},   {192, 392}, {255, 6}, {256, 0},
      {384, -722},   {512, -1024}, {1024, 1024}, {-1, 1023},  // the angle wraps to 1022
      {-1024, 1023},                                          // the angle wraps to 1023
  };
  for (const UnaryCase &c : cases)
    EXPECT_EQ(GLK_cos(c.input), c.expected) << "cos(" << c.input << ")";
}

TEST(GlintkitMath, CosineStaysCloseToTheTrueCosine) {
  double worst = 0;
  GLK_Unit worstAt = 0;
  for (GLK_Unit a = 0; a < 1024; ++a) {
    double diff = std::fabs(GLK_cos(a) - 1024.0 * std::cos(a * 2 * M_PI / 1024));
    if (diff > worst) {
      worst = diff;
      worstAt = a;
    }
  }
  // At angle 637 the true value is about -737.28 and the function returns -735, an error of about
  // 2.28, just under the limit. Checking where the worst error falls, not only its size, also
  // catches a changed approximation that stays within the limit.
  EXPECT_LT(worst, 2.31);
  EXPECT_EQ(worstAt, 637);
  EXPECT_EQ(GLK_cos(637), -735);
}

TEST(GlintkitMath, SineFollowsTheWrapRule) {
  // These samples equal the cosine taken 256 units earlier, so angles below 256 go through the
  // negative wrap. Angle 0 becomes -256, which wraps to 767 and gives -6 instead of 0, while angle
  // 1 becomes -255, which wraps to 768, where the result is 0.
  const UnaryCase cases[] = {{0, -6}, {1, 0}, {128, 718}, {256, 1024}, {512, 0}, {1024, 0}};
  for (const UnaryCase &c : cases)
    EXPECT_EQ(GLK_sin(c.input), c.expected) << "sin(" << c.input << ")";
}

TEST(GlintkitMath, TangentAndCotangent) {
  // The quotients of the rounded sine 718 and cosine 722 lose their fraction: 718 * 1024 / 722 =
  // 1018.3 and 722 * 1024 / 718 = 1029.7.
  EXPECT_EQ(GLK_tan(128), 1018);
  EXPECT_EQ(GLK_ctg(128), 1029);
  // A zero divisor gives a signed "infinity" rather than a division by zero.
  EXPECT_EQ(GLK_tan(256), GLK_FAR_VALUE);
  // The dividend decides the sign: at 768 the cosine is 0 and the sine is -1024.
  EXPECT_EQ(GLK_tan(768), -GLK_FAR_VALUE);
  EXPECT_EQ(GLK_ctg(1), GLK_FAR_VALUE);
  EXPECT_EQ(GLK_ctg(512), -GLK_FAR_VALUE);
  EXPECT_EQ(GLK_tan(-255), -GLK_FAR_VALUE);
}

TEST(GlintkitMath, AngleToDirection) {
  struct Case {
    GLK_Unit angle;
    GLK_Vector2D expected;
  };
  // The y component is the negated sine, so angle 0 carries the 6 left by sin(0) = -6, and a
  // quarter turn points toward -y.
  const Case cases[] = {{0, {1024, 6}}, {128, {722, -718}}, {256, {0, -1024}}};
  for (const Case &c : cases) {
    GLK_Vector2D d = GLK_angleToDirection(c.angle);
    EXPECT_EQ(d.x, c.expected.x) << c.angle;
    EXPECT_EQ(d.y, c.expected.y) << c.angle;
  }
}

TEST(GlintkitMath, WrapAndRoundingDownDivision) {
  // Negative inputs land one below the usual modulo: -1 gives 1024 - 1 - 1 = 1022, and -1024, with
  // remainder 0, gives 1023.
  const UnaryCase wraps[] = {{1024, 0},     {-1, 1022},    {-255, 768},  {-256, 767},
                             {-1024, 1023}, {-1025, 1022}, {1023, 1023}, {0, 0}};
  for (const UnaryCase &c : wraps)
    EXPECT_EQ(GLK_wrap(c.input, 1024), c.expected) << "wrap(" << c.input << ")";
  // A negative input gets its truncated quotient minus 1, so exact multiples also drop by one:
  // -1024 gives -1 - 1 = -2.
  const UnaryCase divs[] = {{1023, 0}, {1024, 1}, {-1, -1}, {-1023, -1}, {-1024, -2}, {-1025, -2}};
  for (const UnaryCase &c : divs)
    EXPECT_EQ(GLK_divRoundDown(c.input, 1024), c.expected) << "divRoundDown(" << c.input << ")";
  // Degenerate arguments are defined.
  EXPECT_EQ(GLK_wrap(INT32_MIN, -1), -2);  // a negative mod follows the formula
  EXPECT_EQ(GLK_wrap(5, 0), 0);
  EXPECT_EQ(GLK_divRoundDown(7, 0), 7);
  EXPECT_EQ(GLK_divRoundDown(INT32_MIN, 1024), -2097153);
  for (GLK_Unit v = -5000; v < 5000; v += 7) {
    GLK_Unit w = GLK_wrap(v, 1024);
    EXPECT_GE(w, 0);
    EXPECT_LT(w, 1024);
  }
}

TEST(GlintkitMath, ClampAndAbs) {
  EXPECT_EQ(GLK_clamp(5, 0, 10), 5);
  EXPECT_EQ(GLK_clamp(-5, 0, 10), 0);
  EXPECT_EQ(GLK_clamp(15, 0, 10), 10);
  // With valueMin > valueMax, valueMin only below it, valueMax for the rest.
  EXPECT_EQ(GLK_clamp(-1, 10, 0), 10);
  EXPECT_EQ(GLK_clamp(5, 10, 0), 10);
  EXPECT_EQ(GLK_clamp(10, 10, 0), 0);
  EXPECT_EQ(GLK_clamp(20, 10, 0), 0);
  EXPECT_EQ(GLK_abs(-7), 7);
  // The positive counterpart, 2147483648, does not fit in 32 bits, so a caller can still get a
  // negative number here.
  EXPECT_EQ(GLK_abs(INT32_MIN), INT32_MIN);
}

TEST(GlintkitMath, SquareRoot) {
  struct Case {
    GLK_Unit input;
    uint16_t expected;
  };
  // The argument's bits are read as unsigned, so -1 stands for 4294967295, whose root rounds down
  // to 65535.
  const Case cases[] = {
      {0, 0}, {1, 1}, {3, 1}, {4, 2}, {1048576, 1024}, {-1, 65535}, {INT32_MAX, 46340}};
  for (const Case &c : cases) EXPECT_EQ(GLK_sqrt(c.input), c.expected) << "sqrt(" << c.input << ")";
  EXPECT_EQ(GLK_sqrt(static_cast<GLK_Unit>(4294967295u)), 65535);
  // Exactly the rounded-down root over a spread of values.
  for (uint64_t v = 0; v < (1ull << 32); v += 9973 * 13 + 1) {
    // The root is widened to 64 bits because (65535 + 1) squared is 2^32, which would become 0 in
    // 32 bits.
    uint64_t r = GLK_sqrt(static_cast<GLK_Unit>(static_cast<uint32_t>(v)));
    EXPECT_LE(r * r, v);
    EXPECT_GT((r + 1) * (r + 1), v);
  }
}

TEST(GlintkitMath, DistanceLengthAndNormalisation) {
  EXPECT_EQ(GLK_dist({0, 0}, {3, 4}), 5);
  EXPECT_EQ(GLK_len({-1024, 0}), 1024);
  // Beyond 46,341 units apart the sum of squares is formed in 64 bits.
  EXPECT_EQ(GLK_dist({0, 0}, {65536, 65536}), 92681);
  EXPECT_EQ(GLK_len({300000, 400000}), 500000);
  // The result saturates, since the true diagonal is longer than the largest GLK_Unit.
  EXPECT_EQ(GLK_dist({INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}), INT32_MAX);
  EXPECT_EQ(GLK_len({INT32_MIN, 0}), INT32_MAX);

  struct Case {
    GLK_Vector2D v;
    GLK_Vector2D expected;
  };
  // Components are cut toward zero: 3 * 1024 / 5 = 614.4 gives 614. The zero vector has no
  // direction and stays zero. In the last case 3000000 * 1024 is already beyond 32 bits, yet the
  // result must match that of {3, 4}.
  const Case cases[] = {{{3, 4}, {614, 819}},
                        {{0, 0}, {0, 0}},
                        {{-5, 0}, {-1024, 0}},
                        {{3000000, 4000000}, {614, 819}}};
  for (const Case &c : cases) {
    GLK_Vector2D n = GLK_normalize(c.v);
    EXPECT_EQ(n.x, c.expected.x) << c.v.x << "," << c.v.y;
    EXPECT_EQ(n.y, c.expected.y) << c.v.x << "," << c.v.y;
  }
  EXPECT_EQ(GLK_vectorsAngleCos({1, 0}, {0, 1}), 0);
  EXPECT_EQ(GLK_vectorsAngleCos({1, 0}, {-1, 0}), -1024);
  // The inputs need not be normalised; only their directions count.
  EXPECT_EQ(GLK_vectorsAngleCos({5, 0}, {7, 0}), 1024);
}

TEST(GlintkitMath, DegreesToUnits) {
  const struct {
    int16_t degrees;
    // Fractions are cut toward zero on both sides (1 * 1024 / 360 = 2.8 gives 2, and -1 gives -2),
    // and the result is not wrapped: 360 stays 1024.
    GLK_Unit expected;
  } cases[] = {{90, 256}, {360, 1024}, {359, 1021}, {1, 2}, {-1, -2}, {-90, -256}};
  for (const auto &c : cases)
    EXPECT_EQ(GLK_degreesToUnitsAngle(c.degrees), c.expected) << c.degrees;
}

TEST(GlintkitMath, PerspectiveScaling) {
  EXPECT_EQ(GLK_perspectiveScaleVertical(1024, 0), 0);
  EXPECT_EQ(GLK_perspectiveScaleVertical(-77, 0), 0);
  EXPECT_EQ(GLK_perspectiveScaleVertical(1024, 1024), 642);
  EXPECT_EQ(GLK_perspectiveScaleVertical(600, 1024), 376);
  EXPECT_EQ(GLK_perspectiveScaleVerticalInverse(1024, 0), 2000000000);
  // The inverse recovers a distance from a size and its scaled size, but only roughly: 1024 scaled
  // at distance 1024 gave 642, and going back gives 1025.
  EXPECT_EQ(GLK_perspectiveScaleVerticalInverse(1024, 642), 1025);
  // Both axes use the same factor.
  for (GLK_Unit d : {1, 17, 1024, 5000}) {
    EXPECT_EQ(GLK_perspectiveScaleHorizontal(700, d), GLK_perspectiveScaleVertical(700, d));
    EXPECT_EQ(GLK_perspectiveScaleHorizontalInverse(700, d),
              GLK_perspectiveScaleVerticalInverse(700, d));
  }
  // Extreme arguments saturate instead of overflowing.
  EXPECT_EQ(GLK_perspectiveScaleVertical(INT32_MAX, 1), INT32_MAX);
  // Two negative arguments make a positive result, so this saturates at the upper end.
  EXPECT_EQ(GLK_perspectiveScaleVertical(INT32_MIN, -1), INT32_MAX);
  EXPECT_EQ(GLK_perspectiveScaleVerticalInverse(INT32_MIN, -1), INT32_MAX);
}

}  // namespace
