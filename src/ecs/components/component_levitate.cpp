#include "ecs/components/component_levitate.h"

namespace pondwick {

void component_levitate_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_levitate_delete(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_levitate_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
