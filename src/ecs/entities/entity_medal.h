#pragma once
// Medal prefab: one medal picture (0 bronze, 1 silver, 2 gold).

#include "ecs/ecs_component.h"

namespace pondwick {

inline constexpr vec2 ENTITY_MEDAL_SIZE = {32.0f, 32.0f};
inline constexpr ivec2 ENTITY_MEDAL_ATLAS_FRAME_SIZE = {32, 32};
inline constexpr ivec2 ENTITY_MEDAL_ATLAS_SIZE = {1, 3};

// Adds a medal centred at position showing `frame`; returns its id.
EntityID entity_medal_add(Ecs* ecs, const vec3* position, u32 frame);

} // namespace pondwick
