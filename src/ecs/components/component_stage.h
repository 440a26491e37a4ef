#pragma once
// ComponentStage: the mistress's growth stage, 0 to 4, chosen by the level.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentStage {
    Component component;
    s32 value; // 0 to 4: stage one to five
};
PONDWICK_COMPONENT_CHECK(ComponentStage, COMPONENT_STAGE);

// Stores value.
void component_stage_init(ComponentStage* stage, Ecs* ecs, s32 value);
// Tick callback: nothing; the level writes the value.
void component_stage_tick(Component* component, Ecs* ecs);

} // namespace pondwick
