#pragma once
// ComponentCounter: counts ticks up without end.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentCounter {
    Component component;
    s32 count; // ticks counted since creation or the last init
};
PONDWICK_COMPONENT_CHECK(ComponentCounter, COMPONENT_COUNTER);

// Resets the count to 0 (a new counter already holds 0).
void component_counter_init(ComponentCounter* counter, Ecs* ecs);
// Tick callback: count + 1.
void component_counter_tick(Component* component, Ecs* ecs);

} // namespace pondwick
