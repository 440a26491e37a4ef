#pragma once
// ComponentCopyMousePosition: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentCopyMousePosition {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentCopyMousePosition);

void component_copy_mouse_position_add(Component* component, Ecs* ecs);
void component_copy_mouse_position_tick(Component* component, Ecs* ecs);

} // namespace pondwick
