// The six sound effects, synthesised and packed into their 4-bit format at
// compile time, and the music generator that runs on the audio thread.
#include "content/sounds.h"

#include <iterator>

namespace {

// ---------------------------------------------------------------------------
// Compile-time synthesis helpers. Each effect is written as a wave of floating
// values in sample steps around the middle (0 = silence, +-7.5 = full swing)
// and quantised to 0 ... 15 when packed.

constexpr double PI = 3.14159265358979323846;
constexpr double RATE = KRN_SFX_SAMPLE_RATE;
constexpr double FULL = 7.5;  // amplitude that reaches 0 and 15

constexpr double floorOf(double x) {
  const double i = double(int64_t(x));
  return (x < i) ? i - 1.0 : i;
}

constexpr double sine(double x) {
  x -= 2.0 * PI * floorOf((x + PI) / (2.0 * PI));  // into -pi ... pi
  const double x2 = x * x;
  double term = x, sum = x;
  for (int n = 1; n < 10; n++) {
    term *= -x2 / double((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

// e^x for the decays of envelopes.
constexpr double expOf(double x) {
  if (x < -60.0) return 0.0;
  int halvings = 0;
  while (x > 0.5 || x < -0.5) {
    x /= 2.0;
    halvings++;
  }
  double term = 1.0, sum = 1.0;
  for (int n = 1; n < 14; n++) {
    term *= x / n;
    sum += term;
  }
  while (halvings-- > 0) sum *= sum;
  return sum;
}

constexpr double clamp01(double x) { return x < 0.0 ? 0.0 : (x > 1.0 ? 1.0 : x); }

// 0 -> 1 over [start, start + length] seconds.
constexpr double rampUp(double t, double start, double length) {
  return clamp01((t - start) / length);
}

// 1 -> 0 over [start, start + length] seconds; the effect is silent after it.
constexpr double rampDown(double t, double start, double length) {
  return 1.0 - clamp01((t - start) / length);
}

constexpr double square(double phase) { return (phase - floorOf(phase)) < 0.5 ? 1.0 : -1.0; }
constexpr double saw(double phase) { return 2.0 * (phase - floorOf(phase)) - 1.0; }

// White noise in -1 ... 1 from a xorshift generator, one stream per effect.
struct Noise {
  uint32_t state;
  constexpr double next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return double(state) / 2147483647.5 - 1.0;
  }
};

// One-pole low-pass filter: keeps the rumble, drops the hiss.
struct LowPass {
  double alpha;
  double y;
  constexpr double step(double x) {
    y += alpha * (x - y);
    return y;
  }
};

typedef double Wave[KRN_SFX_SAMPLE_COUNT];

// ---------------------------------------------------------------------------
// The effects. t is the time in seconds from the effect's start.

// Full scale: a wave driven this hard into the clip swings between 0 and 15
// nearly all the time, as loud as an effect can be. The music is as loud as
// the loudest effect, so the effects that must cut through it (the shot, the
// explosion, the monster's cry, which is also the knife's hit) stay in the
// clip for most of their first 100 ms, and keep their character in what they
// are made of.
constexpr double clipped(double x, double drive) {
  const double y = x * drive;
  return FULL * (y > 1.0 ? 1.0 : (y < -1.0 ? -1.0 : y));
}

// 0 shot: a hard noise crack that turns into a clipped thump falling in pitch,
// with the grit of the noise left in it; it stops short at 100 ms.
constexpr void synthShot(Wave &w) {
  Noise noise{0x5E0D1234u};
  double phase = 0.0;
  for (int i = 0; i < KRN_SFX_SAMPLE_COUNT; i++) {
    const double t = i / RATE;
    const double crack = noise.next() * (0.35 + 0.65 * expOf(-t / 0.012));
    phase += (190.0 - 130.0 * clamp01(t / 0.08)) / RATE;
    const double thump = sine(2.0 * PI * phase) * (1.0 - expOf(-t / 0.006));
    w[i] = clipped(crack + thump, 6.0) * rampDown(t, 0.082, 0.016);
  }
}

// 1 door: a motor hum and gritty scraping with the ratchet of a track, then a
// clunk when the door stops.
constexpr void synthDoor(Wave &w) {
  Noise noise{0xD0042B1Fu};
  LowPass grit{0.25, 0.0};
  double motor = 0.0;
  for (int i = 0; i < KRN_SFX_SAMPLE_COUNT; i++) {
    const double t = i / RATE;
    motor += (95.0 + 40.0 * t) / RATE;
    const double hum = 0.45 * saw(motor);
    const double scrape = 1.1 * grit.step(noise.next());
    const double notch = t * 45.0 - floorOf(t * 45.0);  // 45 ratchet teeth a second
    const double ratchet = 0.55 * square(notch * 8.0) * expOf(-notch * 25.0);
    const double slide = (hum + scrape + ratchet) * rampUp(t, 0.0, 0.01) * rampDown(t, 0.16, 0.02);
    const double tc = t - 0.175;  // the stop
    const double clunk =
        tc < 0.0 ? 0.0 : (sine(2.0 * PI * 65.0 * tc) + 0.5 * noise.next()) * expOf(-tc / 0.015);
    w[i] = clipped(slide + 1.1 * clunk, 1.35) * rampDown(t, 0.22, 0.02);
  }
}

// 2 explosion: a noise blast over a falling boom, driven into the clip for
// its first 100 ms so that it is heard over the loudest music, sinking into a
// long, dark rumble that stays loud until it dies away at the end.
constexpr void synthExplosion(Wave &w) {
  Noise noise{0xB00B5EEDu};
  LowPass rumble1{0.09, 0.0}, rumble2{0.09, 0.0};
  for (int i = 0; i < KRN_SFX_SAMPLE_COUNT; i++) {
    const double t = i / RATE;
    const double n = noise.next();
    const double burst = n * expOf(-t / 0.05);
    const double rumble = 10.0 * rumble2.step(rumble1.step(n)) * expOf(-t / 0.25);
    const double boom = sine(2.0 * PI * (55.0 - 60.0 * t) * t) * expOf(-t / 0.15);
    const double drive = 7.0 - 4.0 * clamp01((t - 0.1) / 0.1);
    w[i] = clipped(1.4 * burst + 1.1 * rumble + 0.7 * boom, drive) * rampDown(t, 0.18, 0.05);
  }
}

// 3 click: the snap of a latch, a bright tick over a short ringing "tock",
// then the softer tick of it catching: short, but driven into the clip so
// that a pick-up is heard over the music and a fight, beside the shot.
constexpr void synthClick(Wave &w) {
  Noise noise{0xC11C4B0Bu};
  for (int i = 0; i < KRN_SFX_SAMPLE_COUNT; i++) {
    const double t = i / RATE;
    const double tick = noise.next() * expOf(-t / 0.0015);
    const double tock =
        (0.8 * square(t * 1400.0) + 0.6 * sine(2.0 * PI * 700.0 * t)) * expOf(-t / 0.03);
    const double tc = t - 0.026;  // the catch
    const double second =
        tc < 0.0 ? 0.0 : (0.7 * noise.next() + 0.6 * square(tc * 2100.0)) * expOf(-tc / 0.004);
    w[i] = clipped(1.2 * tick + tock + second, 5.0) * rampDown(t, 0.05, 0.01);
  }
}

// 4 plasma: a buzzing square wave sweeping up three octaves, with crackle.
constexpr void synthPlasma(Wave &w) {
  Noise noise{0x91A5A7A9u};
  double phase = 0.0, crackle = 0.0;
  for (int i = 0; i < KRN_SFX_SAMPLE_COUNT; i++) {
    const double t = i / RATE;
    const double rise = clamp01(t / 0.2);
    phase += 250.0 * (1.0 + rise * (1.0 + rise * 6.0)) / RATE;  // 250 Hz up to 2000 Hz
    if (i % 6 == 0) crackle = noise.next();                     // sample-and-hold sparks
    const double buzz = 0.7 + 0.3 * square(t * 55.0);
    const double zap = (0.85 * square(phase) + 0.35 * crackle) * buzz;
    w[i] = FULL * zap * rampUp(t, 0.0, 0.004) * rampDown(t, 0.19, 0.04);
  }
}

// 5 monster: a clipped low square growl with vibrato, its phase thrown over
// 28 times a second so it rattles like a machine. In the clip through its
// first 80 ms, so that it is heard over the music, then a low tail sagging in
// pitch, gone by 170 ms: it plays on every hit and on many steps, and is no
// louder than the shot.
constexpr void synthMonster(Wave &w) {
  double phase = 0.0;
  for (int i = 0; i < KRN_SFX_SAMPLE_COUNT; i++) {
    const double t = i / RATE;
    const double pitch =
        (82.0 + 9.0 * sine(2.0 * PI * 7.0 * t)) * (1.0 - 0.35 * clamp01((t - 0.08) / 0.08));
    phase += pitch / RATE;
    const double rattle = square(t * 28.0) > 0.0 ? 0.0 : 0.5;
    const double voice = square(phase + rattle) + 0.4 * saw(phase * 3.0);
    const double level = 0.3 + 0.7 * rampDown(t, 0.08, 0.03);  // loud, then a low tail
    w[i] = clipped(voice, 4.0) * level * rampUp(t, 0.0, 0.002) * rampDown(t, 0.13, 0.04);
  }
}

// ---------------------------------------------------------------------------
// Packing: values map symmetrically around the middle (7 below it, 8 above).
// A faint tail is gated to a steady 8 instead of flickering between 7 and 8,
// which would be heard as a soft buzz at the end of an effect.

constexpr double GATE = 0.5;

constexpr uint8_t quantise(double x) {
  if (x > -GATE && x < GATE) return 8;
  if (x >= 0.0) return x >= 7.0 ? 15 : uint8_t(8 + int(x));
  return -x >= 7.0 ? 0 : uint8_t(7 - int(-x));
}

typedef std::array<std::array<uint8_t, KRN_SFX_BYTE_COUNT>, KRN_SOUND_COUNT> SoundTable;

constexpr SoundTable packSounds() {
  typedef void (*Synth)(Wave &);
  constexpr Synth synths[] = {
      synthShot,       // 0 shot
      synthDoor,       // 1 door
      synthExplosion,  // 2 explosion
      synthClick,      // 3 click
      synthPlasma,     // 4 plasma
      synthMonster,    // 5 monster
  };
  static_assert(std::size(synths) == KRN_SOUND_COUNT);
  SoundTable table{};
  for (uint8_t s = 0; s < KRN_SOUND_COUNT; s++) {
    Wave w{};
    synths[s](w);
    // Centre the wave: a noise stream or a filter may leave a small offset.
    double mean = 0.0;
    for (double x : w) mean += x;
    mean /= KRN_SFX_SAMPLE_COUNT;
    for (double &x : w) x -= mean;
    for (uint16_t i = 0; i < KRN_SFX_SAMPLE_COUNT; i += 2)
      table[s][i / 2] = uint8_t((quantise(w[i]) << 4) | quantise(w[i + 1]));
  }
  return table;
}

// Every effect must end in silence, or it would be cut off with a click where
// its 2048 samples end.
constexpr bool endsQuiet(const SoundTable &table) {
  for (const auto &effect : table)
    for (uint16_t i = KRN_SFX_BYTE_COUNT - 64; i < KRN_SFX_BYTE_COUNT; i++)
      for (uint8_t nibble : {uint8_t(effect[i] >> 4), uint8_t(effect[i] & 15)})
        if (nibble != 7 && nibble != 8) return false;
  return true;
}

// Shift helpers of the music formulas: the shift amount counts modulo 32, as
// a computed amount may be anything.
constexpr uint32_t shr(uint32_t a, uint32_t n) { return a >> (n & 31u); }
constexpr uint32_t shl(uint32_t a, uint32_t n) { return a << (n & 31u); }

}  // namespace

constexpr SoundTable KRN_sounds = packSounds();
static_assert(sizeof(KRN_sounds) == KRN_SOUND_COUNT * KRN_SFX_BYTE_COUNT);
static_assert(endsQuiet(KRN_sounds), "a sound effect does not end in silence");

KRN_MusicState KRN_musicState = {};

uint8_t KRN_getNextMusicSample() {
  KRN_MusicState &m = KRN_musicState;
  if (m.t >= KRN_MUSIC_TRACK_LENGTH) {
    m.track = (m.track + 1 >= KRN_MUSIC_TRACK_COUNT) ? 0 : uint8_t(m.track + 1);
    m.t = 0;
    m.t2 = 0;
    m.n11t = 0;
  }
  const uint32_t t = m.t;
  uint32_t r;
  switch (m.track) {
    case 0:
      r = (t >> 7) | (t >> 9) | t | (~t << 1);
      r = (t & 0x10000) ? (r & (m.t2 >> 16) & 9) : ~r;
      m.t2 += t;
      break;
    case 1: {
      const uint32_t a = t >> 10;
      r = t & shl(3, shl(a, t >> 6) ^ a);
      break;
    }
    case 2: r = ~(((shr(t, t >> 2) | shr(t, t >> 5)) << 1) & 0x24) | (t >> 11); break;
    case 3: {
      const uint32_t mask = (t & 0xA000) ? 0xF0 : 0x30;
      r = (((shr(t, t >> 2) + shr(t, t >> 7)) & 63) | (t >> 5) | (t >> 11)) & mask;
      break;
    }
    case 4: {
      const uint32_t k = (m.n11t >> 14) & 14;
      m.n11t += 11;
      r = shr(6, t >> k) | shr(87, t >> 7) | (shr(71, t >> 9) & shr(t, t));
      break;
    }
    case 5: {
      uint32_t b = shr(t, t >> 6);
      b += shr(69921, (t + b) >> 11);
      r = ((t ^ (t << 1)) + (t >> 9)) & shr(127, (t >> 15) & 3) & b;
      break;
    }
    default:
      r = 127;  // cannot happen: track stays 0 ... 5
      break;
  }
  m.t = t + 1;
  return uint8_t(r);
}
