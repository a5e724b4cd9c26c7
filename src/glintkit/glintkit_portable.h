// Compiler-specific attributes and builtins, in one place for the engine and
// everything built with it. With GCC and Clang they are what they say; with
// any other compiler the attributes are left out (the code is the same, only
// perhaps slower) and the builtins are their standard equivalents.
#pragma once

#if defined(__GNUC__) || defined(__clang__)
// Expands a small named loop or helper where it is used, so that the
// renderers' inner loops stay one body (functions: "inline GLK_ALWAYS_INLINE").
#define GLK_ALWAYS_INLINE __attribute__((always_inline))
// Expands every call inside the function into it.
#define GLK_FLATTEN __attribute__((flatten))
// Keeps a function out of line (benchmarks measure it as a call of its own).
#define GLK_NOINLINE __attribute__((noinline))
// Starts a function's code on an n-byte boundary.
#define GLK_CODE_ALIGNED(n) __attribute__((aligned(n)))
// Square root of a non-negative double, as one instruction where there is one.
#define GLK_SQRT_DOUBLE(x) __builtin_sqrt(x)
#else
#include <cmath>
#define GLK_ALWAYS_INLINE
#define GLK_FLATTEN
#define GLK_NOINLINE
#define GLK_CODE_ALIGNED(n)
#define GLK_SQRT_DOUBLE(x) std::sqrt(x)
#endif
