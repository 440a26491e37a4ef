#include "core/tick.h"

#include <SDL2/SDL.h>

namespace pondwick {

u64 tick_update(Tick* tick)
{
    tick->previous = tick->current;
    tick->current = SDL_GetTicks64();
    tick->delta = tick->current - tick->previous;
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
}

} // namespace pondwick
