#pragma once
// Conversions of the generator's outputs; each call draws exactly one output.

#include "base/types.h"

namespace pondwick {

// Seeds the program-wide generator.
void random_seed_set(u32 seed);
// Seeds it from the calendar time (the game itself always uses fixed seeds).
void random_seed_time_set();
// Float in [0, 1]; exactly 1 only when the output rounds up to 2^32.
f32 random_f32();
// (max - min) * random_f32() + min, in float.
f32 random_f32_in_range(f32 min, f32 max);
// Truncation of float(max - min) * r + float(min): min to max - 1 for min >= 0, max only when r is 1.
s32 random_s32_in_range(s32 min, s32 max);
// True when random_f32() >= 0.5.
bool random_bool();

} // namespace pondwick
