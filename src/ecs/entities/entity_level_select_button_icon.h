#pragma once
// Level status icon prefab: the small status picture on a level button: the play mark or the
// medal on its bottom corners, the padlock in the middle of a locked one.

#include "ecs/ecs_component.h"

namespace pondwick {

inline constexpr ComponentType ENTITY_LEVEL_SELECT_BUTTON_ICON_DEPENDENCIES[] = {COMPONENT_ATLAS, COMPONENT_COLOR_MATCH};
inline constexpr vec2 ENTITY_LEVEL_SELECT_BUTTON_ICON_SIZE = {64.0f, 64.0f};
// Drawn at the size shown, so they stay crisp.
inline constexpr ivec2 ENTITY_LEVEL_SELECT_BUTTON_ICON_ATLAS_FRAME_SIZE = {64, 64};
// One frame per level status: open, locked, bronze, silver, gold.
inline constexpr ivec2 ENTITY_LEVEL_SELECT_BUTTON_ICON_ATLAS_SIZE = {1, 5};
// From the button's centre: on its bottom-right corner, half over the rim and the grass below
// the picture so the queen stays whole, and in front of it.
inline constexpr vec3 ENTITY_LEVEL_SELECT_BUTTON_ICON_OFFSET = {56.0f, 50.0f, -0.01f};
// The play mark's frame: on the level that one button or a click opens now.
inline constexpr u32 ENTITY_LEVEL_SELECT_BUTTON_ICON_PLAY_FRAME = 0;
// The padlock's frame, and where it stands from the button's centre: in the middle of the card,
// over the queen's silhouette.
inline constexpr u32 ENTITY_LEVEL_SELECT_BUTTON_ICON_LOCKED_FRAME = 1;
inline constexpr vec3 ENTITY_LEVEL_SELECT_BUTTON_ICON_LOCKED_OFFSET = {0.0f, 8.0f, -0.01f};

// Adds the icon showing `frame` of the sheet, taking the colours of buttonID's quad every tick; returns its id.
EntityID entity_level_select_button_icon_add(Ecs* ecs, u32 frame, EntityID buttonID);

} // namespace pondwick
