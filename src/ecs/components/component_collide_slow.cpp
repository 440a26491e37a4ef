#include "ecs/components/component_collide_slow.h"

namespace pondwick {

void component_collide_slow_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
