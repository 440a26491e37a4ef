#include "ecs/components/component_timer.h"

namespace pondwick {

void component_timer_init(ComponentTimer* timer, Ecs* ecs, u32 ticks)
{
    (void)ecs;
    timer->value = (s32)ticks;
    timer->max = (s32)ticks;
    timer->isFinished = false;
}

// A timer started with N reads N - 1 after its first tick, 0 after its N-th and is finished after
// its (N + 1)-th; the timer list ticks first, so readers later in the pass see this tick's value.
void component_timer_tick(Component* component, Ecs* ecs)
{
    (void)ecs;
    ComponentTimer* timer = ecs_component_cast<ComponentTimer>(component);

    if (timer->isFinished)
        return;

    if (timer->value <= 0) {
        timer->isFinished = true;
        timer->value = 0;
    } else
        timer->value--;
}

} // namespace pondwick
