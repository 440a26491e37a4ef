#pragma once
// Smoke puffs: play eight frames once and remove themselves.

#include "ecs/ecs_component.h"
#include "ecs/components/component_animation.h"

namespace pondwick {

inline constexpr ComponentType ENTITY_SMOKE_DEPENDENCIES[] = {COMPONENT_DELETE_ON_TIMER, COMPONENT_ANIMATION};

inline constexpr vec2 ENTITY_SMOKE_SIZE = {256.0f, 256.0f};
inline constexpr vec2 ENTITY_SMOKE_BIG_SIZE = {512.0f, 512.0f};
inline constexpr ivec2 ENTITY_SMOKE_ATLAS_FRAME_SIZE = {128, 128};
inline constexpr ivec2 ENTITY_SMOKE_ATLAS_SIZE = {1, 8};
// Eight frames of 6 ticks end at tick 48; the puff is removed in the 46th tick pass, on frame 7.
inline constexpr u32 ENTITY_SMOKE_LIFETIME = 45;

extern const Animation ENTITY_SMOKE_ANIMATION;
extern const Animation ENTITY_SMOKE_BIG_ANIMATION;

// A puff centred on position in BUFFER_WORLD; returns its id.
EntityID entity_smoke_add(Ecs* ecs, const vec3* position);
// The same, twice as large.
EntityID entity_smoke_big_add(Ecs* ecs, const vec3* position);

} // namespace pondwick
