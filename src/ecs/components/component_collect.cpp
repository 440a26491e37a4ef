#include "ecs/components/component_collect.h"

namespace pondwick {

void component_collect_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
