#include "ecs/components/component_stage.h"

namespace pondwick {

void component_stage_init(ComponentStage* stage, Ecs* ecs, s32 value)
{
    (void)ecs;
    stage->value = value;
}

// Others write the value.
void component_stage_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
