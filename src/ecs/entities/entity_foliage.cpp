/*
 * Places a foliage sprite in the world buffer through the general atlas sprite, fixing all but
 * position and frame, which the caller keeps within the 1 by 6 sheet.
 */
#include "ecs/entities/entity_foliage.h"

#include "ecs/ecs.h"
#include "ecs/entities/entity_sprite_atlas.h"
#include "engine/resources.h"

namespace pondwick {

EntityID entity_foliage_add(Ecs* ecs, const vec3* position, u32 frame)
{
    return entity_sprite_atlas_add(ecs, &ecs->resources->textures[TEXTURE_FOLIAGE], BUFFER_WORLD, ORIGIN_CENTER, &ENTITY_FOLIAGE_SIZE, position,
                                   &ENTITY_FOLIAGE_ATLAS_FRAME_SIZE, &ENTITY_FOLIAGE_ATLAS_SIZE, frame);
}

} // namespace pondwick
