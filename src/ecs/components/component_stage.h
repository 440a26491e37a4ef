#pragma once
// ComponentStage: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentStage {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentStage);

void component_stage_tick(Component* component, Ecs* ecs);

} // namespace pondwick
