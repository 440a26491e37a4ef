#pragma once
// The player's creature: steered by the mouse, carries food, lunges with stamina.

#include "ecs/ecs_component.h"

namespace pondwick {

inline constexpr ComponentType ENTITY_PLAYER_DEPENDENCIES[] = {
    COMPONENT_WORLD_OBJECT, COMPONENT_ATLAS, COMPONENT_COLLECT, COMPONENT_FOOD,
    COMPONENT_POWER, COMPONENT_STAMINA, COMPONENT_PLAYER_CONTROL, COMPONENT_ANIMATION,
    COMPONENT_ANIMATION_PLAYER, COMPONENT_COLOR_CHANGE, COMPONENT_TIMER};

inline constexpr vec2 PLAYER_SIZE = {384.0f, 256.0f};
inline constexpr ivec2 PLAYER_ATLAS_FRAME_SIZE = {96, 64};
inline constexpr ivec2 PLAYER_ATLAS_SIZE = {4, 5}; // rows, columns: one row per facing
inline constexpr f32 PLAYER_RADIUS = 128.0f;
// Faces down from its first tick (the single-precision pi/2).
inline constexpr f32 PLAYER_ANGLE = 1.5707964f;
inline constexpr f32 PLAYER_STAMINA_MAX = 100.0f;
inline constexpr f32 PLAYER_STAMINA_REGENERATION = 0.1f;
inline constexpr f32 PLAYER_POWER_MAX = 100.0f;
inline constexpr f32 PLAYER_POWER_REGENERATION = 0.01f;
inline constexpr f32 PLAYER_COLLECT_RADIUS = 250.0f;
inline constexpr s32 PLAYER_FOOD_CAPACITY = 25;
inline constexpr s32 PLAYER_FOOD_INCREMENT = 1;

// The creature at position (play-field units); returns its id.
EntityID entity_player_add(Ecs* ecs, const vec3* position);

} // namespace pondwick
