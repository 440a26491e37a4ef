#pragma once
// Sprite prefab: an entity that is nothing but a textured quad.

#include "ecs/components/component_texture_quad.h"

namespace pondwick {

inline constexpr ComponentType ENTITY_SPRITE_DEPENDENCIES[] = {COMPONENT_TEXTURE_QUAD};

// Adds a sprite showing the whole texture, unturned, unscaled and opaque; returns its id.
EntityID entity_sprite_add(Ecs* ecs, const Texture* texture, BufferType buffer, Origin origin, const vec2* size,
                           const vec3* position);

// Adds a plain rectangle (left, top, width, height) in `buffer` at depth z, of one colour (alpha
// makes it see-through): the backing that keeps a text readable over a picture. Returns its id.
EntityID entity_sprite_backing_add(Ecs* ecs, BufferType buffer, const vec4* rect, f32 z, const vec4* color);

} // namespace pondwick
