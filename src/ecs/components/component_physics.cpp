#include "ecs/components/component_physics.h"

namespace pondwick {

void component_physics_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
