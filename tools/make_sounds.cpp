// Synthesises the game's sound effects and writes them as WAV files, so every
// sound can be rebuilt, tweaked and reviewed as code rather than as opaque
// binaries. Output: NAME.wav, PCM 16-bit mono 22050 Hz, peaks at -3 dBFS.
// Usage: make_sounds OUT_DIR
//
// Build: g++ -std=c++20 -O2 tools/make_sounds.cpp -o /tmp/make_sounds
//
// Each recipe is a handful of voices (tones, filtered noise, struck modes,
// creaks) laid on a timeline. The noise comes from a generator seeded by the
// sound's name, so the same source always yields byte-identical files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
// Partials above this would alias or just hiss on phone speakers.
constexpr double kMaxHz = 0.45 * kRate;
const double kPeak = std::pow(10.0, -3.0 / 20.0);

// xorshift64*: tiny, and unlike <random> distributions its output is the same
// on every standard library.
struct Rng {
  uint64_t s;
  uint32_t next() {
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return static_cast<uint32_t>((s * 0x2545F4914F6CDD1DULL) >> 32);
  }
  double uni() { return next() / 4294967296.0; }  // [0, 1)
  double bi() { return 2.0 * uni() - 1.0; }       // [-1, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * uni(); }
};

uint64_t seed_of(std::string_view name) {
  uint64_t h = 1469598103934665603ULL;  // FNV-1a
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ULL;
  return h | 1;  // xorshift must not start at zero
}

struct Sound {
  std::vector<double> buf;
  Rng rng;
  Sound(double seconds, std::string_view name)
      : buf(static_cast<size_t>(std::lround(seconds * kRate))), rng{seed_of(name)} {}
  size_t at(double t) const { return static_cast<size_t>(std::max(0.0, t) * kRate); }
};

// Amplitude envelope of one voice: quarter-sine attack, optional hold, then
// exponential decay (time constant `decay`, 0 = sustain), and a raised-cosine
// release into the voice's end so no voice ever stops on a step.
struct Env {
  double attack = 0.003;
  double hold = 0.0;
  double decay = 0.0;
  double release = 0.005;
};

double env_gain(const Env& e, double t, double dur) {
  if (t < 0.0 || t >= dur) return 0.0;
  double g = t < e.attack ? std::sin(0.5 * kPi * t / e.attack) : 1.0;
  const double td = t - e.attack - e.hold;
  if (e.decay > 0.0 && td > 0.0) g *= std::exp(-td / e.decay);
  const double left = dur - t;
  if (left < e.release) g *= 0.5 - 0.5 * std::cos(kPi * left / e.release);
  return g;
}

// Exponential glide: equal musical steps per unit time.
double glide(double f0, double f1, double u) { return f1 > 0.0 ? f0 * std::pow(f1 / f0, u) : f0; }

enum class Wave { Sine, Square, Saw };

// Band-limited by summing harmonics, so low buzzes stay dull, not fizzy.
double wave_at(Wave w, double phase, double f, int harmonics) {
  if (w == Wave::Sine) return std::sin(phase);
  double sum = 0.0;
  const int step = w == Wave::Square ? 2 : 1;
  for (int k = 1; k <= harmonics && k * f < kMaxHz; k += step) sum += std::sin(k * phase) / k;
  return sum;
}

struct Tone {
  double at = 0.0, dur = 0.1;
  double f0 = 440.0, f1 = 0.0;  // glide from f0 to f1 over dur; f1 = 0 holds f0
  double amp = 1.0;
  Env env{};
  Wave wave = Wave::Sine;
  int harmonics = 1;
  double vibrato_hz = 0.0, vibrato_depth = 0.0;  // depth as a fraction of pitch
};

void add(Sound& s, const Tone& v) {
  double phase = 0.0;
  const size_t start = s.at(v.at);
  const size_t n = static_cast<size_t>(v.dur * kRate);
  for (size_t i = 0; i < n && start + i < s.buf.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double f = glide(v.f0, v.f1, t / v.dur);
    f *= 1.0 + v.vibrato_depth * std::sin(2.0 * kPi * v.vibrato_hz * t);
    s.buf[start + i] += v.amp * env_gain(v.env, t, v.dur) * wave_at(v.wave, phase, f, v.harmonics);
    phase += 2.0 * kPi * f / kRate;
  }
}

enum class Filter { LowPass, BandPass, HighPass };

// RBJ biquad; band-pass has 0 dB peak gain, so a narrow band is quieter.
struct Biquad {
  double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  void set(Filter kind, double f, double q) {
    f = std::clamp(f, 20.0, kMaxHz);
    const double w = 2.0 * kPi * f / kRate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    switch (kind) {
      case Filter::LowPass: b0 = b2 = (1.0 - c) / 2.0; b1 = 1.0 - c; break;
      case Filter::HighPass: b0 = b2 = (1.0 + c) / 2.0; b1 = -(1.0 + c); break;
      case Filter::BandPass: b0 = alpha; b1 = 0.0; b2 = -alpha; break;
    }
    b0 /= a0; b1 /= a0; b2 /= a0;
    a1 = -2.0 * c / a0;
    a2 = (1.0 - alpha) / a0;
  }
  double run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1; x1 = x; y2 = y1; y1 = y;
    return y;
  }
};

struct Noise {
  double at = 0.0, dur = 0.1;
  Filter filter = Filter::BandPass;
  double f0 = 1000.0, f1 = 0.0;  // cutoff or centre, gliding like a Tone
  double q = 1.0;
  double amp = 1.0;
  Env env{};
  // > 0: the level jumps to a new random value every `grain` seconds, mostly
  // low with rare spikes; that is what makes rustle and crunch, not hiss.
  double grain = 0.0;
};

void add(Sound& s, const Noise& v) {
  Biquad bq;
  double level = 1.0, target = 1.0, next_grain = 0.0;
  const double smooth = v.grain > 0.0 ? 1.0 - std::exp(-4.0 / (v.grain * kRate)) : 1.0;
  const size_t start = s.at(v.at);
  const size_t n = static_cast<size_t>(v.dur * kRate);
  for (size_t i = 0; i < n && start + i < s.buf.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    if (i % 16 == 0) bq.set(v.filter, glide(v.f0, v.f1, t / v.dur), v.q);
    if (v.grain > 0.0 && t >= next_grain) {
      target = std::pow(s.rng.uni(), 2.5);
      next_grain += v.grain * s.rng.range(0.5, 1.5);
    }
    level += smooth * (target - level);
    s.buf[start + i] += v.amp * env_gain(v.env, t, v.dur) * level * bq.run(s.rng.bi());
  }
}

// One resonance of a struck object: frequency, relative level, decay time.
struct Mode {
  double f, gain, decay;
};

// A strike: the object's modes ringing down, plus an optional short noise
// "snap" for the contact itself. Wood is low modes with fast decays, metal
// and glass are high inharmonic modes that ring longer.
struct Hit {
  double at = 0.0, amp = 1.0;
  std::vector<Mode> modes;
  double snap = 0.0, snap_hz = 3000.0;
  double attack = 0.0007;
};

void add(Sound& s, const Hit& h) {
  for (const Mode& m : h.modes) {
    if (m.f >= kMaxHz) continue;
    const double dur = std::min(7.0 * m.decay + h.attack, static_cast<double>(s.buf.size()) / kRate);
    add(s, Tone{.at = h.at, .dur = dur, .f0 = m.f, .amp = h.amp * m.gain,
                .env = {.attack = h.attack, .decay = m.decay, .release = 0.002}});
  }
  if (h.snap > 0.0)
    add(s, Noise{.at = h.at, .dur = 0.006, .f0 = h.snap_hz, .q = 0.7, .amp = h.amp * h.snap * 3.0,
                 .env = {.attack = 0.0003, .decay = 0.0012, .release = 0.002}});
}

// Sparse tiny ticks: fire crackle, the grit of a match head, crumbs.
void crackle(Sound& s, double at, double dur, double per_second, double amp, double lo_hz, double hi_hz) {
  const int count = static_cast<int>(per_second * dur);
  for (int i = 0; i < count; ++i) {
    const double t = at + dur * s.rng.uni();
    const double f = glide(lo_hz, hi_hz, s.rng.uni());
    add(s, Hit{.at = t, .amp = amp * s.rng.range(0.3, 1.0),
               .modes = {{f, 1.0, s.rng.range(0.0012, 0.003)}}, .attack = 0.0003});
  }
}

// Stick-slip friction: a train of small strikes on the body's modes. The
// strike rate is heard as the creak's pitch; the modes give wood or metal.
struct Creak {
  double at = 0.0, dur = 0.5;
  double rate0 = 30.0, rate1 = 0.0;  // strikes per second, gliding
  double amp = 1.0;
  std::vector<Mode> body;
  Env env{};
  double jitter = 0.15;
};

void add(Sound& s, const Creak& c) {
  for (double t = 0.0; t < c.dur;) {
    const double a = c.amp * env_gain(c.env, t, c.dur) * s.rng.range(0.6, 1.0);
    if (a > 0.0) add(s, Hit{.at = c.at + t, .amp = a, .modes = c.body, .attack = 0.0004});
    t += (1.0 + c.jitter * s.rng.bi()) / glide(c.rate0, c.rate1, t / c.dur);
  }
}

// A water bubble: a sine that rises in pitch as it rings down.
void bubble(Sound& s, double at, double f, double amp, double decay) {
  add(s, Tone{.at = at, .dur = 6.0 * decay, .f0 = f, .f1 = f * 1.5, .amp = amp,
              .env = {.attack = 0.001, .decay = decay, .release = decay}});
}

// ---- recipes ---------------------------------------------------------------

void button(Sound& s) {
  add(s, Hit{.modes = {{820, 1.0, 0.012}, {1930, 0.5, 0.007}, {3400, 0.2, 0.004}},
             .snap = 0.25, .snap_hz = 3000, .attack = 0.001});
  // A slight upward lift reads as "open / yes".
  add(s, Tone{.dur = 0.06, .f0 = 900, .f1 = 1250, .amp = 0.3, .env = {.attack = 0.002, .decay = 0.015}});
}

void cancel(Sound& s) {
  add(s, Hit{.modes = {{520, 1.0, 0.016}, {1240, 0.35, 0.008}, {2300, 0.1, 0.004}},
             .snap = 0.1, .snap_hz = 1800, .attack = 0.0015});
  add(s, Tone{.dur = 0.07, .f0 = 700, .f1 = 480, .amp = 0.3, .env = {.attack = 0.002, .decay = 0.02}});
}

void item(Sound& s) {
  add(s, Hit{.modes = {{1318.5, 1.0, 0.03}, {2637, 0.45, 0.02}, {3955, 0.2, 0.014}, {5274, 0.08, 0.008}},
             .snap = 0.1, .snap_hz = 6000, .attack = 0.0008});
}

void input(Sound& s) {
  add(s, Hit{.modes = {{2200, 1.0, 0.006}, {3900, 0.5, 0.004}, {1100, 0.4, 0.008}},
             .snap = 0.4, .snap_hz = 5000, .attack = 0.0004});
}

// Soft near-harmonic chime note, shared by the success jingle.
void chime_note(Sound& s, double at, double f, double amp, double decay) {
  add(s, Hit{.at = at, .amp = amp,
             .modes = {{f, 1.0, decay}, {f * 1.003, 0.35, decay}, {2 * f, 0.25, decay * 0.45},
                       {3 * f, 0.08, decay * 0.22}},
             .attack = 0.002});
}

void correct(Sound& s) {  // C6 E6 G6, rising
  chime_note(s, 0.00, 1046.5, 0.8, 0.20);
  chime_note(s, 0.09, 1318.5, 0.8, 0.20);
  chime_note(s, 0.18, 1568.0, 1.0, 0.16);
}

void incorrect(Sound& s) {
  // Two low buzzes, the second a step lower: "nuh-uh". Few harmonics keep it dull.
  const double starts[] = {0.0, 0.18}, pitch[] = {150, 128};
  for (int i = 0; i < 2; ++i) {
    add(s, Tone{.at = starts[i], .dur = 0.14, .f0 = pitch[i], .f1 = pitch[i] * 0.82, .amp = 0.6,
                .env = {.attack = 0.004, .hold = 0.05, .decay = 0.04, .release = 0.02},
                .wave = Wave::Saw, .harmonics = 8});
    add(s, Tone{.at = starts[i], .dur = 0.12, .f0 = 90, .f1 = 60, .amp = 0.5,
                .env = {.attack = 0.003, .decay = 0.04}});
  }
}

void switch_click(Sound& s) {
  // The rocker leaves its seat, then snaps over into the other one.
  add(s, Hit{.amp = 0.6, .modes = {{1800, 0.6, 0.006}, {3600, 1.0, 0.004}, {5200, 0.5, 0.003}},
             .snap = 0.35, .snap_hz = 6000, .attack = 0.0003});
  add(s, Hit{.at = 0.014, .modes = {{2400, 1.0, 0.008}, {4300, 0.6, 0.005}, {900, 0.4, 0.01}},
             .snap = 0.45, .snap_hz = 5000, .attack = 0.0003});
}

void opener(Sound& s) {
  // Lever catches the cap's rim...
  add(s, Hit{.modes = {{2900, 1.0, 0.02}, {4700, 0.6, 0.014}, {6900, 0.3, 0.008}},
             .snap = 0.5, .snap_hz = 6000, .attack = 0.0005});
  // ...the seal pops...
  add(s, Tone{.at = 0.12, .dur = 0.07, .f0 = 700, .f1 = 180, .amp = 1.2,
              .env = {.attack = 0.001, .decay = 0.015}});
  add(s, Noise{.at = 0.12, .dur = 0.05, .filter = Filter::LowPass, .f0 = 2500, .q = 0.7, .amp = 0.6,
               .env = {.attack = 0.0005, .decay = 0.01}});
  // ...and it fizzes.
  add(s, Noise{.at = 0.13, .dur = 0.3, .filter = Filter::HighPass, .f0 = 4000, .q = 0.7, .amp = 0.25,
               .env = {.attack = 0.01, .decay = 0.1, .release = 0.05}, .grain = 0.002});
}

void sickle(Sound& s) {
  // Air past the blade: a band of noise sweeping up as the swing peaks.
  const Env swing{.attack = 0.05, .decay = 0.07, .release = 0.05};
  add(s, Noise{.dur = 0.3, .f0 = 600, .f1 = 4000, .q = 4.0, .amp = 1.4, .env = swing});
  add(s, Noise{.dur = 0.3, .f0 = 300, .f1 = 1200, .q = 1.5, .amp = 0.3, .env = swing});
  // A faint ring of the steel.
  add(s, Hit{.at = 0.09, .amp = 0.05, .modes = {{4200, 1.0, 0.07}, {6100, 0.6, 0.05}}, .attack = 0.02});
}

void water(Sound& s) {
  add(s, Noise{.dur = 0.08, .f0 = 3000, .f1 = 1200, .q = 0.7, .amp = 0.7,
               .env = {.attack = 0.002, .decay = 0.025}});  // the splash
  add(s, Noise{.dur = 0.5, .f0 = 1800, .f1 = 900, .q = 0.8, .amp = 0.5,
               .env = {.attack = 0.005, .decay = 0.22, .release = 0.05}, .grain = 0.004});
  add(s, Noise{.dur = 0.5, .filter = Filter::LowPass, .f0 = 600, .q = 0.7, .amp = 0.3,
               .env = {.attack = 0.005, .decay = 0.15, .release = 0.05}});
  // Bubbles, thick at first and thinning out as the pour settles.
  for (int i = 0; i < 28; ++i) {
    const double t = 0.42 * std::pow(s.rng.uni(), 1.6);
    bubble(s, t, glide(500, 1800, s.rng.uni()), s.rng.range(0.15, 0.45), s.rng.range(0.006, 0.018));
  }
}

void door(Sound& s) {
  // The latch lets go, then the hinge creaks as the door swings.
  add(s, Hit{.modes = {{1900, 1.0, 0.018}, {3300, 0.6, 0.012}, {5100, 0.3, 0.007}},
             .snap = 0.4, .snap_hz = 4000, .attack = 0.0005});
  add(s, Hit{.at = 0.006, .amp = 0.5, .modes = {{180, 1.0, 0.03}, {420, 0.5, 0.02}}});
  // The groan rises as the door gathers speed, then sags as it slows.
  const std::vector<Mode> wood = {{620, 1.0, 0.006}, {1350, 0.7, 0.004}, {2500, 0.35, 0.003}};
  add(s, Creak{.at = 0.08, .dur = 0.45, .rate0 = 40, .rate1 = 120, .amp = 0.6, .body = wood,
               .env = {.attack = 0.08, .release = 0.06}, .jitter = 0.2});
  add(s, Creak{.at = 0.47, .dur = 0.36, .rate0 = 110, .rate1 = 50, .amp = 0.6, .body = wood,
               .env = {.attack = 0.04, .release = 0.15}, .jitter = 0.2});
}

void door_locked(Sound& s) {
  // The handle rattling against the bolt: uneven knocks of metal and wood.
  const double times[] = {0.0, 0.055, 0.10, 0.16, 0.24};
  const double amps[] = {1.0, 0.7, 0.85, 0.55, 0.4};
  const double tune[] = {1.0, 1.04, 0.97, 1.02, 0.95};
  for (int i = 0; i < 5; ++i) {
    const double k = tune[i];
    add(s, Hit{.at = times[i], .amp = amps[i],
               .modes = {{210 * k, 1.0, 0.025}, {1750 * k, 0.5, 0.012}, {2900 * k, 0.35, 0.008}},
               .snap = 0.35, .snap_hz = 2500});
  }
}

void drawer(Sound& s) {
  add(s, Hit{.amp = 0.4, .modes = {{300, 1.0, 0.015}, {800, 0.4, 0.008}}});  // unsticks
  // Wood rubbing on the runners: low grainy noise with a fine judder.
  add(s, Noise{.dur = 0.45, .filter = Filter::LowPass, .f0 = 500, .f1 = 800, .q = 0.9, .amp = 1.0,
               .env = {.attack = 0.03, .release = 0.08}, .grain = 0.006});
  add(s, Noise{.dur = 0.45, .f0 = 1400, .f1 = 1900, .q = 2.0, .amp = 0.3,
               .env = {.attack = 0.03, .release = 0.08}, .grain = 0.003});
  add(s, Creak{.at = 0.02, .dur = 0.4, .rate0 = 70, .rate1 = 90, .amp = 0.12,
               .body = {{400, 1.0, 0.004}, {950, 0.5, 0.003}}, .env = {.attack = 0.05, .release = 0.08}});
  add(s, Hit{.at = 0.43, .amp = 0.9, .modes = {{160, 1.0, 0.035}, {390, 0.6, 0.02}, {900, 0.25, 0.01}},
             .snap = 0.2, .snap_hz = 1500});  // hits the stop
}

void lid(Sound& s) {
  add(s, Hit{.amp = 0.7, .modes = {{340, 1.0, 0.02}, {880, 0.5, 0.012}, {1900, 0.2, 0.006}},
             .snap = 0.2, .snap_hz = 2000});  // lid leaves the rim
  add(s, Creak{.at = 0.03, .dur = 0.26, .rate0 = 90, .rate1 = 150, .amp = 0.2,
               .body = {{1500, 1.0, 0.004}, {3100, 0.5, 0.003}},
               .env = {.attack = 0.04, .release = 0.08}});  // small hinge
}

void pickup(Sound& s) {
  add(s, Noise{.dur = 0.06, .f0 = 2500, .f1 = 4000, .q = 1.0, .amp = 0.8,
               .env = {.attack = 0.003, .decay = 0.02}, .grain = 0.003});
  // Upward pop: the item goes into the bag.
  add(s, Tone{.at = 0.01, .dur = 0.12, .f0 = 380, .f1 = 950, .amp = 0.8, .env = {.attack = 0.004, .decay = 0.035}});
  add(s, Tone{.at = 0.01, .dur = 0.12, .f0 = 760, .f1 = 1900, .amp = 0.15, .env = {.attack = 0.004, .decay = 0.025}});
}

void paper(Sound& s) {
  add(s, Noise{.dur = 0.4, .f0 = 3000, .f1 = 4500, .q = 0.8, .amp = 1.0,
               .env = {.attack = 0.01, .hold = 0.2, .decay = 0.08, .release = 0.05}, .grain = 0.005});
  add(s, Noise{.dur = 0.4, .filter = Filter::HighPass, .f0 = 6000, .q = 0.7, .amp = 0.35,
               .env = {.attack = 0.01, .hold = 0.2, .decay = 0.08, .release = 0.05}, .grain = 0.002});
  crackle(s, 0.0, 0.36, 60, 0.25, 1500, 5000);
}

void key(Sound& s) {
  add(s, Hit{.amp = 0.6, .modes = {{2300, 1.0, 0.012}, {3900, 0.6, 0.009}, {5700, 0.3, 0.006}},
             .snap = 0.4, .snap_hz = 5000});  // the key seats
  add(s, Noise{.at = 0.02, .dur = 0.2, .f0 = 3500, .f1 = 4500, .q = 3.0, .amp = 0.15,
               .env = {.attack = 0.03, .release = 0.05}, .grain = 0.004});  // wards scrape
  add(s, Hit{.at = 0.2, .modes = {{1700, 1.0, 0.03}, {2950, 0.7, 0.02}, {4400, 0.4, 0.012}, {650, 0.4, 0.02}},
             .snap = 0.5, .snap_hz = 4000});  // the bolt throws
}

void unlock(Sound& s) {
  add(s, Hit{.modes = {{1500, 1.0, 0.025}, {2700, 0.6, 0.016}, {4100, 0.3, 0.01}},
             .snap = 0.5, .snap_hz = 4000});
  // The released spring: a wobbling "boing" that dies away.
  add(s, Tone{.at = 0.015, .dur = 0.45, .f0 = 340, .f1 = 300, .amp = 0.35,
              .env = {.attack = 0.004, .decay = 0.09, .release = 0.05}, .wave = Wave::Saw, .harmonics = 4,
              .vibrato_hz = 28, .vibrato_depth = 0.08});
}

void match(Sound& s) {
  // Strike: gritty scrape rising in pitch across the box.
  add(s, Noise{.dur = 0.14, .f0 = 2200, .f1 = 5000, .q = 1.2, .amp = 1.2,
               .env = {.attack = 0.004, .decay = 0.05}, .grain = 0.0025});
  crackle(s, 0.0, 0.12, 120, 0.3, 2500, 6000);
  // Flare: the head catches with a soft "pff" that opens up and settles.
  add(s, Tone{.at = 0.09, .dur = 0.05, .f0 = 300, .f1 = 150, .amp = 0.3, .env = {.attack = 0.002, .decay = 0.015}});
  add(s, Noise{.at = 0.08, .dur = 0.62, .f0 = 600, .f1 = 1500, .q = 0.7, .amp = 0.8,
               .env = {.attack = 0.06, .decay = 0.18, .release = 0.1}});
  crackle(s, 0.15, 0.5, 25, 0.15, 2000, 5000);
}

void fire(Sound& s) {
  add(s, Noise{.dur = 0.1, .f0 = 1500, .q = 1.0, .amp = 0.5, .env = {.attack = 0.003, .decay = 0.03}});  // ignition
  add(s, Noise{.dur = 0.7, .filter = Filter::LowPass, .f0 = 250, .f1 = 1600, .q = 0.7, .amp = 1.0,
               .env = {.attack = 0.15, .decay = 0.25, .release = 0.1}});  // the whoosh
  add(s, Noise{.dur = 0.7, .f0 = 900, .f1 = 2200, .q = 1.0, .amp = 0.4,
               .env = {.attack = 0.2, .decay = 0.3, .release = 0.1}, .grain = 0.01});  // flicker
  crackle(s, 0.1, 0.55, 30, 0.25, 1800, 4500);
}

void ladder(Sound& s) {
  // Each section swings out and clacks into place; the last one locks hardest.
  const double times[] = {0.0, 0.15, 0.29, 0.47};
  const double amps[] = {0.6, 0.7, 0.75, 1.0};
  const double tune[] = {1.1, 1.0, 1.05, 0.9};
  for (int i = 0; i < 4; ++i) {
    const double k = tune[i];
    add(s, Hit{.at = times[i], .amp = amps[i],
               .modes = {{260 * k, 1.0, 0.03}, {720 * k, 0.6, 0.018}, {1450 * k, 0.45, 0.04}, {2950 * k, 0.25, 0.025}},
               .snap = 0.35, .snap_hz = 2500});
  }
  add(s, Noise{.at = 0.02, .dur = 0.45, .f0 = 1200, .q = 2.0, .amp = 0.12,
               .env = {.attack = 0.03, .release = 0.05}, .grain = 0.004});  // rails sliding
}

void bird(Sound& s) {
  const auto chirp = [&](double at, double dur, double f0, double f1, double amp) {
    add(s, Tone{.at = at, .dur = dur, .f0 = f0, .f1 = f1, .amp = amp, .env = {.attack = 0.004, .release = 0.01}});
    add(s, Tone{.at = at, .dur = dur, .f0 = 2 * f0, .f1 = 2 * f1, .amp = amp * 0.08,
                .env = {.attack = 0.004, .release = 0.01}});
  };
  // Two slurred call notes, then a quick falling trill.
  chirp(0.00, 0.06, 3200, 4600, 1.0);
  chirp(0.08, 0.05, 4800, 3600, 0.9);
  for (int i = 0; i < 8; ++i)
    chirp(0.15 + 0.038 * i, 0.026, 3900 - 40 * i, 5100 - 60 * i, 0.85 - 0.06 * i);
}

void notes(Sound& s) {
  // Music-box comb: a clamped tine's overtones sit at ~6.27x, not at 2x.
  const auto tine = [&](double at, double f) {
    add(s, Hit{.at = at, .amp = 0.8, .modes = {{f, 1.0, 0.4}, {2 * f, 0.12, 0.15}, {6.27 * f, 0.2, 0.04}},
               .snap = 0.05, .snap_hz = 7000, .attack = 0.0008});
  };
  tine(0.00, 783.99);   // G5
  tine(0.20, 1046.5);   // C6
  tine(0.40, 1318.5);   // E6
  tine(0.60, 1174.7);   // D6
  tine(0.90, 1046.5);   // C6, held
}

void chime(Sound& s) {
  // Small bell: inharmonic partials; a close pair on the fundamental beats
  // slowly and gives the shimmer.
  const double f = 1318.5;
  add(s, Hit{.modes = {{f, 1.0, 0.3}, {f * 1.004, 0.5, 0.28}, {f * 2.0, 0.3, 0.2}, {f * 2.76, 0.45, 0.15},
                       {f * 5.40, 0.2, 0.06}},
             .snap = 0.05, .snap_hz = 8000, .attack = 0.0006});
}

void step(Sound& s) {
  // Heel, then toe, on a hollow floorboard.
  add(s, Hit{.modes = {{110, 1.0, 0.03}, {240, 0.7, 0.02}, {520, 0.35, 0.012}, {1100, 0.15, 0.006}},
             .snap = 0.3, .snap_hz = 1200, .attack = 0.001});
  add(s, Noise{.dur = 0.05, .filter = Filter::LowPass, .f0 = 900, .q = 0.7, .amp = 0.4,
               .env = {.attack = 0.001, .decay = 0.012}});
  add(s, Hit{.at = 0.065, .amp = 0.45, .modes = {{160, 1.0, 0.02}, {380, 0.6, 0.012}, {900, 0.3, 0.006}},
             .snap = 0.1, .snap_hz = 2000});
}

void fridge(Sound& s) {
  // The rubber seal lets go with a low "thwup", air rushes in, the motor spins up.
  add(s, Tone{.dur = 0.07, .f0 = 260, .f1 = 90, .amp = 0.9, .env = {.attack = 0.002, .decay = 0.02}});
  add(s, Noise{.dur = 0.08, .filter = Filter::LowPass, .f0 = 1200, .f1 = 400, .q = 0.7, .amp = 0.6,
               .env = {.attack = 0.002, .decay = 0.02}});
  add(s, Noise{.at = 0.02, .dur = 0.2, .f0 = 700, .f1 = 2000, .q = 0.8, .amp = 0.25,
               .env = {.attack = 0.02, .decay = 0.06, .release = 0.04}});
  add(s, Tone{.at = 0.12, .dur = 0.78, .f0 = 95, .f1 = 118, .amp = 0.3,
              .env = {.attack = 0.35, .release = 0.1}, .wave = Wave::Saw, .harmonics = 12});
}

void microwave(Sound& s) {
  for (double at : {0.0, 0.2})
    add(s, Tone{.at = at, .dur = 0.12, .f0 = 1900, .amp = 0.5, .env = {.attack = 0.003, .release = 0.01},
                .wave = Wave::Square, .harmonics = 3});
  // Magnetron buzz and fan.
  add(s, Tone{.at = 0.36, .dur = 0.64, .f0 = 120, .amp = 0.18, .env = {.attack = 0.08, .release = 0.1},
              .wave = Wave::Saw, .harmonics = 10});
  add(s, Noise{.at = 0.36, .dur = 0.64, .filter = Filter::LowPass, .f0 = 700, .q = 0.7, .amp = 0.3,
               .env = {.attack = 0.1, .release = 0.1}});
}

void eat(Sound& s) {
  const double times[] = {0.0, 0.15, 0.3}, amps[] = {1.0, 0.85, 0.7};
  for (int i = 0; i < 3; ++i) {
    add(s, Noise{.at = times[i], .dur = 0.1, .f0 = 1400, .f1 = 900, .q = 0.9, .amp = amps[i] * 1.5,
                 .env = {.attack = 0.003, .decay = 0.03}, .grain = 0.003});  // crunch
    add(s, Hit{.at = times[i], .amp = amps[i] * 0.4, .modes = {{180, 1.0, 0.03}, {420, 0.5, 0.015}}});
    crackle(s, times[i], 0.06, 150, 0.2 * amps[i], 1500, 4000);
  }
  // A contented hum to finish: "mm!"
  add(s, Tone{.at = 0.42, .dur = 0.12, .f0 = 260, .f1 = 390, .amp = 0.25,
              .env = {.attack = 0.02, .decay = 0.06, .release = 0.03}, .wave = Wave::Saw, .harmonics = 4});
}

void glass(Sound& s) {
  const auto clink = [&](double at, double amp, double k) {
    add(s, Hit{.at = at, .amp = amp,
               .modes = {{2650 * k, 1.0, 0.22}, {2662 * k, 0.5, 0.2}, {5350 * k, 0.45, 0.12},
                         {7450 * k, 0.3, 0.07}, {9100 * k, 0.15, 0.04}},
               .snap = 0.3, .snap_hz = 7000, .attack = 0.0004});
  };
  clink(0.0, 1.0, 1.0);
  clink(0.07, 0.3, 1.01);  // the glasses touch again on the rebound
}

struct Recipe {
  const char* name;
  double seconds;
  void (*make)(Sound&);
  const char* what;
};

const Recipe kRecipes[] = {
    {"button", 0.08, button, "soft wooden tick, opening / confirm"},
    {"cancel", 0.09, cancel, "lower, softer tick, closing / back"},
    {"item", 0.12, item, "small bright pluck, inventory slot"},
    {"input", 0.06, input, "short click, dial or keypad button"},
    {"correct", 0.60, correct, "rising three-note chime C6-E6-G6"},
    {"incorrect", 0.34, incorrect, "dull low double buzz"},
    {"switch", 0.08, switch_click, "light switch click"},
    {"opener", 0.42, opener, "bottle opener: metal click, pop, fizz"},
    {"sickle", 0.32, sickle, "blade swish"},
    {"water", 0.52, water, "short splash and pour with bubbles"},
    {"door", 0.84, door, "latch, then hinge creak as the door opens"},
    {"door_locked", 0.40, door_locked, "rattle of a locked handle"},
    {"drawer", 0.55, drawer, "wooden drawer sliding out to its stop"},
    {"lid", 0.32, lid, "box lid lifting, small hinge squeak"},
    {"pickup", 0.14, pickup, "soft rustle and upward pop, item taken"},
    {"paper", 0.40, paper, "paper rustle"},
    {"key", 0.40, key, "key turning: two metal clicks"},
    {"unlock", 0.46, unlock, "lock releasing: click and spring"},
    {"match", 0.70, match, "match strike and flare"},
    {"fire", 0.71, fire, "small whoosh of fire catching"},
    {"ladder", 0.70, ladder, "ladder unfolding: four clacks"},
    {"bird", 0.46, bird, "lark-like chirps and trill"},
    {"notes", 1.50, notes, "music-box phrase G5 C6 E6 D6 C6"},
    {"chime", 1.00, chime, "single small bell"},
    {"step", 0.20, step, "footstep on wood, heel and toe"},
    {"fridge", 0.90, fridge, "fridge door: seal pop, motor hum starts"},
    {"microwave", 1.00, microwave, "beep beep, then the hum"},
    {"eat", 0.55, eat, "three crunchy munches and a happy \"mm\""},
    {"glass", 0.60, glass, "clink of glass"},
};

// Removes DC (a glide or a lone pop can leave an offset), fades both ends so
// nothing clicks, and brings the peak to -3 dBFS.
void finish(std::vector<double>& x) {
  double prev_in = 0.0, prev_out = 0.0;
  const double r = std::exp(-2.0 * kPi * 15.0 / kRate);
  for (double& v : x) {
    const double out = v - prev_in + r * prev_out;
    prev_in = v;
    v = prev_out = out;
  }
  const size_t fade_in = kRate * 2 / 1000;
  const size_t fade_out = std::min<size_t>(kRate * 60 / 1000, x.size() * 12 / 100);
  for (size_t i = 0; i < fade_in && i < x.size(); ++i) x[i] *= 0.5 - 0.5 * std::cos(kPi * i / fade_in);
  for (size_t i = 0; i < fade_out && i < x.size(); ++i)
    x[x.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * i / fade_out);
  double peak = 0.0;
  for (double v : x) peak = std::max(peak, std::abs(v));
  if (peak > 0.0)
    for (double& v : x) v *= kPeak / peak;
}

std::vector<int16_t> to_pcm(const std::vector<double>& x) {
  std::vector<int16_t> pcm(x.size());
  for (size_t i = 0; i < x.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(x[i], -1.0, 1.0) * 32767.0));
  return pcm;
}

// The promises every sound keeps; a recipe edit that breaks one fails the run
// instead of shipping a click or a late start.
std::string check(const std::vector<double>& x, const std::vector<int16_t>& pcm) {
  if (pcm.empty()) return "empty";
  for (double v : x)
    if (!std::isfinite(v)) return "not a number in the mix";
  int peak = 0;
  for (int16_t v : pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
  if (peak == 0) return "silent";
  const double db = 20.0 * std::log10(peak / 32767.0);
  if (db < -3.2 || db > -2.8) return "peak " + std::to_string(db) + " dBFS";
  if (pcm.front() != 0 || pcm.back() != 0) return "does not start and end on silence";
  int onset = 0;  // audible within the first 10 ms: sounds play with no delay
  for (size_t i = 0; i < pcm.size() && i < kRate / 100; ++i) onset = std::max(onset, std::abs(static_cast<int>(pcm[i])));
  if (onset < peak / 10) return "starts late (first 10 ms below -20 dB of peak)";
  return {};
}

void put_le(std::ofstream& f, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool write_wav(const std::filesystem::path& path, const std::vector<int16_t>& pcm) {
  std::ofstream f(path, std::ios::binary);
  const uint32_t data_bytes = static_cast<uint32_t>(pcm.size() * 2);
  f.write("RIFF", 4);
  put_le(f, 36 + data_bytes, 4);
  f.write("WAVEfmt ", 8);
  put_le(f, 16, 4);            // fmt chunk size
  put_le(f, 1, 2);             // PCM
  put_le(f, 1, 2);             // mono
  put_le(f, kRate, 4);
  put_le(f, kRate * 2, 4);     // byte rate
  put_le(f, 2, 2);             // block align
  put_le(f, 16, 2);            // bits per sample
  f.write("data", 4);
  put_le(f, data_bytes, 4);
  for (int16_t v : pcm) put_le(f, static_cast<uint16_t>(v), 2);
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "%s: %s\n", argv[1], ec.message().c_str());
    return 1;
  }
  int failures = 0;
  size_t total = 0;
  for (const Recipe& r : kRecipes) {
    Sound s(r.seconds, r.name);
    r.make(s);
    finish(s.buf);
    const std::vector<int16_t> pcm = to_pcm(s.buf);
    const std::string problem = check(s.buf, pcm);
    const std::filesystem::path path = out / (std::string(r.name) + ".wav");
    if (!problem.empty()) {
      std::fprintf(stderr, "%s: %s\n", r.name, problem.c_str());
      ++failures;
    } else if (!write_wav(path, pcm)) {
      std::fprintf(stderr, "%s: cannot write %s\n", r.name, path.c_str());
      ++failures;
    } else {
      total += 44 + pcm.size() * 2;
      std::printf("%-12s %5.0f ms  %s\n", r.name, r.seconds * 1000.0, r.what);
    }
  }
  std::printf("%zu bytes in total\n", total);
  return failures == 0 ? 0 : 1;
}
