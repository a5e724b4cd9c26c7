// Compile-time values shared by several modules of the game. A value only one
// routine uses sits next to that routine instead.
#pragma once
#include <cstdint>

// Screen and timing.
constexpr uint16_t KRN_SCREEN_RESOLUTION_X = 800;
constexpr uint16_t KRN_SCREEN_RESOLUTION_Y = 600;
constexpr uint32_t KRN_SCREEN_PIXELS = uint32_t(KRN_SCREEN_RESOLUTION_X) * KRN_SCREEN_RESOLUTION_Y;
constexpr uint32_t KRN_MS_PER_FRAME = 16;  // length of one game step

// The 15 abstract keys the core knows; the front end maps real input onto them.
enum : uint8_t {
  KRN_KEY_UP = 0,
  KRN_KEY_RIGHT = 1,
  KRN_KEY_DOWN = 2,
  KRN_KEY_LEFT = 3,
  KRN_KEY_ACTION = 4,
  KRN_KEY_FIRE = 5,
  KRN_KEY_SWITCH = 6,
  KRN_KEY_JUMP = 7,
  KRN_KEY_STRAFE_LEFT = 8,
  KRN_KEY_STRAFE_RIGHT = 9,
  KRN_KEY_MAP = 10,
  KRN_KEY_FREE_LOOK = 11,
  KRN_KEY_NEXT_WEAPON = 12,
  KRN_KEY_PREVIOUS_WEAPON = 13,
  KRN_KEY_MENU = 14,
};
constexpr uint8_t KRN_KEY_COUNT = 15;

// Key repeat, blinking and animation, in game steps.
constexpr uint8_t KRN_KEY_REPEAT_DELAY_FRAMES = 31;
constexpr uint8_t KRN_KEY_REPEAT_PERIOD_FRAMES = 9;
constexpr uint8_t KRN_BLINK_PERIOD_FRAMES = 31;
constexpr uint8_t KRN_SPRITE_ANIMATION_FRAME_DURATION = 15;
constexpr uint32_t KRN_WIN_WAIT_MS = 2500;
constexpr uint8_t KRN_FPS_WARNING_PAUSE = 30;
constexpr uint32_t KRN_LOSE_ANIMATION_DURATION = 2000;

// Map and record limits of a loaded level.
constexpr uint8_t KRN_MAP_SIZE = 64;
constexpr uint8_t KRN_MAX_DOORS = 32;
constexpr uint8_t KRN_MAX_ITEMS = 128;
constexpr uint8_t KRN_MAX_MONSTERS = 64;
constexpr uint8_t KRN_MAX_PROJECTILES = 12;
constexpr uint8_t KRN_MAX_LEVEL_ELEMENTS = 128;
constexpr uint8_t KRN_NUMBER_OF_LEVELS = 10;

// The 3D view above the heads-up bar.
constexpr uint16_t KRN_VIEW_RESOLUTION_Y = 535;
