#pragma once
// Panel prefab: a nine-slice panel of the interface kit that stretches to any size. Nine sprites
// cut from one style's cell of uiPanel.png: the corners keep their size, the edges stretch along
// their length, the middle both ways.

#include "ecs/ecs_component.h"
#include "engine/renderer.h" // BufferType
#include "engine/ui_kit_layout.h"

namespace pondwick {

inline constexpr u32 ENTITY_PANEL_PIECE_COUNT = 9;

// The nine sprites of one panel, row by row from the top-left; the style says how they are cut.
struct EntityPanel {
    EntityID pieces[ENTITY_PANEL_PIECE_COUNT];
    UiPanelStyle style;
};

// Marks the record as holding no panel (every id ENTITY_NONE): deleting it then does nothing.
void entity_panel_none_set(EntityPanel* panel);
// Adds a panel of `style` covering `rect` (left, top, width, height, in the buffer's units) at
// depth z: its text goes in front with a smaller z. The sprites get their cut at once, so a panel
// made while the tick pass stands still (paused) shows right away. Writes the sprites' ids to `out`.
void entity_panel_add(EntityPanel* out, Ecs* ecs, BufferType buffer, UiPanelStyle style, const vec4* rect, f32 z);
// Moves and resizes the panel to `rect`; a side shorter than two corners squeezes them.
void entity_panel_rect_set(const EntityPanel* panel, Ecs* ecs, const vec4* rect);
// Cuts the same nine sprites, where they stand, from another style's cell; the ids stay.
void entity_panel_style_set(EntityPanel* panel, Ecs* ecs, UiPanelStyle style);
// Sets the colour every sprite's texels are multiplied by (alpha fades the panel).
void entity_panel_color_set(const EntityPanel* panel, Ecs* ecs, const vec4* color);
// Deletes the nine sprites (those still there) and marks the record as holding none.
void entity_panel_delete(EntityPanel* panel, Ecs* ecs);
// True when the record holds a panel.
bool entity_panel_check(const EntityPanel* panel);

} // namespace pondwick
