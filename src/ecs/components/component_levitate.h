#pragma once
// ComponentLevitate: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentLevitate {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentLevitate);

void component_levitate_add(Component* component, Ecs* ecs);
void component_levitate_delete(Component* component, Ecs* ecs);
void component_levitate_tick(Component* component, Ecs* ecs);

} // namespace pondwick
