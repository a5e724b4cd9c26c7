// After start-up the game core allocates nothing on the heap: not in play,
// not in the menu or on the map, not when a level changes, not when the
// player wins or loses. Every operator new and every malloc, calloc and
// realloc of the process is counted while the core runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "perf/views.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KRN_SANITIZER_OWNS_MALLOC 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KRN_SANITIZER_OWNS_MALLOC 1
#endif
#endif

namespace {
bool counting = false;
uint32_t allocations = 0;
inline void count() {
  if (counting) ++allocations;
}
}  // namespace

// The sanitizers bring their own malloc; there only operator new is counted.
#ifndef KRN_SANITIZER_OWNS_MALLOC
extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t n, size_t size);
void *__libc_realloc(void *p, size_t size);
void *malloc(size_t size) {
  count();
  return __libc_malloc(size);
}
void *calloc(size_t n, size_t size) {
  count();
  return __libc_calloc(n, size);
}
void *realloc(void *p, size_t size) {
  count();
  return __libc_realloc(p, size);
}
}
#endif

void *operator new(size_t size) {
  count();
#ifndef KRN_SANITIZER_OWNS_MALLOC
  void *p = __libc_malloc(size ? size : 1);  // counted once, not again as a malloc
#else
  void *p = std::malloc(size ? size : 1);
#endif
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void *operator new[](size_t size) { return operator new(size); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, size_t) noexcept { std::free(p); }
void operator delete[](void *p, size_t) noexcept { std::free(p); }

namespace {

// Plays a while with the keys changing every few steps.
void play(int steps, int seed) {
  for (int step = 0; step < steps; ++step) {
    const int phase = ((step + seed) / 25) % 6;
    HL_keys[KRN_KEY_UP] = phase == 0 || phase == 3;
    HL_keys[KRN_KEY_LEFT] = phase == 1;
    HL_keys[KRN_KEY_STRAFE_RIGHT] = phase == 4;
    HL_keys[KRN_KEY_FIRE] = step % 40 < 10;
    HL_keys[KRN_KEY_ACTION] = step % 30 == 0;
    HL_keys[KRN_KEY_JUMP] = step % 70 == 35;
    HL_keys[KRN_KEY_MAP] = step % 100 >= 95;
    HL_wheel = step % 90 == 45 ? 1 : 0;
    HL_mouseX = int16_t(phase == 5 ? 7 : 0);
    HL_mouseY = int16_t(step % 60 < 10 ? 4 : 0);
    HL_step();
  }
  for (uint8_t &key : HL_keys) key = 0;
}

void stateFor(uint8_t state, int steps) {
  KRN_setGameState(state);
  for (int i = 0; i < steps; ++i) HL_step();
}

}  // namespace

TEST(NoHeap, NothingIsAllocatedAfterStartUp) {
  HL_reset();
  KRN_init();
  HL_step();  // the first frame, and the first line of output, belong to start-up
  // The counter itself sees allocations. The probes call through volatile
  // pointers: an optimiser may drop a new-expression whose memory is never
  // used, or a malloc paired with its free, but not a call it cannot see.
  void *(*volatile allocate)(size_t) = static_cast<void *(*)(size_t)>(&::operator new);
  void (*volatile release)(void *) noexcept =
      static_cast<void (*)(void *) noexcept>(&::operator delete);
  counting = true;
  release(allocate(sizeof(int)));
  const uint32_t byNew = allocations;
#ifndef KRN_SANITIZER_OWNS_MALLOC
  void *(*volatile allocateBlock)(size_t) = &malloc;
  void (*volatile freeBlock)(void *) = &free;
  freeBlock(allocateBlock(16));
#endif
  const uint32_t byBoth = allocations;
  counting = false;  // a failure's message allocates
  EXPECT_EQ(byNew, 1u);
#ifndef KRN_SANITIZER_OWNS_MALLOC
  EXPECT_EQ(byBoth, 2u);
#else
  EXPECT_EQ(byBoth, 1u);
#endif
  allocations = 0;
  counting = true;

  play(600, 0);
  // The menu, walked through with its keys.
  KRN_setGameState(KRN_GAME_STATE_MENU);
  for (int i = 0; i < 200; ++i) {
    HL_keys[KRN_KEY_DOWN] = i % 20 < 2;
    HL_keys[KRN_KEY_RIGHT] = i % 50 == 10;
    HL_step();
  }
  HL_keys[KRN_KEY_DOWN] = HL_keys[KRN_KEY_RIGHT] = 0;
  stateFor(KRN_GAME_STATE_MAP, 50);
  stateFor(KRN_GAME_STATE_INTRO, 100);
  // Every level set up and played a little, won and lost.
  for (int level = 0; level < KRN_NUMBER_OF_LEVELS; ++level) {
    KRN_setAndInitLevel(&KRN_levels[level]);
    KRN_setGameState(KRN_GAME_STATE_PLAYING);
    play(200, level * 7);
  }
  stateFor(KRN_GAME_STATE_WIN, 100);
  KRN_setAndInitLevel(&KRN_levels[5]);
  stateFor(KRN_GAME_STATE_LOSE, 100);
  perfViewSpriteCrowd();  // sprites all over the view

  counting = false;
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(HL_outOfBoundsWrites, 0u);
}
