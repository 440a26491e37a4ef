#pragma once
// Sprite prefab: an entity that is nothing but a textured quad.

#include "ecs/components/component_texture_quad.h"

namespace pondwick {

inline constexpr ComponentType ENTITY_SPRITE_DEPENDENCIES[] = {COMPONENT_TEXTURE_QUAD};

// Adds a sprite showing the whole texture, unturned, unscaled and opaque; returns its id.
EntityID entity_sprite_add(Ecs* ecs, const Texture* texture, BufferType buffer, Origin origin, const vec2* size,
                           const vec3* position);

} // namespace pondwick
