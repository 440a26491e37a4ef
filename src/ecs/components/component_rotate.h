#pragma once
// ComponentRotate: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentRotate {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentRotate);

void component_rotate_tick(Component* component, Ecs* ecs);

} // namespace pondwick
