#include "ecs/components/component_scale_value.h"

namespace pondwick {

void component_scale_value_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
