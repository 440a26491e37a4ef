#pragma once
// Pickups: food, stamina, power, the amulet and rotten food, each appearing with a puff of smoke.

#include "ecs/ecs_component.h"
#include "ecs/components/component_collectible.h"

namespace pondwick {

inline constexpr ComponentType ENTITY_COLLECTIBLE_DEPENDENCIES[] = {COMPONENT_ATLAS, COMPONENT_COLLECTIBLE, COMPONENT_ROTATE};

inline constexpr vec2 ENTITY_COLLECTIBLE_SIZE = {128.0f, 128.0f};
inline constexpr ivec2 ENTITY_COLLECTIBLE_ATLAS_FRAME_SIZE = {32, 32};
inline constexpr ivec2 ENTITY_COLLECTIBLE_ATLAS_SIZE = {1, 6}; // frame = CollectibleType
// The puff is placed just behind the pickup.
inline constexpr f32 ENTITY_COLLECTIBLE_SMOKE_DEPTH_OFFSET = 0.01f;

// A pickup of type at position; returns its id.
EntityID entity_collectible_add(Ecs* ecs, const vec3* position, CollectibleType type);
EntityID entity_collectible_food_add(Ecs* ecs, const vec3* position);
EntityID entity_collectible_stamina_add(Ecs* ecs, const vec3* position);
EntityID entity_collectible_power_add(Ecs* ecs, const vec3* position);
EntityID entity_collectible_amulet_add(Ecs* ecs, const vec3* position);
EntityID entity_collectible_rotten_food_add(Ecs* ecs, const vec3* position);

} // namespace pondwick
