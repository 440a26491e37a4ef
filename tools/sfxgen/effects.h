// The game's 34 sound effects, each computed by its own function.
#pragma once

#include "dsp.h"

namespace sfx {

struct EffectDef {
    const char* name;       // file name without ".ogg" under res/sound/
    Mono (*make)(Rng* rng); // synthesises the dry effect at any level
    double loudness;        // target loudness in dB (see loudness_db, 0.3 s window)
};

extern const EffectDef EFFECTS[];
extern const int EFFECT_COUNT;

} // namespace sfx
