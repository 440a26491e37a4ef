#pragma once
// Tick counts shown as time: 60 ticks make one displayed second.

#include "base/types.h"

namespace pondwick {

// Splits ticks into minutes, seconds and hundredths (single precision, truncating).
void time_formatted_get(u32 ticks, u32* minutes, u32* seconds, s32* hundredths);

} // namespace pondwick
