// The renderers' per-call scratch globals and the non-template pieces of the
// two renderers: their set-up, their array functions and the infinite hit.
#include "glintkit/glintkit_internal.h"

// Per-frame scratch of the renderer calls, valid until the next call.
GLK_Camera _GLK_camera = {};
GLK_ArrayFunction _GLK_floorFunction = nullptr;
GLK_ArrayFunction _GLK_ceilFunction = nullptr;
GLK_ArrayFunction _GLK_typeFunction = nullptr;
GLK_Unit _GLK_camResYLimit = 0;
GLK_Unit _GLK_middleRow = 0;
GLK_Unit _GLK_fHorizontalDepthStart = 0;
GLK_Unit _GLK_cHorizontalDepthStart = 0;
GLK_Unit _GLK_horizontalDepthStep = 0;
GLK_Unit _GLK_startFloorHeight = 0;
GLK_Unit _GLK_startCeil_Height = 0;

// Screen rows are 16-bit: the copy of the camera keeps its row count within
// 0 ... 32767, so no row or loop counter can leave that range.
static GLK_Camera _GLK_copyCamera(const GLK_Camera *cam) {
  GLK_Camera c = *cam;
  c.resolution.y = GLK_clamp(c.resolution.y, 0, INT16_MAX);
  return c;
}

void _GLK_setUpComplex(const GLK_Camera *cam, GLK_ArrayFunction floorHeightFunc,
                       GLK_ArrayFunction ceilingHeightFunc, GLK_ArrayFunction typeFunction) {
  _GLK_camera = _GLK_copyCamera(cam);
  _GLK_floorFunction = floorHeightFunc;
  _GLK_ceilFunction = ceilingHeightFunc;
  _GLK_typeFunction = typeFunction;
  const GLK_Unit resY = _GLK_camera.resolution.y;
  const uint16_t halfResY = static_cast<uint16_t>(resY / 2);
  _GLK_camResYLimit = resY - 1;
  _GLK_middleRow = halfResY + _GLK_camera.shear;
  _GLK_fHorizontalDepthStart = _GLK_middleRow + halfResY;
  _GLK_cHorizontalDepthStart = _GLK_middleRow - halfResY;
  _GLK_horizontalDepthStep = GLK_FLAT_DEPTH_RANGE / _GLK_nonZero(resY);

  const int16_t sx = static_cast<int16_t>(GLK_divRoundDown(cam->position.x, GLK_SQUARE_UNITS));
  const int16_t sy = static_cast<int16_t>(GLK_divRoundDown(cam->position.y, GLK_SQUARE_UNITS));
  _GLK_startFloorHeight = _GLK_sub32(floorHeightFunc(sx, sy), cam->height);
  _GLK_startCeil_Height = ceilingHeightFunc != nullptr
                              ? _GLK_sub32(ceilingHeightFunc(sx, sy), cam->height)
                              : GLK_FAR_VALUE;
}

void _GLK_setUpSimple(const GLK_Camera *cam, GLK_ArrayFunction floorHeightFunc,
                      GLK_ArrayFunction rollFunc) {
  _GLK_camera = _GLK_copyCamera(cam);
  _GLK_floorFunction = floorHeightFunc;
  const GLK_Unit resY = _GLK_camera.resolution.y;
  _GLK_camResYLimit = resY - 1;
  _GLK_middleRow = resY / 2;
  _GLK_rollFunction = rollFunc;
  _GLK_horizontalDepthStep = GLK_FLAT_DEPTH_RANGE / _GLK_nonZero(resY);
}

GLK_Unit _GLK_floorCeilFunction(int16_t x, int16_t y) {
  const GLK_Unit f = _GLK_floorFunction(x, y);
  if (_GLK_ceilFunction == nullptr) return f;
  return GLK_packFloorCeil(f, _GLK_ceilFunction(x, y));
}

GLK_Unit _floorHeightNotZeroFunction(int16_t x, int16_t y) {
  if (_GLK_floorFunction(x, y) == 0) return 0;
  // Every wall square gets its own value, so boundaries between two wall
  // squares make hits too.
  return _GLK_nonZero(((y & 0xFF) << 8) | (x & 0xFF));
}

void _GLK_makeInfiniteHit(GLK_HitResult *hit, GLK_Ray *ray) {
  hit->distance = GLK_INFINITE_HIT_DISTANCE;
  hit->direction = 0;
  hit->textureCoord = 0;
  hit->square = GLK_Vector2D{0, 0};  // not meaningful: beyond every square
  hit->position =
      GLK_Vector2D{_GLK_mul32(ray->direction.x, 1024), _GLK_mul32(ray->direction.y, 1024)};
  hit->arrayValue = 0;
  hit->type = 0;
  hit->doorRoll = 0;
}
