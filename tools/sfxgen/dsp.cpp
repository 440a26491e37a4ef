/*
 * Holds the signal tools for generated sound: filter designs, a reverb, a plucked string, and
 * functions that mix, measure and shape whole buffers. Biquads and the reverb keep state from one
 * sample to the next, so samples must be fed in order and separate signals need separate objects.
 * The loudness measures filter and square each channel, then look for the strongest window.
 * Mixing, scaling, fading and limiting change the caller's buffer in place.
 */
#include "dsp.h"

namespace sfx {

// All coefficients are divided by a0, so it need not be stored. The three b values add up to zero,
// which removes any constant offset. `q` must not be zero.
Biquad Biquad::highpass(double hz, double q)
{
    Biquad b;
    double w = TAU * hz / RATE, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    double a0 = 1 + alpha;
    b.b0 = (1 + c) / 2 / a0;
    b.b1 = -(1 + c) / a0;
    b.b2 = (1 + c) / 2 / a0;
    b.a1 = -2 * c / a0;
    b.a2 = (1 - alpha) / a0;
    return b;
}

// Here the b values add up to the same sum as 1 + a1 + a2, so a constant input passes at gain 1.
Biquad Biquad::lowpass(double hz, double q)
{
    Biquad b;
    double w = TAU * hz / RATE, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    double a0 = 1 + alpha;
    b.b0 = (1 - c) / 2 / a0;
    b.b1 = (1 - c) / a0;
    b.b2 = (1 - c) / 2 / a0;
    b.a1 = -2 * c / a0;
    b.a2 = (1 - alpha) / a0;
    return b;
}

Biquad Biquad::high_shelf(double hz, double db)
{
    Biquad b;
    // The square root of the linear gain, because the shelf's full gain is a * a. For 4 dB, a is
    // about 1.259 and its square about 1.585. At 0 dB a is 1 and the filter changes nothing.
    double a = std::pow(10.0, db / 40.0);
    double w = TAU * hz / RATE, c = std::cos(w), s = std::sin(w);
    double alpha = s / 2 * std::sqrt(2.0);
    double sa = 2 * std::sqrt(a) * alpha;
    double a0 = (a + 1) - (a - 1) * c + sa;
    b.b0 = a * ((a + 1) + (a - 1) * c + sa) / a0;
    b.b1 = -2 * a * ((a - 1) + (a + 1) * c) / a0;
    b.b2 = a * ((a + 1) + (a - 1) * c - sa) / a0;
    b.a1 = 2 * ((a - 1) - (a + 1) * c) / a0;
    b.a2 = ((a + 1) - (a - 1) * c - sa) / a0;
    return b;
}

Biquad Biquad::peak(double hz, double q, double db)
{
    Biquad b;
    double a = std::pow(10.0, db / 40.0);
    double w = TAU * hz / RATE, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    // The gain multiplies alpha above and divides it below, so the boost at `hz` is a * a, while
    // very low and very high tones keep gain 1.
    double a0 = 1 + alpha / a;
    b.b0 = (1 + alpha * a) / a0;
    b.b1 = -2 * c / a0;
    b.b2 = (1 - alpha * a) / a0;
    b.a1 = -2 * c / a0;
    b.a2 = (1 - alpha / a) / a0;
    return b;
}

// Delay lengths in samples at 44.1 kHz; the right channel is slightly longer
// so the two sides decorrelate into width.
static constexpr int COMB_LENGTHS[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
static constexpr int ALLPASS_LENGTHS[4] = {556, 441, 341, 225};
static constexpr int STEREO_SPREAD = 23;

Reverb::Reverb(double room, double damping)
{
    // A room of 0 to 1 gives 0.7 to 0.98. Feedback has to stay below 1 or the tail never dies
    // away, and a room of about 1.07 would reach it.
    feedback = room * 0.28 + 0.7;
    damp = damping * 0.4;
    for (int ch = 0; ch < 2; ++ch) {
        for (int i = 0; i < 8; ++i)
            combs[ch][i].buf.assign(COMB_LENGTHS[i] + ch * STEREO_SPREAD, 0.0f);
        for (int i = 0; i < 4; ++i)
            allpasses[ch][i].buf.assign(ALLPASS_LENGTHS[i] + ch * STEREO_SPREAD, 0.0f);
    }
}

// Feeds one mono sample to both sides: eight combs in parallel are summed, then pass through four
// all-passes in turn. The outputs are overwritten and hold only the reverb, without the dry sound.
void Reverb::run(double in, double* outL, double* outR)
{
    double input = in * 0.015;
    double out[2];
    for (int ch = 0; ch < 2; ++ch) {
        double acc = 0;
        for (Comb& c : combs[ch]) {
            double y = c.buf[c.i];
            // A low-pass inside the feedback loop, so high tones fade sooner than low ones on each
            // trip.
            c.store = y * (1 - damp) + c.store * damp;
            c.buf[c.i] = (float)(input + c.store * feedback);
            if (++c.i == c.buf.size())
                c.i = 0;
            acc += y;
        }
        for (Allpass& a : allpasses[ch]) {
            double b = a.buf[a.i];
            a.buf[a.i] = (float)(acc + b * 0.5);
            if (++a.i == a.buf.size())
                a.i = 0;
            acc = b - acc;
        }
        out[ch] = acc;
    }
    // Scaled so that a steady noise comes out at roughly its input level.
    *outL = out[0] * 3.0;
    *outR = out[1] * 3.0;
}

Mono pluck(Rng* rng, double hz, double seconds, double bright, double decay)
{
    int n = samples_of(seconds);
    Mono out(n, 0.0f);
    double period = (double)RATE / hz;
    int len = (int)std::floor(period);
    if (len < 2)
        len = 2;
    // Fractional part of the period through a first-order all-pass, which
    // keeps the string in tune; the averaging filter adds half a sample.
    double frac = period - len - 0.5;
    // Keeps the fraction off zero by borrowing a sample from the line. For a period of 100, frac
    // starts at -0.5 and becomes 0.5 with len 99: 99 + 0.5 + 0.5 for the averaging gives 100
    // again.
    if (frac < 0.1) {
        frac += 1.0;
        len -= 1;
    }
    double apc = (1 - frac) / (1 + frac);
    std::vector<double> line(len, 0.0);
    OnePole shape;
    for (int i = 0; i < len; ++i) {
        double x = rng->bi();
        line[i] = shape.lp(x, 400 + bright * 9000);
    }
    // Remove the burst's offset so the string does not ring with DC.
    double mean = 0;
    for (double v : line)
        mean += v;
    mean /= len;
    for (double& v : line)
        v -= mean;
    double prev = 0, ap_x1 = 0, ap_y1 = 0;
    int idx = 0;
    for (int i = 0; i < n; ++i) {
        double cur = line[idx];
        // `decay` applies once per trip round the line, so at the same value higher notes die away
        // faster.
        double avg = 0.5 * (cur + prev) * decay;
        prev = cur;
        double y = apc * avg + ap_x1 - apc * ap_y1;
        ap_x1 = avg;
        ap_y1 = y;
        line[idx] = y;
        out[i] = (float)cur;
        if (++idx == len)
            idx = 0;
    }
    return out;
}

void mix_into(Mono* dst, const Mono& src, int at, double gain)
{
    if (at < 0)
        at = 0;
    // Only ever lengthens the target, filling the new part with silence before adding.
    if (dst->size() < (size_t)at + src.size())
        dst->resize((size_t)at + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i)
        (*dst)[at + i] += (float)(src[i] * gain);
}

double peak_of(const Mono& m)
{
    double p = 0;
    for (float v : m)
        p = std::max(p, (double)std::fabs(v));
    return p;
}

double peak_of(const Stereo& s)
{
    return std::max(peak_of(s.l), peak_of(s.r));
}

static Mono _k_weighted_square(const Mono& m)
{
    Biquad shelf = Biquad::high_shelf(1500, 4.0);
    Biquad hp = Biquad::highpass(60, 0.5);
    Mono out(m.size());
    for (size_t i = 0; i < m.size(); ++i) {
        double y = hp.run(shelf.run(m[i]));
        out[i] = (float)(y * y);
    }
    return out;
}

static double _loudest_window(const Mono& sq, double window)
{
    size_t w = (size_t)samples_of(window);
    double sum = 0, best = 0;
    for (size_t i = 0; i < sq.size(); ++i) {
        sum += sq[i];
        // Drops the sample that leaves the window. Until the window is full the sum is still
        // divided by all of w, so a steady sound half as long as the window reads 3 dB lower.
        if (i >= w)
            sum -= sq[i - w];
        best = std::max(best, sum);
    }
    // The tiny added term makes silence read -120 dB instead of minus infinity.
    return 10.0 * std::log10(best / (double)w + 1e-12);
}

double loudness_db(const Mono& m, double window)
{
    return _loudest_window(_k_weighted_square(m), window);
}

double loudness_db(const Stereo& s, double window)
{
    Mono a = _k_weighted_square(s.l);
    Mono b = _k_weighted_square(s.r);
    // Averages the power of both sides: equal channels read like mono, and a sound on one side
    // only reads 3 dB lower.
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = 0.5f * (a[i] + b[i]);
    return _loudest_window(a, window);
}

double rms_start_db(const Stereo& s, double seconds)
{
    const size_t n = std::min(s.l.size(), (size_t)samples_of(seconds));
    double sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum += (double)s.l[i] * s.l[i] + (double)s.r[i] * s.r[i];
    return 10.0 * std::log10(sum / (2.0 * (double)std::max<size_t>(n, 1)) + 1e-12);
}

void peaks_limit(Stereo* s, double ceiling, bool isLoop)
{
    const size_t n = s->l.size();
    if (n == 0)
        return;
    std::vector<float> g(n);
    for (size_t i = 0; i < n; ++i) {
        // One gain for both channels, set by the louder, so the stereo balance holds.
        const double p = std::max(std::fabs(s->l[i]), std::fabs(s->r[i]));
        g[i] = p > ceiling ? (float)(ceiling / p) : 1.0f;
    }
    const float attack = 1.0f / (float)samples_of(0.005);
    const float release = 1.0f / (float)samples_of(0.1);
    // Twice round for a loop, so the gain at the seam already knows the other side.
    const size_t laps = isLoop ? 2 : 1;
    for (size_t k = 0; k < laps * n; ++k) {
        const size_t i = n - 1 - (k % n);
        if (!isLoop && i == n - 1)
            continue;
        const size_t next = i + 1 < n ? i + 1 : 0;
        // Walking backwards makes the gain start falling before a peak. With a ceiling of 0.5 and
        // a peak of 1 the gain must drop to 0.5, which takes 2.5 ms; the forward pass then
        // recovers over 50 ms. Taking the minimum only lowers gains, so the ceiling still holds.
        g[i] = std::min(g[i], g[next] + attack);
    }
    for (size_t k = 0; k < laps * n; ++k) {
        const size_t i = k % n;
        if (!isLoop && i == 0)
            continue;
        const size_t previous = i > 0 ? i - 1 : n - 1;
        g[i] = std::min(g[i], g[previous] + release);
    }
    for (size_t i = 0; i < n; ++i) {
        s->l[i] *= g[i];
        s->r[i] *= g[i];
    }
}

void scale(Mono* m, double gain)
{
    for (float& v : *m)
        v = (float)(v * gain);
}

void scale(Stereo* s, double gain)
{
    scale(&s->l, gain);
    scale(&s->r, gain);
}

void fade_edges(Mono* m, double in_seconds, double out_seconds)
{
    int n = (int)m->size();
    // Fades longer than the sound are cut to its length. With a length of 0 the loop does not run,
    // so nothing is divided by zero.
    int a = std::min(n, samples_of(in_seconds));
    int b = std::min(n, samples_of(out_seconds));
    for (int i = 0; i < a; ++i)
        (*m)[i] = (float)((*m)[i] * smooth((i + 0.5) / a));
    for (int i = 0; i < b; ++i)
        (*m)[n - 1 - i] = (float)((*m)[n - 1 - i] * smooth((i + 0.5) / b));
}

} // namespace sfx
