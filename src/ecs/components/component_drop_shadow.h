#pragma once
// ComponentDropShadow: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentDropShadow {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentDropShadow);

void component_drop_shadow_add(Component* component, Ecs* ecs);
void component_drop_shadow_delete(Component* component, Ecs* ecs);
void component_drop_shadow_tick(Component* component, Ecs* ecs);

} // namespace pondwick
