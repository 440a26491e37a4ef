#pragma once
// ComponentTakeFood: takes the whole load of every entity whose collider touches this one.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentTakeFood {
    Component component;
    bool hasTaken; // food was taken in this tick; the mistress's animation consumes and clears it
};
PONDWICK_COMPONENT_CHECK(ComponentTakeFood, COMPONENT_TAKE_FOOD);

// Tick callback: moves count x own increment from each touching food carrier into the own food count.
void component_take_food_tick(Component* component, Ecs* ecs);

} // namespace pondwick
