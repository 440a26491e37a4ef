#pragma once
// The program-wide 32-bit Mersenne Twister. Seeding sets the output index to 0,
// so the first 624 outputs after a seed are the tempered seeding words and the
// published MT19937 sequence begins at the 625th output.

#include "base/types.h"

namespace pondwick {

inline constexpr s32 MTR_STATE_SIZE = 624;

// Seeds the generator; the sequence restarts.
void mtr_seed(u32 seed);
// Next 32-bit output.
u32 mtr_rand();
// A seed hashed from the current calendar time in seconds.
u32 mtr_time_seed();

} // namespace pondwick
