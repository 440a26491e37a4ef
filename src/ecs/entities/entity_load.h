#pragma once
// The carried load: the creature's bundle of food, a frame of the pickup sheet that follows it.

#include "ecs/ecs_component.h"

namespace pondwick {

inline constexpr ComponentType ENTITY_LOAD_DEPENDENCIES[] = {COMPONENT_LOAD};
inline constexpr vec2 ENTITY_LOAD_SIZE = {128.0f, 128.0f};
inline constexpr u32 ENTITY_LOAD_FRAME = 3; // the pickup sheet's fourth frame, which no pickup uses
inline constexpr f32 ENTITY_LOAD_MIN_SCALE = 0.5f;
inline constexpr f32 ENTITY_LOAD_MAX_SCALE = 1.2f;

// A bundle that rides on carrierID's back and grows with its food count; returns its id.
EntityID entity_load_add(Ecs* ecs, EntityID carrierID);

} // namespace pondwick
