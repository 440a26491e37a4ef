/*
 * Advances a count by one per tick, which other components such as the levitate bob read as a
 * clock.
 */
#include "ecs/components/component_counter.h"

namespace pondwick {

void component_counter_init(ComponentCounter* counter, Ecs* ecs)
{
    (void)ecs;
    counter->count = 0;
}

void component_counter_tick(Component* component, Ecs* ecs)
{
    (void)ecs;
    ecs_component_cast<ComponentCounter>(component)->count++;
}

} // namespace pondwick
