#pragma once
// ComponentHoming: accelerates its entity towards another entity once started.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentHoming {
    Component component;
    EntityID targetID; // the entity flown to
    f32 acceleration;  // velocity added per tick
    bool isActive;
};
PONDWICK_COMPONENT_CHECK(ComponentHoming, COMPONENT_HOMING);

// Stores the target and the acceleration and starts homing.
void component_homing_init(ComponentHoming* homing, Ecs* ecs, EntityID targetID, f32 acceleration);
// Tick callback: while active, adds acceleration along the direction to the target's physics position.
void component_homing_tick(Component* component, Ecs* ecs);

} // namespace pondwick
