#pragma once
// ComponentPower: a refilling pool that pays for the amulet's powers.

#include "ecs/ecs_component.h"

namespace pondwick {

// value and max must stay the first two floats: meters read them by position (checked where they read).
struct ComponentPower {
    Component component;
    f32 value;        // what is in the pool
    f32 max;          // the pool's size; value refills up to it
    f32 regeneration; // added to value every tick
};
PONDWICK_COMPONENT_CHECK(ComponentPower, COMPONENT_POWER);

// Starts full: value = max.
void component_power_init(ComponentPower* power, Ecs* ecs, f32 max, f32 regeneration);
// Tick callback: value = min(max, value + regeneration). There is no lower bound.
void component_power_tick(Component* component, Ecs* ecs);

} // namespace pondwick
