// Sound events of the game: the one way the game plays an effect, and how loud
// a sound made somewhere in the world is for the player.
#pragma once
#include <cstdint>

#include "content/sounds.h"
#include "glintkit/glintkit.h"

// Beyond this taxicab distance from the player a sound is silent.
constexpr GLK_Unit KRN_SFX_MAX_DISTANCE = 20480;

// The loudest volume: sounds of the player's own doing, and a sound at
// distance 0.
constexpr uint8_t KRN_FULL_VOLUME = 255;

// Plays effect soundIndex (0 ... 5) at volume (0 ... 255) unless sound is off
// in the settings or this effect has already been started in the current game
// step (KRN_game.soundsPlayedThisFrame, cleared at the start of every step):
// within one step the first request for an effect wins. Main thread only.
void KRN_playGameSound(uint8_t soundIndex, uint8_t volume);

// Volume for a sound made at world position (x, y), height z: falls off with
// the square of the taxicab distance to the player's camera, 254 next to the
// player, 64 at half of KRN_SFX_MAX_DISTANCE, 0 from it on.
uint8_t KRN_distantSoundVolume(GLK_Unit x, GLK_Unit y, GLK_Unit z);
