#include "ecs/components/component_counter.h"

namespace pondwick {

void component_counter_init(ComponentCounter* counter, Ecs* ecs)
{
    (void)counter;
    (void)ecs;
}

void component_counter_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
