#pragma once
// Level-select button prefab: a button showing the level's own picture, with a status icon.

#include "ecs/ecs_component.h"

namespace pondwick {

inline constexpr ComponentType ENTITY_LEVEL_SELECT_BUTTON_DEPENDENCIES[] = {COMPONENT_ATLAS};
inline constexpr vec2 ENTITY_LEVEL_SELECT_BUTTON_SIZE = {128.0f, 128.0f};
inline constexpr ivec2 ENTITY_LEVEL_SELECT_BUTTON_ATLAS_FRAME_SIZE = {128, 128};
// Two rows of five frames: each level's picture, then the same levels locked, misted over with
// the queen as a silhouette.
inline constexpr ivec2 ENTITY_LEVEL_SELECT_BUTTON_ATLAS_SIZE = {2, 5};
inline constexpr u32 ENTITY_LEVEL_SELECT_BUTTON_LOCKED_FRAME_FIRST = 5;
// The locked picture is pale of itself; the tint only keeps it a shade under the open cards.
inline constexpr vec4 ENTITY_LEVEL_SELECT_BUTTON_LOCKED_COLOR = {0.94f, 0.94f, 0.96f, 1.0f};
// The padlock on a locked button keeps almost its own colours over the misted picture, so the lock
// reads at once and crisp rather than as a dim smudge on the card.
inline constexpr vec4 ENTITY_LEVEL_SELECT_BUTTON_LOCK_COLOR = {0.94f, 0.94f, 0.94f, 1.0f};

// An icon frame past the sheet's: the button has no status icon.
inline constexpr u32 ENTITY_LEVEL_SELECT_BUTTON_NO_ICON = 0xFFFFFFFFu;

// Adds the button of level `index` (from 0) centred at position, and its status icon showing
// `iconFrame` (none for ENTITY_LEVEL_SELECT_BUTTON_NO_ICON). A locked level's button shows its misted
// picture and never reacts; its icon keeps ENTITY_LEVEL_SELECT_BUTTON_LOCK_COLOR. Returns the button's id.
EntityID entity_level_select_button_add(Ecs* ecs, const vec3* position, u32 iconFrame, bool isLocked, u32 index);

} // namespace pondwick
