#pragma once
// Button prefab: a clickable centre-origin picture in the interface buffer.

#include "ecs/ecs_component.h"
#include "engine/resources.h" // TextureType

namespace pondwick {

inline constexpr ComponentType ENTITY_BUTTON_DEPENDENCIES[] = {COMPONENT_GAME_OBJECT, COMPONENT_BUTTON};

// Adds a button showing texture, centred at position; returns its id.
EntityID entity_button_add(Ecs* ecs, TextureType texture, const vec2* size, const vec3* position);

} // namespace pondwick
