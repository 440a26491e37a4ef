#pragma once
// The main loop's clock: millisecond readings and the fixed-step accumulator.

#include "base/types.h"

namespace pondwick {

// Length of one fixed step ("tick") in milliseconds.
inline constexpr u64 TICK_STEP_MS = 15;
// Most time one pass of the loop may catch up: 16 steps. Time the process did not run
// (suspended, swapped out, stopped in a debugger) beyond this is dropped, not replayed,
// and a machine too slow to draw four frames a second slows the game down instead.
inline constexpr u64 TICK_CATCH_UP_MS = 250;

// A millisecond clock; the loop reads SDL's unless a test puts another one in.
using TickClockFunction = u64 (*)();

// All in milliseconds of the clock.
struct Tick {
    u64 current;
    u64 previous;
    u64 delta;
    u64 accumulator;         // read from the clock, not yet consumed by steps
    TickClockFunction clock; // null: SDL_GetTicks64
    bool isStarted;          // false until the first reading, which only sets the start
    u64 stepCount;           // steps consumed since start-up
};

// Reads the clock and adds the time since the last reading to the accumulator, which
// holds at most TICK_CATCH_UP_MS afterwards; returns that time. The first reading adds
// nothing: start-up is not caught up, so the first step runs after the first frame.
u64 tick_update(Tick* tick);
// True while the accumulator holds more than one step (strictly more than 15 ms).
bool tick_step_check(const Tick* tick);
// Consumes one step's 15 ms from the accumulator and counts the step.
void tick_step_consume(Tick* tick);

} // namespace pondwick
