#include "ecs/components/component_homing.h"

namespace pondwick {

void component_homing_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
