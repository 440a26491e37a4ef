#include "ecs/components/component_text.h"

namespace pondwick {

void component_text_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_text_delete(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_text_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
