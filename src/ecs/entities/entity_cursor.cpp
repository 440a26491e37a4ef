/*
 * Creates the mouse pointer as a game object in the cursor buffer with a pulsating scale, and can
 * move it outside the normal tick. Following works in two steps, from the mouse to the physics
 * position and from there to the quad.
 */
#include "ecs/entities/entity_cursor.h"

#include "ecs/components/component_copy_mouse_position.h"
#include "ecs/components/component_game_object.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_pulsate.h"
#include "ecs/ecs.h"
#include "engine/resources.h"

namespace pondwick {

EntityID entity_cursor_add(Ecs* ecs)
{
    EntityID id = ecs_entity_add(ecs);
    ecs_components_add(ecs, ENTITY_CURSOR_DEPENDENCIES, id);
    component_game_object_init(ecs_component_get<ComponentGameObject>(ecs, id), ecs,
                               &ecs->resources->textures[TEXTURE_CURSOR], BUFFER_CURSOR, ORIGIN_TOP_LEFT,
                               &ENTITY_CURSOR_SIZE, &ENTITY_CURSOR_POSITION);
    component_pulsate_init(ecs_component_get<ComponentPulsate>(ecs, id), ecs,
                           &ENTITY_CURSOR_PULSATE_MIN_SCALE, &ENTITY_CURSOR_PULSATE_MAX_SCALE,
                           ENTITY_CURSOR_PULSATE_TIME_SCALE);
    return id;
}

void entity_cursor_follow(Ecs* ecs, EntityID id)
{
    // The checked getters allow for a deleted cursor; if one of the three records is missing,
    // nothing is changed.
    auto* copy = ecs_component_check<ComponentCopyMousePosition>(ecs, id);
    const auto* physics = ecs_component_check<ComponentPhysics>(ecs, id);
    auto* quad = ecs_component_check<ComponentTextureQuad>(ecs, id);
    if (copy == nullptr || physics == nullptr || quad == nullptr)
        return;
    // Runs before the copy below, which would otherwise take the old physics position. Only x and
    // y are copied, so the quad keeps its depth.
    component_copy_mouse_position_tick(&copy->component, ecs);
    quad->position[0] = physics->position[0];
    quad->position[1] = physics->position[1];
}

} // namespace pondwick
