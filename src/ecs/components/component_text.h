#pragma once
// ComponentText: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentText {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentText);

void component_text_add(Component* component, Ecs* ecs);
void component_text_delete(Component* component, Ecs* ecs);
void component_text_tick(Component* component, Ecs* ecs);

} // namespace pondwick
