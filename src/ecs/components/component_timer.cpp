#include "ecs/components/component_timer.h"

namespace pondwick {

void component_timer_init(ComponentTimer* timer, Ecs* ecs, u32 ticks)
{
    (void)timer;
    (void)ecs;
    (void)ticks;
}

void component_timer_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
