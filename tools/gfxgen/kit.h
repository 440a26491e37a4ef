#pragma once
// The interface kit: panels, key-caps, icons and the creature's ring, in the game's palette and
// its bold outline. The cuts of every sheet are in engine/ui_kit_layout.h.

#include <cairo.h>

namespace pondwick::gfx {

// uiPanel.png: the panel styles side by side, each a square cell cut as a nine-slice.
void kit_panels_draw(cairo_t* cr);
// uiIcons.png: every icon in its cell; the controller's buttons are lettered in `face`, the game's font.
void kit_icons_draw(cairo_t* cr, cairo_font_face_t* face);
// uiRibbon.png: the ribbon that carries a panel's title, one cell cut as the panels are.
void kit_ribbon_draw(cairo_t* cr);
// uiPadCaps.png: the controller's shoulder button and its Back button, each a cell cut as the panels are.
void kit_pad_caps_draw(cairo_t* cr);
// uiPieces.png: the petals, leaves, flecks and glint of a won medal, each in its cell.
void kit_pieces_draw(cairo_t* cr);
// heroRing.png: a soft warm ring seen at the field's slant, in a pool of warm light.
void kit_hero_ring_draw(cairo_t* cr);
// focusRing.png: a cream glow ring round a level card, with the soft shadow of a card lifted off the grass.
void kit_focus_ring_draw(cairo_t* cr);

} // namespace pondwick::gfx
