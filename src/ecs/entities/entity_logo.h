#pragma once
// Logo prefab: the title logo, slowly pulsing.

#include "ecs/ecs_component.h"

namespace pondwick {

inline constexpr ComponentType ENTITY_LOGO_DEPENDENCIES[] = {COMPONENT_PULSATE};
inline constexpr vec2 ENTITY_LOGO_SIZE = {500.0f, 250.0f};
inline constexpr vec2 ENTITY_LOGO_PULSATE_MIN_SCALE = {0.95f, 0.95f};
inline constexpr vec2 ENTITY_LOGO_PULSATE_MAX_SCALE = {1.05f, 1.05f};
inline constexpr f32 ENTITY_LOGO_PULSATE_TIME_SCALE = 20.0f;

// Adds the logo centred at position; returns its id.
EntityID entity_logo_add(Ecs* ecs, const vec3* position);

} // namespace pondwick
