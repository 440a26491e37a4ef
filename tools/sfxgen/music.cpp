#include "music.h"

namespace sfx {

static Stereo _chords(double seconds, double root) {
    Stereo s;
    int n = samples_of(seconds);
    s.l.assign(n, 0.0f);
    s.r.assign(n, 0.0f);
    const double ratios[3] = {1.0, 1.25, 1.5};
    for (int i = 0; i < n; ++i) {
        double t = (double)i / RATE;
        double v = 0;
        for (double r : ratios) v += std::sin(TAU * root * r * t);
        v *= smooth(t / 0.5) * smooth((seconds - t) / 0.5);
        s.l[i] = s.r[i] = (float)(v / 3);
    }
    return s;
}

static Stereo _title() { return _chords(8.0, 261.6); }
static Stereo _cutscene() { return _chords(8.0, 220.0); }
static Stereo _wind() { return _chords(8.0, 110.0); }
static Stereo _game() { return _chords(8.0, 293.7); }
static Stereo _victory() { return _chords(4.0, 392.0); }

const MusicDef MUSICS[] = {
    {"title", _title, -20, false},
    {"cutscene", _cutscene, -22, true},
    {"wind", _wind, -24, true},
    {"game", _game, -20, true},
    {"victory", _victory, -19, false},
};
const int MUSIC_COUNT = (int)(sizeof(MUSICS) / sizeof(MUSICS[0]));

}  // namespace sfx
