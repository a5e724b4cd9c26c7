// Renders one screen of the game headlessly into an 800 x 600 PNG, for the
// README and for review.
//
//   screenshot OUT.png [level L] [at X Y ANGLE] [steps N] [weapon W] [health H]
//              [play | menu [MS] | map [MS] | story MS | win MS | lose MS]
//
// It starts the game as the program does (level 5, playing), optionally sets
// up level L and puts the player on square (X, Y) looking at ANGLE (0 ... 1023,
// 0 along +x, 256 along -y), runs N playing steps (default 30: long enough for
// the nearby monsters and items to wake up and the eye to reach standing
// height), then switches to the chosen screen and lets MS milliseconds of it
// pass before the frame is written. A square that holds a colliding item (a
// barrel, a lamp, an invisible wall ...) is refused: standing there the
// player's eye would be lifted a whole square and the view would lie.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "content/level_format.h"
#include "game/draw.h"
#include "game/game.h"
#include "game/level_records.h"
#include "game/world.h"
#include "headless/headless.h"

static int usage() {
  fputs(
      "usage: screenshot OUT.png [level L] [at X Y ANGLE] [steps N] [weapon W] [health H]\n"
      "                  [play | menu [MS] | map [MS] | story MS | win MS | lose MS]\n",
      stderr);
  return 2;
}

// Steps the game for about ms milliseconds, one frame per step.
static void runFor(uint32_t ms) {
  for (uint32_t t = 0; t < ms; t += KRN_MS_PER_FRAME) HL_step();
}

int main(int argc, char **argv) {
  if (argc < 2) return usage();
  const char *out = argv[1];
  int level = -1, squareX = -1, squareY = -1, angle = 0, steps = 30, weapon = -1, health = -1;
  uint8_t state = KRN_GAME_STATE_PLAYING;
  uint32_t stateMs = 0;
  for (int i = 2; i < argc; ++i) {
    const char *a = argv[i];
    const bool more = i + 1 < argc;
    if (!strcmp(a, "level") && more) level = atoi(argv[++i]);
    else if (!strcmp(a, "at") && i + 3 < argc) {
      squareX = atoi(argv[++i]);
      squareY = atoi(argv[++i]);
      angle = atoi(argv[++i]);
    } else if (!strcmp(a, "steps") && more) steps = atoi(argv[++i]);
    else if (!strcmp(a, "weapon") && more) weapon = atoi(argv[++i]);
    else if (!strcmp(a, "health") && more) health = atoi(argv[++i]);
    else if (!strcmp(a, "play")) state = KRN_GAME_STATE_PLAYING;
    else if (!strcmp(a, "menu") || !strcmp(a, "map")) {
      state = a[1] == 'e' ? KRN_GAME_STATE_MENU : KRN_GAME_STATE_MAP;
      if (more && argv[i + 1][0] >= '0' && argv[i + 1][0] <= '9')
        stateMs = uint32_t(atoi(argv[++i]));
    } else if (!strcmp(a, "story") && more)
      state = KRN_GAME_STATE_INTRO, stateMs = uint32_t(atoi(argv[++i]));
    else if (!strcmp(a, "win") && more)
      state = KRN_GAME_STATE_WIN, stateMs = uint32_t(atoi(argv[++i]));
    else if (!strcmp(a, "lose") && more)
      state = KRN_GAME_STATE_LOSE, stateMs = uint32_t(atoi(argv[++i]));
    else return usage();
  }
  if (level >= KRN_NUMBER_OF_LEVELS || squareX > 63 || squareY > 63 || steps < 0) {
    fprintf(stderr, "screenshot: level must be 0 ... %d and squares 0 ... 63\n",
            KRN_NUMBER_OF_LEVELS - 1);
    return 2;
  }

  HL_startGame(level, squareX, squareY, angle & 1023);
  if (squareX >= 0 && squareY >= 0 &&
      KRN_floorCollisionHeightAt(int16_t(squareX), int16_t(squareY)) !=
          KRN_floorHeightAt(int16_t(squareX), int16_t(squareY))) {
    fprintf(stderr,
            "screenshot: square (%d, %d) is occupied by a colliding item; the eye would stand a "
            "square too high there, choose a free square\n",
            squareX, squareY);
    return 2;
  }
  if (weapon >= 0) KRN_player.weapon = uint8_t(weapon);
  for (int i = 0; i < steps; ++i) HL_step();
  if (health >= 0) KRN_player.health = uint8_t(health);

  if (state != KRN_GAME_STATE_PLAYING) {
    KRN_setGameState(state);
    runFor(stateMs);
  }
  // One more frame of the state as it stands now.
  KRN_draw();
  if (HL_outOfBoundsWrites != 0)
    fprintf(stderr, "screenshot: %u pixels outside the screen\n", HL_outOfBoundsWrites);
  if (!HL_writePNG(out)) {
    fprintf(stderr, "screenshot: cannot write %s\n", out);
    return 1;
  }
  printf("wrote %s\n", out);
  return 0;
}
