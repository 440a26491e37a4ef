#pragma once
// The main loop's clock: SDL millisecond readings and the fixed-step accumulator.

#include "core/types.h"

namespace pondwick {

// Length of one fixed step ("tick") in milliseconds.
inline constexpr u64 TICK_STEP_MS = 15;

// All in milliseconds of SDL_GetTicks64.
struct Tick {
    u64 current;
    u64 previous;
    u64 delta;
    u64 accumulator; // read from the clock, not yet consumed by steps
};

// Reads the clock, adds the time since the last reading to the accumulator; returns it.
u64 tick_update(Tick* tick);
// True while the accumulator holds more than one step (strictly more than 15 ms).
bool tick_step_check(const Tick* tick);
// Consumes one step's 15 ms from the accumulator.
void tick_step_consume(Tick* tick);

} // namespace pondwick
