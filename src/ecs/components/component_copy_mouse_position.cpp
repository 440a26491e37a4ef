#include "ecs/components/component_copy_mouse_position.h"

namespace pondwick {

void component_copy_mouse_position_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_copy_mouse_position_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
