// Building blocks of the synthesiser: oscillators, envelopes, seeded noise,
// filters, a stereo reverb and buffer helpers. Everything runs at 44 100 Hz
// on float samples in -1..1. Nothing here reads a file: every sound of the
// game is computed from these pieces.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace sfx {

constexpr int RATE = 44100;
constexpr double PI = 3.14159265358979323846;
constexpr double TAU = 2.0 * PI;

using Mono = std::vector<float>;

// Interleaved-free stereo: two equally long channels.
struct Stereo {
    Mono l;
    Mono r;
};

inline int samples_of(double seconds)
{
    return (int)std::lround(seconds * RATE);
}
inline double midi_hz(double note)
{
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}
inline double db_gain(double db)
{
    return std::pow(10.0, db / 20.0);
}

// Small, fast, seedable generator; the same seed gives the same sound on every run.
struct Rng {
    uint64_t state;
    explicit Rng(uint64_t seed)
        : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) { }
    uint64_t next()
    {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double uni()
    {
        return (double)(next() >> 11) * (1.0 / 9007199254740992.0);
    }
    // Uniform in [-1, 1).
    double bi()
    {
        return uni() * 2.0 - 1.0;
    }
    double range(double lo, double hi)
    {
        return lo + (hi - lo) * uni();
    }
    int below(int n)
    {
        return (int)(uni() * n);
    }
};

// Stable hash of a name, used to seed each sound differently.
inline uint64_t name_seed(const char* name)
{
    uint64_t h = 1469598103934665603ull;
    for (const char* c = name; *c; ++c)
        h = (h ^ (uint8_t)*c) * 1099511628211ull;
    return h;
}

// Band-limited step correction for the naive saw and square (poly-BLEP).
inline double poly_blep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Phase accumulator in cycles; `step` advances by one sample at `hz`.
struct Phase {
    double p = 0.0;
    double step(double hz)
    {
        double dt = hz / RATE;
        p += dt;
        p -= std::floor(p);
        return dt;
    }
};

inline double osc_sine(double p)
{
    return std::sin(TAU * p);
}
inline double osc_tri(double p)
{
    return 1.0 - 4.0 * std::fabs(p - 0.5);
}
inline double osc_saw(double p, double dt)
{
    return 2.0 * p - 1.0 - poly_blep(p, dt);
}
inline double osc_pulse(double p, double dt, double width)
{
    double q = p + (1.0 - width);
    q -= std::floor(q);
    return (p < width ? 1.0 : -1.0) + poly_blep(p, dt) - poly_blep(q, dt);
}

// Attack, decay, sustain, release; times in seconds, the note held for `hold`.
inline double env_adsr(double t, double a, double d, double s, double r, double hold)
{
    auto level = [&](double u) {
        if (u < a)
            return a > 0 ? u / a : 1.0;
        u -= a;
        if (u < d)
            return 1.0 + (s - 1.0) * (d > 0 ? u / d : 1.0);
        return s;
    };
    if (t < hold)
        return level(t);
    double rel = t - hold;
    if (rel >= r)
        return 0.0;
    return level(hold) * (1.0 - rel / r);
}

// A percussive envelope: linear attack of `a` seconds then exponential decay
// with time constant `tau`.
inline double env_perc(double t, double a, double tau)
{
    if (t < 0)
        return 0.0;
    if (t < a)
        return t / a;
    return std::exp(-(t - a) / tau);
}

// Smooth rise and fall for fades (raised cosine), u in 0..1.
inline double smooth(double u)
{
    if (u <= 0)
        return 0.0;
    if (u >= 1)
        return 1.0;
    return 0.5 - 0.5 * std::cos(PI * u);
}

// Zero-delay-feedback state-variable filter; cutoff may move every sample.
struct Svf {
    double ic1 = 0, ic2 = 0;
    double low = 0, band = 0, high = 0;
    // Coefficients of the last cutoff and resonance; recomputed only when
    // they change, which most voices never do.
    double lastHz = -1, lastQ = -1, k = 0, a1 = 0, a2 = 0, a3 = 0;
    void run(double x, double hz, double q)
    {
        if (hz > RATE * 0.45)
            hz = RATE * 0.45;
        if (hz < 5)
            hz = 5;
        if (hz != lastHz || q != lastQ) {
            double g = std::tan(PI * hz / RATE);
            k = 1.0 / q;
            a1 = 1.0 / (1.0 + g * (g + k));
            a2 = g * a1;
            a3 = g * a2;
            lastHz = hz;
            lastQ = q;
        }
        double v3 = x - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        low = v2;
        band = v1;
        high = x - k * v1 - v2;
    }
    double lp(double x, double hz, double q = 0.707)
    {
        run(x, hz, q);
        return low;
    }
    double bp(double x, double hz, double q = 0.707)
    {
        run(x, hz, q);
        return band;
    }
    double hp(double x, double hz, double q = 0.707)
    {
        run(x, hz, q);
        return high;
    }
};

// One-pole smoothing low-pass.
struct OnePole {
    double y = 0;
    double lp(double x, double hz)
    {
        double a = 1.0 - std::exp(-TAU * hz / RATE);
        y += a * (x - y);
        return y;
    }
    double hp(double x, double hz)
    {
        return x - lp(x, hz);
    }
};

// Direct-form biquad (RBJ cookbook), used where coefficients stay fixed.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double run(double x)
    {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
    static Biquad highpass(double hz, double q);
    static Biquad lowpass(double hz, double q);
    static Biquad high_shelf(double hz, double db);
    static Biquad peak(double hz, double q, double db);
};

// Freeverb-style stereo reverb: parallel damped combs into series all-passes.
struct Reverb {
    struct Comb {
        std::vector<float> buf;
        size_t i = 0;
        double store = 0;
    };
    struct Allpass {
        std::vector<float> buf;
        size_t i = 0;
    };
    Comb combs[2][8];
    Allpass allpasses[2][4];
    double feedback = 0.84;
    double damp = 0.3;
    Reverb(double room, double damping);
    // One mono input sample in, one stereo pair out (wet only).
    void run(double in, double* outL, double* outR);
};

// Feedback delay line for echoes; `time` in seconds.
struct Echo {
    std::vector<float> buf;
    size_t i = 0;
    explicit Echo(double time)
        : buf((size_t)std::max(1, samples_of(time)), 0.0f) { }
    double run(double x, double feedback, double damp_hz, OnePole* tone)
    {
        double d = buf[i];
        double fb = tone ? tone->lp(d, damp_hz) : d;
        buf[i] = (float)(x + fb * feedback);
        i = (i + 1) % buf.size();
        return d;
    }
};

// Karplus-Strong plucked string: a noise burst circulating in a tuned,
// damped delay line. `bright` 0..1 shapes the burst, `decay` is the
// per-period loss (close to 1 rings long).
Mono pluck(Rng* rng, double hz, double seconds, double bright, double decay);

// Adds `src` scaled by `gain` into `dst` at sample offset `at`, growing `dst`.
void mix_into(Mono* dst, const Mono& src, int at, double gain = 1.0);

// Peak absolute sample.
double peak_of(const Mono& m);
double peak_of(const Stereo& s);

// Loudness estimate in dB: mean-square of a K-weighted copy (treble raised,
// deep bass cut, like the ear) over the loudest window of `window` seconds.
double loudness_db(const Mono& m, double window);
double loudness_db(const Stereo& s, double window);

// Plain RMS in dBFS of the first `seconds` (the whole piece when shorter), both channels
// together: how loud a piece sounds when it starts.
double rms_start_db(const Stereo& s, double seconds);

// Brings every peak down to `ceiling` (linear) with a gain that falls over 5 ms ahead of a peak
// and recovers over 100 ms, both channels alike. With `isLoop` the gain runs round the seam,
// so the end leads into the start with the same gain.
void peaks_limit(Stereo* s, double ceiling, bool isLoop);

void scale(Mono* m, double gain);
void scale(Stereo* s, double gain);

// Short raised-cosine fade-in and fade-out against clicks at the ends.
void fade_edges(Mono* m, double in_seconds, double out_seconds);

} // namespace sfx
