// Casting rays through the square grid: one ray with all its hits, the first
// hit only, and one ray per screen column of a camera.
#include "glintkit/glintkit.h"

GLK_ArrayFunction _GLK_rollFunction = nullptr;

void GLK_initCamera(GLK_Camera *camera)
{
  camera->position = GLK_Vector2D{0, 0};
  camera->direction = 0;
  camera->resolution = GLK_Vector2D{20, 15};
  camera->shear = 0;
  camera->height = GLK_SQUARE_UNITS;
}

void GLK_initRayConstraints(GLK_RayConstraints *constraints)
{
  constraints->maxHits = 1;
  constraints->maxSteps = 20;
}

// trunc(a * recip / 65536) without the 64-bit product overflowing: a is split
// into whole multiples of 65536 and a remainder of the same sign, so the two
// partial products share a sign and their truncations add up exactly.
static inline int64_t _GLK_scaleByReciprocal(int64_t a, int64_t recip)
{
  int64_t q = a / GLK_RECIPROCAL_SCALE;
  int64_t r = a % GLK_RECIPROCAL_SCALE;
  return q * recip + (r * recip) / GLK_RECIPROCAL_SCALE;
}

void GLK_castRayMultiHit(GLK_Ray ray, GLK_ArrayFunction arrayFunc, GLK_ArrayFunction typeFunc,
                         GLK_HitResult *hitResults, uint16_t *hitResultsLen,
                         GLK_RayConstraints constraints)
{
  *hitResultsLen = 0;
  const GLK_Vector2D start = ray.start;
  const GLK_Vector2D dir = ray.direction;

  // Square coordinates are kept in 32 bits; the array functions see them as
  // 16-bit values (wrapping), as every caller's functions expect.
  int32_t squareX = GLK_divRoundDown(start.x, GLK_SQUARE_UNITS);
  int32_t squareY = GLK_divRoundDown(start.y, GLK_SQUARE_UNITS);
  GLK_Unit previous = arrayFunc(static_cast<int16_t>(squareX), static_cast<int16_t>(squareY));

  // Step lengths along the ray per square crossed on each axis. Kept in 64
  // bits: exact for any direction, identical to 32 bits for the game's rays.
  const int64_t length = int64_t(GLK_len(dir)) * GLK_SQUARE_UNITS;
  const GLK_Unit dx = _GLK_nonZero(dir.x);
  const GLK_Unit dy = _GLK_nonZero(dir.y);
  int64_t deltaX = length / dx;
  int64_t deltaY = length / dy;
  deltaX = deltaX < 0 ? -deltaX : deltaX;
  deltaY = deltaY < 0 ? -deltaY : deltaY;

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
    if (pass > 1)
      value = arrayFunc(static_cast<int16_t>(squareX), static_cast<int16_t>(squareY));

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
      if (quarter >= -7 && quarter <= 7)
        distance = side < 0 ? -side : side;
      else
        distance = quarter * recip * 1024 / 16384;

      h.distance = _GLK_sat32(distance);
      h.square = GLK_Vector2D{squareX, squareY};
      h.position = GLK_Vector2D{static_cast<GLK_Unit>(posX), static_cast<GLK_Unit>(posY)};
      h.arrayValue = value;
      h.type = 0;
      const int16_t sx = static_cast<int16_t>(squareX);
      const int16_t sy = static_cast<int16_t>(squareY);
      if (typeFunc != nullptr)
        h.type = typeFunc(sx, sy);
      switch (h.direction) {
        case GLK_DIRECTION_MINUS_Y: h.textureCoord = _GLK_wrap1024(_GLK_neg32(h.position.x)); break;
        case GLK_DIRECTION_MINUS_X: h.textureCoord = _GLK_wrap1024(h.position.y); break;
        case GLK_DIRECTION_PLUS_Y: h.textureCoord = _GLK_wrap1024(h.position.x); break;
        default: h.textureCoord = _GLK_wrap1024(_GLK_neg32(h.position.y)); break;
      }
      h.doorRoll = 0;
      if (rollFunc != nullptr) {
        h.doorRoll = rollFunc(sx, sy);
        if (h.direction <= GLK_DIRECTION_MINUS_X)
          h.doorRoll = _GLK_neg32(h.doorRoll);
      }
      hitResults[hitCount++] = h;
      // The hit is stored before the limit is compared: a maxHits of 0 acts as 1.
      if (hitCount >= maxHits)
        break;
    }

    if (pass == maxSteps)
      break;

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
  *hitResultsLen = static_cast<uint16_t>(hitCount);
}

GLK_HitResult GLK_castRay(GLK_Ray ray, GLK_ArrayFunction arrayFunc)
{
  GLK_HitResult hit;
  uint16_t count = 0;
  GLK_RayConstraints constraints{1, 1000};
  GLK_castRayMultiHit(ray, arrayFunc, nullptr, &hit, &count, constraints);
  if (count == 0) {
    hit = GLK_HitResult{};
    hit.distance = -1;
  }
  return hit;
}

void GLK_castRaysMultiHit(GLK_Camera cam, GLK_ArrayFunction arrayFunc,
                          GLK_ArrayFunction typeFunction, GLK_ColumnFunction columnFunc,
                          GLK_RayConstraints constraints)
{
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
  if (columns <= 0)
    return;

  if (constraints.maxHits > GLK_MAX_HITS)
    constraints.maxHits = GLK_MAX_HITS;
  GLK_HitResult hits[GLK_MAX_HITS];
  uint16_t hitCount = 0;

  GLK_Ray ray;
  ray.start = cam.position;
  int64_t sumX = 0;  // i * dX and i * dY as running sums
  int64_t sumY = 0;
  for (GLK_Unit i = 0; i < columns; ++i) {
    ray.direction.x = dir1.x + static_cast<GLK_Unit>(sumX / columns);
    ray.direction.y = dir1.y + static_cast<GLK_Unit>(sumY / columns);
    GLK_castRayMultiHit(ray, arrayFunc, typeFunction, hits, &hitCount, constraints);
    columnFunc(hits, hitCount, static_cast<uint16_t>(i), ray);
    sumX += dX;
    sumY += dY;
  }
}

GLK_Unit GLK_adjustDistance(GLK_Unit distance, GLK_Camera *camera, GLK_Ray *ray)
{
  const GLK_Unit c = GLK_vectorsAngleCos(GLK_angleToDirection(camera->direction), ray->direction);
  return _GLK_nonZero(_GLK_sat32(int64_t(distance) * c / 1024));
}
