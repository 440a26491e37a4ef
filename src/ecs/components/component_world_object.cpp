#include "ecs/components/component_world_object.h"

namespace pondwick {

void component_world_object_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_world_object_delete(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_world_object_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
