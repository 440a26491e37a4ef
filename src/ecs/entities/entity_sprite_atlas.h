#pragma once
// Atlas-sprite prefab: a sprite showing one frame of a sprite sheet.

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_texture_quad.h"

namespace pondwick {

inline constexpr ComponentType ENTITY_SPRITE_ATLAS_DEPENDENCIES[] = {COMPONENT_ATLAS};

// Adds a sprite with an atlas of atlasSize (rows, columns) frames of frameSize pixels showing `frame`; returns its id.
EntityID entity_sprite_atlas_add(Ecs* ecs, const Texture* texture, BufferType buffer, Origin origin, const vec2* size,
                                 const vec3* position, const ivec2* frameSize, const ivec2* atlasSize, u32 frame);

} // namespace pondwick
