#pragma once
// Text prefab: a plain text entity.

#include "ecs/ecs_component.h"
#include "engine/renderer.h" // BufferType

namespace pondwick {

struct Font;

inline constexpr ComponentType ENTITY_TEXT_DEPENDENCIES[] = {COMPONENT_TEXT};

// Adds a text showing the whole of string (up to its terminating zero); returns its id.
EntityID entity_text_add(Ecs* ecs, const Font* font, BufferType buffer, const char* string, const vec3* position,
                         s32 wrapWidth);

} // namespace pondwick
