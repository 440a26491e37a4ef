#include "ecs/components/component_animation_target.h"

namespace pondwick {

void component_animation_target_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
