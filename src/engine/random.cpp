#include "engine/random.h"

#include "engine/mtr_rand.h"

namespace pondwick {

// 2^-32: scales a 32-bit output into [0, 1].
static constexpr f32 RANDOM_SCALE = 1.0f / 4294967296.0f;

void random_seed_set(u32 seed)
{
    mtr_seed(seed);
}

void random_seed_time_set()
{
    mtr_seed(mtr_time_seed());
}

f32 random_f32()
{
    return static_cast<f32>(mtr_rand()) * RANDOM_SCALE;
}

f32 random_f32_in_range(f32 min, f32 max)
{
    return (max - min) * random_f32() + min;
}

s32 random_s32_in_range(s32 min, s32 max)
{
    // Wrapping 32-bit difference, computed unsigned so that extreme ranges are defined.
    s32 d = static_cast<s32>(static_cast<u32>(max) - static_cast<u32>(min));
    return static_cast<s32>(static_cast<f32>(d) * random_f32() + static_cast<f32>(min));
}

bool random_bool()
{
    return static_cast<s32>(random_f32() * 2.0f + 0.0f) != 0;
}

} // namespace pondwick
