/*
 * Takes whole minutes and seconds out of a tick count and turns the remainder into hundredths.
 */
#include "engine/time.h"

namespace pondwick {

// Displayed time runs at 60 ticks to the second.
static constexpr f32 TIME_TICKS_PER_SECOND = 60.0f;
static constexpr f32 TIME_TICKS_PER_MINUTE = 3600.0f;

void time_formatted_get(u32 ticks, u32* minutes, u32* seconds, s32* hundredths)
{
    f32 t = static_cast<f32>(ticks);
    *minutes = static_cast<u32>(t / TIME_TICKS_PER_MINUTE);
    *seconds = static_cast<u32>(t / TIME_TICKS_PER_SECOND) % 60;
    // 3725 ticks give 1 minute and 2 seconds, so whole is 3720 and the 5 ticks left make 8
    // hundredths.
    f32 whole = static_cast<f32>(*seconds * 60 + *minutes * 3600);
    *hundredths = static_cast<s32>((t - whole) / TIME_TICKS_PER_SECOND * 100.0f);
}

} // namespace pondwick
