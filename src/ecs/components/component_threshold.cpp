#include "ecs/components/component_threshold.h"

namespace pondwick {

void component_threshold_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
