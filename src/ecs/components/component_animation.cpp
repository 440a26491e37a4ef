#include "ecs/components/component_animation.h"

namespace pondwick {

void component_animation_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_animation_delete(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_animation_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
