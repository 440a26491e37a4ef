/*
 * Adds the bundle a creature carries, as a sprite cut from the pickups' sheet. The load component
 * is given the carrier's id and the smallest and largest scale, and drives the sprite from then
 * on.
 */
#include "ecs/entities/entity_load.h"

#include "ecs/components/component_load.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_collectible.h"
#include "ecs/entities/entity_sprite_atlas.h"
#include "engine/resources.h"

namespace pondwick {

EntityID entity_load_add(Ecs* ecs, EntityID carrierID)
{
    // Only a starting value: the bundle follows its carrier once its component ticks, and it is
    // invisible until then.
    const vec3 position = {0.0f, 0.0f, 0.0f};
    EntityID id = entity_sprite_atlas_add(ecs, &ecs->resources->textures[TEXTURE_COLLECTIBLE], BUFFER_WORLD, ORIGIN_CENTER,
                                          &ENTITY_LOAD_SIZE, &position, &ENTITY_COLLECTIBLE_ATLAS_FRAME_SIZE,
                                          &ENTITY_COLLECTIBLE_ATLAS_SIZE, ENTITY_LOAD_FRAME);
    ecs_components_add(ecs, ENTITY_LOAD_DEPENDENCIES, id);
    component_load_init(ecs_component_get<ComponentLoad>(ecs, id), ecs, carrierID, ENTITY_LOAD_MIN_SCALE,
                        ENTITY_LOAD_MAX_SCALE);
    // Hidden until the first tick finds food to carry.
    ecs_component_get<ComponentTextureQuad>(ecs, id)->color[3] = 0.0f;
    return id;
}

} // namespace pondwick
