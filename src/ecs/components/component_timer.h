#pragma once
// ComponentTimer: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentTimer {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentTimer);

void component_timer_tick(Component* component, Ecs* ecs);

} // namespace pondwick
