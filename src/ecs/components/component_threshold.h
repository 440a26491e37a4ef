#pragma once
// ComponentThreshold: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentThreshold {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentThreshold);

void component_threshold_tick(Component* component, Ecs* ecs);

} // namespace pondwick
