// Placing things outside the grid into the view: projecting a world point onto
// the screen, and the line of sight between two points in space.
#include "glintkit/glintkit.h"
#include "glintkit/glintkit_fixed.h"

GLK_PixelInfo GLK_mapToScreen(GLK_Vector2D worldPosition, GLK_Unit height, GLK_Camera camera) {
  GLK_PixelInfo result = {};
  const int64_t toX = int64_t(worldPosition.x) - camera.position.x;
  const int64_t toY = int64_t(worldPosition.y) - camera.position.y;
  const GLK_Unit middleColumn = camera.resolution.x / 2;

  const int64_t c = GLK_cos(camera.direction);
  const int64_t s = GLK_sin(camera.direction);
  // Along the view direction, and to the viewer's left.
  const GLK_Unit depth = _GLK_sat32((toX * c - toY * s) / 1024);
  const GLK_Unit side = _GLK_sat32((toX * s + toY * c) / 1024);

  // A sideways offset equal to the depth lands on the screen edge.
  result.position.x =
      _GLK_sat32(middleColumn + (-int64_t(side) * middleColumn) / _GLK_nonZero(depth));
  result.position.y =
      _GLK_sat32(int64_t(camera.resolution.y / 2) -
                 int64_t(GLK_perspectiveScaleVertical(_GLK_sub32(height, camera.height), depth)) *
                     camera.resolution.y / 1024 +
                 camera.shear);
  result.depth = depth;
  return result;
}

namespace {

// One pass of the line of sight over the hits of one height function: the
// fraction (1024 = all the way) at which the line first meets a floor above it
// (floorPass) or a ceiling below it.
GLK_Unit sightPass(GLK_Ray ray, GLK_Vector2D pos1, GLK_ArrayFunction heightFunc, bool floorPass,
                   int64_t height1, int64_t heightDiff, int64_t distance,
                   GLK_RayConstraints constraints, GLK_HitResult *hits) {
  uint16_t hitCount = 0;
  GLK_castRayMultiHit(ray, heightFunc, nullptr, hits, &hitCount, constraints);
  int64_t current = heightFunc(static_cast<int16_t>(GLK_divRoundDown(pos1.x, GLK_SQUARE_UNITS)),
                               static_cast<int16_t>(GLK_divRoundDown(pos1.y, GLK_SQUARE_UNITS)));
  for (uint16_t i = 0; i < hitCount; ++i) {
    const int64_t t = hits[i].distance;
    if (t > distance) return 1024;  // beyond the target: nothing in between
    const int64_t lineHeight = height1 + t * heightDiff / distance;
    const int64_t beyond = hits[i].arrayValue;
    if (floorPass) {
      const int64_t obstacle = current > beyond ? current : beyond;
      if (obstacle > lineHeight) return static_cast<GLK_Unit>(t * 1024 / distance);
    } else {
      const int64_t obstacle = current < beyond ? current : beyond;
      if (obstacle < lineHeight) return static_cast<GLK_Unit>(t * 1024 / distance);
    }
    current = beyond;
  }
  return 1024;
}

}  // namespace

GLK_Unit GLK_castRay3D(GLK_Vector2D pos1, GLK_Unit height1, GLK_Vector2D pos2, GLK_Unit height2,
                       GLK_ArrayFunction floorHeightFunc, GLK_ArrayFunction ceilingHeightFunc,
                       GLK_RayConstraints constraints) {
  // The direction is formed in 32 bits, as positions are; the length is exact.
  const GLK_Vector2D direction{_GLK_sub32(pos2.x, pos1.x), _GLK_sub32(pos2.y, pos1.y)};
  const int64_t distance = GLK_len(direction);
  // Two equal points: nothing can lie between them.
  if (distance == 0) return 1024;

  GLK_Ray ray;
  ray.start = pos1;
  ray.direction = GLK_normalize(direction);  // hit distances in world units
  const int64_t heightDiff = int64_t(height2) - height1;

  if (constraints.maxHits > GLK_MAX_HITS) constraints.maxHits = GLK_MAX_HITS;
  GLK_HitResult hits[GLK_MAX_HITS];

  GLK_Unit result =
      sightPass(ray, pos1, floorHeightFunc, true, height1, heightDiff, distance, constraints, hits);
  if (ceilingHeightFunc != nullptr) {
    const GLK_Unit ceilingResult = sightPass(ray, pos1, ceilingHeightFunc, false, height1,
                                             heightDiff, distance, constraints, hits);
    if (ceilingResult < result) result = ceilingResult;
  }
  return result;
}
