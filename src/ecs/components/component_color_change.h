#pragma once
// ComponentColorChange: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentColorChange {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentColorChange);

void component_color_change_add(Component* component, Ecs* ecs);
void component_color_change_delete(Component* component, Ecs* ecs);
void component_color_change_tick(Component* component, Ecs* ecs);

} // namespace pondwick
