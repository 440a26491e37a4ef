#pragma once
// ComponentGameObject: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentGameObject {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentGameObject);

void component_game_object_add(Component* component, Ecs* ecs);
void component_game_object_tick(Component* component, Ecs* ecs);

} // namespace pondwick
