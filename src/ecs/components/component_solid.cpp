#include "ecs/components/component_solid.h"

namespace pondwick {

void component_solid_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
