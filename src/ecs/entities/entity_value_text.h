#pragma once
// Value text prefab: a text showing a number held by another entity's component.

#include "ecs/components/component_value_text.h"

namespace pondwick {

inline constexpr ComponentType ENTITY_VALUE_TEXT_DEPENDENCIES[] = {COMPONENT_VALUE_TEXT};

// Adds a value text showing componentType of valueID through format; returns its id.
EntityID entity_value_text_add(Ecs* ecs, const Font* font, BufferType buffer, const vec3* position,
                               ComponentType componentType, ValueTextType type, const char* format, EntityID valueID);

} // namespace pondwick
