// The five music pieces. Melodies are note tables written as text
// ("f5:1.5" = F5 for one and a half beats, "r" a rest, "|" a bar line),
// harmony as chord tables ("Dm:4"); bass lines, arpeggios, strums and pads
// are derived from the chords by small pattern tables. Everything is rendered
// by the instruments below into a stereo mix with a shared room reverb.
//
// Looped pieces are rendered on a circle: a note ringing past the end of the
// loop continues at its start, and the reverb runs over two laps so its tail
// at the start is the one the end leaves behind. The seam is then inaudible.
#include "music.h"

#include "engine/asset_list.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace sfx {

// ---------------------------------------------------------------- score

struct Note {
    double beat;  // start, in beats from the start of the piece
    double len;   // in beats
    double pitch; // MIDI note number
    double vel;   // 0..1
};

struct Chord {
    double beat;
    double len;
    int root;     // pitch class, C = 0
    int tones[4]; // semitones above the root
    int count;
};

static int _pitch_class(char letter)
{
    static constexpr int PC[7] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
    return PC[letter - 'a'];
}

// Parses a melody line starting at `beat`; returns the beat after its end.
static double _melody(std::vector<Note>* out, const char* text, double beat, double vel, double transpose = 0)
{
    double len = 1.0;
    const char* c = text;
    while (*c) {
        while (*c == ' ' || *c == '|' || *c == '\n')
            ++c;
        if (!*c)
            break;
        double accent = 1.0;
        if (*c == '!') {
            accent = 1.25;
            ++c;
        }
        bool rest = *c == 'r';
        double pitch = 0;
        if (rest) {
            ++c;
        } else {
            int pc = _pitch_class(*c++);
            if (*c == '#')
                pc += 1, ++c;
            else if (*c == 'b')
                pc -= 1, ++c;
            int octave = (int)strtol(c, (char**)&c, 10);
            pitch = 12 * (octave + 1) + pc + transpose;
        }
        if (*c == ':')
            len = strtod(c + 1, (char**)&c);
        if (!rest)
            out->push_back({beat, len, pitch, std::min(1.0, vel * accent)});
        beat += len;
    }
    return beat;
}

// Parses a chord line ("C:4 Am:2 G7:2"); returns the beat after its end.
static double _chords(std::vector<Chord>* out, const char* text, double beat)
{
    double len = 4.0;
    const char* c = text;
    while (*c) {
        while (*c == ' ' || *c == '|' || *c == '\n')
            ++c;
        if (!*c)
            break;
        Chord ch{};
        ch.root = _pitch_class((char)(*c++ - 'A' + 'a'));
        if (*c == '#')
            ch.root += 1, ++c;
        else if (*c == 'b')
            ch.root += 11, ++c;
        ch.root %= 12;
        int third = 4, fifth = 7, extra = -1;
        if (strncmp(c, "maj7", 4) == 0)
            extra = 11, c += 4;
        else if (strncmp(c, "m7", 2) == 0)
            third = 3, extra = 10, c += 2;
        else if (strncmp(c, "sus4", 4) == 0)
            third = 5, c += 4;
        else if (strncmp(c, "sus2", 4) == 0)
            third = 2, c += 4;
        else if (strncmp(c, "add9", 4) == 0)
            extra = 14, c += 4;
        else if (*c == 'm')
            third = 3, ++c;
        else if (*c == '7')
            extra = 10, ++c;
        if (strncmp(c, "add9", 4) == 0)
            extra = 14, c += 4;
        ch.tones[0] = 0;
        ch.tones[1] = third;
        ch.tones[2] = fifth;
        ch.count = 3;
        if (extra >= 0)
            ch.tones[ch.count++] = extra;
        if (*c == ':')
            len = strtod(c + 1, (char**)&c);
        ch.beat = beat;
        ch.len = len;
        out->push_back(ch);
        beat += len;
    }
    return beat;
}

// The chord tone `index` counted upwards from the lowest one at or above
// `floor`: index 0 is that tone, index count is an octave over it.
static double _chord_tone(const Chord& ch, double floor, int index)
{
    // Walk up from `floor` and count the pitches that belong to the chord.
    int found = 0;
    for (int p = (int)floor;; ++p) {
        int pc = ((p - ch.root) % 12 + 12) % 12;
        for (int k = 0; k < ch.count; ++k)
            if (ch.tones[k] % 12 == pc) {
                if (found++ == index)
                    return p;
                break;
            }
    }
}

// Root of the chord in the octave starting at `floor`.
static double _chord_root(const Chord& ch, int floor)
{
    int p = floor;
    while (((p - ch.root) % 12 + 12) % 12 != 0)
        ++p;
    return p;
}

// ---------------------------------------------------------------- mixing

struct Mix {
    double bpm;
    int length; // samples; for loops the exact loop length
    bool isLoop;
    Stereo dry;
    Mono send; // mono feed of the room reverb
    Rng rng;

    Mix(double bpm_, double beats, bool loop, double tail, uint64_t seed)
        : bpm(bpm_), isLoop(loop), rng(seed)
    {
        length = samples_of(beats * 60.0 / bpm);
        int n = length + (loop ? 0 : samples_of(tail));
        dry.l.assign(n, 0.0f);
        dry.r.assign(n, 0.0f);
        send.assign(n, 0.0f);
    }
    int at(double beat) const
    {
        return samples_of(beat * 60.0 / bpm);
    }
    double seconds(double beats) const
    {
        return beats * 60.0 / bpm;
    }
};

// Adds a rendered voice at `start` with a constant-power pan (-1 left .. 1 right)
// and a reverb send. In a loop the voice wraps round to the start.
static void _put(Mix* mx, const Mono& v, int start, double gain, double pan, double send)
{
    double angle = (pan + 1.0) * PI / 4.0;
    double gl = std::cos(angle) * gain * std::sqrt(2.0);
    double gr = std::sin(angle) * gain * std::sqrt(2.0);
    int n = (int)mx->dry.l.size();
    for (size_t i = 0; i < v.size(); ++i) {
        long idx = start + (long)i;
        if (mx->isLoop)
            idx %= mx->length;
        else if (idx >= n)
            break;
        if (idx < 0)
            continue;
        mx->dry.l[idx] += (float)(v[i] * gl);
        mx->dry.r[idx] += (float)(v[i] * gr);
        mx->send[idx] += (float)(v[i] * gain * send);
    }
}

// Runs the room reverb and returns the finished stereo piece.
static Stereo _master(Mix* mx, double room, double damp, double wet)
{
    Reverb rv(room, damp);
    int n = (int)mx->send.size();
    Stereo out = mx->dry;
    // A loop is fed twice; only the second lap is kept, whose start already
    // carries the tail of the end.
    int laps = mx->isLoop ? 2 : 1;
    for (int lap = 0; lap < laps; ++lap)
        for (int i = 0; i < n; ++i) {
            double l, r;
            rv.run(mx->send[i], &l, &r);
            if (lap == laps - 1) {
                out.l[i] += (float)(l * wet);
                out.r[i] += (float)(r * wet);
            }
        }
    // Keep the lows clean: a gentle high-pass takes off any rumble below the bass.
    for (Mono* ch : {&out.l, &out.r}) {
        Biquad hp = Biquad::highpass(30, 0.7);
        if (mx->isLoop) // settle the filter on the end of the loop first
            for (int i = n - samples_of(0.5); i < n; ++i)
                hp.run((*ch)[i]);
        for (float& v : *ch)
            v = (float)hp.run(v);
    }
    if (!mx->isLoop) {
        fade_edges(&out.l, 0.0, 1.0);
        fade_edges(&out.r, 0.0, 1.0);
    }
    return out;
}

// ---------------------------------------------------------------- instruments

// Flute or tin whistle: a breathy sine with a little second and third
// harmonic, a chiff at the start and a delayed vibrato.
static Mono _flute(Rng* rng, double pitch, double seconds, double vel, double bright)
{
    double hz = midi_hz(pitch);
    double rel = 0.12;
    Mono m(samples_of(seconds + rel));
    Phase p;
    Svf breath, chiff;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = (double)i / RATE;
        double vib = 1.0 + 0.006 * smooth((t - 0.2) / 0.3) * std::sin(TAU * 5.2 * t);
        p.step(hz * vib);
        double tone = osc_sine(p.p) + bright * 0.3 * std::sin(2 * TAU * p.p + 0.5) +
                      bright * 0.12 * std::sin(3 * TAU * p.p + 1.1);
        double air = breath.bp(rng->bi(), hz * 2, 6.0) * 0.12;
        double ch = chiff.bp(rng->bi(), hz * 3, 2.0) * env_perc(t, 0.002, 0.02) * 0.5 * bright;
        double e = env_adsr(t, 0.04, 0.15, 0.8, rel, seconds);
        m[i] = (float)((tone + air + ch) * e * vel);
    }
    return m;
}

// Reed (clarinet-like): a hollow square wave, rounded by a low-pass.
static Mono _reed(Rng*, double pitch, double seconds, double vel)
{
    double hz = midi_hz(pitch);
    double rel = 0.1;
    Mono m(samples_of(seconds + rel));
    Phase p;
    Svf f;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = (double)i / RATE;
        double vib = 1.0 + 0.004 * smooth((t - 0.25) / 0.3) * std::sin(TAU * 4.8 * t);
        double dt = p.step(hz * vib);
        double e = env_adsr(t, 0.05, 0.2, 0.85, rel, seconds);
        m[i] = (float)(f.lp(osc_pulse(p.p, dt, 0.5), hz * 3.5 + 600 * e, 0.8) * e * vel * 0.6);
    }
    return m;
}

// Harp or guitar string: Karplus-Strong with a ring time `ring` (seconds to
// fade by 60 dB), cut short with a damping fade after `seconds`.
static Mono _string(Rng* rng, double pitch, double seconds, double vel, double bright, double ring)
{
    double hz = midi_hz(pitch);
    double decay = std::pow(0.001, 1.0 / (hz * ring));
    Mono m = pluck(rng, hz, seconds + 0.08, bright, decay);
    // A soft body: strings ring warm rather than wiry.
    Svf body;
    double tone = 2500 + 4000 * bright;
    for (float& v : m)
        v = (float)body.lp(v, tone, 0.6);
    int n = (int)m.size(), fade = samples_of(0.08);
    for (int i = 0; i < fade && i < n; ++i)
        m[n - 1 - i] = (float)(m[n - 1 - i] * smooth((double)i / fade));
    scale(&m, vel);
    return m;
}

// String pad: three detuned band-limited saws through a soft low-pass, slow
// to swell and slow to fade.
static Mono _pad(double pitch, double seconds, double vel, double cutoff)
{
    double hz = midi_hz(pitch);
    double rel = 0.8;
    Mono m(samples_of(seconds + rel));
    Phase p[3];
    static constexpr double DETUNE[3] = {-0.07, 0.0, 0.06}; // semitones
    double base[3], voice_hz[3];
    for (int k = 0; k < 3; ++k)
        base[k] = hz * std::pow(2.0, DETUNE[k] / 12.0);
    Svf f;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = (double)i / RATE;
        // A slow, different pitch drift on each voice keeps the chorus
        // alive; it moves so slowly that updating it every 64 samples is plenty.
        if ((i & 63) == 0)
            for (int k = 0; k < 3; ++k)
                voice_hz[k] = base[k] * (1.0 + 0.002 * std::sin(TAU * (0.3 + k * 0.17) * t + k));
        double v = 0;
        for (int k = 0; k < 3; ++k) {
            double dt = p[k].step(voice_hz[k]);
            v += osc_saw(p[k].p, dt);
        }
        double e = env_adsr(t, 0.35, 0.5, 0.85, rel, seconds);
        m[i] = (float)(f.lp(v / 3.0, cutoff, 0.6) * e * vel);
    }
    return m;
}

// Round bass: sine and a touch of filtered saw for definition.
static Mono _bass(double pitch, double seconds, double vel, double punch)
{
    double hz = midi_hz(pitch);
    double rel = 0.08;
    Mono m(samples_of(seconds + rel));
    Phase p;
    Svf f;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = (double)i / RATE;
        double dt = p.step(hz);
        double body = osc_sine(p.p) + 0.25 * osc_tri(p.p);
        double cut = 250 + punch * 1800 * std::exp(-t / 0.06);
        double edge = f.lp(osc_saw(p.p, dt), cut, 0.9) * 0.5;
        double e = env_adsr(t, 0.006, 0.25, 0.7, rel, seconds);
        m[i] = (float)((body + edge) * e * vel);
    }
    return m;
}

// Glockenspiel / celesta: a light FM bell.
static Mono _glock(double pitch, double vel)
{
    double hz = midi_hz(pitch);
    Mono m(samples_of(1.6));
    Phase c, mod;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = (double)i / RATE;
        c.step(hz);
        mod.step(hz * 3.5);
        double idx = 1.2 * std::exp(-t / 0.08);
        m[i] = (float)(std::sin(TAU * c.p + idx * osc_sine(mod.p)) * env_perc(t, 0.001, 0.35) * vel);
    }
    fade_edges(&m, 0.0, 0.03); // the decay is cut short; close it softly
    return m;
}

// Brass for the fanfare: stacked saws whose filter opens with the breath.
static Mono _brass(double pitch, double seconds, double vel)
{
    double hz = midi_hz(pitch);
    double rel = 0.15;
    Mono m(samples_of(seconds + rel));
    Phase p[2];
    Svf f;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = (double)i / RATE;
        double v = 0;
        for (int k = 0; k < 2; ++k) {
            double dt = p[k].step(hz * (k ? 1.003 : 0.998) * (1.0 + 0.004 * smooth((t - 0.2) / 0.2) * std::sin(TAU * 5.5 * t)));
            v += osc_saw(p[k].p, dt) * 0.5;
        }
        double e = env_adsr(t, 0.03, 0.2, 0.75, rel, seconds);
        double cutoff = hz * (1.5 + 5.0 * env_adsr(t, 0.05, 0.3, 0.5, rel, seconds));
        m[i] = (float)(f.lp(v, cutoff, 0.8) * e * vel);
    }
    return m;
}

// Drum kit: every hit is a fresh burst of seeded noise or a swept sine.
static Mono _kick(double vel)
{
    Mono m(samples_of(0.35));
    Phase p;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = (double)i / RATE;
        p.step(48 + 110 * std::exp(-t / 0.03));
        m[i] = (float)(osc_sine(p.p) * env_perc(t, 0.001, 0.12) * vel);
    }
    fade_edges(&m, 0.0, 0.03); // the decay is cut short; close it softly
    return m;
}

static Mono _snare(Rng* rng, double vel)
{
    Mono m(samples_of(0.25));
    Phase p;
    Svf f;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = (double)i / RATE;
        p.step(185 * (1.0 + 0.3 * std::exp(-t / 0.01)));
        double tone = osc_sine(p.p) * env_perc(t, 0.001, 0.04) * 0.6;
        double rattle = f.bp(rng->bi(), 2200, 0.6) * env_perc(t, 0.001, 0.07);
        m[i] = (float)((tone + rattle) * vel);
    }
    fade_edges(&m, 0.0, 0.03); // the decay is cut short; close it softly
    return m;
}

static Mono _hat(Rng* rng, double vel, double tau)
{
    Mono m(samples_of(tau * 6));
    Svf f;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = (double)i / RATE;
        m[i] = (float)(f.hp(rng->bi(), 7500, 0.8) * env_perc(t, 0.0005, tau) * vel);
    }
    return m;
}

static Mono _shaker(Rng* rng, double vel)
{
    Mono m(samples_of(0.09));
    Svf f;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = (double)i / RATE;
        double e = t < 0.015 ? t / 0.015 : std::exp(-(t - 0.015) / 0.02);
        m[i] = (float)(f.bp(rng->bi(), 5500, 1.2) * e * vel);
    }
    return m;
}

// Soft timpani for the fanfare and the title's close.
static Mono _timpani(double pitch, double vel)
{
    Mono m(samples_of(1.5));
    Phase a, b;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = (double)i / RATE;
        double hz = midi_hz(pitch) * (1.0 + 0.05 * std::exp(-t / 0.05));
        a.step(hz);
        b.step(hz * 1.5);
        m[i] = (float)((osc_sine(a.p) + 0.35 * osc_sine(b.p) * std::exp(-t / 0.2)) * env_perc(t, 0.002, 0.4) * vel);
    }
    fade_edges(&m, 0.0, 0.03); // the decay is cut short; close it softly
    return m;
}

// ---------------------------------------------------------------- parts

enum Instrument { FLUTE,
                  WHISTLE,
                  REED,
                  HARP,
                  PLUCK,
                  GLOCK,
                  BRASS,
                  PAD };

struct Part {
    Instrument inst;
    double gain, pan, send;
};

static void _play(Mix* mx, const std::vector<Note>& notes, const Part& part)
{
    for (const Note& n : notes) {
        double sec = mx->seconds(n.len);
        // A little looseness in timing and touch, as a player would have.
        double nudge = mx->rng.range(-0.006, 0.006);
        double vel = n.vel * mx->rng.range(0.92, 1.0);
        Mono v;
        switch (part.inst) {
        case FLUTE:
            v = _flute(&mx->rng, n.pitch, sec * 0.95, vel, 0.6);
            break;
        case WHISTLE:
            v = _flute(&mx->rng, n.pitch, sec * 0.85, vel, 1.0);
            break;
        case REED:
            v = _reed(&mx->rng, n.pitch, sec * 0.95, vel);
            break;
        case HARP:
            v = _string(&mx->rng, n.pitch, sec + 1.5, vel, 0.5, 2.5);
            break;
        case PLUCK:
            v = _string(&mx->rng, n.pitch, sec + 0.2, vel, 0.8, 0.5);
            break;
        case GLOCK:
            v = _glock(n.pitch, vel);
            break;
        case BRASS:
            v = _brass(n.pitch, sec * 0.92, vel);
            break;
        case PAD:
            v = _pad(n.pitch, sec, vel, 1400);
            break;
        }
        _put(mx, v, mx->at(n.beat) + samples_of(std::max(0.0, nudge + 0.006)), part.gain, part.pan, part.send);
    }
}

// Sustained pad chords, voiced within an octave above `floor`.
static void _pad_chords(Mix* mx, const std::vector<Chord>& chords, double floor, double gain, double cutoff)
{
    for (const Chord& ch : chords) {
        double sec = mx->seconds(ch.len);
        for (int k = 0; k < 3; ++k) {
            double pitch = _chord_tone(ch, floor, k);
            Mono v = _pad(pitch, sec, 0.5, cutoff);
            _put(mx, v, mx->at(ch.beat), gain, -0.5 + 0.5 * k, 0.6);
        }
    }
}

// Arpeggios: pattern entries are chord-tone indices above `floor`, one per
// `step` beats, repeated through each chord.
static void _arpeggio(Mix* mx, const std::vector<Chord>& chords, double floor, const int* pattern, int count,
                      double step, double gain, double pan, double ring)
{
    for (const Chord& ch : chords) {
        int steps = (int)std::lround(ch.len / step);
        for (int s = 0; s < steps; ++s) {
            double pitch = _chord_tone(ch, floor, pattern[s % count]);
            double vel = (s % 2 == 0 ? 0.75 : 0.6) * mx->rng.range(0.9, 1.0);
            Mono v = _string(&mx->rng, pitch, ring, vel, 0.45, ring);
            _put(mx, v, mx->at(ch.beat + s * step), gain, pan, 0.5);
        }
    }
}

// Bass line: per step of the pattern, an interval above the chord root
// (0 root, 7 fifth, 12 octave; -1 rests).
static void _bass_line(Mix* mx, const std::vector<Chord>& chords, int floor, const int* pattern, int count,
                       double step, double gain, double punch)
{
    for (const Chord& ch : chords) {
        int steps = (int)std::lround(ch.len / step);
        double root = _chord_root(ch, floor);
        for (int s = 0; s < steps; ++s) {
            int iv = pattern[s % count];
            if (iv < 0)
                continue;
            double pitch = root + iv;
            // Held until the next note of the pattern, so the line stays legato.
            int held = 1;
            while (held < count && pattern[(s + held) % count] < 0 && s + held < steps)
                ++held;
            Mono v = _bass(pitch, mx->seconds(step * held) * 0.92, s % 2 == 0 ? 0.9 : 0.75, punch);
            _put(mx, v, mx->at(ch.beat + s * step), gain, 0.0, 0.1);
        }
    }
}

// Strummed chords: a quick roll across four strings; `pattern` marks per
// step 0 (none), 1 (down) or 2 (short up-stroke).
static void _strum(Mix* mx, const std::vector<Chord>& chords, double floor, const int* pattern, int count,
                   double step, double gain, double pan)
{
    for (const Chord& ch : chords) {
        int steps = (int)std::lround(ch.len / step);
        for (int s = 0; s < steps; ++s) {
            int kind = pattern[s % count];
            if (!kind)
                continue;
            double ring = kind == 1 ? 0.7 : 0.3;
            for (int k = 0; k < 4; ++k) {
                int string = kind == 1 ? k : 3 - k;
                double pitch = _chord_tone(ch, floor, string);
                Mono v = _string(&mx->rng, pitch, ring, kind == 1 ? 0.5 : 0.35, 0.7, 0.6);
                _put(mx, v, mx->at(ch.beat + s * step) + samples_of(0.011 * k), gain, pan + 0.1 * (k - 1.5), 0.25);
            }
        }
    }
}

// Drums: one character per step: 'k' kick, 's' snare, 'h' closed hat,
// 'o' open hat, 'x' shaker, 'K' kick with hat, '.' nothing.
static void _drums(Mix* mx, double from, double to, const char* pattern, double step, double gain)
{
    int len = (int)strlen(pattern);
    int steps = (int)std::lround((to - from) / step);
    for (int s = 0; s < steps; ++s) {
        char c = pattern[s % len];
        int at = mx->at(from + s * step);
        double accent = (s % 4 == 0) ? 1.0 : 0.8;
        switch (c) {
        case 'K':
            _put(mx, _hat(&mx->rng, 0.3 * accent, 0.025), at, gain, 0.3, 0.05);
            [[fallthrough]];
        case 'k':
            _put(mx, _kick(1.0), at, gain, 0.0, 0.05);
            break;
        case 's':
            _put(mx, _snare(&mx->rng, 0.6), at, gain, -0.1, 0.3);
            break;
        case 'h':
            _put(mx, _hat(&mx->rng, 0.3 * accent, 0.025), at, gain, 0.3, 0.05);
            break;
        case 'o':
            _put(mx, _hat(&mx->rng, 0.3, 0.12), at, gain, 0.3, 0.1);
            break;
        case 'x':
            _put(mx, _shaker(&mx->rng, 0.35 * accent), at, gain, -0.35, 0.1);
            break;
        default:
            break;
        }
    }
}

// ---------------------------------------------------------------- title

// Title: a pastoral theme in F major at a walking pace. Intro on harp and
// strings, the theme on flute, a middle part on reed, the theme again fuller,
// and a slow close on the tonic. About a minute and a half; plays once.
static constexpr const char* TITLE_CHORDS_INTRO = "F:4 Bb:4 F:4 C:4";
static constexpr const char* TITLE_CHORDS_A = "F:4 Dm:4 Bb:4 C:4 F:4 Am:4 Bb:2 C:2 F:4";
static constexpr const char* TITLE_CHORDS_B = "Dm:4 Bb:4 F:4 C:4 Dm:4 Bb:4 Gm:4 Csus4:2 C:2";
static constexpr const char* TITLE_CHORDS_END = "Bb:4 C:4 F:8";

static constexpr const char* TITLE_THEME_A =
    "c5:1 f5:1 a5:1.5 g5:0.5 | f5:1 d5:1 a5:2 | bb5:1 a5:0.5 g5:0.5 f5:1 d5:1 | e5:1 g5:1 c6:2 |"
    "c6:1.5 a5:0.5 f5:1 a5:1 | e5:1 a5:1 c6:1.5 a5:0.5 | g5:1 bb5:1 a5:0.5 g5:0.5 e5:1 | f5:4";
static constexpr const char* TITLE_THEME_B =
    "a5:1.5 f5:0.5 d5:2 | d5:1 f5:1 bb5:2 | a5:1.5 g5:0.5 f5:1 c5:1 | e5:1 f5:1 g5:2 |"
    "a5:1 d6:1 c6:1 a5:1 | bb5:1.5 a5:0.5 g5:1 f5:1 | g5:1 bb5:1 d6:1 c6:1 | c6:2 bb5:1 g5:1";
static constexpr const char* TITLE_THEME_END = "d6:2 c6:1 bb5:1 | a5:1 g5:1 e5:1 g5:1 | f5:8";
// Answering bell figures in the last theme.
static constexpr const char* TITLE_BELLS =
    "r:3 a6:0.5 c7:0.5 | r:4 | r:3 d7:0.5 bb6:0.5 | r:2 g6:1 c7:1 |"
    "r:3 f6:0.5 a6:0.5 | r:3 e6:0.5 a6:0.5 | r:4 | r:1 a6:1 c7:1 f7:1";

static constexpr int ARP_FLOW[] = {0, 1, 2, 3, 4, 3, 2, 1};
static constexpr int BASS_SLOW[] = {0, -1, 7, -1};
static constexpr int BASS_WALK[] = {0, 7, 12, 7};

static Stereo _title()
{
    const double total = 16 + 32 + 32 + 32 + 16; // beats
    Mix mx(84, total, false, 4.0, name_seed("title"));
    std::vector<Chord> intro, a1, b, a2, end;
    double beat = 0;
    beat = _chords(&intro, TITLE_CHORDS_INTRO, beat);
    beat = _chords(&a1, TITLE_CHORDS_A, beat);
    beat = _chords(&b, TITLE_CHORDS_B, beat);
    beat = _chords(&a2, TITLE_CHORDS_A, beat);
    _chords(&end, TITLE_CHORDS_END, beat);

    // Intro: harp over strings and a slow bass from the first beat, so the title is heard at once.
    _arpeggio(&mx, intro, 53, ARP_FLOW, 8, 0.5, 0.5, 0.25, 1.6);
    _pad_chords(&mx, intro, 57, 0.16, 1100);
    _bass_line(&mx, intro, 41, BASS_SLOW, 4, 1.0, 0.3, 0.2);

    // Theme on the flute, harp and pad accompany, slow bass.
    std::vector<Note> mel;
    _melody(&mel, TITLE_THEME_A, 16, 0.8);
    _play(&mx, mel, {FLUTE, 0.42, -0.1, 0.45});
    _arpeggio(&mx, a1, 53, ARP_FLOW, 8, 0.5, 0.26, 0.3, 1.6);
    _pad_chords(&mx, a1, 57, 0.14, 1200);
    _bass_line(&mx, a1, 41, BASS_SLOW, 4, 1.0, 0.32, 0.2);

    // Middle: the reed sings, walking bass.
    mel.clear();
    _melody(&mel, TITLE_THEME_B, 48, 0.75, -12);
    _play(&mx, mel, {REED, 0.45, 0.15, 0.4});
    _arpeggio(&mx, b, 53, ARP_FLOW, 8, 0.5, 0.24, -0.3, 1.4);
    _pad_chords(&mx, b, 57, 0.17, 1500);
    _bass_line(&mx, b, 41, BASS_WALK, 4, 1.0, 0.3, 0.3);

    // Theme again, flute with the reed an octave below and bells answering.
    mel.clear();
    _melody(&mel, TITLE_THEME_A, 80, 0.85);
    _play(&mx, mel, {FLUTE, 0.42, -0.1, 0.45});
    mel.clear();
    _melody(&mel, TITLE_THEME_A, 80, 0.5, -12);
    _play(&mx, mel, {REED, 0.3, 0.25, 0.4});
    mel.clear();
    _melody(&mel, TITLE_BELLS, 80, 0.5);
    _play(&mx, mel, {GLOCK, 0.22, 0.4, 0.6});
    _arpeggio(&mx, a2, 53, ARP_FLOW, 8, 0.5, 0.26, 0.3, 1.6);
    _pad_chords(&mx, a2, 57, 0.17, 1600);
    _bass_line(&mx, a2, 41, BASS_WALK, 4, 1.0, 0.3, 0.3);

    // Close: the theme's tail and a long tonic chord with a timpani roll-off.
    mel.clear();
    _melody(&mel, TITLE_THEME_END, 112, 0.8);
    _play(&mx, mel, {FLUTE, 0.42, -0.1, 0.5});
    _arpeggio(&mx, {end.begin(), end.begin() + 2}, 53, ARP_FLOW, 8, 0.5, 0.24, 0.3, 1.6);
    _pad_chords(&mx, end, 57, 0.17, 1200);
    _bass_line(&mx, end, 41, BASS_SLOW, 4, 1.0, 0.3, 0.2);
    Mono harp = _string(&mx.rng, 65, 4.0, 0.7, 0.5, 4.0);
    _put(&mx, harp, mx.at(120), 0.3, 0.3, 0.6);
    _put(&mx, _timpani(41, 0.6), mx.at(120), 0.35, 0.0, 0.4);
    return _master(&mx, 0.8, 0.45, 0.32);
}

// ---------------------------------------------------------------- cutscene

// Cutscene: a gentle 3/4 story-telling tune in A minor; harp arpeggios under a
// recorder-like flute, the second time round on the reed. Loops.
static constexpr const char* CUT_CHORDS =
    "Am:3 F:3 C:3 G:3 Am:3 F:3 Dm:3 E:3 F:3 G:3 Em:3 Am:3 Dm:3 G:3 C:3 E:3";
static constexpr const char* CUT_MELODY =
    "e5:2 a5:1 | c6:2 a5:1 | g5:1.5 e5:0.5 c5:1 | d5:3 | e5:1 a5:1 b5:1 | c6:2 d6:1 | a5:1 f5:1 d5:1 |"
    "e5:2 b4:1 | a5:2 c6:1 | b5:2 d6:1 | g5:1.5 e5:0.5 b4:1 | c5:1 e5:1 a5:1 | f5:2 a5:1 | g5:1 f5:1 d5:1 |"
    "e5:3 | r:1 b4:1 g#4:1";
static constexpr int ARP_WALTZ[] = {0, 2, 4, 3, 4, 2};

static Stereo _cutscene()
{
    const double total = 96; // two rounds of 16 bars of 3/4
    Mix mx(70, total, true, 0, name_seed("cutscene"));
    std::vector<Chord> round1, round2;
    _chords(&round1, CUT_CHORDS, 0);
    _chords(&round2, CUT_CHORDS, 48);
    std::vector<Chord> all = round1;
    all.insert(all.end(), round2.begin(), round2.end());

    static constexpr int BASS_WALTZ[] = {0, -1, -1};
    _arpeggio(&mx, all, 52, ARP_WALTZ, 6, 0.5, 0.3, 0.2, 1.8);
    _pad_chords(&mx, all, 57, 0.12, 900);
    _bass_line(&mx, all, 40, BASS_WALTZ, 3, 1.0, 0.3, 0.1);

    std::vector<Note> mel;
    _melody(&mel, CUT_MELODY, 0, 0.7);
    _play(&mx, mel, {FLUTE, 0.36, -0.15, 0.5});
    mel.clear();
    _melody(&mel, CUT_MELODY, 48, 0.7, -12);
    _play(&mx, mel, {REED, 0.4, 0.15, 0.5});
    // A few bell notes drift over the second round.
    static constexpr const char* BELLS = "r:6 e6:3 r:9 c6:3 r:6 a5:3 r:9 e6:3 r:3 b5:3";
    mel.clear();
    _melody(&mel, BELLS, 48, 0.35);
    _play(&mx, mel, {GLOCK, 0.2, 0.4, 0.7});
    return _master(&mx, 0.85, 0.5, 0.38);
}

// ---------------------------------------------------------------- wind

// Wind over the meadow: layers of filtered noise that gust and sigh, with a
// faint whistle in the grass. Every slow movement completes a whole number
// of cycles in the loop and the noise is filtered round the circle, so the
// end flows straight into the start.
static Stereo _wind()
{
    const double seconds = 32.0;
    int n = samples_of(seconds);
    Stereo out;
    out.l.assign(n, 0.0f);
    out.r.assign(n, 0.0f);
    Rng rng(name_seed("wind"));
    // Gust shape: a few sines with integer cycles per loop.
    auto gust = [&](double t, double phase) {
        double u = t / seconds;
        double g = 0.55 + 0.25 * std::sin(TAU * (2 * u) + phase) + 0.15 * std::sin(TAU * (5 * u) + 1.7 + phase) +
                   0.08 * std::sin(TAU * (11 * u) + 0.4 + 2 * phase);
        return std::max(0.15, g);
    };
    for (int ch = 0; ch < 2; ++ch) {
        // Separate noise for each layer, so the layers never cancel.
        Mono white[3];
        for (Mono& w : white) {
            w.resize(n);
            for (float& v : w)
                v = (float)rng.bi();
        }
        Mono& dst = ch ? out.r : out.l;
        double phase = ch * 0.6;
        Svf body, hiss, whistle;
        OnePole pink;
        // Two laps through the filters: the second starts in the state the
        // first ended in, which is the state the loop ends in.
        for (int lap = 0; lap < 2; ++lap)
            for (int i = 0; i < n; ++i) {
                double t = (double)i / RATE;
                double g = gust(t, phase);
                double low = body.lp(pink.lp(white[0][i], 900), 250 + 500 * g, 0.8) * 2.2;
                double high = hiss.bp(white[1][i], 1800 + 2200 * g, 1.2) * 0.16 * g;
                // The grass whistles faintly, only at the peaks of the gusts.
                double peak = std::max(0.0, gust(t, phase + 2.0) - 0.7) / 0.3;
                double wh = whistle.bp(white[2][i], 650 + 500 * gust(t, phase + 4.0), 30.0) * 0.6 * peak * peak;
                if (lap == 1)
                    dst[i] = (float)(low * (0.4 + 0.6 * g) + high + wh);
            }
    }
    return out;
}

// ---------------------------------------------------------------- game

// Game: an upbeat folk reel in G major at 132 beats a minute. Drums, a
// bouncing bass, strummed guitar on the off-beats and a tin whistle lead
// doubled by a plucked string. Intro, A, A', B, a lighter C, A, B'; loops
// from the end of B' back into the intro.
static constexpr const char* GAME_CHORDS_INTRO = "G:4 C:4 D:4 G:4";
static constexpr const char* GAME_CHORDS_A = "G:4 C:4 G:4 D:4 G:4 C:4 D:4 G:4";
static constexpr const char* GAME_CHORDS_B = "Em:4 C:4 G:4 D:4 Em:4 C:4 A:4 D7:4";
static constexpr const char* GAME_CHORDS_C = "Em:4 C:4 G:4 D:4 Em:4 C:4 G:4 D:4";

static constexpr const char* GAME_A =
    "g5:0.5 a5:0.5 b5:1 d6:1 b5:1 | c6:0.5 b5:0.5 a5:1 e5:1 g5:1 | b5:0.5 a5:0.5 g5:1 d5:1 g5:1 |"
    "a5:1.5 b5:0.5 a5:1 f#5:1 | g5:0.5 a5:0.5 b5:1 d6:1 g6:1 | e6:1 d6:0.5 c6:0.5 b5:1 a5:1 |"
    "d6:0.5 c6:0.5 b5:0.5 a5:0.5 f#5:1 a5:1 | g5:2 r:1 d5:1";
static constexpr const char* GAME_A2 =
    "g5:0.5 a5:0.5 b5:0.5 c6:0.5 d6:1 b5:1 | c6:0.5 b5:0.5 a5:0.5 g5:0.5 e5:1 g5:1 |"
    "b5:0.5 a5:0.5 g5:0.5 a5:0.5 b5:1 g5:1 | a5:1.5 b5:0.5 c6:1 a5:1 | b5:0.5 c6:0.5 d6:1 g6:1 d6:1 |"
    "e6:0.5 f#6:0.5 g6:0.5 e6:0.5 d6:1 c6:1 | b5:0.5 c6:0.5 d6:0.5 c6:0.5 a5:1 f#5:1 | g5:3 r:1";
static constexpr const char* GAME_B =
    "b5:1 e6:1 d6:0.5 b5:0.5 g5:1 | c6:1 e6:1 d6:1 c6:1 | b5:1.5 a5:0.5 g5:1 b5:1 | a5:2 f#5:1 d5:1 |"
    "g5:0.5 a5:0.5 b5:1 e6:1 d6:1 | e6:0.5 d6:0.5 c6:1 g5:1 e5:1 | c#6:1 b5:0.5 a5:0.5 e5:1 c#6:1 |"
    "d6:2 c6:1 a5:1";
static constexpr const char* GAME_C = "e5:4 | g5:4 | d5:3 b4:1 | f#5:4 | e5:4 | c6:2 b5:2 | b5:3 g5:1 | a5:4";

static constexpr int GAME_BASS[] = {0, -1, 7, 0, 12, -1, 7, -1};
static constexpr int GAME_BASS_LIGHT[] = {0, -1, -1, -1, 7, -1, -1, -1};
static constexpr int GAME_STRUM[] = {0, 0, 1, 2, 0, 0, 1, 2};
static constexpr int GAME_ARP[] = {0, 2, 1, 3, 2, 4, 3, 2};

static Stereo _game()
{
    // Bars: intro 4, A 8, A' 8, B 8, C 8, A 8, B' 8 = 52 bars.
    const double total = 52 * 4;
    Mix mx(132, total, true, 0, name_seed("game"));
    struct Section {
        const char* chords;
        const char* melody;
        int kind; // 0 intro, 1 full, 2 light
    };
    static constexpr Section SECTIONS[] = {
        {GAME_CHORDS_INTRO, nullptr, 0},
        {GAME_CHORDS_A, GAME_A, 1},
        {GAME_CHORDS_A, GAME_A2, 1},
        {GAME_CHORDS_B, GAME_B, 1},
        {GAME_CHORDS_C, GAME_C, 2},
        {GAME_CHORDS_A, GAME_A, 1},
        {GAME_CHORDS_B, GAME_B, 1},
    };
    double beat = 0;
    int index = 0;
    for (const Section& s : SECTIONS) {
        std::vector<Chord> ch;
        double end = _chords(&ch, s.chords, beat);
        if (s.kind == 2) {
            // Lighter section: harp runs, shaker only, long whistle notes over a held bass.
            _arpeggio(&mx, ch, 55, GAME_ARP, 8, 0.5, 0.22, 0.3, 0.9);
            _bass_line(&mx, ch, 40, GAME_BASS_LIGHT, 8, 0.5, 0.3, 0.4);
            _pad_chords(&mx, ch, 57, 0.1, 1500);
            _drums(&mx, beat, end, "x.x.x.x.x.x.x.xx", 0.25, 0.3);
            _drums(&mx, end - 2, end, "s.s.s.ssssssssss", 0.125, 0.18); // build-up roll
        } else {
            _bass_line(&mx, ch, 40, GAME_BASS, 8, 0.5, 0.34, 1.0);
            _strum(&mx, ch, 52, GAME_STRUM, 8, 0.5, 0.17, 0.35);
            const char* groove = s.kind == 0 ? "k.h.s.h.k.hks.hh" : "K.h.s.hkk.h.s.hh";
            _drums(&mx, beat, end, groove, 0.5 / 2, 0.34);
            _drums(&mx, beat, end, "x.xxx.xxx.xxx.xx", 0.25, 0.2);
            _pad_chords(&mx, ch, 55, 0.06, 1300);
        }
        if (s.melody) {
            std::vector<Note> mel;
            _melody(&mel, s.melody, beat, 0.8);
            _play(&mx, mel, {WHISTLE, s.kind == 2 ? 0.3 : 0.3, -0.15, 0.3});
            if (s.kind == 1) {
                // Doubled an octave below by a plucked string for bite.
                std::vector<Note> dbl;
                _melody(&dbl, s.melody, beat, 0.55, -12);
                _play(&mx, dbl, {PLUCK, 0.22, 0.2, 0.25});
            }
        }
        if (index == 0) {
            // Intro pickup: a glock figure announces the tune.
            std::vector<Note> bells;
            _melody(&bells, "r:12 d6:0.5 g6:0.5 b6:0.5 d7:0.5 r:2", beat, 0.5);
            _play(&mx, bells, {GLOCK, 0.2, 0.4, 0.4});
        }
        beat = end;
        ++index;
    }
    return _master(&mx, 0.6, 0.5, 0.22);
}

// ---------------------------------------------------------------- victory

// Victory: a short brass fanfare with timpani; ends on a held F major chord.
static Stereo _victory()
{
    Mix mx(120, 16, false, 3.0, name_seed("victory"));
    std::vector<Note> top, mid, low;
    _melody(&top, "c5:0.33 c5:0.33 c5:0.34 f5:1.5 a5:0.5 | g5:0.5 a5:0.5 c6:5", 0, 0.8);
    _melody(&mid, "a4:0.33 a4:0.33 a4:0.34 c5:1.5 f5:0.5 | e5:0.5 f5:0.5 a5:5", 0, 0.6);
    _melody(&low, "f3:0.33 f3:0.33 f3:0.34 f3:2 | c4:1 f3:5", 0, 0.6);
    _play(&mx, top, {BRASS, 0.4, -0.2, 0.35});
    _play(&mx, mid, {BRASS, 0.32, 0.2, 0.35});
    _play(&mx, low, {BRASS, 0.35, 0.0, 0.3});
    std::vector<Note> bells;
    _melody(&bells, "r:3 f6:0.25 a6:0.25 c7:0.25 f7:1", 0, 0.4);
    _play(&mx, bells, {GLOCK, 0.2, 0.4, 0.5});
    for (double b : {0.0, 2.0, 3.0})
        _put(&mx, _timpani(41, 0.8), mx.at(b), 0.4, 0.0, 0.3);
    for (int k = 0; k < 12; ++k)
        _put(&mx, _timpani(41, 0.3 + 0.04 * k), mx.at(3.0 + k * 0.125), 0.3, 0.0, 0.3);
    return _master(&mx, 0.75, 0.4, 0.3);
}

// RMS targets in dBFS over the first 30 s: every piece starts about as loud
// as the game music, so no scene sounds quieter than play. The game's music
// volume keeps them all well under the effects.
constexpr MusicDef MUSICS[] = {
    {"title", _title, -19, false},
    {"cutscene", _cutscene, -19, true},
    {"wind", _wind, -19.5, true},
    {"game", _game, -19, true},
    {"victory", _victory, -19, false},
};
const int MUSIC_COUNT = (int)(sizeof(MUSICS) / sizeof(MUSICS[0]));
static_assert(pondwick::asset_table_follows(MUSICS, pondwick::MUSIC_NAMES), "one piece per music of the asset list, in its order");

} // namespace sfx
