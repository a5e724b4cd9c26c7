// Moving the camera's body through the square world: blocking squares, sliding
// along their sides, climbing steps and fitting the eye height between floors
// and ceilings.
#include "glintkit/glintkit.h"
#include "glintkit/glintkit_fixed.h"

namespace {

// Height of the body from the feet to the top of the head.
constexpr int64_t BODY_HEIGHT = GLK_EYE_HEIGHT + GLK_HEAD_ROOM;

// What a blocking test needs to know of the body before the move.
struct BlockTest {
  GLK_ArrayFunction floorFunc;
  GLK_ArrayFunction ceilFunc;
  bool computeHeight;
  int64_t bottomLimit;     // a floor above this is too high to step onto
  int64_t topLimit;        // a ceiling below this hits the head
  int64_t currentCeiling;  // ceiling over the moving corner before the move
};

bool squareBlocks(const BlockTest &t, int32_t x, int32_t y) {
  const int16_t sx = static_cast<int16_t>(x);
  const int16_t sy = static_cast<int16_t>(y);
  const int64_t floor = t.floorFunc(sx, sy);
  if (!t.computeHeight) return floor > GLK_CLIMB_HEIGHT;
  if (floor > t.bottomLimit || t.currentCeiling - floor < BODY_HEIGHT) return true;
  if (t.ceilFunc != nullptr) {
    const int64_t ceiling = t.ceilFunc(sx, sy);
    if (ceiling < t.topLimit || ceiling - floor < BODY_HEIGHT) return true;
  }
  return false;
}

int32_t squareOf(int64_t coordinate) {
  return GLK_divRoundDown(static_cast<GLK_Unit>(coordinate), GLK_SQUARE_UNITS);
}

}  // namespace

void GLK_moveCameraWithCollision(GLK_Camera *camera, GLK_Vector2D planeOffset,
                                 GLK_Unit heightOffset, GLK_ArrayFunction floorHeightFunc,
                                 GLK_ArrayFunction ceilingHeightFunc, int8_t computeHeight,
                                 int8_t force) {
  const bool moves = planeOffset.x != 0 || planeOffset.y != 0;

  if (moves || force) {
    const int32_t xDir = planeOffset.x > 0 ? 1 : -1;
    const int32_t yDir = planeOffset.y > 0 ? 1 : -1;

    // Positions wrap in 32 bits like every world position.
    GLK_Vector2D corner{_GLK_add32(camera->position.x, xDir * GLK_CAMERA_RADIUS),
                        _GLK_add32(camera->position.y, yDir * GLK_CAMERA_RADIUS)};
    const int32_t xSquare = squareOf(corner.x);
    const int32_t ySquare = squareOf(corner.y);
    GLK_Vector2D cornerNew{_GLK_add32(corner.x, planeOffset.x),
                           _GLK_add32(corner.y, planeOffset.y)};
    const int32_t xSquareNew = squareOf(cornerNew.x);
    const int32_t ySquareNew = squareOf(cornerNew.y);

    BlockTest t{floorHeightFunc, ceilingHeightFunc, computeHeight != 0, 0, 0, GLK_FAR_VALUE};
    if (t.computeHeight) {
      t.bottomLimit = int64_t(camera->height) - GLK_EYE_HEIGHT + GLK_CLIMB_HEIGHT;
      t.topLimit = int64_t(camera->height) + GLK_HEAD_ROOM;
      if (ceilingHeightFunc != nullptr)
        t.currentCeiling =
            ceilingHeightFunc(static_cast<int16_t>(xSquare), static_cast<int16_t>(ySquare));
    }

    // The box's leading side on x, then its other corner on that side.
    bool xCollides = xSquareNew != xSquare && squareBlocks(t, xSquareNew, ySquare);
    if (!xCollides) {
      const int32_t ySquare2 = squareOf(int64_t(corner.y) - yDir * 2 * GLK_CAMERA_RADIUS);
      if (ySquare2 != ySquare) xCollides = squareBlocks(t, xSquareNew, ySquare2);
    }
    bool yCollides = ySquareNew != ySquare && squareBlocks(t, xSquare, ySquareNew);
    if (!yCollides) {
      const int32_t xSquare2 = squareOf(int64_t(corner.x) - xDir * 2 * GLK_CAMERA_RADIUS);
      if (xSquare2 != xSquare) yCollides = squareBlocks(t, xSquare2, ySquareNew);
    }

    if (xCollides || yCollides) {
      if (moves) {
        // Stop at the last unit of the corner's square toward the motion; the
        // other axis keeps its move, so the body slides along the side.
        if (xCollides)
          cornerNew.x =
              static_cast<GLK_Unit>(int64_t(xSquare) * GLK_SQUARE_UNITS + GLK_SQUARE_UNITS / 2 +
                                    xDir * (GLK_SQUARE_UNITS / 2 - 1));
        if (yCollides)
          cornerNew.y =
              static_cast<GLK_Unit>(int64_t(ySquare) * GLK_SQUARE_UNITS + GLK_SQUARE_UNITS / 2 +
                                    yDir * (GLK_SQUARE_UNITS / 2 - 1));
      } else {
        // Forced without a move: push the body into the free middle of the
        // corner's square.
        const int64_t baseX = int64_t(xSquare) * GLK_SQUARE_UNITS;
        const int64_t baseY = int64_t(ySquare) * GLK_SQUARE_UNITS;
        const int64_t px = camera->position.x;
        const int64_t py = camera->position.y;
        const int64_t cx = px < baseX + 257 ? baseX + 257 : (px > baseX + 767 ? baseX + 767 : px);
        const int64_t cy = py < baseY + 257 ? baseY + 257 : (py > baseY + 767 ? baseY + 767 : py);
        cornerNew.x = static_cast<GLK_Unit>(cx + xDir * GLK_CAMERA_RADIUS);
        cornerNew.y = static_cast<GLK_Unit>(cy + yDir * GLK_CAMERA_RADIUS);
      }
    } else if (xSquareNew != xSquare && ySquareNew != ySquare &&
               squareBlocks(t, xSquareNew, ySquareNew)) {
      // Both sides free but the diagonal square blocks: no move at all.
      cornerNew = corner;
    }

    camera->position.x = _GLK_sub32(cornerNew.x, xDir * GLK_CAMERA_RADIUS);
    camera->position.y = _GLK_sub32(cornerNew.y, yDir * GLK_CAMERA_RADIUS);
  }

  if (computeHeight && (moves || heightOffset != 0 || force)) {
    const int64_t height = int64_t(camera->height) + heightOffset;

    const int32_t x1 = squareOf(int64_t(camera->position.x) - GLK_CAMERA_RADIUS);
    const int32_t x2 = squareOf(int64_t(camera->position.x) + GLK_CAMERA_RADIUS);
    const int32_t y1 = squareOf(int64_t(camera->position.y) - GLK_CAMERA_RADIUS);
    const int32_t y2 = squareOf(int64_t(camera->position.y) + GLK_CAMERA_RADIUS);

    int64_t bottom = floorHeightFunc(static_cast<int16_t>(x1), static_cast<int16_t>(y1));
    int64_t top = ceilingHeightFunc != nullptr
                      ? ceilingHeightFunc(static_cast<int16_t>(x1), static_cast<int16_t>(y1))
                      : GLK_FAR_VALUE;
    // The highest floor and the lowest ceiling under the box, floor first.
    auto takeIntoAccount = [&](int32_t x, int32_t y) {
      const int64_t f = floorHeightFunc(static_cast<int16_t>(x), static_cast<int16_t>(y));
      if (f > bottom) bottom = f;
      if (ceilingHeightFunc != nullptr) {
        const int64_t c = ceilingHeightFunc(static_cast<int16_t>(x), static_cast<int16_t>(y));
        if (c < top) top = c;
      }
    };
    if (x2 != x1) takeIntoAccount(x2, y1);
    if (y2 != y1) {
      takeIntoAccount(x1, y2);
      if (x2 != x1) takeIntoAccount(x2, y2);
    }

    // Head under the lowest ceiling, then feet on the highest floor at least:
    // the floor wins where both cannot hold, wherever the body started.
    const int64_t lowest = bottom + GLK_EYE_HEIGHT;
    const int64_t highest = top - GLK_HEAD_ROOM;
    const int64_t underCeiling = height > highest ? highest : height;
    const int64_t fitted = underCeiling < lowest ? lowest : underCeiling;
    camera->height = static_cast<GLK_Unit>(fitted);
  }
}
