#include "ecs/components/component_circle_collider.h"

namespace pondwick {

void component_circle_collider_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_circle_collider_delete(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_circle_collider_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
