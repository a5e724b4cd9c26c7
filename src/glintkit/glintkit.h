// glintkit: a fixed-point ray-casting engine for square grids of varying
// floor and ceiling heights. It knows nothing of any game: it reads the world
// only through the array functions it is handed.
//
// Binding the pixel procedure
// ---------------------------
// The renderers never write pixels; for every pixel of the view they fill in a
// GLK_PixelInfo record and call the pixel procedure. That procedure is bound
// when the renderer is instantiated, as a template argument, and is called
// directly (and expanded inline where its body is visible), never through a
// run-time pointer:
//
//     void KRN_pixelFunc(GLK_PixelInfo *pixel);          // the game's procedure
//     GLK_renderComplex<KRN_pixelFunc>(camera, floorFunc, ceilFunc, typeFunc,
//                                      constraints);
//
// Declare (or better, define inline) the procedure before the call; the
// translation unit that makes the call instantiates the renderer with it. The
// procedure must not change the record it is handed: the renderer fills most
// fields once per span and only position.y, depth and texCoords.y per pixel.
// The engine's own tests bind procedures that record or count what they get.
//
// A faster binding for a game that shades whole runs of pixels: a shader type
// (its shape is under "shaders" below) is handed each floor or
// ceiling span and each face whole, as a GLK_FlatRun or GLK_FaceRun that says
// what every pixel's record would be, and draws the run with loops of its
// own. With GLK_renderComplexBound the floor, ceiling and type functions are
// template arguments too, so the ray casting calls them directly, and each
// column is drawn hit by hit as its ray is cast, the ray stopping once the
// column is closed. Both give exactly the pixels of the plain procedure
// binding.
//
// Arithmetic: integers, but for one root: the ray casts take a ray's length
// through the floating-point square root and correct it to the exact integer
// root, so every result is that of integer arithmetic. Every division
// truncates toward zero unless a function says otherwise. Products that the
// game keeps inside 32 bits are computed exactly; where a value could leave
// 32 bits it wraps explicitly or, where noted, is computed wider. No argument
// the types allow is undefined.
#pragma once
#include <cstdint>

#include "glintkit/glintkit_portable.h"

// 1024 units are one square, one full turn and 1.0.
typedef int32_t GLK_Unit;

constexpr GLK_Unit GLK_SQUARE_UNITS = 1024;
// Stands for infinitely far or high: the inverse perspective of size 0, the
// ceiling height when there is no ceiling function.
constexpr GLK_Unit GLK_FAR_VALUE = 2000000000;
// Projection factor of both screen axes.
constexpr GLK_Unit GLK_PERSPECTIVE_FACTOR = 1632;
// Fixed-point scale of the ray reciprocals (16 fractional bits).
constexpr GLK_Unit GLK_RECIPROCAL_SCALE = 65536;
// Half the horizontal field of view (45 degrees): the view spans a quarter turn.
constexpr GLK_Unit GLK_HALF_VIEW_ANGLE = 128;
// Depth range over which floor and ceiling rows reach the horizon (11 squares).
constexpr GLK_Unit GLK_FLAT_DEPTH_RANGE = 11264;
// Weight of the eye-to-surface height difference in floor and ceiling depth.
constexpr GLK_Unit GLK_HEIGHT_DEPTH_WEIGHT = 2;
// Distance of the made-up hit beyond the last real hit of a column.
constexpr GLK_Unit GLK_INFINITE_HIT_DISTANCE = 1024 * 1024;
// Room for hits in the engine's own per-ray buffers (stack); larger maxHits
// are limited to it there. The game asks for 10.
constexpr uint16_t GLK_MAX_HITS = 64;

// Camera body used by the collision.
constexpr GLK_Unit GLK_CAMERA_RADIUS = 256;  // half the side of the body's box
constexpr GLK_Unit GLK_EYE_HEIGHT = 800;     // eye down to the feet
constexpr GLK_Unit GLK_HEAD_ROOM = 200;      // eye up to the top of the head
constexpr GLK_Unit GLK_CLIMB_HEIGHT = 512;   // highest floor step walked up

struct GLK_Vector2D {
  GLK_Unit x;
  GLK_Unit y;
};

struct GLK_Camera {
  GLK_Vector2D position;
  GLK_Unit direction;       // viewing angle, 1024 per turn, 0 along +x
  GLK_Vector2D resolution;  // screen width (= rays cast) and height in pixels
  int16_t shear;            // horizon shift in pixels, positive moves it down
  GLK_Unit height;          // world height of the eye
};

struct GLK_RayConstraints {
  uint16_t maxHits;   // at least 1
  uint16_t maxSteps;  // squares examined along one ray, the start square included
};

// A point of the ray is start + direction * t / 1024; distances are in t.
struct GLK_Ray {
  GLK_Vector2D start;
  GLK_Vector2D direction;
};

// Direction codes of a hit: which way the ray was stepping when it crossed.
constexpr uint8_t GLK_DIRECTION_MINUS_Y = 0;
constexpr uint8_t GLK_DIRECTION_MINUS_X = 1;
constexpr uint8_t GLK_DIRECTION_PLUS_Y = 2;
constexpr uint8_t GLK_DIRECTION_PLUS_X = 3;

// One crossing of a square boundary where the array value changed.
struct GLK_HitResult {
  GLK_Unit distance;      // ray t of the crossing, 0 or more
  uint8_t direction;      // GLK_DIRECTION_*
  GLK_Unit textureCoord;  // 0 ... 1023 along the crossed side, left to right
  GLK_Vector2D square;    // the square entered
  GLK_Vector2D position;  // world position of the crossing
  GLK_Unit arrayValue;    // array function at square
  GLK_Unit type;          // type function at square, 0 without one
  GLK_Unit doorRoll;      // roll function at square (negated for codes 0, 1), else 0
};

// Everything the pixel procedure is told about one pixel.
struct GLK_PixelInfo {
  GLK_Vector2D position;   // screen column and row, row 0 at the top
  int8_t isWall;           // 1 for a vertical face
  int8_t isFloor;          // 1 for floor or floor-step face, 0 for ceiling ones
  int8_t isHorizon;        // 1 for floor/ceiling beyond the column's last hit
  GLK_Unit depth;          // never negative
  GLK_Unit wallHeight;     // faces: floor/ceiling height behind the face; else 0
  GLK_Unit height;         // world height of the surface (or in front of the face)
  GLK_HitResult hit;       // hit ending the current stretch of the ray
  GLK_Vector2D texCoords;  // faces: x along the face, y downward from its upper edge
};

static_assert(sizeof(GLK_Vector2D) == 8);
static_assert(sizeof(GLK_HitResult) == 40);
static_assert(sizeof(GLK_PixelInfo) == 72);

// Answers a value for square (x, y); must answer for any coordinates. Serves as
// array, type, floor height, ceiling height and roll function.
typedef GLK_Unit (*GLK_ArrayFunction)(int16_t x, int16_t y);

// Called once per screen column with that column's hits (nearest first) and its
// ray; the hits belong to the caster and are valid only during the call.
typedef void (*GLK_ColumnFunction)(GLK_HitResult *hits, uint16_t hitCount, uint16_t x, GLK_Ray ray);

// The pixel procedure a renderer is bound to (see the top of this file).
typedef void (*GLK_PixelFunction)(GLK_PixelInfo *pixel);

// ---------------------------------------------------------------- math
// Pure functions: no state, no globals.

// valueMin if value < valueMin, else valueMax if value > valueMax, else value.
GLK_Unit GLK_clamp(GLK_Unit value, GLK_Unit valueMin, GLK_Unit valueMax);
// Absolute value; the most negative value wraps to itself.
GLK_Unit GLK_abs(GLK_Unit value);
// value rem mod for value >= 0; mod + (value rem mod) - 1 for value < 0, so
// -1 wraps to mod - 2 (the engine relies on this). A mod of 0 counts as 1.
GLK_Unit GLK_wrap(GLK_Unit value, GLK_Unit mod);
// value / divisor, minus 1 when value < 0 (-1024 / 1024 gives -2). The square
// that holds a coordinate. A divisor of 0 counts as 1.
GLK_Unit GLK_divRoundDown(GLK_Unit value, GLK_Unit divisor);
// Rational cosine approximation, -1024 ... 1024; sin(0) = -6 by the wrap rule.
GLK_Unit GLK_cos(GLK_Unit angle);
GLK_Unit GLK_sin(GLK_Unit angle);
// sin * 1024 / cos and cos * 1024 / sin; at a zero divisor they return
// +-GLK_FAR_VALUE with the sign of the dividend.
GLK_Unit GLK_tan(GLK_Unit angle);
GLK_Unit GLK_ctg(GLK_Unit angle);
// (cos a, -sin a): angle 0 looks along +x, 256 along -y.
GLK_Vector2D GLK_angleToDirection(GLK_Unit angle);
// Exact integer square root of the 32 bits read as unsigned, rounded down.
uint16_t GLK_sqrt(GLK_Unit value);
// Euclidean distance, rounded down. Computed in 64 bits, so it is exact for
// any two points; a distance beyond the 32-bit range gives INT32_MAX.
GLK_Unit GLK_dist(GLK_Vector2D p1, GLK_Vector2D p2);
GLK_Unit GLK_len(GLK_Vector2D v);
// v scaled to length 1024; (0, 0) stays (0, 0).
GLK_Vector2D GLK_normalize(GLK_Vector2D v);
// Cosine of the angle between two vectors, 1024 when parallel.
GLK_Unit GLK_vectorsAngleCos(GLK_Vector2D v1, GLK_Vector2D v2);
// degrees * 1024 / 360.
GLK_Unit GLK_degreesToUnitsAngle(int16_t degrees);
// Apparent size of originalSize at distance: (size * 1024) / ((distance * 1632) / 1024),
// 0 at distance 0. Results beyond 32 bits saturate.
GLK_Unit GLK_perspectiveScaleVertical(GLK_Unit originalSize, GLK_Unit distance);
// Distance at which originalSize appears as scaledSize (rounded to nearest);
// GLK_FAR_VALUE for scaledSize 0.
GLK_Unit GLK_perspectiveScaleVerticalInverse(GLK_Unit originalSize, GLK_Unit scaledSize);
GLK_Unit GLK_perspectiveScaleHorizontal(GLK_Unit originalSize, GLK_Unit distance);
GLK_Unit GLK_perspectiveScaleHorizontalInverse(GLK_Unit originalSize, GLK_Unit scaledSize);

// ---------------------------------------------------------------- ray casting

// Position (0, 0), direction 0, resolution 20 x 15, shear 0, height 1024.
void GLK_initCamera(GLK_Camera *camera);
// maxHits 1, maxSteps 20.
void GLK_initRayConstraints(GLK_RayConstraints *constraints);

// Casts one ray: writes up to maxHits hits into hitResults, nearest first, and
// their number into hitResultsLen. typeFunc may be null (type is then 0). The
// caller provides room for maxHits hits; a maxHits of 0 behaves as 1.
void GLK_castRayMultiHit(GLK_Ray ray, GLK_ArrayFunction arrayFunc, GLK_ArrayFunction typeFunc,
                         GLK_HitResult *hitResults, uint16_t *hitResultsLen,
                         GLK_RayConstraints constraints);
// The first hit within 1000 steps; distance -1 (other fields 0) when none.
GLK_HitResult GLK_castRay(GLK_Ray ray, GLK_ArrayFunction arrayFunc);
// One ray per column 0 ... resolution.x - 1, each handed to columnFunc right
// after it is cast. typeFunction may be null.
void GLK_castRaysMultiHit(GLK_Camera cam, GLK_ArrayFunction arrayFunc,
                          GLK_ArrayFunction typeFunction, GLK_ColumnFunction columnFunc,
                          GLK_RayConstraints constraints);
// Distance along a ray turned into distance along the camera's view direction
// (made non-zero). The camera casts already report such distances.
GLK_Unit GLK_adjustDistance(GLK_Unit distance, GLK_Camera *camera, GLK_Ray *ray);

// ---------------------------------------------------------------- renderers
// The renderers' bodies are in glintkit/glintkit_render.h: include it in the
// one file that instantiates a renderer (binds it to its pixel procedure or
// shader); everything else needs only this header.

// ---------------------------------------------------------------- shaders
// The renderers hand whole runs of pixels to a shader, an object made afresh
// for every column. A run is the pixels of one floor or ceiling span or of
// one face: they share every record field but position.y, depth and
// texCoords.y. The renderer fills in the shared fields of the record and,
// for a run of at least one pixel, calls the shader's flat<Increment>() or
// face<Increment>() with the record and the run, which says what the varying
// fields are pixel by pixel; Increment is the row step, -1 for runs drawn
// upward (floors, floor-step faces), +1 for runs drawn downward. The shader
// colours the run's pixels in order, exactly as the pixel procedure would
// colour each pixel's record; how it does so is its business. A plain pixel
// procedure is drawn as a shader that fills in the record pixel by pixel
// (GLK_eachFlatPixel, GLK_eachFacePixel) and calls the procedure. A shader's members live in the
// column procedure's locals for the column. The shader's shape:
//   void beginColumn(uint16_t x);   before the first run of screen column x
//   template <int Increment> void flat(GLK_PixelInfo *, const GLK_FlatRun &);
//   template <int Increment> void face(GLK_PixelInfo *, const GLK_FaceRun &);
//   void endColumn();               after the column's last run

// A floor or ceiling run: pixel k (0 ... rows - 1) is row y + k * Increment
// at depth depthBefore + (k + 1) * step, made 0 where negative (clamp is set
// when that may happen: the depth moves one way, so clamp clear means no
// pixel's depth is negative).
struct GLK_FlatRun {
  int32_t y;
  int32_t rows;  // at least 1
  int32_t depthBefore;
  int32_t step;
  bool clamp;
};

// A face run: pixel k is row y + k * Increment with the vertical texture
// coordinate coord_k / 1024 (a signed 64-bit division, truncating), where
// coord_k = coord - k * coordStep for Increment -1 and coord + k * coordStep
// for +1, in unsigned 64-bit arithmetic; it moves one way along the run.
// plain is set when no coord_k is negative (as a signed value): the division
// is then a shift.
struct GLK_FaceRun {
  int32_t y;
  int32_t rows;  // at least 1
  uint64_t coord;
  uint64_t coordStep;
  bool plain;
};

// coord_k of the run's last pixel.
template <int Increment>
constexpr uint64_t GLK_faceRunLastCoord(const GLK_FaceRun &run) {
  const uint64_t travel = uint64_t(run.rows - 1) * run.coordStep;
  return Increment < 0 ? run.coord - travel : run.coord + travel;
}

// The pixels of a flat run one by one: record filled in, pixel(record)
// called. Clamp must be run.clamp, or false where the caller knows no depth
// is negative. A shader uses these for runs it has no loop of its own for.

template <int Increment, bool Clamp, typename PixelF>
inline GLK_ALWAYS_INLINE void GLK_eachFlatPixel(GLK_PixelInfo *pixelInfo, const GLK_FlatRun &run,
                                                PixelF &&pixel) {
  int32_t depth = run.depthBefore;
  int32_t y = run.y;
  for (int32_t k = 0; k < run.rows; ++k, y += Increment) {
    depth += run.step;
    pixelInfo->position.y = y;
    pixelInfo->depth = Clamp && depth < 0 ? 0 : depth;
    pixel(pixelInfo);
  }
}

// The pixels of a face run one by one, likewise; Plain must be run.plain.
template <int Increment, bool Plain, typename PixelF>
inline GLK_ALWAYS_INLINE void GLK_eachFacePixel(GLK_PixelInfo *pixelInfo, const GLK_FaceRun &run,
                                                PixelF &&pixel) {
  uint64_t coord = run.coord;
  int32_t y = run.y;
  for (int32_t k = 0; k < run.rows; ++k, y += Increment) {
    pixelInfo->position.y = y;
    pixelInfo->texCoords.y = Plain ? static_cast<GLK_Unit>(coord >> 10)
                                   : static_cast<GLK_Unit>(static_cast<int64_t>(coord) / 1024);
    coord = Increment < 0 ? coord - run.coordStep : coord + run.coordStep;
    pixel(pixelInfo);
  }
}

// ---------------------------------------------------------------- the renderer calls
// Draws one frame of the 3D view of a world with per-square floor and
// (optional, may be null) ceiling heights through PixelFunc, every row of every
// column exactly once. typeFunction (may be null) fills the hits' type.
template <GLK_PixelFunction PixelFunc>
void GLK_renderComplex(GLK_Camera cam, GLK_ArrayFunction floorHeightFunc,
                       GLK_ArrayFunction ceilingHeightFunc, GLK_ArrayFunction typeFunction,
                       GLK_RayConstraints constraints);

// GLK_renderComplex with a shader (see "shaders" above) in place of a plain
// pixel procedure: the same pixels in the same order.
template <typename Shader>
void GLK_renderComplexShaded(GLK_Camera cam, GLK_ArrayFunction floorHeightFunc,
                             GLK_ArrayFunction ceilingHeightFunc, GLK_ArrayFunction typeFunction,
                             GLK_RayConstraints constraints);

// The value the complex renderer's casts compare from square to square: the
// floor height << 16 | the ceiling height's low 16 bits, so that squares
// differing in either make a hit.
constexpr GLK_Unit GLK_packFloorCeil(GLK_Unit floor, GLK_Unit ceiling) {
  return static_cast<GLK_Unit>((static_cast<uint32_t>(floor) << 16) |
                               (static_cast<uint32_t>(ceiling) & 0xFFFF));
}
// GLK_packFloorCeil of the two bound height functions at a square.
template <GLK_ArrayFunction Floor, GLK_ArrayFunction Ceil>
GLK_Unit GLK_boundFloorCeil(int16_t x, int16_t y);

// GLK_renderComplexShaded with the floor, ceiling and type functions bound
// at compile time: every cast and every height lookup calls them directly,
// so they can be expanded in place, and each column is drawn hit by hit as
// its ray is cast, the ray stopping once the column is closed. Ceil and Type
// must not be null. The casts step through squares with FloorCeil, which
// must answer GLK_packFloorCeil(Floor(x, y), Ceil(x, y)): a caller that can
// answer it more cheaply (from values it keeps for the frame) passes its own.
template <typename Shader, GLK_ArrayFunction Floor, GLK_ArrayFunction Ceil, GLK_ArrayFunction Type,
          GLK_ArrayFunction FloorCeil = GLK_boundFloorCeil<Floor, Ceil>>
void GLK_renderComplexBound(GLK_Camera cam, GLK_RayConstraints constraints);

// Draws a flat-floored world whose walls are squares of non-zero floor height,
// one wall per column, through PixelFunc. rollFunc (may be null) rolls walls
// aside like doors and stays installed for all later casts. Ignores the shear.
template <GLK_PixelFunction PixelFunc>
void GLK_renderSimple(GLK_Camera cam, GLK_ArrayFunction floorHeightFunc, GLK_ArrayFunction typeFunc,
                      GLK_ArrayFunction rollFunc, GLK_RayConstraints constraints);

// ---------------------------------------------------------------- movement

// Moves the camera's body (a 512-wide box, 800 below and 200 above the eye) by
// planeOffset through the world, sliding along blocking sides and climbing
// steps up to 512. With computeHeight the height offset is applied and the
// height fitted between floors and ceilings under the box; without it a square
// blocks only when its floor is above 512 and the height never changes. force
// runs the test and the fit even without any movement. ceilingHeightFunc may
// be null.
void GLK_moveCameraWithCollision(GLK_Camera *camera, GLK_Vector2D planeOffset,
                                 GLK_Unit heightOffset, GLK_ArrayFunction floorHeightFunc,
                                 GLK_ArrayFunction ceilingHeightFunc, int8_t computeHeight,
                                 int8_t force);

// ---------------------------------------------------------------- projection

// Screen column and row and the depth in front of the camera of a world point
// at a height; every other field 0. Depth is negative behind the camera (whose
// column is then mirrored): callers test it.
GLK_PixelInfo GLK_mapToScreen(GLK_Vector2D worldPosition, GLK_Unit height, GLK_Camera camera);

// How far (1024 = all the way) the straight line from (pos1, height1) to
// (pos2, height2) gets before a floor step or ceiling cuts it; 1024 when
// nothing is in the way, and for two equal points. ceilingHeightFunc may be null.
GLK_Unit GLK_castRay3D(GLK_Vector2D pos1, GLK_Unit height1, GLK_Vector2D pos2, GLK_Unit height2,
                       GLK_ArrayFunction floorHeightFunc, GLK_ArrayFunction ceilingHeightFunc,
                       GLK_RayConstraints constraints);
