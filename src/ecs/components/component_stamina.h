#pragma once
// ComponentStamina: a refilling pool that pays for lunges.

#include "ecs/ecs_component.h"

namespace pondwick {

// value and max must stay the first two floats: meters read them by position (checked where they read).
struct ComponentStamina {
    Component component;
    f32 value;        // what is in the pool
    f32 max;          // the pool's size; value refills up to it
    f32 regeneration; // added to value every tick
};
PONDWICK_COMPONENT_CHECK(ComponentStamina, COMPONENT_STAMINA);

// Starts full: value = max.
void component_stamina_init(ComponentStamina* stamina, Ecs* ecs, f32 max, f32 regeneration);
// Tick callback: value = min(max, value + regeneration). There is no lower bound.
void component_stamina_tick(Component* component, Ecs* ecs);

} // namespace pondwick
