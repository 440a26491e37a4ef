#include "ecs/components/component_rotate.h"

namespace pondwick {

void component_rotate_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
