/*
 * Adds a medal as an interface sprite showing one frame of a three-frame sheet; the frame is
 * passed on as given, so callers keep it within 0 to 2.
 */
#include "ecs/entities/entity_medal.h"

#include "ecs/ecs.h"
#include "ecs/entities/entity_sprite_atlas.h"
#include "engine/resources.h"

namespace pondwick {

EntityID entity_medal_add(Ecs* ecs, const vec3* position, u32 frame)
{
    return entity_sprite_atlas_add(ecs, &ecs->resources->textures[TEXTURE_MEDALS], BUFFER_INTERFACE, ORIGIN_CENTER,
                                   &ENTITY_MEDAL_SIZE, position, &ENTITY_MEDAL_ATLAS_FRAME_SIZE, &ENTITY_MEDAL_ATLAS_SIZE,
                                   frame);
}

} // namespace pondwick
