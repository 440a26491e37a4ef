#pragma once
// ComponentFood: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentFood {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentFood);

void component_food_tick(Component* component, Ecs* ecs);

} // namespace pondwick
