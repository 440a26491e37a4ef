#include "ecs/components/component_plane_object.h"

namespace pondwick {

void component_plane_object_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_plane_object_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
