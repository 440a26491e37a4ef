/*
 * Adds the title logo as an interface sprite and hands its size to a pulsate component.
 */
#include "ecs/entities/entity_logo.h"

#include "ecs/components/component_pulsate.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_sprite.h"
#include "engine/resources.h"

namespace pondwick {

EntityID entity_logo_add(Ecs* ecs, const vec3* position)
{
    EntityID id = entity_sprite_add(ecs, &ecs->resources->textures[TEXTURE_LOGO], BUFFER_INTERFACE, ORIGIN_CENTER,
                                    &ENTITY_LOGO_SIZE, position);
    ecs_components_add(ecs, ENTITY_LOGO_DEPENDENCIES, id);
    // The limits lie five percent either side of full size: 475 by 237.5 up to 525 by 262.5.
    component_pulsate_init(ecs_component_get<ComponentPulsate>(ecs, id), ecs,
                           &ENTITY_LOGO_PULSATE_MIN_SCALE, &ENTITY_LOGO_PULSATE_MAX_SCALE, ENTITY_LOGO_PULSATE_TIME_SCALE);
    return id;
}

} // namespace pondwick
