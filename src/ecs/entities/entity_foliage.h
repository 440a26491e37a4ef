#pragma once
// Foliage: a still sprite showing one frame of the foliage sheet.

#include "ecs/ecs_component.h"

namespace pondwick {

inline constexpr vec2 ENTITY_FOLIAGE_SIZE = {128.0f, 128.0f};
inline constexpr ivec2 ENTITY_FOLIAGE_ATLAS_FRAME_SIZE = {32, 32};
inline constexpr ivec2 ENTITY_FOLIAGE_ATLAS_SIZE = {1, 6};

// A foliage sprite at position showing frame; returns its id.
EntityID entity_foliage_add(Ecs* ecs, const vec3* position, u32 frame);

} // namespace pondwick
