/*
 * Fills a pool at set-up and refills it each tick, with one template body serving both stamina and
 * power.
 */
#include "ecs/components/component_pool.h"

namespace pondwick {

template <ComponentType TYPE>
void component_pool_init(ComponentPool<TYPE>* pool, Ecs* ecs, f32 max, f32 regeneration)
{
    (void)ecs;
    pool->value = max;
    pool->max = max;
    pool->regeneration = regeneration;
}

// Spenders check the value before they subtract; pickups may push it past max until this tick.
template <ComponentType TYPE>
void component_pool_tick(Component* component, Ecs* ecs)
{
    (void)ecs;
    ComponentPool<TYPE>* pool = ecs_component_cast<ComponentPool<TYPE>>(component);
    f32 value = pool->value + pool->regeneration;
    // With max 100 and regeneration 1, 99.5 becomes 100.5 and is cut to 100.
    pool->value = pool->max < value ? pool->max : value;
}

// The header declares these extern, so other files link to the copies made here; a new pool type
// needs lines in both.
template void component_pool_init(ComponentStamina* pool, Ecs* ecs, f32 max, f32 regeneration);
template void component_pool_init(ComponentPower* pool, Ecs* ecs, f32 max, f32 regeneration);
template void component_pool_tick<COMPONENT_STAMINA>(Component* component, Ecs* ecs);
template void component_pool_tick<COMPONENT_POWER>(Component* component, Ecs* ecs);

} // namespace pondwick
