#include "ecs/entities/entity_trap.h"

#include "ecs/ecs.h"
#include "ecs/components/component_plane_object.h"
#include "engine/resources.h"

namespace pondwick {

// The collide-slow record needs no init: it starts with nothing stuck.
EntityID entity_trap_add(Ecs* ecs, const vec3* position)
{
    EntityID id = ecs_entity_add(ecs);
    ecs_components_add(ecs, ENTITY_TRAP_DEPENDENCIES, id);

    ComponentPlaneObject* planeObject = ecs_component_get<ComponentPlaneObject>(ecs, id);
    component_plane_object_init(planeObject, ecs, &ecs->resources->textures[TEXTURE_TRAP], &ENTITY_TRAP_SIZE, position, ENTITY_TRAP_RADIUS);

    return id;
}

} // namespace pondwick
