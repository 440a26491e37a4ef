#include "ecs/components/component_animation.h"

namespace pondwick {

void component_animation_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_animation_set(ComponentAnimation* animation, Ecs* ecs, const Animation* source)
{
    (void)animation;
    (void)ecs;
    (void)source;
}

void component_animation_init(ComponentAnimation* animation, Ecs* ecs, const Animation* source)
{
    (void)animation;
    (void)ecs;
    (void)source;
}

void component_animation_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_animation_delete(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
