#pragma once
// Level status icon prefab: the small status picture at a level button's bottom-right corner.

#include "ecs/ecs_component.h"

namespace pondwick {

// A level's progress as the state machine keeps it; the value is also the icon's frame.
enum LevelStatus : u32 {
    LEVEL_STATUS_UNLOCKED = 0,
    LEVEL_STATUS_LOCKED,
    LEVEL_STATUS_BRONZE,
    LEVEL_STATUS_SILVER,
    LEVEL_STATUS_GOLD
};

inline constexpr ComponentType ENTITY_LEVEL_SELECT_BUTTON_ICON_DEPENDENCIES[] = {COMPONENT_ATLAS, COMPONENT_COLOR_MATCH};
inline constexpr vec2 ENTITY_LEVEL_SELECT_BUTTON_ICON_SIZE = {64.0f, 64.0f};
inline constexpr ivec2 ENTITY_LEVEL_SELECT_BUTTON_ICON_ATLAS_FRAME_SIZE = {32, 32};
inline constexpr ivec2 ENTITY_LEVEL_SELECT_BUTTON_ICON_ATLAS_SIZE = {1, 5};
static_assert(ENTITY_LEVEL_SELECT_BUTTON_ICON_ATLAS_SIZE[1] == LEVEL_STATUS_GOLD + 1, "one icon frame per status");
// From the button's centre: near its bottom-right corner, and in front of it.
inline constexpr vec3 ENTITY_LEVEL_SELECT_BUTTON_ICON_OFFSET = {48.0f, 48.0f, -0.01f};

// Adds the icon showing frame `status`, taking the colours of buttonID's quad every tick; returns its id.
EntityID entity_level_select_button_icon_add(Ecs* ecs, LevelStatus status, EntityID buttonID);

} // namespace pondwick
