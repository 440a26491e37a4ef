/*
 * Builds a sprite through entity_sprite_add and puts an atlas on the same entity, so one id
 * carries both the quad and the choice of frame.
 */
#include "ecs/entities/entity_sprite_atlas.h"

#include "ecs/ecs.h"
#include "ecs/entities/entity_sprite.h"

namespace pondwick {

EntityID entity_sprite_atlas_add(Ecs* ecs, const Texture* texture, BufferType buffer, Origin origin, const vec2* size,
                                 const vec3* position, const ivec2* frameSize, const ivec2* atlasSize, u32 frame)
{
    EntityID id = entity_sprite_add(ecs, texture, buffer, origin, size, position);
    // The sprite prefab has already added and filled the quad by now.
    ecs_components_add(ecs, ENTITY_SPRITE_ATLAS_DEPENDENCIES, id);
    component_atlas_init(ecs_component_get<ComponentAtlas>(ecs, id), ecs, frameSize, atlasSize,
                         frame);
    return id;
}

} // namespace pondwick
