#include "ecs/ecs_entity.h"

#include "ecs/ecs.h"
#include "engine/log.h"

#include <cstdlib>

namespace pondwick {

EntityID ecs_entity_add(Ecs* ecs)
{
    // Ids are never reused within a scene, and the last one means "none": a scene that used up
    // all the others cannot go on without mistaking one entity for another.
    if (ecs->nextID == ENTITY_NONE) {
        log_error("ECS entity add failed! No entity id is left.");
        std::abort();
    }
    return ecs->nextID++;
}

void ecs_entity_delete(Ecs* ecs, EntityID id)
{
    for (u32 type = 0; type < COMPONENT_COUNT; type++)
        ecs_component_delete(ecs, static_cast<ComponentType>(type), id);
}

} // namespace pondwick
