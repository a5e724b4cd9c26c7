// Sound events: the sound setting, the once-per-step rule and distance volume.
#include "game/sound.h"

#include "game/frontend.h"
#include "game/game.h"
#include "game/level_records.h"

void KRN_playGameSound(uint8_t soundIndex, uint8_t volume) {
  if (soundIndex >= KRN_SOUND_COUNT) return;  // not an effect: nothing to mix
  if (!(KRN_game.settings & KRN_SETTINGS_SOUND)) return;
  const uint8_t bit = uint8_t(1u << soundIndex);
  if (KRN_game.soundsPlayedThisFrame & bit) return;  // already started this step
  KRN_playSound(soundIndex, volume);
  KRN_game.soundsPlayedThisFrame |= bit;
}

// |a - b| without overflow, whatever the two positions are.
static uint32_t distance1D(GLK_Unit a, GLK_Unit b) {
  const int64_t d = int64_t(a) - int64_t(b);
  return uint32_t(d < 0 ? -d : d);
}

uint8_t KRN_distantSoundVolume(GLK_Unit x, GLK_Unit y, GLK_Unit z) {
  const GLK_Camera &camera = KRN_player.camera;
  const uint64_t d = uint64_t(distance1D(x, camera.position.x)) + distance1D(y, camera.position.y) +
                     distance1D(z, camera.height);
  if (d >= uint64_t(KRN_SFX_MAX_DISTANCE)) return 0;
  const uint32_t v = KRN_FULL_VOLUME - (KRN_FULL_VOLUME * uint32_t(d)) / KRN_SFX_MAX_DISTANCE;
  return uint8_t((v * v) / 256);
}
