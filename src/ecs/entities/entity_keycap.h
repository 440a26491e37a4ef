#pragma once
// Key-cap prefab: a key of the keyboard drawn as the interface kit's key-cap panel with the
// key's name on it in dark letters ("P", "R", "ESC", "SPACE", "1"...). The cap widens to fit
// its name and is never narrower than it is tall.

#include "ecs/entities/entity_panel.h"

namespace pondwick {

struct Font;

// The caps the game draws: 32 units tall with the small font.
inline constexpr f32 ENTITY_KEYCAP_HEIGHT = 32.0f;
// Room left and right of the name.
inline constexpr f32 ENTITY_KEYCAP_PADDING = 9.0f;
// The name's colour on the cap.
inline constexpr vec4 ENTITY_KEYCAP_TEXT_COLOR = {0.17f, 0.11f, 0.09f, 1.0f};
// A controller's button named in words (START, BACK, LB...): the cap in the controller's dark
// plastic with the name in white, as large and plain as the face buttons' letters.
inline constexpr f32 ENTITY_KEYCAP_PAD_FACE[3] = {0.22f, 0.20f, 0.20f};
inline constexpr vec4 ENTITY_KEYCAP_PAD_TEXT_COLOR = {1.0f, 1.0f, 1.0f, 1.0f};

struct EntityKeycap {
    EntityPanel panel;
    EntityID textID;
    f32 width;  // the cap's width in the buffer's units
    f32 minWidth; // never narrower than this (0: as its name asks): caps of one width down a column
    bool isPad; // drawn as a controller's button
};

// Width of a cap for `label` in `font` at `height`.
f32 entity_keycap_width_get(const Font* font, const char* label, f32 height);
// Adds a cap with `label` (a short name, up to 15 characters) written in `font`, its top-left
// corner at `position` (z its depth; the name lies just in front), `height` units tall. The name
// is laid out at once, so a cap made while paused shows right away. Fills `out`.
void entity_keycap_add(EntityKeycap* out, Ecs* ecs, BufferType buffer, const Font* font, const char* label,
                       const vec3* position, f32 height);
// Moves the cap so its top-left corner is at (x, y); depth unchanged.
void entity_keycap_position_set(const EntityKeycap* keycap, Ecs* ecs, f32 x, f32 y);
// Puts `label` on the cap (same font and height), widening or narrowing it from its left edge.
void entity_keycap_label_set(EntityKeycap* keycap, Ecs* ecs, const char* label);
// Keeps the cap at least `width` wide (its name centred on it), widening it from its left edge.
void entity_keycap_min_width_set(EntityKeycap* keycap, Ecs* ecs, f32 width);
// Draws the cap as a controller's button (dark, white name) or as a key of the keyboard.
void entity_keycap_pad_set(EntityKeycap* keycap, Ecs* ecs, bool isPad);
// Draws a controller's button in one of the kit's shaped caps (UI_PANEL_PAD_BUMPER,
// UI_PANEL_PAD_BACK), or as the plain key-cap again with UI_PANEL_KEY; same place and depth.
void entity_keycap_style_set(EntityKeycap* keycap, Ecs* ecs, UiPanelStyle style);
// Alpha of the cap and its name (a fading message fades its keys).
void entity_keycap_alpha_set(const EntityKeycap* keycap, Ecs* ecs, f32 alpha);
// Marks the record as holding no cap.
void entity_keycap_none_set(EntityKeycap* keycap);
// Deletes the cap and its name (what is still there) and marks the record empty.
void entity_keycap_delete(EntityKeycap* keycap, Ecs* ecs);

} // namespace pondwick
