#pragma once
// ComponentCollideSlow: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentCollideSlow {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentCollideSlow);

void component_collide_slow_tick(Component* component, Ecs* ecs);

} // namespace pondwick
