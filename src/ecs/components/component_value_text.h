#pragma once
// ComponentValueText: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentValueText {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentValueText);

void component_value_text_add(Component* component, Ecs* ecs);
void component_value_text_tick(Component* component, Ecs* ecs);

} // namespace pondwick
