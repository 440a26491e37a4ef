#pragma once
// ComponentPower: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentPower {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentPower);

void component_power_tick(Component* component, Ecs* ecs);

} // namespace pondwick
