// The engine's internals: the renderers' per-call scratch, the bodies of the
// ray casts and the pieces the renderers are made of. Engine code, the
// renderer bodies of glintkit_render.h and the engine's own tests and
// benchmarks include it; a game uses glintkit.h and glintkit_render.h only.
#pragma once
#include <cstdint>
#include <type_traits>

#include "glintkit/glintkit.h"
#include "glintkit/glintkit_fixed.h"
#include "glintkit/glintkit_portable.h"

// ---------------------------------------------------------------- scratch
// Optional roll function (doors rolled aside); none at start. Only
// GLK_renderSimple sets it; every later hit of every cast reads it.
extern GLK_ArrayFunction _GLK_rollFunction;

// Per-frame scratch of the renderer calls: written at the start of every
// GLK_renderComplex / GLK_renderSimple call and valid until the next call.
extern GLK_Camera _GLK_camera;                // copy of the camera (rows limited to 0 ... 32767)
extern GLK_ArrayFunction _GLK_floorFunction;  // floor height function
extern GLK_ArrayFunction _GLK_ceilFunction;   // ceiling height function or null
extern GLK_ArrayFunction _GLK_typeFunction;   // complex: type function or null
extern GLK_Unit _GLK_camResYLimit;            // resolution.y - 1
extern GLK_Unit _GLK_middleRow;               // horizon row (complex: with the shear)
extern GLK_Unit _GLK_fHorizontalDepthStart;   // middle row + half the rows
extern GLK_Unit _GLK_cHorizontalDepthStart;   // middle row - half the rows (the shear)
extern GLK_Unit _GLK_horizontalDepthStep;     // 11264 / resolution.y
extern GLK_Unit _GLK_startFloorHeight;        // floor of the camera's square - eye height
extern GLK_Unit _GLK_startCeil_Height;        // ceiling there - eye height, or GLK_FAR_VALUE

// Array function of the complex renderer's cast: GLK_packFloorCeil of the
// floor and the ceiling with a ceiling function, else the floor.
GLK_Unit _GLK_floorCeilFunction(int16_t x, int16_t y);
// Array function of the simple renderer's cast: 0 for a floor of 0, else a
// non-zero identifier of the square ((y & 0xFF) << 8 | (x & 0xFF)).
GLK_Unit _floorHeightNotZeroFunction(int16_t x, int16_t y);
// Fills in the made-up hit at infinity beyond a column's last hit.
void _GLK_makeInfiniteHit(GLK_HitResult *hit, GLK_Ray *ray);

// ---------------------------------------------------------------- ray casting
// The bodies of GLK_castRayMultiHit and GLK_castRaysMultiHit, written
// against any callables: with function pointers they are those functions;
// a renderer bound to its array functions at compile time gets the casts
// with those functions expanded in place. A type function that is a null
// pointer is not called.

template <typename F>
constexpr bool _GLK_present(const F &f) {
  if constexpr (std::is_pointer_v<F>) return f != nullptr;
  else return true;
}

// trunc(a * recip / 65536) without the 64-bit product overflowing: a is split
// into whole multiples of 65536 and a remainder of the same sign, so the two
// partial products share a sign and their truncations add up exactly.
inline int64_t _GLK_scaleByReciprocal(int64_t a, int64_t recip) {
  int64_t q = a / GLK_RECIPROCAL_SCALE;
  int64_t r = a % GLK_RECIPROCAL_SCALE;
  return q * recip + (r * recip) / GLK_RECIPROCAL_SCALE;
}

// GLK_len(v), the root rounded down, through the floating-point root, which
// is exact after one correction for sums of squares below 2^52; beyond that
// GLK_len itself. Once per ray, where the bit-by-bit root cost as much as
// a dozen squares of the cast.
inline GLK_Unit _GLK_rayLength(GLK_Vector2D v) {
  const uint64_t ax = static_cast<uint64_t>(v.x < 0 ? -int64_t(v.x) : int64_t(v.x));
  const uint64_t ay = static_cast<uint64_t>(v.y < 0 ? -int64_t(v.y) : int64_t(v.y));
  constexpr uint64_t LIMIT = uint64_t(1) << 26;  // each square below 2^52, so their sum below 2^53
  if (ax >= LIMIT || ay >= LIMIT) return GLK_len(v);
  const uint64_t sum = ax * ax + ay * ay;
  uint64_t root = static_cast<uint64_t>(GLK_SQRT_DOUBLE(static_cast<double>(sum)));
  while (root * root > sum) --root;
  while ((root + 1) * (root + 1) <= sum) ++root;
  return static_cast<GLK_Unit>(root);
}

// Casts one ray and hands every hit, nearest first, to onHit(const
// GLK_HitResult &), which answers whether the ray goes on: a renderer that
// draws each hit as it comes stops its ray once the column is closed. The ray
// also ends after maxHits hits (a maxHits of 0 acts as 1) or maxSteps squares.
template <typename ArrayF, typename TypeF, typename OnHit>
inline GLK_ALWAYS_INLINE void _GLK_castRayWith(GLK_Ray ray, const ArrayF &arrayFunc,
                                               const TypeF &typeFunc,
                                               GLK_RayConstraints constraints, OnHit &&onHit) {
  const GLK_Vector2D start = ray.start;
  const GLK_Vector2D dir = ray.direction;

  // Square coordinates are kept in 32 bits; the array functions see them as
  // 16-bit values (wrapping), as every caller's functions expect.
  int32_t squareX = GLK_divRoundDown(start.x, GLK_SQUARE_UNITS);
  int32_t squareY = GLK_divRoundDown(start.y, GLK_SQUARE_UNITS);
  GLK_Unit previous = arrayFunc(static_cast<int16_t>(squareX), static_cast<int16_t>(squareY));

  // Step lengths along the ray per square crossed on each axis. Kept in 64
  // bits: exact for any direction, identical to 32 bits for the game's rays.
  const int64_t length = int64_t(_GLK_rayLength(dir)) * GLK_SQUARE_UNITS;
  const GLK_Unit dx = _GLK_nonZero(dir.x);
  const GLK_Unit dy = _GLK_nonZero(dir.y);
  // |length / d|, the length being positive.
  const int64_t deltaX = _GLK_divByPositive(length, dx < 0 ? -int64_t(dx) : int64_t(dx));
  const int64_t deltaY = _GLK_divByPositive(length, dy < 0 ? -int64_t(dy) : int64_t(dy));

  int32_t stepX, stepY;
  int64_t nextX, nextY;
  if (dir.x < 0) {
    stepX = -1;
    nextX = int64_t(GLK_wrap(start.x, GLK_SQUARE_UNITS)) * deltaX / GLK_SQUARE_UNITS;
  } else {
    stepX = 1;
    nextX = int64_t(GLK_wrap(_GLK_sub32(GLK_SQUARE_UNITS, start.x), GLK_SQUARE_UNITS)) * deltaX /
            GLK_SQUARE_UNITS;
  }
  if (dir.y < 0) {
    stepY = -1;
    nextY = int64_t(GLK_wrap(start.y, GLK_SQUARE_UNITS)) * deltaY / GLK_SQUARE_UNITS;
  } else {
    stepY = 1;
    nextY = int64_t(GLK_wrap(_GLK_sub32(GLK_SQUARE_UNITS, start.y), GLK_SQUARE_UNITS)) * deltaY /
            GLK_SQUARE_UNITS;
  }

  const GLK_Unit recipX = GLK_RECIPROCAL_SCALE / dx;
  const GLK_Unit recipY = GLK_RECIPROCAL_SCALE / dy;
  const GLK_ArrayFunction rollFunc = _GLK_rollFunction;
  const uint32_t maxSteps = constraints.maxSteps;
  const uint32_t maxHits = constraints.maxHits;
  uint32_t hitCount = 0;

  bool lastAlongX = false;
  // The first pass examines the start square, whose value is the one just
  // read: it is reused rather than asked for again.
  GLK_Unit value = previous;
  for (uint32_t pass = 1; pass <= maxSteps; ++pass) {
    if (pass > 1) value = arrayFunc(static_cast<int16_t>(squareX), static_cast<int16_t>(squareY));

    if (value != previous) {
      GLK_HitResult h;
      int64_t posX, posY, offset, side, distance;
      GLK_Unit recip;
      if (lastAlongX) {
        posX = int64_t(squareX) * GLK_SQUARE_UNITS + (stepX == -1 ? GLK_SQUARE_UNITS : 0);
        offset = posX - start.x;
        side = _GLK_scaleByReciprocal(int64_t(dir.y) * offset, recipX);
        posY = start.y + side;
        recip = recipX;
        h.direction = stepX == -1 ? GLK_DIRECTION_MINUS_X : GLK_DIRECTION_PLUS_X;
      } else {
        posY = int64_t(squareY) * GLK_SQUARE_UNITS + (stepY == -1 ? GLK_SQUARE_UNITS : 0);
        offset = posY - start.y;
        side = _GLK_scaleByReciprocal(int64_t(dir.x) * offset, recipY);
        posX = start.x + side;
        recip = recipY;
        h.direction = stepY == -1 ? GLK_DIRECTION_MINUS_Y : GLK_DIRECTION_PLUS_Y;
      }
      // t of the crossing, offset * 1024 / component through the reciprocal
      // with the offset quartered; within 31 units the sideways offset instead.
      const int64_t quarter = offset / 4;
      if (quarter >= -7 && quarter <= 7) distance = side < 0 ? -side : side;
      else distance = quarter * recip * 1024 / 16384;

      h.distance = _GLK_sat32(distance);
      h.square = GLK_Vector2D{squareX, squareY};
      h.position = GLK_Vector2D{static_cast<GLK_Unit>(posX), static_cast<GLK_Unit>(posY)};
      h.arrayValue = value;
      h.type = 0;
      const int16_t sx = static_cast<int16_t>(squareX);
      const int16_t sy = static_cast<int16_t>(squareY);
      if (_GLK_present(typeFunc)) h.type = typeFunc(sx, sy);
      switch (h.direction) {
        case GLK_DIRECTION_MINUS_Y: h.textureCoord = _GLK_wrap1024(_GLK_neg32(h.position.x)); break;
        case GLK_DIRECTION_MINUS_X: h.textureCoord = _GLK_wrap1024(h.position.y); break;
        case GLK_DIRECTION_PLUS_Y: h.textureCoord = _GLK_wrap1024(h.position.x); break;
        default: h.textureCoord = _GLK_wrap1024(_GLK_neg32(h.position.y)); break;
      }
      h.doorRoll = 0;
      if (rollFunc != nullptr) {
        h.doorRoll = rollFunc(sx, sy);
        if (h.direction <= GLK_DIRECTION_MINUS_X) h.doorRoll = _GLK_neg32(h.doorRoll);
      }
      ++hitCount;
      // The hit is handed on before the limit is compared: a maxHits of 0 acts as 1.
      if (!onHit(static_cast<const GLK_HitResult &>(h)) || hitCount >= maxHits) break;
    }

    if (pass == maxSteps) break;

    // Ties step along y.
    if (nextX < nextY) {
      nextX += deltaX;
      squareX += stepX;
      lastAlongX = true;
    } else {
      nextY += deltaY;
      squareY += stepY;
      lastAlongX = false;
    }
    previous = value;
  }
}

template <typename ArrayF, typename TypeF>
inline GLK_ALWAYS_INLINE void _GLK_castRayMultiHitWith(GLK_Ray ray, const ArrayF &arrayFunc,
                                                       const TypeF &typeFunc,
                                                       GLK_HitResult *hitResults,
                                                       uint16_t *hitResultsLen,
                                                       GLK_RayConstraints constraints) {
  uint16_t count = 0;
  _GLK_castRayWith(ray, arrayFunc, typeFunc, constraints, [&](const GLK_HitResult &h) {
    hitResults[count++] = h;
    return true;
  });
  *hitResultsLen = count;
}

// (i * step) / n, truncating, for i = 0, 1, 2, ... (n > 0) without a
// division per i: |i * step| kept as whole * n + part.
struct _GLK_RunningQuotient {
  const bool negative;
  const int64_t n;
  const int64_t wholeStep;
  const int64_t partStep;
  int64_t whole = 0;
  int64_t part = 0;

  _GLK_RunningQuotient(GLK_Unit step, GLK_Unit divisor)
      : negative(step < 0),
        n(divisor),
        wholeStep((step < 0 ? -int64_t(step) : int64_t(step)) / divisor),
        partStep((step < 0 ? -int64_t(step) : int64_t(step)) % divisor) {}
  GLK_Unit value() const { return static_cast<GLK_Unit>(negative ? -whole : whole); }
  void next() {
    whole += wholeStep;
    part += partStep;
    if (part >= n) {
      part -= n;
      ++whole;
    }
  }
};

// Calls perColumn(uint16_t x, GLK_Ray ray) for the camera's columns 0 ...
// resolution.x - 1 in order, each with its ray.
template <typename PerColumn>
inline GLK_ALWAYS_INLINE void _GLK_forEachColumnRay(const GLK_Camera &cam, PerColumn &&perColumn) {
  // The edge directions, scaled so that their component along the view is
  // about 1024 (722 = GLK_cos(128)): distances then come free of fisheye.
  GLK_Vector2D dir1 = GLK_angleToDirection(_GLK_sub32(cam.direction, GLK_HALF_VIEW_ANGLE));
  GLK_Vector2D dir2 = GLK_angleToDirection(_GLK_add32(cam.direction, GLK_HALF_VIEW_ANGLE));
  dir1.x = dir1.x * 1024 / 722;
  dir1.y = dir1.y * 1024 / 722;
  dir2.x = dir2.x * 1024 / 722;
  dir2.y = dir2.y * 1024 / 722;
  const GLK_Unit dX = dir2.x - dir1.x;
  const GLK_Unit dY = dir2.y - dir1.y;

  const GLK_Unit columns = cam.resolution.x;
  if (columns <= 0) return;
  GLK_Ray ray;
  ray.start = cam.position;
  _GLK_RunningQuotient offsetX(dX, columns);
  _GLK_RunningQuotient offsetY(dY, columns);
  for (GLK_Unit i = 0; i < columns; ++i) {
    ray.direction.x = dir1.x + offsetX.value();
    ray.direction.y = dir1.y + offsetY.value();
    perColumn(static_cast<uint16_t>(i), ray);
    offsetX.next();
    offsetY.next();
  }
}

template <typename ArrayF, typename TypeF, typename ColumnF>
inline void _GLK_castRaysMultiHitWith(GLK_Camera cam, const ArrayF &arrayFunc,
                                      const TypeF &typeFunction, const ColumnF &columnFunc,
                                      GLK_RayConstraints constraints) {
  if (constraints.maxHits > GLK_MAX_HITS) constraints.maxHits = GLK_MAX_HITS;
  GLK_HitResult hits[GLK_MAX_HITS];
  _GLK_forEachColumnRay(cam, [&](uint16_t x, GLK_Ray ray) {
    uint16_t hitCount = 0;
    _GLK_castRayMultiHitWith(ray, arrayFunc, typeFunction, hits, &hitCount, constraints);
    columnFunc(hits, hitCount, x, ray);
  });
}

// A plain pixel procedure as a shader: each run's pixels one by one.
template <GLK_PixelFunction PixelFunc>
struct _GLK_PixelFunctionShader {
  void beginColumn(uint16_t) {}
  void endColumn() {}
  template <int Increment>
  inline GLK_ALWAYS_INLINE void flat(GLK_PixelInfo *pixelInfo, const GLK_FlatRun &run) {
    if (run.clamp) GLK_eachFlatPixel<Increment, true>(pixelInfo, run, PixelFunc);
    else GLK_eachFlatPixel<Increment, false>(pixelInfo, run, PixelFunc);
  }
  template <int Increment>
  inline GLK_ALWAYS_INLINE void face(GLK_PixelInfo *pixelInfo, const GLK_FaceRun &run) {
    if (run.plain) GLK_eachFacePixel<Increment, true>(pixelInfo, run, PixelFunc);
    else GLK_eachFacePixel<Increment, false>(pixelInfo, run, PixelFunc);
  }
};

// ---------------------------------------------------------------- renderer internals

// Writes the complex and the simple renderer's scratch globals for one call.
void _GLK_setUpComplex(const GLK_Camera *cam, GLK_ArrayFunction floorHeightFunc,
                       GLK_ArrayFunction ceilingHeightFunc,
                       GLK_ArrayFunction typeFunction = nullptr);
void _GLK_setUpSimple(const GLK_Camera *cam, GLK_ArrayFunction floorHeightFunc,
                      GLK_ArrayFunction rollFunc);

// Upper bound of the height term of floor and ceiling depth. It keeps the
// depth of a ceiling without ceiling function (height GLK_FAR_VALUE) inside
// 32 bits; such pixels get a depth beyond every real one.
constexpr int64_t _GLK_HEIGHT_DEPTH_MAX = int64_t(1) << 30;

// GLK_HEIGHT_DEPTH_WEIGHT x |height| of floor and ceiling depth.
constexpr GLK_Unit _GLK_heightDepth(GLK_Unit height) {
  int64_t d = GLK_HEIGHT_DEPTH_WEIGHT * (height < 0 ? -int64_t(height) : int64_t(height));
  return static_cast<GLK_Unit>(d < _GLK_HEIGHT_DEPTH_MAX ? d : _GLK_HEIGHT_DEPTH_MAX);
}

// The divisor of GLK_perspectiveScaleVertical for a distance (>= 1): the
// same for every row projected at one hit, so worked out once per hit.
inline int64_t _GLK_perspectiveDivisor(GLK_Unit distance) {
  return static_cast<int64_t>(distance) * GLK_PERSPECTIVE_FACTOR / 1024;
}

// Screen row of a height h relative to the eye seen at the distance of
// divisor: middle row - GLK_perspectiveScaleVertical((h * resolution.y) / 1024, distance).
inline int32_t _GLK_heightRow(GLK_Unit h, int64_t divisor, GLK_Unit resY, GLK_Unit middleRow) {
  const GLK_Unit s = _GLK_sat32(int64_t(h) * resY / 1024);
  const int64_t numerator = int64_t(s) * 1024;
  // distance >= 1 makes the divisor >= 1.
  const GLK_Unit scaled = _GLK_sat32(_GLK_divByPositive(numerator, divisor));
  return _GLK_sat32(int64_t(middleRow) - scaled);
}

// Draws one floor or ceiling span: rows from yCurrent + Increment to
// limit = clamp(yTo, limit1, limit2) inclusive. The depth starts at
// depthStart + 2 |verticalOffset| and moves by DepthMultiplier x step before
// every pixel; it is clamped at zero. Returns limit. The depth stays inside
// 32 bits: the row term is below 2^29, the height term at most 2^30.
template <typename Shader, int Increment, int DepthMultiplier = 1>
inline GLK_ALWAYS_INLINE int32_t _GLK_drawHorizontalColumn(Shader &shader, int32_t yCurrent,
                                                           int32_t yTo, int32_t limit1,
                                                           int32_t limit2, GLK_Unit verticalOffset,
                                                           GLK_Unit depthStart,
                                                           GLK_PixelInfo *pixelInfo) {
  const int32_t limit = _GLK_clampRow(yTo, limit1, limit2);
  if (Increment < 0 ? yCurrent - 1 < limit : yCurrent + 1 > limit)
    return limit;  // no row of the span is left to draw
  const int32_t step = DepthMultiplier * _GLK_horizontalDepthStep;
  const int32_t depth = depthStart + _GLK_heightDepth(verticalOffset);
  const int32_t rows = Increment < 0 ? yCurrent - limit : limit - yCurrent;
  // The depth moves one way: when its first and last values are not
  // negative, no pixel's is, and the clamp can go.
  const bool positive = int64_t(depth) + step >= 0 && int64_t(depth) + int64_t(rows) * step >= 0;
  shader.template flat<Increment>(pixelInfo,
                                  GLK_FlatRun{yCurrent + Increment, rows, depth, step, !positive});
  return limit;
}

// Draws one vertical face running on screen from yFrom to yTo, world height
// height, from yCurrent toward yTo (Increment -1: a floor step drawn upward,
// its vertical coordinate falling from just under height to about 0; +1: a
// ceiling step drawn downward, rising from 0). Returns the clamped limit.
// The coordinate is kept scaled by 1024 in 64 bits; the product that places
// its start is exact whenever a row is drawn (the drawn part lies within the
// face) and wraps harmlessly otherwise.
template <typename Shader, int Increment>
inline GLK_ALWAYS_INLINE int32_t _GLK_drawWall(Shader &shader, int32_t yCurrent, int32_t yFrom,
                                               int32_t yTo, int32_t limit1, int32_t limit2,
                                               int64_t height, GLK_PixelInfo *pixelInfo) {
  const int32_t limit = _GLK_clampRow(yTo, limit1, limit2);
  if (Increment < 0 ? yCurrent - 1 < limit : yCurrent + 1 > limit)
    return limit;  // no row of the face is left to draw
  int64_t wallLength = int64_t(yTo) - yFrom - 1;
  wallLength = wallLength < 0 ? -wallLength : (wallLength == 0 ? 1 : wallLength);
  int64_t wallPosition = int64_t(yFrom) - yCurrent;
  wallPosition = (wallPosition < 0 ? -wallPosition : wallPosition) - Increment;
  const int64_t coordStep = _GLK_divByPositive(height * 1024, wallLength);
  const uint64_t offset = uint64_t(wallPosition) * uint64_t(coordStep);
  const int32_t rows = Increment < 0 ? yCurrent - limit : limit - yCurrent;
  const uint64_t firstCoord = Increment < 0 ? uint64_t(height * 1024) - offset
                                            : (static_cast<int64_t>(offset) < 0 ? 0 : offset);
  const uint64_t lastCoord = Increment < 0 ? firstCoord - uint64_t(rows - 1) * uint64_t(coordStep)
                                           : firstCoord + uint64_t(rows - 1) * uint64_t(coordStep);
  // The coordinate moves one way by at most 2^57 in all: when its first and
  // last values are not negative, no pixel's is, and the division is a shift.
  const bool positive =
      static_cast<int64_t>(firstCoord) >= 0 && static_cast<int64_t>(lastCoord) >= 0;
  shader.template face<Increment>(pixelInfo, GLK_FaceRun{yCurrent + Increment, rows, firstCoord,
                                                         uint64_t(coordStep), positive});
  return limit;
}

// ---------------------------------------------------------------- complex renderer

// The world a complex render sees, as static functions: floor, ceiling and
// type of a square, hasCeiling(), and floorCeil, the array function its casts
// step with (what _GLK_floorCeilFunction answers for that floor and ceiling).
// _GLK_CallWorld is the functions a call was given at run time ...
struct _GLK_CallWorld {
  static GLK_Unit floor(int16_t x, int16_t y) { return _GLK_floorFunction(x, y); }
  static GLK_Unit ceiling(int16_t x, int16_t y) { return _GLK_ceilFunction(x, y); }
  static bool hasCeiling() { return _GLK_ceilFunction != nullptr; }
  static GLK_Unit floorCeil(int16_t x, int16_t y) { return _GLK_floorCeilFunction(x, y); }
  static GLK_Unit type(int16_t x, int16_t y) {
    return _GLK_typeFunction != nullptr ? _GLK_typeFunction(x, y) : 0;
  }
};

// ... _GLK_BoundWorld the ones bound at compile time, called directly.
template <GLK_ArrayFunction Floor, GLK_ArrayFunction Ceil, GLK_ArrayFunction Type,
          GLK_ArrayFunction FloorCeil>
struct _GLK_BoundWorld {
  GLK_ALWAYS_INLINE static GLK_Unit floor(int16_t x, int16_t y) { return Floor(x, y); }
  GLK_ALWAYS_INLINE static GLK_Unit ceiling(int16_t x, int16_t y) { return Ceil(x, y); }
  static constexpr bool hasCeiling() { return true; }
  GLK_ALWAYS_INLINE static GLK_Unit floorCeil(int16_t x, int16_t y) { return FloorCeil(x, y); }
  GLK_ALWAYS_INLINE static GLK_Unit type(int16_t x, int16_t y) { return Type(x, y); }
};

// One column of the complex renderer, drawn hit by hit, near to far: per hit
// the floor span (bottom up), the ceiling span (top down), the floor-step
// face and the ceiling-step face; then the horizon pass closes the gap
// between the two sides, so each row is handed to the shader exactly once.
// Once the two sides meet (closed), no later hit nor the horizon pass can
// draw a pixel: a ray cast for the column can stop there.
template <typename Shader, typename World>
struct _GLK_ComplexColumn {
  Shader shader;
  GLK_PixelInfo p;
  const GLK_Unit resY = _GLK_camera.resolution.y;
  const GLK_Unit camHeight = _GLK_camera.height;
  const GLK_Unit middleRow = _GLK_middleRow;
  const GLK_Unit step = _GLK_horizontalDepthStep;
  int32_t fPosY = resY;                       // rows fPosY ... bottom are done
  int32_t cPosY = -1;                         // rows top ... cPosY are done
  GLK_Unit fZ1World = _GLK_startFloorHeight;  // floor and ceiling of the stretch
  GLK_Unit cZ1World = _GLK_startCeil_Height;  // being drawn, relative to the eye

  explicit _GLK_ComplexColumn(uint16_t x) {
    shader.beginColumn(x);
    p.position.x = x;
    p.height = 0;
    p.wallHeight = 0;
    p.texCoords = GLK_Vector2D{0, 0};
  }

  bool closed() const { return cPosY + 1 >= fPosY; }

  // The floor span up to row fZ1Screen and, with a ceiling (or beyond the
  // last hit), the ceiling span down to row cZ1Screen.
  inline GLK_ALWAYS_INLINE void flatSpans(int32_t fZ1Screen, int32_t cZ1Screen, bool horizon) {
    p.isWall = 0;
    p.isHorizon = horizon ? 1 : 0;
    p.isFloor = 1;
    p.height = _GLK_add32(fZ1World, camHeight);
    p.wallHeight = 0;
    int32_t limit =
        _GLK_drawHorizontalColumn<Shader, -1>(shader, fPosY, fZ1Screen, cPosY + 1, resY, fZ1World,
                                              (_GLK_fHorizontalDepthStart - fPosY) * step, &p);
    if (limit < fPosY) fPosY = limit;
    if (World::hasCeiling() || horizon) {
      p.isFloor = 0;
      p.height = _GLK_add32(cZ1World, camHeight);
      limit =
          _GLK_drawHorizontalColumn<Shader, 1>(shader, cPosY, cZ1Screen, -1, fPosY - 1, cZ1World,
                                               (cPosY - _GLK_cHorizontalDepthStart) * step, &p);
      if (limit > cPosY) cPosY = limit;
    }
  }

  // The stretch of the ray that ends at hit, and the faces of the height
  // changes there.
  inline GLK_ALWAYS_INLINE void hit(const GLK_HitResult &hit) {
    p.hit = hit;
    const GLK_Unit distance = _GLK_nonZero(hit.distance);
    const int64_t divisor = _GLK_perspectiveDivisor(distance);
    const int16_t sx = static_cast<int16_t>(hit.square.x);
    const int16_t sy = static_cast<int16_t>(hit.square.y);
    const GLK_Unit fWallHeight = World::floor(sx, sy);
    const GLK_Unit fZ2World = _GLK_sub32(fWallHeight, camHeight);
    const int32_t fZ1Screen = _GLK_heightRow(fZ1World, divisor, resY, middleRow);
    const int32_t fZ2Screen = _GLK_heightRow(fZ2World, divisor, resY, middleRow);
    GLK_Unit cWallHeight = 0, cZ2World = 0;
    int32_t cZ1Screen = 0, cZ2Screen = 0;
    if (World::hasCeiling()) {
      cWallHeight = World::ceiling(sx, sy);
      cZ2World = _GLK_sub32(cWallHeight, camHeight);
      cZ1Screen = _GLK_heightRow(cZ1World, divisor, resY, middleRow);
      cZ2Screen = _GLK_heightRow(cZ2World, divisor, resY, middleRow);
    }

    flatSpans(fZ1Screen, cZ1Screen, false);

    p.isWall = 1;
    p.isFloor = 1;
    p.depth = distance;
    p.texCoords.x = hit.textureCoord;
    p.height = _GLK_add32(fZ1World, camHeight);
    p.wallHeight = fWallHeight;
    if (fPosY > 0) {
      const int32_t limit =
          _GLK_drawWall<Shader, -1>(shader, fPosY, fZ1Screen, fZ2Screen, cPosY + 1, resY,
                                    _GLK_absDiff(fZ1World, fZ2World), &p);
      if (limit < fPosY) fPosY = limit;
    }
    fZ1World = fZ2World;

    if (World::hasCeiling()) {
      if (cPosY < _GLK_camResYLimit) {
        p.isFloor = 0;
        p.height = _GLK_add32(cZ1World, camHeight);
        p.wallHeight = cWallHeight;
        const int32_t limit =
            _GLK_drawWall<Shader, 1>(shader, cPosY, cZ1Screen, cZ2Screen, -1, fPosY - 1,
                                     _GLK_absDiff(cZ1World, cZ2World), &p);
        if (limit > cPosY) cPosY = limit;
      }
      cZ1World = cZ2World;
    }
  }

  // Beyond the last hit: the floor up to the horizon row, the ceiling down to the row after it.
  inline GLK_ALWAYS_INLINE void horizon(GLK_Ray ray) {
    _GLK_makeInfiniteHit(&p.hit, &ray);
    flatSpans(middleRow, middleRow + 1, true);
  }
};

// Draws column x from hits cast beforehand (tests draw columns this way).
template <typename Shader, typename World = _GLK_CallWorld>
void _GLK_columnFunctionComplexShaded(GLK_HitResult *hits, uint16_t hitCount, uint16_t x,
                                      GLK_Ray ray) {
  _GLK_ComplexColumn<Shader, World> column(x);
  for (uint32_t j = 0; j < hitCount && !column.closed(); ++j) column.hit(hits[j]);
  if (!column.closed()) column.horizon(ray);
  column.shader.endColumn();
}

template <GLK_PixelFunction PixelFunc>
void _GLK_columnFunctionComplex(GLK_HitResult *hits, uint16_t hitCount, uint16_t x, GLK_Ray ray) {
  _GLK_columnFunctionComplexShaded<_GLK_PixelFunctionShader<PixelFunc>>(hits, hitCount, x, ray);
}

// One column, cast and drawn in one pass: each hit drawn as the ray finds
// it, the ray stopped once the column is closed.
template <typename Shader, typename World>
inline GLK_ALWAYS_INLINE void _GLK_castAndDrawColumn(uint16_t x, GLK_Ray ray,
                                                     GLK_RayConstraints constraints) {
  _GLK_ComplexColumn<Shader, World> column(x);
  _GLK_castRayWith(ray, World::floorCeil, World::type, constraints,
                   [&column](const GLK_HitResult &hit) GLK_ALWAYS_INLINE {
                     column.hit(hit);
                     return !column.closed();
                   });
  if (!column.closed()) column.horizon(ray);
  column.shader.endColumn();
}

// The complex renderer, once for every binding: the set-up is done, World
// (see _GLK_CallWorld) supplies the heights and types.
template <typename Shader, typename World>
GLK_FLATTEN void _GLK_renderComplexWith(GLK_Camera cam, GLK_RayConstraints constraints) {
  if (constraints.maxHits > GLK_MAX_HITS) constraints.maxHits = GLK_MAX_HITS;
  _GLK_forEachColumnRay(cam, [constraints](uint16_t x, GLK_Ray ray) GLK_ALWAYS_INLINE {
    _GLK_castAndDrawColumn<Shader, World>(x, ray, constraints);
  });
}

// GLK_renderComplex with a shader (see "shaders" above) in place of a plain
// pixel procedure: the same pixels in the same order.
// ---------------------------------------------------------------- simple renderer

// Draws column x: ceiling, at most one wall (the first, or the one behind a
// door rolled aside), floor, top to bottom. Ignores the shear.
template <GLK_PixelFunction PixelFunc>
void _GLK_columnFunctionSimple(GLK_HitResult *hits, uint16_t hitCount, uint16_t x, GLK_Ray ray) {
  _GLK_PixelFunctionShader<PixelFunc> shader;
  const GLK_Unit resY = _GLK_camera.resolution.y;
  const GLK_Unit camHeight = _GLK_camera.height;
  const GLK_Unit middleRow = _GLK_middleRow;
  if (resY <= 0) return;  // the horizon row 0 would lie off a screen without rows

  GLK_PixelInfo p;
  p.texCoords = GLK_Vector2D{0, 0};

  // Choose the wall of the column.
  bool hasWall = false;
  if (hitCount == 0) {
    _GLK_makeInfiniteHit(&p.hit, &ray);
  } else {
    const GLK_HitResult *chosen = &hits[0];
    hasWall = true;
    if (_GLK_rollFunction != nullptr) {
      if (hits[0].arrayValue == 0) {
        // The ray started inside a wall and leaves it: the wall is the next one.
        if (hitCount > 1) chosen = &hits[1];
        else hasWall = false;
      } else {
        const GLK_Unit m = hits[0].textureCoord % 1024;
        const GLK_Unit roll = hits[0].doorRoll;
        const bool rolledAway = (roll >= 0 && m < roll) || (roll < 0 && roll + 1024 < m);
        if (rolledAway) {
          if (hitCount > 1 && ((hits[1].direction ^ hits[0].direction) & 1)) chosen = &hits[1];
          else if (hitCount > 2) chosen = &hits[2];
          else hasWall = false;
        }
      }
    }
    p.hit = hasWall ? *chosen : hits[0];
  }

  // Rows of the wall.
  int32_t wallStart = middleRow;
  int64_t wallHeightScreen = 0;
  GLK_Unit dist = 1;
  GLK_Unit wallHeightWorld = 0;
  if (hasWall) {
    wallHeightWorld = _GLK_floorFunction(static_cast<int16_t>(p.hit.square.x),
                                         static_cast<int16_t>(p.hit.square.y));
    if (wallHeightWorld < 0) wallHeightWorld = 1024;
    dist = p.hit.distance;
    int32_t wallEnd = middleRow;
    if (dist != 0) {
      wallStart = _GLK_sat32(middleRow - int64_t(GLK_perspectiveScaleVertical(
                                             _GLK_sub32(wallHeightWorld, camHeight), dist)) *
                                             resY / 1024);
      // A 16-bit row: a very near wall's bottom is limited to the 16-bit range.
      const int64_t end =
          middleRow -
          int64_t(GLK_perspectiveScaleVertical(_GLK_neg32(camHeight), dist)) * resY / 1024;
      wallEnd = end > INT16_MAX ? INT16_MAX : (end < INT16_MIN ? INT16_MIN : int32_t(end));
    }
    wallHeightScreen = int64_t(wallEnd) - wallStart;
    if (wallHeightScreen < 1) wallHeightScreen = 1;
  }

  p.position.x = x;
  p.wallHeight = 1024;
  p.isHorizon = 1;

  // Ceiling, rows 0 ... limit.
  p.isWall = 0;
  p.isFloor = 0;
  p.height = 1024;
  const int32_t ceilLimit = _GLK_drawHorizontalColumn<decltype(shader), 1>(
      shader, -1, wallStart, -1, middleRow, camHeight, 1, &p);

  // Wall, from the row after the ceiling down to its bottom.
  p.isWall = 1;
  p.isFloor = 1;
  p.depth = dist;
  p.height = 0;
  p.hit.textureCoord = _GLK_sub32(p.hit.textureCoord, p.hit.doorRoll);
  p.texCoords.x = p.hit.textureCoord;
  const int32_t wallTo = _GLK_sat32(wallStart + wallHeightScreen - 1);
  const int32_t wallLimit = _GLK_drawWall<decltype(shader), 1>(
      shader, ceilLimit, wallStart, wallTo, -1, _GLK_camResYLimit, wallHeightWorld, &p);

  // Floor, from below the wall (or the ceiling) to the bottom.
  int32_t y = wallStart;
  if (ceilLimit > y) y = ceilLimit;
  if (wallLimit > y) y = wallLimit;
  if (y > _GLK_camResYLimit)
    y = _GLK_camResYLimit;  // no floor rows left; keeps the depth start small
  p.isWall = 0;
  _GLK_drawHorizontalColumn<decltype(shader), 1, -1>(shader, y, _GLK_camResYLimit, -1,
                                                     _GLK_camResYLimit, camHeight,
                                                     (resY - y) * _GLK_horizontalDepthStep + 1, &p);
}
