#include "ecs/components/component_delete_on_timer.h"

namespace pondwick {

void component_delete_on_timer_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_delete_on_timer_init(ComponentDeleteOnTimer* deleteOnTimer, Ecs* ecs, u32 ticks)
{
    (void)deleteOnTimer;
    (void)ecs;
    (void)ticks;
}

void component_delete_on_timer_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_delete_on_timer_delete(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
