#pragma once
// ComponentAnimation: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentAnimation {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentAnimation);

void component_animation_add(Component* component, Ecs* ecs);
void component_animation_delete(Component* component, Ecs* ecs);
void component_animation_tick(Component* component, Ecs* ecs);

} // namespace pondwick
