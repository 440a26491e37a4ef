/*
 * Creates an entity whose one component is a timer, set to the given ticks before the id is
 * returned.
 */
#include "ecs/entities/entity_timer.h"

#include "ecs/ecs.h"

namespace pondwick {

EntityID entity_timer_add(Ecs* ecs, u32 ticks)
{
    EntityID id = ecs_entity_add(ecs);
    ecs_components_add(ecs, ENTITY_TIMER_DEPENDENCIES, id);
    component_timer_init(ecs_component_get<ComponentTimer>(ecs, id), ecs, ticks);
    return id;
}

} // namespace pondwick
