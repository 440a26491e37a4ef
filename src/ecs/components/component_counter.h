#pragma once
// ComponentCounter: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentCounter {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentCounter);

void component_counter_tick(Component* component, Ecs* ecs);

} // namespace pondwick
