#include "ecs/components/component_color_change.h"

namespace pondwick {

void component_color_change_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_color_change_delete(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_color_change_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
