#include "ecs/components/component_value_text.h"

namespace pondwick {

void component_value_text_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_value_text_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
