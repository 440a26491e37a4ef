#pragma once
// Glyph prefab: one character of a text, a top-left quad with a drop shadow.

#include "ecs/components/component_drop_shadow.h"
#include "ecs/components/component_texture_quad.h"

namespace pondwick {

inline constexpr ComponentType ENTITY_GLYPH_DEPENDENCIES[] = {COMPONENT_TEXTURE_QUAD, COMPONENT_DROP_SHADOW};

// Adds a glyph entity showing texture at position with a shadow moved by shadowOffset; returns its id.
EntityID entity_glyph_add(Ecs* ecs, const Texture* texture, BufferType buffer, const vec2* size, const vec3* position,
                          const vec4* color, const vec4* shadowColor, const vec2* shadowOffset);

} // namespace pondwick
