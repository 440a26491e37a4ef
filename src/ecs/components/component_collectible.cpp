#include "ecs/components/component_collectible.h"

namespace pondwick {

void component_collectible_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_collectible_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
