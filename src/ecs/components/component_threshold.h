#pragma once
// ComponentThreshold: the score of the next medal, written by the level interface.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentThreshold {
    Component component;
    s32 value; // must stay the first integer: a value text reads it by position
};
PONDWICK_COMPONENT_CHECK(ComponentThreshold, COMPONENT_THRESHOLD);

// Stores value.
void component_threshold_init(ComponentThreshold* threshold, Ecs* ecs, s32 value);
// Tick callback: nothing; others write the value.
void component_threshold_tick(Component* component, Ecs* ecs);

} // namespace pondwick
