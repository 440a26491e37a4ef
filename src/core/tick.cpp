#include "core/tick.h"

#include <SDL2/SDL.h>

namespace pondwick {

u64 tick_update(Tick* tick)
{
    const u64 now = tick->clock ? tick->clock() : SDL_GetTicks64();
    if (!tick->isStarted) {
        tick->isStarted = true;
        tick->current = now;
    }
    tick->previous = tick->current;
    tick->current = now;
    tick->delta = tick->current - tick->previous;
    // Compared before adding, so a clock that jumps by anything cannot wrap the sum.
    if (tick->delta >= TICK_CATCH_UP_MS || tick->accumulator + tick->delta > TICK_CATCH_UP_MS)
        tick->accumulator = TICK_CATCH_UP_MS;
    else
        tick->accumulator += tick->delta;
    return tick->delta;
}

bool tick_step_check(const Tick* tick)
{
    // Strictly more than one step: exactly 15 ms pending waits for the next pass.
    return tick->accumulator > TICK_STEP_MS;
}

void tick_step_consume(Tick* tick)
{
    tick->accumulator -= TICK_STEP_MS;
    tick->stepCount++;
}

} // namespace pondwick
