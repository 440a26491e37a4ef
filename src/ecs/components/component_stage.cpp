#include "ecs/components/component_stage.h"

namespace pondwick {

void component_stage_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
