#pragma once
// ComponentFood: a food count with a capacity: the load carried, or the food eaten (the score).

#include "ecs/ecs_component.h"

namespace pondwick {

// count and capacity must stay the first two integers: value texts read them by position (checked where they read).
struct ComponentFood {
    Component component;
    s32 count;     // food held
    s32 capacity;  // the most count may be
    s32 increment; // added per food picked up, or multiplied into each delivery taken
    bool isFull;   // count reached capacity and the full sound has played
};
PONDWICK_COMPONENT_CHECK(ComponentFood, COMPONENT_FOOD);

// Stores the three integers; isFull is kept.
void component_food_init(ComponentFood* food, Ecs* ecs, s32 count, s32 capacity, s32 increment);
// Tick callback: clamps count to [0, capacity]; plays the full sound once each time capacity is reached.
void component_food_tick(Component* component, Ecs* ecs);

} // namespace pondwick
