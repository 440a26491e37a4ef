#pragma once
// ComponentButton: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentButton {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentButton);

void component_button_add(Component* component, Ecs* ecs);
void component_button_tick(Component* component, Ecs* ecs);

} // namespace pondwick
