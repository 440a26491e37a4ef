#pragma once
// ComponentHoming: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentHoming {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentHoming);

void component_homing_tick(Component* component, Ecs* ecs);

} // namespace pondwick
