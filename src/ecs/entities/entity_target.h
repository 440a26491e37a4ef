#pragma once
// The mistress: takes the creature's load on touch (her food count is the score) and grows by stage.

#include "ecs/ecs_component.h"

namespace pondwick {

inline constexpr ComponentType ENTITY_TARGET_DEPENDENCIES[] = {
    COMPONENT_WORLD_OBJECT, COMPONENT_FOOD, COMPONENT_THRESHOLD, COMPONENT_TAKE_FOOD,
    COMPONENT_STAGE, COMPONENT_SOLID, COMPONENT_ATLAS, COMPONENT_ANIMATION,
    COMPONENT_ANIMATION_TARGET};

inline constexpr vec2 TARGET_SIZE = {1024.0f, 1024.0f};
// Frames drawn at her size on screen (a fifth of TARGET_SIZE): one texel to a pixel, crisp.
inline constexpr ivec2 TARGET_ATLAS_FRAME_SIZE = {205, 205};
inline constexpr ivec2 TARGET_ATLAS_SIZE = {5, 5}; // rows, columns: one row per stage
inline constexpr f32 TARGET_RADIUS = 192.0f;
inline constexpr s32 TARGET_FOOD_CAPACITY = 9999;
inline constexpr s32 TARGET_FOOD_INCREMENT = 1;

// The mistress at position with the first medal score and growth stage (0 to 4); her animation
// watches playerID's food and position. Returns her id.
EntityID entity_target_add(Ecs* ecs, const vec3* position, s32 threshold, s32 stage, EntityID playerID);

} // namespace pondwick
