#pragma once
// ComponentStamina and ComponentPower: refilling pools, the one paying for lunges, the other for
// the amulet's powers. They share one record layout and one tick; they stay two component types
// so that each has its own list, its own place in the tick order and its own meter.

#include "ecs/ecs_component.h"

namespace pondwick {

// value and max must stay the first two floats: meters read them by position (checked where they read).
template <ComponentType TYPE>
struct ComponentPool {
    Component component;
    f32 value;        // what is in the pool
    f32 max;          // the pool's size; value refills up to it
    f32 regeneration; // added to value every tick
};

using ComponentStamina = ComponentPool<COMPONENT_STAMINA>;
using ComponentPower = ComponentPool<COMPONENT_POWER>;
PONDWICK_COMPONENT_CHECK(ComponentStamina, COMPONENT_STAMINA);
PONDWICK_COMPONENT_CHECK(ComponentPower, COMPONENT_POWER);

// Starts full: value = max.
template <ComponentType TYPE>
void component_pool_init(ComponentPool<TYPE>* pool, Ecs* ecs, f32 max, f32 regeneration);
// Tick callback: value = min(max, value + regeneration). There is no lower bound.
template <ComponentType TYPE>
void component_pool_tick(Component* component, Ecs* ecs);

extern template void component_pool_init(ComponentStamina* pool, Ecs* ecs, f32 max, f32 regeneration);
extern template void component_pool_init(ComponentPower* pool, Ecs* ecs, f32 max, f32 regeneration);
extern template void component_pool_tick<COMPONENT_STAMINA>(Component* component, Ecs* ecs);
extern template void component_pool_tick<COMPONENT_POWER>(Component* component, Ecs* ecs);

// Each pool under its own name, as the player's set-up and the component table call it.
inline void component_stamina_init(ComponentStamina* stamina, Ecs* ecs, f32 max, f32 regeneration)
{
    component_pool_init(stamina, ecs, max, regeneration);
}
inline void component_power_init(ComponentPower* power, Ecs* ecs, f32 max, f32 regeneration)
{
    component_pool_init(power, ecs, max, regeneration);
}
inline void component_stamina_tick(Component* stamina, Ecs* ecs)
{
    component_pool_tick<COMPONENT_STAMINA>(stamina, ecs);
}
inline void component_power_tick(Component* power, Ecs* ecs)
{
    component_pool_tick<COMPONENT_POWER>(power, ecs);
}

} // namespace pondwick
