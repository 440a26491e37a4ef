#pragma once
// The sticky trap: a patch on the ground that holds whatever walks onto it.

#include "ecs/ecs_component.h"

namespace pondwick {

inline constexpr ComponentType ENTITY_TRAP_DEPENDENCIES[] = {COMPONENT_PLANE_OBJECT, COMPONENT_COLLIDE_SLOW};

inline constexpr vec2 ENTITY_TRAP_SIZE = {256.0f, 256.0f};
inline constexpr f32 ENTITY_TRAP_RADIUS = 128.0f;

// A sticky trap at position; returns its id.
EntityID entity_trap_add(Ecs* ecs, const vec3* position);

} // namespace pondwick
