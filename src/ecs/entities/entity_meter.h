#pragma once
// Meter prefab: a fill bar whose width follows value / maximum of a watched component, inside a frame.

#include "ecs/ecs_component.h"
#include "engine/resources.h" // TextureType

namespace pondwick {

inline constexpr ComponentType ENTITY_METER_DEPENDENCIES[] = {COMPONENT_SCALE_VALUE};
inline constexpr vec2 ENTITY_METER_SIZE = {206.0f, 38.0f};
inline constexpr vec2 ENTITY_METER_FILL_MIN_SIZE = {0.0f, 32.0f};
inline constexpr vec2 ENTITY_METER_FILL_MAX_SIZE = {200.0f, 32.0f};
// The fill sits inset 3 pixels in the frame, just behind it.
inline constexpr vec3 ENTITY_METER_FILL_OFFSET = {3.0f, 3.0f, 0.001f};

// Adds the fill (texture) and the frame at position (top-left); returns the fill's id. The frame is
// not owned by the fill and stays until the scene is cleared.
EntityID entity_meter_add(Ecs* ecs, TextureType texture, const vec3* position, ComponentType componentType,
                          EntityID valueID);

} // namespace pondwick
