// The game's five music pieces, each written as note tables and rendered
// by the instruments of this tool.
#pragma once

#include "dsp.h"

namespace sfx {

struct MusicDef {
    const char* name; // file name without ".ogg" under res/music/
    Stereo (*make)(); // renders the whole piece at any level
    double loudness;  // target RMS in dBFS over the first 30 s (see rms_start_db)
    bool isLoop;      // played looped: the last sample leads into the first
};

extern const MusicDef MUSICS[];
extern const int MUSIC_COUNT;

} // namespace sfx
