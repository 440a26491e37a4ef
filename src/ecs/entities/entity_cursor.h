#pragma once
// Cursor prefab: the pulsing mouse pointer, drawn above everything in the cursor buffer.

#include "ecs/ecs_component.h"

namespace pondwick {

inline constexpr ComponentType ENTITY_CURSOR_DEPENDENCIES[] = {COMPONENT_GAME_OBJECT, COMPONENT_COPY_MOUSE_POSITION,
                                                               COMPONENT_PULSATE};
inline constexpr vec2 ENTITY_CURSOR_SIZE = {32.0f, 32.0f};
inline constexpr vec3 ENTITY_CURSOR_POSITION = {0.0f, 0.0f, 0.0f};
inline constexpr vec2 ENTITY_CURSOR_PULSATE_MIN_SCALE = {0.9f, 0.9f};
inline constexpr vec2 ENTITY_CURSOR_PULSATE_MAX_SCALE = {1.1f, 1.1f};
inline constexpr f32 ENTITY_CURSOR_PULSATE_TIME_SCALE = 5.0f;

// Adds the cursor; its top-left corner follows the mouse. Returns its id.
EntityID entity_cursor_add(Ecs* ecs);
// Puts the cursor on the mouse now, shown or hidden as its tick would: for the time the tick pass
// stands still (a paused level). Quiet when `id` is gone.
void entity_cursor_follow(Ecs* ecs, EntityID id);

} // namespace pondwick
