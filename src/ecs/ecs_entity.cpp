#include "ecs/ecs_entity.h"

#include "ecs/ecs.h"

namespace pondwick {

EntityID ecs_entity_add(Ecs* ecs)
{
    return ecs->nextID++;
}

void ecs_entity_delete(Ecs* ecs, EntityID id)
{
    for (u32 type = 0; type < COMPONENT_COUNT; type++)
        ecs_component_delete(ecs, static_cast<ComponentType>(type), id);
}

} // namespace pondwick
