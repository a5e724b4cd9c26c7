// The bodies of the renderers declared in glintkit.h, which are instantiated
// with the pixel procedure or shader they are bound to. Included only by the
// files that instantiate a renderer (see glintkit.h); they are made of the
// engine's internals.
#pragma once
#include <cstdint>

#include "glintkit/glintkit.h"
#include "glintkit/glintkit_internal.h"

template <typename Shader>
void GLK_renderComplexShaded(GLK_Camera cam, GLK_ArrayFunction floorHeightFunc,
                             GLK_ArrayFunction ceilingHeightFunc, GLK_ArrayFunction typeFunction,
                             GLK_RayConstraints constraints) {
  _GLK_setUpComplex(&cam, floorHeightFunc, ceilingHeightFunc, typeFunction);
  _GLK_renderComplexWith<Shader, _GLK_CallWorld>(cam, constraints);
}

template <GLK_ArrayFunction Floor, GLK_ArrayFunction Ceil>
inline GLK_ALWAYS_INLINE GLK_Unit GLK_boundFloorCeil(int16_t sx, int16_t sy) {
  return GLK_packFloorCeil(Floor(sx, sy), Ceil(sx, sy));
}

template <typename Shader, GLK_ArrayFunction Floor, GLK_ArrayFunction Ceil, GLK_ArrayFunction Type,
          GLK_ArrayFunction FloorCeil>
void GLK_renderComplexBound(GLK_Camera cam, GLK_RayConstraints constraints) {
  _GLK_setUpComplex(&cam, Floor, Ceil, Type);
  _GLK_renderComplexWith<Shader, _GLK_BoundWorld<Floor, Ceil, Type, FloorCeil>>(cam, constraints);
}

template <GLK_PixelFunction PixelFunc>
void GLK_renderComplex(GLK_Camera cam, GLK_ArrayFunction floorHeightFunc,
                       GLK_ArrayFunction ceilingHeightFunc, GLK_ArrayFunction typeFunction,
                       GLK_RayConstraints constraints) {
  GLK_renderComplexShaded<_GLK_PixelFunctionShader<PixelFunc>>(
      cam, floorHeightFunc, ceilingHeightFunc, typeFunction, constraints);
}

template <GLK_PixelFunction PixelFunc>
void GLK_renderSimple(GLK_Camera cam, GLK_ArrayFunction floorHeightFunc, GLK_ArrayFunction typeFunc,
                      GLK_ArrayFunction rollFunc, GLK_RayConstraints constraints) {
  _GLK_setUpSimple(&cam, floorHeightFunc, rollFunc);
  constraints.maxHits = rollFunc != nullptr ? 3 : 1;
  GLK_castRaysMultiHit(cam, _floorHeightNotZeroFunction, typeFunc,
                       _GLK_columnFunctionSimple<PixelFunc>, constraints);
}
