// Every effect is a short gesture built from a few of the synthesiser's
// pieces. The levels of the table at the end balance them against each other:
// loud enough to read the moment, none startling (the typewriter blip, which
// repeats every 45 ms, is the softest).
#include "effects.h"

#include "engine/asset_list.h"

namespace sfx {

// ---------------------------------------------------------------- helpers

static Mono _buffer(double seconds)
{
    return Mono(samples_of(seconds), 0.0f);
}

// Calls f(t, i) for each sample of [at, at + dur) and adds the result.
template <class F>
static void _add(Mono* m, double at, double dur, F f)
{
    int start = samples_of(at);
    int n = samples_of(dur);
    if (m->size() < (size_t)start + (size_t)n)
        m->resize(start + n, 0.0f);
    for (int i = 0; i < n; ++i)
        (*m)[start + i] += (float)f((double)i / RATE);
}

// Exponential glide from f0 to f1 over `dur`; holds f1 afterwards.
static double _glide(double t, double dur, double f0, double f1)
{
    if (t >= dur)
        return f1;
    return f0 * std::pow(f1 / f0, t / dur);
}

// FM bell: a sine carrier modulated at `ratio` times its pitch; the index
// (brightness) dies away faster than the tone, as in a struck bar.
static void _bell(Mono* m, double at, double hz, double amp, double tau, double index, double ratio = 2.0)
{
    Phase c, mod;
    _add(m, at, tau * 6.0, [&](double t) {
        c.step(hz);
        mod.step(hz * ratio);
        double idx = index * std::exp(-t / (tau * 0.35));
        double v = std::sin(TAU * c.p + idx * osc_sine(mod.p));
        return v * amp * env_perc(t, 0.002, tau);
    });
}

// A liquid bubble: a sine whose pitch rises as it closes, decaying quickly.
static void _bubble(Mono* m, double at, double hz, double amp, double tau, double rise)
{
    Phase p;
    _add(m, at, tau * 6.0, [&](double t) {
        p.step(hz * (1.0 + rise * t));
        return osc_sine(p.p) * amp * env_perc(t, 0.001, tau);
    });
}

// Noise through a band-pass whose centre glides from f0 to f1 over `dur`,
// shaped by a rise of `a` seconds and a fall to the end.
static void _swish(Mono* m, Rng* rng, double at, double dur, double f0, double f1, double q, double amp, double a)
{
    Svf f;
    _add(m, at, dur, [&](double t) {
        double hz = _glide(t, dur, f0, f1);
        double e = t < a ? smooth(t / a) : smooth((dur - t) / (dur - a));
        return f.bp(rng->bi(), hz, q) * amp * e;
    });
}

// Voice: a glottal pulse train (with jitter and shimmer for roughness)
// through three formant band-passes. `pitch(t)` and `formant(t, k)` steer it.
template <class P, class F, class E>
static void _voice(Mono* m, Rng* rng, double at, double dur, double jitter, P pitch, F formant, E env)
{
    Phase ph;
    Svf f[3];
    double cycle_mul = 1.0, cycle_amp = 1.0, last = 0;
    _add(m, at, dur, [&](double t) {
        ph.step(pitch(t) * cycle_mul);
        if (ph.p < last) {
            cycle_mul = 1.0 + jitter * rng->bi();
            cycle_amp = 1.0 - jitter * 1.5 * rng->uni();
        }
        last = ph.p;
        // Sharp closing flank, slow opening: rich in harmonics like a throat.
        double src = (std::pow(1.0 - ph.p, 3.0) - 0.25) * cycle_amp;
        double v = 0;
        static constexpr double FORMANT_GAIN[3] = {1.0, 0.6, 0.25};
        for (int k = 0; k < 3; ++k)
            v += f[k].bp(src, formant(t, k), 6.0 + k * 2.0) * FORMANT_GAIN[k];
        return v * env(t);
    });
}

// Mixes a mono room reverb into the effect, extending it by `tail` seconds.
static void _room(Mono* m, double room, double damp, double wet, double tail)
{
    m->resize(m->size() + samples_of(tail), 0.0f);
    Reverb rv(room, damp);
    for (float& v : *m) {
        double l, r;
        rv.run(v, &l, &r);
        v = (float)(v + wet * 0.5 * (l + r));
    }
}

// Trims trailing near-silence and closes the end with a short fade.
static Mono _finish_tail(Mono m)
{
    double p = peak_of(m);
    size_t end = m.size();
    while (end > 0 && std::fabs(m[end - 1]) < p * 0.001)
        --end;
    m.resize(end);
    fade_edges(&m, 0.0, 0.01);
    return m;
}

// ---------------------------------------------------------------- interface

// The typewriter tick of the narration: a dry 25 ms click, soft and short
// enough to repeat every 45 ms without smearing.
static Mono _blip(Rng* rng)
{
    Mono m = _buffer(0.025);
    Svf f;
    Phase p;
    _add(&m, 0, 0.025, [&](double t) {
        p.step(1650);
        double click = f.bp(rng->bi(), 3200, 2.5) * env_perc(t, 0.0005, 0.0025);
        double tone = osc_sine(p.p) * env_perc(t, 0.001, 0.005) * 0.5;
        return click + tone;
    });
    return _finish_tail(m);
}

// Button press: a bright two-tone pluck, the second a fifth higher.
static Mono _select(Rng*)
{
    Mono m;
    _bell(&m, 0.0, midi_hz(79), 0.6, 0.05, 1.2, 1.0);
    _bell(&m, 0.045, midi_hz(86), 0.6, 0.09, 1.0, 1.0);
    _room(&m, 0.3, 0.5, 0.25, 0.15);
    return _finish_tail(m);
}

// Pause closes downwards, unpause opens upwards; soft woody tones.
static Mono _two_tones(double n0, double n1)
{
    Mono m;
    Phase a, b;
    Svf f;
    _add(&m, 0.0, 0.12, [&](double t) {
        double dt = a.step(midi_hz(n0));
        return f.lp(osc_pulse(a.p, dt, 0.5), 1800, 0.7) * env_perc(t, 0.003, 0.035) * 0.6;
    });
    _add(&m, 0.085, 0.25, [&](double t) {
        double dt = b.step(midi_hz(n1));
        return f.lp(osc_pulse(b.p, dt, 0.5), 1800, 0.7) * env_perc(t, 0.003, 0.06) * 0.6;
    });
    _room(&m, 0.3, 0.5, 0.25, 0.12);
    return _finish_tail(m);
}
static Mono _pause(Rng*)
{
    return _two_tones(76, 69);
}
static Mono _unpause(Rng*)
{
    return _two_tones(69, 76);
}

// ---------------------------------------------------------------- medals and clock

// The three medals are one chime family climbing in key and in brightness:
// bronze a warm triad in C, silver four notes in D, gold six notes in E
// with a shimmering held chord on top.
static Mono _medal(Rng* rng, const double* notes, int count, double gap, double index, double tau, double shimmer)
{
    Mono m;
    for (int i = 0; i < count; ++i) {
        bool last = i == count - 1;
        double amp = last ? 0.55 : 0.45;
        _bell(&m, i * gap, midi_hz(notes[i]), amp, last ? tau * 1.6 : tau, index, 2.0);
        // A quiet octave partial gives the bar its ring.
        _bell(&m, i * gap, midi_hz(notes[i] + 12), amp * 0.08 * index, tau * 0.6, index * 0.5, 3.5);
    }
    if (shimmer > 0) {
        // Sparkle: a spray of tiny high pings over the held chord.
        double start = (count - 1) * gap;
        for (int k = 0; k < 14; ++k) {
            double at = start + k * 0.045 + rng->range(0, 0.02);
            double note = notes[count - 3 + k % 3] + 24;
            _bell(&m, at, midi_hz(note), shimmer * (1.0 - k / 16.0), 0.05, 0.8, 1.0);
        }
    }
    _room(&m, 0.6, 0.4, 0.35, 0.5);
    return _finish_tail(m);
}
static Mono _bronze(Rng* rng)
{
    static constexpr double NOTES[] = {72, 76, 79};
    return _medal(rng, NOTES, 3, 0.10, 1.2, 0.22, 0.0);
}
static Mono _silver(Rng* rng)
{
    static constexpr double NOTES[] = {74, 78, 81, 86};
    return _medal(rng, NOTES, 4, 0.085, 2.4, 0.26, 0.06);
}
static Mono _gold(Rng* rng)
{
    static constexpr double NOTES[] = {76, 80, 83, 88, 92, 95};
    return _medal(rng, NOTES, 6, 0.07, 3.6, 0.32, 0.14);
}

// A level event is announced: a short horn call (fourth up) with a chime.
static Mono _event(Rng*)
{
    Mono m;
    auto horn = [&](double at, double dur, double note, double amp) {
        for (double detune : {-0.06, 0.0, 0.07}) {
            Phase p;
            Svf f;
            _add(&m, at, dur + 0.12, [&, detune](double t) {
                double dt = p.step(midi_hz(note + detune) * (1.0 + 0.004 * std::sin(TAU * 5.5 * t)));
                double e = env_adsr(t, 0.02, 0.12, 0.7, 0.12, dur);
                double cutoff = 400 + 2600 * env_adsr(t, 0.03, 0.2, 0.45, 0.1, dur);
                return f.lp(osc_saw(p.p, dt), cutoff, 0.9) * e * amp;
            });
        }
    };
    horn(0.0, 0.09, 67, 0.25);
    horn(0.0, 0.09, 60, 0.15);
    horn(0.12, 0.42, 72, 0.25);
    horn(0.12, 0.42, 64, 0.15);
    _bell(&m, 0.12, midi_hz(84), 0.25, 0.25, 1.5, 2.0);
    _room(&m, 0.5, 0.4, 0.3, 0.4);
    return _finish_tail(m);
}

// One second of the last ten: a dry wood-block knock.
static Mono _low_timer_tick(Rng* rng)
{
    Mono m;
    Phase a, b;
    Svf f;
    _add(&m, 0.0, 0.12, [&](double t) {
        a.step(1180 * (1.0 + 0.15 * std::exp(-t / 0.004)));
        b.step(2630);
        double body = osc_sine(a.p) * env_perc(t, 0.0005, 0.022) + 0.4 * osc_sine(b.p) * env_perc(t, 0.0005, 0.009);
        double click = f.bp(rng->bi(), 3500, 1.5) * env_perc(t, 0.0002, 0.0015) * 0.7;
        return body + click;
    });
    return _finish_tail(m);
}

// Time is up: a referee's pea whistle, short blast then a long trilling one.
static Mono _finish(Rng* rng)
{
    Mono m;
    auto blast = [&](double at, double dur) {
        Phase p;
        Svf breath;
        _add(&m, at, dur, [&](double t) {
            // The pea rattles the pitch and the level at ~32 Hz.
            double trill = std::sin(TAU * 32 * t);
            p.step(2750 + 140 * trill);
            double e = env_adsr(t, 0.012, 0.05, 0.85, 0.05, dur - 0.05) * (0.8 + 0.2 * trill);
            double air = breath.bp(rng->bi(), 2800, 4.0) * 0.35;
            return (osc_sine(p.p) * 0.6 + air) * e;
        });
    };
    blast(0.0, 0.16);
    blast(0.24, 0.7);
    _room(&m, 0.5, 0.3, 0.25, 0.3);
    return _finish_tail(m);
}

// ---------------------------------------------------------------- creature

// A lunge: a swish of air with a little springy hop under it. The three
// share the gesture and differ in speed, pitch and shape.
static Mono _lunge_family(Rng* rng, double dur, double f_lo, double f_hi, double hop0, double hop1, bool doubled)
{
    Mono m;
    _swish(&m, rng, 0.0, dur * 0.55, f_lo, f_hi, 1.4, 1.0, dur * 0.35);
    _swish(&m, rng, dur * 0.45, dur * 0.55, f_hi, f_lo * 0.8, 1.2, 0.8, dur * 0.1);
    if (doubled)
        _swish(&m, rng, dur * 0.3, dur * 0.5, f_lo * 1.5, f_hi * 1.3, 1.6, 0.5, dur * 0.2);
    Phase p;
    _add(&m, 0.0, 0.11, [&](double t) {
        p.step(_glide(t, 0.09, hop0, hop1));
        return osc_tri(p.p) * env_perc(t, 0.003, 0.03) * 0.25;
    });
    Svf soft;
    for (float& v : m)
        v = (float)soft.lp(v, 7000, 0.7);
    fade_edges(&m, 0.002, 0.0);
    return _finish_tail(m);
}
static Mono _lunge(Rng* rng)
{
    return _lunge_family(rng, 0.26, 450, 2600, 260, 620, false);
}
static Mono _lunge2(Rng* rng)
{
    return _lunge_family(rng, 0.21, 600, 3400, 300, 760, false);
}
static Mono _lunge3(Rng* rng)
{
    return _lunge_family(rng, 0.32, 380, 2200, 220, 520, true);
}

// Food picked up: a small bright plink, a fourth upwards; it plays often,
// so it stays short and gentle.
static Mono _food_collect(Rng*)
{
    Mono m;
    _bell(&m, 0.0, midi_hz(81), 0.45, 0.035, 0.9, 1.0);
    _bell(&m, 0.04, midi_hz(86), 0.5, 0.07, 0.9, 1.0);
    return _finish_tail(m);
}

// The load is full: a dull, buzzy "uh-uh" falling a fifth.
static Mono _cant_carry(Rng*)
{
    Mono m;
    auto tone = [&](double at, double dur, double note) {
        Phase p;
        Svf f;
        _add(&m, at, dur + 0.06, [&](double t) {
            double dt = p.step(midi_hz(note));
            double e = env_adsr(t, 0.004, 0.04, 0.7, 0.06, dur);
            return f.lp(osc_pulse(p.p, dt, 0.3), 1300, 1.2) * e * 0.5;
        });
    };
    tone(0.0, 0.09, 62);
    tone(0.13, 0.16, 55);
    return _finish_tail(m);
}

// Rotten food: the creature says a wobbly, disgusted "bleh".
static Mono _bleh(Rng* rng)
{
    Mono m;
    const double dur = 0.5;
    _voice(
        &m, rng, 0.0, dur, 0.05,
        [&](double t) { return _glide(t, dur, 330, 190) * (1.0 + 0.06 * std::sin(TAU * 17 * t)); },
        [&](double t, int k) {
            // Closed lips ("b") open into "eh" within 40 ms.
            static constexpr double EH[3] = {560, 1850, 2550};
            double open = smooth(t / 0.04);
            return EH[k] * (0.45 + 0.55 * open);
        },
        [&](double t) { return env_adsr(t, 0.006, 0.1, 0.75, 0.15, dur - 0.15) * (0.8 + 0.2 * std::sin(TAU * 17 * t)); });
    scale(&m, 3.0);
    return _finish_tail(m);
}

// Stamina pickup: a quick rising "zwip" with a sparkle on top.
static Mono _stamina(Rng* rng)
{
    Mono m;
    Phase p;
    _add(&m, 0.0, 0.22, [&](double t) {
        p.step(_glide(t, 0.16, 420, 1700));
        return osc_tri(p.p) * env_adsr(t, 0.004, 0.05, 0.7, 0.08, 0.14) * 0.5;
    });
    _swish(&m, rng, 0.0, 0.2, 1500, 6000, 2.0, 0.35, 0.12);
    _bell(&m, 0.15, midi_hz(93), 0.3, 0.08, 1.2, 1.0);
    return _finish_tail(m);
}

// Power pickup (and the amulet): a magical shimmering fifth that swells up.
static Mono _power(Rng* rng)
{
    Mono m;
    for (double note : {81.0, 88.0, 93.0}) {
        Phase p, q;
        double start = (note - 81) * 0.006;
        _add(&m, start, 0.45, [&, note](double t) {
            double trem = 0.7 + 0.3 * std::sin(TAU * 14 * t);
            p.step(midi_hz(note) * (1.0 + 0.003 * std::sin(TAU * 6 * t)));
            q.step(midi_hz(note) * 1.004);
            return (osc_sine(p.p) + osc_sine(q.p)) * 0.2 * trem * env_perc(t, 0.005, 0.12);
        });
    }
    for (int k = 0; k < 8; ++k)
        _bell(&m, 0.02 + k * 0.03, midi_hz(96 + (k * 5) % 12), 0.12, 0.04, 1.0, 1.0);
    _swish(&m, rng, 0.0, 0.3, 3000, 9000, 3.0, 0.2, 0.05);
    _room(&m, 0.5, 0.3, 0.3, 0.3);
    return _finish_tail(m);
}

// A wave of pickups pops in: a scatter of little rising pops.
static Mono _appear(Rng* rng)
{
    Mono m;
    static constexpr double SCALE[] = {72, 74, 76, 79, 81, 84, 86, 88};
    for (int k = 0; k < 9; ++k) {
        double at = k == 0 ? 0.0 : k * 0.04 + rng->range(0, 0.015);
        double note = SCALE[(k + rng->below(2)) % 8];
        Phase p;
        _add(&m, at, 0.08, [&, note](double t) {
            p.step(midi_hz(note) * (0.55 + 0.45 * smooth(t / 0.012)));
            return osc_sine(p.p) * env_perc(t, 0.001, 0.018) * 0.35;
        });
    }
    return _finish_tail(m);
}

// Caught in a trap or freed from it: a gooey squelch.
static Mono _sticky(Rng* rng)
{
    Mono m;
    Svf f;
    Phase p;
    _add(&m, 0.0, 0.3, [&](double t) {
        double cutoff = _glide(t, 0.22, 2400, 180);
        double squelch = f.lp(rng->bi(), cutoff, 5.0) * env_perc(t, 0.003, 0.08) * 0.7;
        p.step(_glide(t, 0.25, 260, 110) * (1.0 + 0.12 * std::sin(TAU * 28 * t)));
        double goo = osc_sine(p.p) * env_perc(t, 0.004, 0.07) * 0.5;
        return squelch + goo;
    });
    _bubble(&m, 0.05, 300, 0.25, 0.02, 8.0);
    return _finish_tail(m);
}

// ---------------------------------------------------------------- the mistress

// Gulp: a throaty "glk-ulp" (voice with a falling first formant) closing with
// a liquid plop.
static Mono _gulp_family(Rng* rng, double pitch, int count, double gap, double plop_hz, double plop_amp)
{
    Mono m;
    for (int c = 0; c < count; ++c) {
        double at = c * gap;
        _voice(
            &m, rng, at, 0.17, 0.03, [&](double t) { return _glide(t, 0.17, pitch, pitch * 0.7); },
            [&](double t, int k) {
                static constexpr double FROM[3] = {750, 1150, 2400};
                static constexpr double TO[3] = {260, 650, 2200};
                return _glide(t, 0.12, FROM[k], TO[k]);
            },
            [&](double t) { return env_adsr(t, 0.005, 0.05, 0.6, 0.05, 0.11); });
        _bubble(&m, at + 0.13, plop_hz, plop_amp, 0.025, 6.0);
    }
    scale(&m, 2.5);
    return _finish_tail(m);
}
static Mono _gulp(Rng* rng)
{
    return _gulp_family(rng, 120, 1, 0.0, 340, 0.35);
}
static Mono _gulp2(Rng* rng)
{
    return _gulp_family(rng, 95, 2, 0.2, 260, 0.35);
}
static Mono _gulp3(Rng* rng)
{
    return _gulp_family(rng, 170, 1, 0.0, 480, 0.5);
}

// Burp: a rough, rattling voice through an open "aw" closing to "oo".
static Mono _burp_family(Rng* rng, double dur, double p0, double p1, double jitter, double rattle)
{
    Mono m;
    _voice(
        &m, rng, 0.0, dur, jitter,
        [&](double t) { return _glide(t, dur, p0, p1) * (1.0 + 0.08 * std::sin(TAU * 4 * t)); },
        [&](double t, int k) {
            static constexpr double AW[3] = {650, 1000, 2500};
            static constexpr double OO[3] = {350, 700, 2300};
            double u = smooth(t / dur);
            return AW[k] + (OO[k] - AW[k]) * u;
        },
        [&](double t) {
            double flutter = 1.0 - rattle * (0.5 + 0.5 * std::sin(TAU * 23 * t));
            return env_adsr(t, 0.015, 0.1, 0.8, dur * 0.3, dur * 0.7) * flutter;
        });
    scale(&m, 2.5);
    return _finish_tail(m);
}
static Mono _burp(Rng* rng)
{
    return _burp_family(rng, 0.5, 95, 75, 0.12, 0.3);
}
static Mono _burp2(Rng* rng)
{
    return _burp_family(rng, 0.85, 80, 62, 0.18, 0.45);
}
static Mono _burp3(Rng* rng)
{
    return _burp_family(rng, 0.28, 170, 140, 0.08, 0.2);
}

// Gurgle: a belly rumble with a run of bubbles.
static Mono _gurgle_family(Rng* rng, double dur, int bubbles, double lo, double hi, double rumble_hz)
{
    Mono m;
    // Bubbles come in irregular clusters, rising a little in pitch as the
    // gurgle goes on; each one "bloops" upwards as it closes.
    double at = 0.0;
    for (int k = 0; k < bubbles * 2 && at < dur - 0.08; ++k) {
        double hz = rng->range(lo, hi) * (1.0 + 0.4 * at / dur);
        _bubble(&m, at, hz, rng->range(0.5, 0.9), rng->range(0.015, 0.035), rng->range(10.0, 30.0));
        double mean_gap = (dur - 0.1) / bubbles;
        at += rng->uni() < 0.35 ? rng->range(0.015, 0.035) : rng->range(0.6, 1.8) * mean_gap;
    }
    Svf f;
    Phase p;
    _add(&m, 0.0, dur, [&](double t) {
        p.step(rumble_hz * (1.0 + 0.25 * std::sin(TAU * 3.0 * t)));
        double rumble = f.lp(rng->bi(), rumble_hz * 2.5, 2.0) * 0.35 + osc_sine(p.p) * 0.06;
        return rumble * env_adsr(t, 0.03, 0.1, 0.8, dur * 0.3, dur * 0.7);
    });
    Svf muffle;
    for (float& v : m)
        v = (float)muffle.lp(v, 2600, 0.7);
    return _finish_tail(m);
}
static Mono _gurgle(Rng* rng)
{
    return _gurgle_family(rng, 0.9, 9, 180, 380, 90);
}
static Mono _gurgle2(Rng* rng)
{
    return _gurgle_family(rng, 1.2, 7, 120, 260, 65);
}
static Mono _gurgle3(Rng* rng)
{
    return _gurgle_family(rng, 0.7, 14, 260, 560, 110);
}

// ---------------------------------------------------------------- amulet powers

// Magnet: an electric hum that winds up, wobbling faster and faster.
static Mono _magnet(Rng*)
{
    Mono m;
    Phase a, b, lfo;
    Svf f;
    const double dur = 1.0;
    _add(&m, 0.0, dur, [&](double t) {
        double da = a.step(55 * (1.0 + 0.5 * t));
        double db = b.step(110.5 * (1.0 + 0.5 * t));
        lfo.step(6 + 14 * t);
        double cutoff = 300 + 2200 * smooth(t / 0.6) * (0.6 + 0.4 * osc_sine(lfo.p));
        double v = f.lp(osc_saw(a.p, da) + osc_saw(b.p, db) * 0.7, cutoff, 4.0);
        return v * env_adsr(t, 0.01, 0.2, 0.8, 0.3, dur - 0.3) * 0.4;
    });
    _room(&m, 0.4, 0.5, 0.2, 0.2);
    return _finish_tail(m);
}

// Extend: a rubbery slide up that holds and wobbles, "stretching" time.
static Mono _extend(Rng*)
{
    Mono m;
    Phase a, b;
    const double dur = 0.9;
    _add(&m, 0.0, dur, [&](double t) {
        double vib = t > 0.45 ? 0.02 * smooth((t - 0.45) / 0.15) * std::sin(TAU * 7 * t) : 0.0;
        double hz = _glide(t, 0.5, 280, 840) * (1.0 + vib);
        a.step(hz);
        double db = b.step(hz * 0.5);
        double v = osc_sine(a.p) * 0.5 + osc_tri(b.p) * 0.2 + osc_saw(b.p, db) * 0.05;
        return v * env_adsr(t, 0.008, 0.1, 0.85, 0.25, dur - 0.25);
    });
    _room(&m, 0.4, 0.5, 0.2, 0.2);
    return _finish_tail(m);
}

// Foresight: a glassy, airy chord with echoing pings, as if looking ahead.
static Mono _foresight(Rng* rng)
{
    Mono m;
    static constexpr double CHORD[] = {69, 72, 76, 83};
    for (int k = 0; k < 4; ++k) {
        Phase p, q;
        _add(&m, k * 0.02, 1.1, [&, k](double t) {
            p.step(midi_hz(CHORD[k]) * 0.998);
            q.step(midi_hz(CHORD[k]) * 1.003);
            return (osc_sine(p.p) + osc_sine(q.p)) * 0.12 * env_adsr(t, 0.06, 0.2, 0.7, 0.5, 0.6);
        });
    }
    Mono pings;
    for (int k = 0; k < 3; ++k)
        _bell(&pings, k * 0.11, midi_hz(95 - k * 3), 0.3, 0.08, 1.5, 1.0);
    Echo echo(0.17);
    OnePole tone;
    pings.resize(samples_of(1.2), 0.0f);
    for (float& v : pings)
        v = (float)(v + echo.run(v, 0.45, 3000, &tone) * 0.6);
    mix_into(&m, pings, 0);
    _swish(&m, rng, 0.0, 0.6, 5000, 2500, 1.5, 0.08, 0.02);
    _room(&m, 0.8, 0.3, 0.4, 0.6);
    return _finish_tail(m);
}

// Invigorate: a rushing whoosh lands on a bright, trembling major chord.
static Mono _invigorate(Rng* rng)
{
    Mono m;
    _swish(&m, rng, 0.0, 0.3, 500, 5000, 1.2, 0.7, 0.22);
    // A spark at the very start, so the power answers the key at once.
    _bell(&m, 0.0, midi_hz(91), 0.25, 0.04, 2.0, 1.0);
    static constexpr double ARP[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        Phase p;
        Svf f;
        _add(&m, 0.2 + k * 0.04, 0.7 - k * 0.04, [&, k](double t) {
            double dt = p.step(midi_hz(ARP[k]));
            double trem = 0.75 + 0.25 * std::sin(TAU * 11 * t);
            double cutoff = 1200 + 3500 * env_perc(t, 0.01, 0.15);
            return f.lp(osc_saw(p.p, dt), cutoff, 1.0) * trem * env_adsr(t, 0.005, 0.15, 0.5, 0.25, 0.35) * 0.25;
        });
    }
    _room(&m, 0.5, 0.4, 0.25, 0.3);
    return _finish_tail(m);
}

// Cancel: a falling "pew" that ends in a soft thud: the next event is gone.
static Mono _cancel(Rng* rng)
{
    Mono m;
    Phase p, k;
    Svf f;
    _add(&m, 0.0, 0.42, [&](double t) {
        double dt = p.step(_glide(t, 0.38, 1500, 140));
        double cutoff = _glide(t, 0.38, 5000, 500);
        return f.lp(osc_pulse(p.p, dt, 0.4), cutoff, 1.5) * env_adsr(t, 0.004, 0.1, 0.8, 0.1, 0.32) * 0.4;
    });
    _add(&m, 0.36, 0.25, [&](double t) {
        k.step(_glide(t, 0.08, 140, 55));
        return osc_sine(k.p) * env_perc(t, 0.002, 0.06) * 0.7;
    });
    _swish(&m, rng, 0.0, 0.36, 6000, 1500, 1.0, 0.12, 0.02);
    _room(&m, 0.4, 0.5, 0.2, 0.2);
    return _finish_tail(m);
}

// Loudness targets in dB (0.3 s window, see loudness_db), set so that the
// effects a player acts on stand well over the music in the game's mix. The medals and the
// finish whistle carry the most news; the blip repeats under narration and the
// food plink is heard dozens of times a level, so they sit lowest.
constexpr EffectDef EFFECTS[] = {
    {"blip", _blip, -32.5},
    {"select", _select, -15.5},
    {"pause", _pause, -15.5},
    {"unpause", _unpause, -15.5},
    {"bronze", _bronze, -12.5},
    {"silver", _silver, -11.5},
    {"gold", _gold, -10.5},
    {"event", _event, -12.5},
    {"lowTimerTick", _low_timer_tick, -17.5},
    {"finish", _finish, -12.5},
    {"lunge", _lunge, -17.5},
    {"lunge2", _lunge2, -17.5},
    {"lunge3", _lunge3, -17.5},
    {"gulp", _gulp, -13.5},
    {"gulp2", _gulp2, -13.5},
    {"gulp3", _gulp3, -13.5},
    {"burp", _burp, -12.5},
    {"burp2", _burp2, -12.5},
    {"burp3", _burp3, -12.5},
    {"gurgle", _gurgle, -13.5},
    {"gurgle2", _gurgle2, -13.5},
    {"gurgle3", _gurgle3, -13.5},
    {"appear", _appear, -16.5},
    {"sticky", _sticky, -15.5},
    {"foodCollect", _food_collect, -17.5},
    {"cantCarry", _cant_carry, -14.5},
    {"bleh", _bleh, -13.5},
    {"power", _power, -14.5},
    {"stamina", _stamina, -14.5},
    {"magnet", _magnet, -12.5},
    {"extend", _extend, -12.5},
    {"foresight", _foresight, -12.5},
    {"invigorate", _invigorate, -12.5},
    {"cancel", _cancel, -12.5},
};
const int EFFECT_COUNT = (int)(sizeof(EFFECTS) / sizeof(EFFECTS[0]));
static_assert(pondwick::asset_table_follows(EFFECTS, pondwick::SOUND_NAMES), "one effect per sound of the asset list, in its order");

} // namespace sfx
