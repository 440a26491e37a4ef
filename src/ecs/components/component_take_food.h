#pragma once
// ComponentTakeFood: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentTakeFood {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentTakeFood);

void component_take_food_tick(Component* component, Ecs* ecs);

} // namespace pondwick
