#include "ecs/components/component_button.h"

namespace pondwick {

void component_button_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_button_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
