#pragma once
// ComponentCollideSlow: a sticky patch that halves the velocity of every grounded object on it.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentCollideSlow {
    Component component;
    bool isColliding;  // slowed at least one object in this tick
    bool wasColliding; // the same for the previous tick
};
PONDWICK_COMPONENT_CHECK(ComponentCollideSlow, COMPONENT_COLLIDE_SLOW);

// Tick callback: slows what stands on the patch; plays the sticky sound on entering and on leaving.
void component_collide_slow_tick(Component* component, Ecs* ecs);
// The body of the tick.
void _component_collide_slow_collisions_tick(ComponentCollideSlow* collideSlow, Ecs* ecs);

} // namespace pondwick
