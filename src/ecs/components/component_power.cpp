#include "ecs/components/component_power.h"

namespace pondwick {

void component_power_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
