// Casting rays through the square grid: one ray with all its hits, the first
// hit only, and one ray per screen column of a camera.
#include "glintkit/glintkit_internal.h"

// Entry points for casting rays: the multi-hit and per-column casts hand their arguments on
// unchanged to internal functions, and GLK_castRay narrows the multi-hit cast to a single result.
GLK_ArrayFunction _GLK_rollFunction = nullptr;

void GLK_initCamera(GLK_Camera *camera) {
  camera->position = GLK_Vector2D{0, 0};
  camera->direction = 0;
  camera->resolution = GLK_Vector2D{20, 15};
  camera->shear = 0;
  camera->height = GLK_SQUARE_UNITS;
}

void GLK_initRayConstraints(GLK_RayConstraints *constraints) {
  constraints->maxHits = 1;
  constraints->maxSteps = 20;
}

void GLK_castRayMultiHit(GLK_Ray ray, GLK_ArrayFunction arrayFunc, GLK_ArrayFunction typeFunc,
                         GLK_HitResult *hitResults, uint16_t *hitResultsLen,
                         GLK_RayConstraints constraints) {
  _GLK_castRayMultiHitWith(ray, arrayFunc, typeFunc, hitResults, hitResultsLen, constraints);
}

GLK_HitResult GLK_castRay(GLK_Ray ray, GLK_ArrayFunction arrayFunc) {
  GLK_HitResult hit;
  uint16_t count = 0;
  GLK_RayConstraints constraints{1, 1000};
  GLK_castRayMultiHit(ray, arrayFunc, nullptr, &hit, &count, constraints);
  // Without a hit the result is zeroed and marked with distance -1, so callers must test the
  // distance before using the other fields.
  if (count == 0) {
    hit = GLK_HitResult{};
    hit.distance = -1;
  }
  return hit;
}

void GLK_castRaysMultiHit(GLK_Camera cam, GLK_ArrayFunction arrayFunc,
                          GLK_ArrayFunction typeFunction, GLK_ColumnFunction columnFunc,
                          GLK_RayConstraints constraints) {
  _GLK_castRaysMultiHitWith(cam, arrayFunc, typeFunction, columnFunc, constraints);
}

GLK_Unit GLK_adjustDistance(GLK_Unit distance, GLK_Camera *camera, GLK_Ray *ray) {
  const GLK_Unit c = GLK_vectorsAngleCos(GLK_angleToDirection(camera->direction), ray->direction);
  // Scales the distance by the cosine between view and ray, where 1024 stands for 1: distance 2048
  // with c 512 gives 1024. The product is formed in 64 bits so it can't overflow before it is
  // narrowed.
  return _GLK_nonZero(_GLK_sat32(int64_t(distance) * c / 1024));
}
