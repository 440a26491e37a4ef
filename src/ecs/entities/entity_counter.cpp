#include "ecs/entities/entity_counter.h"

#include "ecs/ecs.h"

namespace pondwick {

// A new counter record is zero-filled, so it starts at count 0 without an init.
EntityID entity_counter_add(Ecs* ecs)
{
    EntityID id = ecs_entity_add(ecs);
    ecs_components_add(ecs, ENTITY_COUNTER_DEPENDENCIES, id);
    return id;
}

} // namespace pondwick
