#include "kit.h"

#include "draw.h"

#include "engine/ui_kit_layout.h"

#include <cmath>

namespace pondwick::gfx {

using namespace palette;

namespace {

// An alpha of 0.84 lets some of what lies behind the panel show through.
constexpr Rgba PANEL_DARK_FILL = {0.13, 0.10, 0.09, 0.84};
// Takes its red, green and blue from the shared UI_PANEL_PAPER values, so the paper's colour is
// changed there and not here; the sheet itself is opaque.
constexpr Rgba PARCHMENT = {UI_PANEL_PAPER[0], UI_PANEL_PAPER[1], UI_PANEL_PAPER[2], 1.0};
constexpr Rgba PARCHMENT_SHADE = {0.92, 0.84, 0.68, 1.0};
constexpr Rgba KEY_FACE = {UI_PANEL_KEY_FACE[0], UI_PANEL_KEY_FACE[1], UI_PANEL_KEY_FACE[2], 1.0};
constexpr Rgba KEY_LIP = {0.74, 0.64, 0.50, 1.0};

// Saves the context and leaves it saved: the caller must call cairo_restore once the cell is
// drawn. A cairo clip can only shrink, so without that restore the next cell would be cut down to
// nothing.
void cell_clip(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
}

// Every line of a nine-slice runs straight through the middle third, so the middle stretches
// without a seam: shading keeps to the corners' rows and columns.
void panel_dark(cairo_t* cr, double x)
{
    const double s = UI_PANEL_CELL;
    // The 2.5 wide stroke reaches 1.25 to each side of its path, so an inset of 1.5 keeps its
    // outer edge 0.25 inside the cell.
    rounded_rect_path(cr, x + 1.5, 1.5, s - 3, s - 3, 11);
    fill_stroke(cr, PANEL_DARK_FILL, color_alpha(OUTLINE, 0.9), 2.5);
    // Lies 3 further in than the outer path with a radius 3 smaller (11 - 3 = 8), which keeps the
    // two corner curves concentric.
    rounded_rect_path(cr, x + 4.5, 4.5, s - 9, s - 9, 8);
    stroke_only(cr, color_alpha(GOLD, 0.75), 1.4);
    // A faint light along the top edge.
    cairo_move_to(cr, x + 12, 7.5);
    cairo_line_to(cr, x + s - 12, 7.5);
    stroke_only(cr, color_alpha(WHITE, 0.10), 2);
}

// Builds the sheet from the back: shadow, outlined paper, shaded band, then the gold line, which
// runs over the band near the bottom.
void panel_light(cairo_t* cr, double x)
{
    const double s = UI_PANEL_CELL;
    // A drop shadow under the sheet, in the bottom corner rows.
    rounded_rect_path(cr, x + 2, 4, s - 4, s - 5, 11);
    fill_only(cr, color_alpha(OUTLINE, 0.45));
    // The sheet's path ends at s - 4.5 and half its outline takes it to s - 3. The shadow goes
    // down to s - 1, so 2 units of it stay visible below.
    rounded_rect_path(cr, x + 1.5, 1.5, s - 3, s - 6, 11);
    fill_stroke(cr, PARCHMENT, OUTLINE, 3);
    // A darker band of paper at the bottom edge and a gold inner line.
    cairo_save(cr);
    // Clipping to a rounded shape inside the outline gives the plain rectangle below the sheet's
    // corners. The clip ends at s - 6, so of the band's 8 units from s - 12 only 6 show. The save
    // and restore around it bring the cell's own clip back for the inner line.
    rounded_rect_path(cr, x + 3, 3, s - 6, s - 9, 9.5);
    cairo_clip(cr);
    cairo_rectangle(cr, x, s - 12, s, 8);
    fill_only(cr, color_alpha(PARCHMENT_SHADE, 0.8));
    cairo_restore(cr);
    rounded_rect_path(cr, x + 6.5, 6.5, s - 13, s - 16, 6);
    stroke_only(cr, color_alpha(GOLD_DARK, 0.9), 1.5);
}

void panel_key(cairo_t* cr, double x)
{
    const double s = UI_PANEL_CELL;
    // The key's body: a lip at the bottom, the face above it.
    rounded_rect_path(cr, x + 1.5, 1.5, s - 3, s - 3, 8);
    fill_stroke(cr, KEY_LIP, OUTLINE, 2.5);
    // The face ends at s - 7 and the body's path at s - 1.5. Less the 1.25 of outline inside that
    // path, 4.25 units of lip are left showing under the face.
    rounded_rect_path(cr, x + 3, 3, s - 6, s - 10, 6);
    fill_only(cr, KEY_FACE);
    cairo_move_to(cr, x + 8, 5.5);
    cairo_line_to(cr, x + s - 8, 5.5);
    stroke_only(cr, color_alpha(WHITE, 0.9), 1.5);
}

constexpr Rgba RIBBON = {0.84, 0.34, 0.46, 1.0}; // the mistress's cape, a shade deeper
constexpr Rgba RIBBON_DARK = {0.58, 0.18, 0.30, 1.0};
constexpr Rgba RIBBON_LIGHT = {0.96, 0.58, 0.66, 1.0};

// The band's outline: straight along the top and bottom, a notch cut into each end. The notch's
// point lies in the middle rows, which stretch, so it stays a notch at any height.
void ribbon_path(cairo_t* cr, double x, double top, double bottom, double notch)
{
    const double s = UI_PANEL_CELL, mid = (top + bottom) / 2;
    cairo_move_to(cr, x + 1.5, top);
    cairo_line_to(cr, x + s - 1.5, top);
    cairo_line_to(cr, x + s - 1.5 - notch, mid);
    cairo_line_to(cr, x + s - 1.5, bottom);
    cairo_line_to(cr, x + 1.5, bottom);
    cairo_line_to(cr, x + 1.5 + notch, mid);
    cairo_close_path(cr);
}

void panel_ribbon(cairo_t* cr, double x)
{
    const double s = UI_PANEL_CELL, top = 3, bottom = s - 6, notch = 8, fold = 14;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Its shadow on the panel below, then the band.
    cairo_save(cr);
    cairo_translate(cr, 0, 3);
    ribbon_path(cr, x, top, bottom, notch);
    fill_only(cr, color_alpha(OUTLINE, 0.4));
    cairo_restore(cr);
    ribbon_path(cr, x, top, bottom, notch);
    fill_only(cr, RIBBON);
    // Light on the upper fold, shade on the lower, each inside the corner rows.
    cairo_save(cr);
    ribbon_path(cr, x, top, bottom, notch);
    cairo_clip(cr);
    cairo_rectangle(cr, x, top, s, 6);
    fill_only(cr, color_alpha(RIBBON_LIGHT, 0.55));
    cairo_rectangle(cr, x, bottom - 7, s, 7);
    fill_only(cr, color_alpha(RIBBON_DARK, 0.6));
    // The ends fold back behind the band: in shade, past a crease.
    cairo_rectangle(cr, x, top, fold, bottom - top);
    cairo_rectangle(cr, x + s - fold, top, fold, bottom - top);
    fill_only(cr, color_alpha(RIBBON_DARK, 0.55));
    cairo_restore(cr);
    cairo_move_to(cr, x + fold, top);
    cairo_line_to(cr, x + fold, bottom);
    cairo_move_to(cr, x + s - fold, top);
    cairo_line_to(cr, x + s - fold, bottom);
    stroke_only(cr, color_alpha(OUTLINE, 0.7), 1.6);
    // Gold stitching along both edges, between the creases.
    cairo_move_to(cr, x + fold + 3, top + 5.5);
    cairo_line_to(cr, x + s - fold - 3, top + 5.5);
    cairo_move_to(cr, x + fold + 3, bottom - 5.5);
    cairo_line_to(cr, x + s - fold - 3, bottom - 5.5);
    stroke_only(cr, color_alpha(GOLD, 0.85), 1.4);
    ribbon_path(cr, x, top, bottom, notch);
    stroke_only(cr, OUTLINE, 2.5);
}

// ---------------------------------------------------------------- icons

void icon_queen(cairo_t* cr, double cx, double cy)
{
    // The queen's face: a round green head with two eye bumps and a gold crown.
    ellipse_path(cr, cx - 6.5, cy - 1, 4.5, 4.5);
    ellipse_path(cr, cx + 6.5, cy - 1, 4.5, 4.5);
    // Both bumps are subpaths of one path, so a single call fills and outlines the pair.
    fill_outline(cr, FROG, 2);
    ellipse_path(cr, cx, cy + 6, 12, 8);
    fill_outline(cr, FROG, 2);
    // The head's upper edge crosses the eye bumps near their centres, so its outline would cut
    // through them. These smaller discs without an outline paint over that stretch and join the
    // bumps to the head; they must come after the head and before the pupils.
    ellipse_path(cr, cx - 6.5, cy - 1, 3.2, 3.2);
    ellipse_path(cr, cx + 6.5, cy - 1, 3.2, 3.2);
    fill_only(cr, FROG);
    ellipse_path(cr, cx - 6.5, cy - 0.5, 1.8, 2.0);
    ellipse_path(cr, cx + 6.5, cy - 0.5, 1.8, 2.0);
    fill_only(cr, OUTLINE);
    ellipse_path(cr, cx - 8, cy + 7, 2.2, 1.3);
    ellipse_path(cr, cx + 8, cy + 7, 2.2, 1.3);
    fill_only(cr, color_alpha(PINK, 0.9));
    cairo_move_to(cr, cx - 4, cy + 8);
    cairo_curve_to(cr, cx - 2, cy + 10.5, cx + 2, cy + 10.5, cx + 4, cy + 8);
    stroke_only(cr, OUTLINE, 1.3);
    // The crown.
    cairo_move_to(cr, cx - 7, cy - 5);
    cairo_line_to(cr, cx - 8, cy - 13);
    cairo_line_to(cr, cx - 3.5, cy - 9);
    cairo_line_to(cr, cx, cy - 14.5);
    cairo_line_to(cr, cx + 3.5, cy - 9);
    cairo_line_to(cr, cx + 8, cy - 13);
    cairo_line_to(cr, cx + 7, cy - 5);
    cairo_close_path(cr);
    // Three points above a straight base. It comes after the face because its base, at cy - 5,
    // overlaps the tops of the eye bumps at cy - 5.5.
    fill_outline(cr, GOLD, 1.8);
    ellipse_path(cr, cx, cy - 7.5, 1.5, 1.5);
    fill_only(cr, RED);
}

void icon_clock(cairo_t* cr, double cx, double cy)
{
    // The knob is a short thick stroke: 4 wide around cy - 13, its lower edge falls at cy - 11,
    // just where the case begins (1.5 - 12.5 = -11).
    cairo_move_to(cr, cx - 4, cy - 13);
    cairo_line_to(cr, cx + 4, cy - 13);
    stroke_only(cr, OUTLINE, 4);
    ellipse_path(cr, cx, cy + 1.5, 12.5, 12.5);
    fill_outline(cr, GOLD, 2.2);
    ellipse_path(cr, cx, cy + 1.5, 9.5, 9.5);
    fill_only(cr, WHITE);
    // Steps of three hours, so i is 0, 3, 6 and 9 and the angles are 0, 90, 180 and 270 degrees.
    // The four ticks gather in one path and are stroked together after the loop.
    for (int i = 0; i < 12; i += 3) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, cx + std::cos(a) * 7.5, cy + 1.5 + std::sin(a) * 7.5);
        cairo_line_to(cr, cx + std::cos(a) * 9, cy + 1.5 + std::sin(a) * 9);
    }
    stroke_only(cr, OUTLINE, 1.3);
    // The longer hand, 7 units, points straight up and the shorter one, about 5.6, points to the
    // lower right, so the clock shows close to four. Both start at the dial's centre, which sits
    // 1.5 below cy.
    cairo_move_to(cr, cx, cy + 1.5);
    cairo_line_to(cr, cx, cy - 5.5);
    cairo_move_to(cr, cx, cy + 1.5);
    cairo_line_to(cr, cx + 5, cy + 4);
    stroke_only(cr, OUTLINE, 2);
    ellipse_path(cr, cx, cy + 1.5, 1.6, 1.6);
    fill_only(cr, RED);
}

void icon_hourglass(cairo_t* cr, double cx, double cy)
{
    // Glass with sand running down; gold caps at top and bottom.
    cairo_move_to(cr, cx - 8, cy - 10);
    // The outline runs down the left side through a waist at cx - 2 and back up the right side as
    // its mirror image, which leaves a neck 4 units wide.
    cairo_curve_to(cr, cx - 8, cy - 3, cx - 2, cy - 2, cx - 2, cy);
    cairo_curve_to(cr, cx - 2, cy + 2, cx - 8, cy + 3, cx - 8, cy + 10);
    cairo_line_to(cr, cx + 8, cy + 10);
    cairo_curve_to(cr, cx + 8, cy + 3, cx + 2, cy + 2, cx + 2, cy);
    cairo_curve_to(cr, cx + 2, cy - 2, cx + 8, cy - 3, cx + 8, cy - 10);
    cairo_close_path(cr);
    fill_outline(cr, color_mix(SKY_LIGHT, WHITE, 0.4), 2);
    // The sand above is a triangle narrowing into the neck; the sand below is a heap with a curved
    // top. The thin darker stroke then joins them through the neck.
    cairo_move_to(cr, cx - 5, cy - 5);
    cairo_line_to(cr, cx + 5, cy - 5);
    cairo_line_to(cr, cx, cy - 0.5);
    cairo_close_path(cr);
    fill_only(cr, HONEY);
    cairo_move_to(cr, cx - 6.5, cy + 9);
    cairo_curve_to(cr, cx - 5, cy + 4, cx + 5, cy + 4, cx + 6.5, cy + 9);
    cairo_close_path(cr);
    fill_only(cr, HONEY);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy + 6);
    stroke_only(cr, HONEY_DARK, 1.2);
    // The caps come last because they hide the flat ends of the glass: this one covers cy - 14 to
    // cy - 9.5 and the glass starts at cy - 10. The lower cap mirrors it.
    rounded_rect_path(cr, cx - 11, cy - 14, 22, 4.5, 2);
    fill_outline(cr, CAPE, 1.8);
    rounded_rect_path(cr, cx - 11, cy + 9.5, 22, 4.5, 2);
    fill_outline(cr, CAPE, 1.8);
}

// The body shared by the on and off icons. Its cone ends at cx + 1, which leaves the room to the
// right for the waves or the cross.
void speaker(cairo_t* cr, double cx, double cy)
{
    cairo_move_to(cr, cx - 12, cy - 4.5);
    cairo_line_to(cr, cx - 6, cy - 4.5);
    cairo_line_to(cr, cx + 1, cy - 11);
    cairo_line_to(cr, cx + 1, cy + 11);
    cairo_line_to(cr, cx - 6, cy + 4.5);
    cairo_line_to(cr, cx - 12, cy + 4.5);
    cairo_close_path(cr);
    fill_outline(cr, WHITE, 2.2);
    rounded_rect_path(cr, cx - 11, cy - 3.5, 4.5, 7, 1);
    fill_only(cr, GOLD);
}

void icon_speaker_on(cairo_t* cr, double cx, double cy)
{
    speaker(cr, cx, cy);
    for (int i = 0; i < 2; i++) {
        // The radii come out as 6.5 and 11.5, both centred on the cone's wide end. Each arc spans
        // 0.75 radians, about 43 degrees, above and below the horizontal.
        const double r = 6.5 + i * 5;
        // A new subpath drops the current point; otherwise cairo_arc would first draw a straight
        // line from it to the start of the arc.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + 1, cy, r, -0.75, 0.75);
        stroke_only(cr, OUTLINE, 4.2);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + 1, cy, r, -0.75, 0.75);
        // White 2 wide over dark 4.2 wide leaves a dark border of 1.1 on each side of the wave.
        stroke_only(cr, WHITE, 2);
    }
}

void icon_speaker_off(cairo_t* cr, double cx, double cy)
{
    speaker(cr, cx, cy);
    // Both bars are stroked dark in the first pass and red in the second. Doing one bar at a time
    // would lay the second bar's dark border across the first bar's red. The border shows (5.5 -
    // 3) / 2 = 1.25 wide.
    for (int pass = 0; pass < 2; pass++) {
        cairo_move_to(cr, cx + 5, cy - 5.5);
        cairo_line_to(cr, cx + 14, cy + 5.5);
        cairo_move_to(cr, cx + 14, cy - 5.5);
        cairo_line_to(cr, cx + 5, cy + 5.5);
        stroke_only(cr, pass == 0 ? OUTLINE : RED, pass == 0 ? 5.5 : 3);
    }
}

void icon_mouse(cairo_t* cr, double cx, double cy, bool isLeft)
{
    // A mouse seen from above, cable up; one button lit gold.
    cairo_move_to(cr, cx, cy - 11);
    cairo_curve_to(cr, cx, cy - 14, cx + 4, cy - 14, cx + 5, cy - 15);
    stroke_only(cr, OUTLINE, 1.6);
    rounded_rect_path(cr, cx - 9, cy - 11, 18, 25, 9);
    fill_outline(cr, WHITE, 2.2);
    cairo_save(cr);
    // The body serves as a clip so that the square button below takes on its rounded corner.
    rounded_rect_path(cr, cx - 9, cy - 11, 18, 25, 9);
    cairo_clip(cr);
    // Each button is half the body's width of 18. It covers cy - 11 to cy - 1, where the dividing
    // line is drawn next.
    cairo_rectangle(cr, isLeft ? cx - 9 : cx, cy - 11, 9, 10);
    fill_only(cr, GOLD);
    cairo_restore(cr);
    cairo_move_to(cr, cx - 9, cy - 1);
    cairo_line_to(cr, cx + 9, cy - 1);
    cairo_move_to(cr, cx, cy - 11);
    cairo_line_to(cr, cx, cy - 1);
    stroke_only(cr, OUTLINE, 1.6);
    // The gold fill ran right up to the body's path and covered the part of the outline inside it,
    // so the outline is stroked once more on top.
    rounded_rect_path(cr, cx - 9, cy - 11, 18, 25, 9);
    stroke_only(cr, OUTLINE, 2.2);
}

void icon_star(cairo_t* cr, double cx, double cy)
{
    // The last argument is the star's centre height less its larger radius: 1.5 - 13 = -11.5 here
    // and 1.5 - 7 = -5.5 for the highlight. Change them together.
    star_path(cr, cx, cy + 1.5, 13, 6, cy - 11.5);
    fill_outline(cr, GOLD, 2.2);
    star_path(cr, cx, cy + 1.5, 7, 3.2, cy - 5.5);
    fill_only(cr, color_alpha(WHITE, 0.45));
}

void icon_continue(cairo_t* cr, double cx, double cy)
{
    cairo_move_to(cr, cx - 10, cy - 6);
    cairo_line_to(cr, cx + 10, cy - 6);
    cairo_line_to(cr, cx, cy + 8);
    cairo_close_path(cr);
    // The join is read when the path is stroked, so it has to be set before the outline is drawn.
    // It is not put back here; the restore at the end of the cell does that.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fill_outline(cr, GOLD, 2.6);
    cairo_move_to(cr, cx - 5.5, cy - 3.5);
    cairo_line_to(cr, cx + 1, cy - 3.5);
    stroke_only(cr, color_alpha(WHITE, 0.7), 1.6);
}

void icon_marker(cairo_t* cr, double cx, double cy)
{
    // A teardrop pin pointing down, in the creature's fur with a white ring.
    cairo_move_to(cr, cx, cy + 14);
    cairo_curve_to(cr, cx - 4, cy + 6, cx - 11, cy + 2, cx - 11, cy - 4);
    // With y pointing down, the angles from pi to 2 pi run over the top from left to right. The
    // arc begins at (cx - 11, cy - 4), exactly where the curve before it ended, so no connecting
    // line appears.
    cairo_arc(cr, cx, cy - 4, 11, M_PI, 2 * M_PI);
    cairo_curve_to(cr, cx + 11, cy + 2, cx + 4, cy + 6, cx, cy + 14);
    cairo_close_path(cr);
    fill_outline(cr, FUR, 2.4);
    ellipse_path(cr, cx, cy - 4, 5.5, 5.5);
    fill_outline(cr, WHITE, 1.6);
    ellipse_path(cr, cx - 4, cy - 9, 2.5, 1.6);
    fill_only(cr, color_alpha(WHITE, 0.5));
}

// The pieces that flutter round a won medal. Each is drawn round the origin; the caller places,
// turns and sizes it, since the game shows every icon unturned.
void petal_draw(cairo_t* cr)
{
    cairo_move_to(cr, 0, -10);
    cairo_curve_to(cr, 8, -8, 9, 4, 0, 10);
    cairo_curve_to(cr, -9, 4, -8, -8, 0, -10);
    cairo_close_path(cr);
    fill_outline(cr, PINK, 1.8);
    cairo_move_to(cr, 0, 6);
    cairo_curve_to(cr, -1.5, 1, -1.5, -3, 0, -6);
    stroke_only(cr, color_alpha(CAPE, 0.7), 1.2);
    ellipse_path(cr, -3, -3, 1.8, 3.2);
    fill_only(cr, color_alpha(WHITE, 0.55));
}

void blossom_draw(cairo_t* cr)
{
    // The outline of all five petals as one shape, then the petals, then the heart.
    cairo_push_group(cr);
    for (int k = 0; k < 5; k++) {
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        ellipse_path(cr, std::cos(a) * 6, std::sin(a) * 6, 5.2, 5.2);
        fill_only(cr, OUTLINE);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    for (int k = 0; k < 5; k++) {
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        ellipse_path(cr, std::cos(a) * 6, std::sin(a) * 6, 3.6, 3.6);
        fill_only(cr, WHITE);
    }
    ellipse_path(cr, 0, 0, 3.2, 3.2);
    fill_outline(cr, GOLD, 1.2);
}

void leaf_draw(cairo_t* cr)
{
    cairo_move_to(cr, 0, -11);
    cairo_curve_to(cr, 7, -6, 7, 5, 0, 10);
    cairo_curve_to(cr, -7, 5, -7, -6, 0, -11);
    cairo_close_path(cr);
    fill_outline(cr, LEAF_LIGHT, 1.8);
    cairo_move_to(cr, 0, 12);
    cairo_line_to(cr, 0, -7);
    stroke_only(cr, LEAF_DARK, 1.3);
}

void fleck_draw(cairo_t* cr)
{
    // A strip of foil with one twist: two lobes, the far one in shade.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, -10, -4);
    cairo_curve_to(cr, -5, -9, -1, -4, 0, 0);
    cairo_curve_to(cr, -3, 3, -8, 4, -10, -4);
    cairo_close_path(cr);
    fill_outline(cr, GOLD, 1.6);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 1, 4, 5, 9, 10, 4);
    cairo_curve_to(cr, 8, -3, 3, -3, 0, 0);
    cairo_close_path(cr);
    fill_outline(cr, GOLD_DARK, 1.6);
}

void sparkle_draw(cairo_t* cr)
{
    // Four long points, white inside a thin gold line so the glint shows on paper and on metal.
    cairo_move_to(cr, 0, -14);
    cairo_curve_to(cr, 1, -3, 3, -1, 14, 0);
    cairo_curve_to(cr, 3, 1, 1, 3, 0, 14);
    cairo_curve_to(cr, -1, 3, -3, 1, -14, 0);
    cairo_curve_to(cr, -3, -1, -1, -3, 0, -14);
    cairo_close_path(cr);
    fill_stroke(cr, WHITE, color_alpha(GOLD_DARK, 0.9), 1.3);
}

static void tick_draw(cairo_t* cr)
{
    // A leaf-green check in the outline's ink: a goal reached.
    for (int pass = 0; pass < 2; pass++) {
        cairo_move_to(cr, -9, 0);
        cairo_line_to(cr, -3, 7);
        cairo_line_to(cr, 10, -8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        stroke_only(cr, pass == 0 ? OUTLINE : LEAF_LIGHT, pass == 0 ? 7.5 : 4.0);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// One of the pieces centred on (cx, cy), turned by `angle` and drawn at `scale`.
void piece_draw(cairo_t* cr, void (*draw)(cairo_t*), double cx, double cy, double angle, double scale)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    draw(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------- controller glyphs

// Every controller glyph is one kind of cap: dark plastic in the outline's ink, a cream rim just
// inside it and a cream legend, about 30 pixels across, so a face button, the d-pad, the stick,
// the shoulders and Back read as one set on light and dark plates alike. A face button keeps its
// colour in its rim.
constexpr Rgba PAD_GREEN = {0.30, 0.74, 0.32, 1.0};
constexpr Rgba PAD_PLASTIC = {0.27, 0.25, 0.24, 1.0}; // every cap's dark plastic
constexpr Rgba PAD_RIM = {1.0, 0.94, 0.80, 1.0};      // the light rim inside the outline
constexpr Rgba PAD_LEGEND = {1.0, 0.97, 0.90, 1.0};   // letters and arrows
constexpr Rgba PAD_LIT = {1.0, 0.80, 0.22, 1.0};      // the d-pad arms a hint asks for
constexpr Rgba PAD_CROSS = {0.86, 0.84, 0.80, 1.0};   // the switch's grey track

// `text` with its inked box centred on (cx, cy), filled, under an outline `line` wide when
// `line` is above zero (the outline is stroked first, so the fill keeps its full shape).
void letters_centered(cairo_t* cr, cairo_font_face_t* face, const char* text, double cx, double cy, double size,
                      Rgba fill, double line)
{
    // The font and size must be set before the text is measured, as cairo measures with whatever
    // is current.
    font_face_select(cr, face, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    // A bearing is the distance from the text's origin to the edge of its ink. With a width of 10
    // and an x_bearing of 1 the origin goes to cx - 6, so the ink runs from cx - 5 to cx + 5. The
    // height works the same way, which centres the visible letters and not their line box.
    const double x = cx - extents.width / 2 - extents.x_bearing;
    const double y = cy - extents.height / 2 - extents.y_bearing;
    // Drops any path left over, which would otherwise be stroked or filled along with the letters.
    cairo_new_path(cr);
    if (line > 0) {
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, text);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        stroke_only(cr, OUTLINE, line);
    }
    // The text is laid again from the same origin because cairo_text_path moves the current point
    // to the end of the text. The fill covers the inner half of the stroke, so a `line` of 3.2
    // shows 1.6 around the letters.
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text);
    fill_only(cr, fill);
}

// A round face button: the dark cap with its colour in the rim, its letter in the legend's cream.
void glyph_face_button(cairo_t* cr, cairo_font_face_t* face, double cx, double cy, Rgba color, const char* letter)
{
    ellipse_path(cr, cx, cy, 14.0, 14.0);
    fill_outline(cr, PAD_PLASTIC, 2.0);
    ellipse_path(cr, cx, cy, 11.5, 11.5);
    stroke_only(cr, color_mix(color, WHITE, 0.2), 2.6);
    letters_centered(cr, face, letter, cx, cy + 0.5, 16, PAD_LEGEND, 0);
}

// An arrow key: the plain key-cap's lip and face in small, the arrow in the outline's ink. The font
// has no arrows, so the keys that move the focus get pictures of their own.
void glyph_arrow_key(cairo_t* cr, double cx, double cy, bool isUp)
{
    const double w = 28, h = 32;
    const double x = cx - w / 2, y = cy - h / 2;
    rounded_rect_path(cr, x + 1.5, y + 1.5, w - 3, h - 3, 7);
    fill_stroke(cr, KEY_LIP, OUTLINE, 2.5);
    rounded_rect_path(cr, x + 3, y + 3, w - 6, h - 10, 5.5);
    fill_only(cr, KEY_FACE);
    cairo_move_to(cr, x + 7.5, y + 5.5);
    cairo_line_to(cr, x + w - 7.5, y + 5.5);
    stroke_only(cr, color_alpha(WHITE, 0.9), 1.5);
    // The arrow in the face's middle: a head over a short stem.
    const double fy = y + 3 + (h - 10) / 2 + (isUp ? 0.5 : -0.5), dir = isUp ? -1 : 1;
    cairo_move_to(cr, cx, fy + dir * 7);
    cairo_line_to(cr, cx - 6, fy + dir * 0.5);
    cairo_line_to(cr, cx + 6, fy + dir * 0.5);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fill_stroke(cr, OUTLINE, OUTLINE, 1.2);
    cairo_rectangle(cr, cx - 1.8, isUp ? fy - 1 : fy - 5, 3.6, 6);
    fill_only(cr, OUTLINE);
}

// A toggle switch: a pill-shaped track with a round cream knob at one end; on, the track is
// leaf green and the knob stands right; off, the track is grey and the knob stands left.
void icon_switch(cairo_t* cr, double cx, double cy, bool isOn)
{
    const double w = 30, h = 18;
    rounded_rect_path(cr, cx - w / 2, cy - h / 2, w, h, h / 2);
    fill_outline(cr, isOn ? LEAF_LIGHT : color_mix(PAD_CROSS, STONE, 0.45), 2.2);
    rounded_rect_path(cr, cx - w / 2 + 4, cy - h / 2 + 3, w - 8, 3, 1.5);
    fill_only(cr, color_alpha(WHITE, isOn ? 0.35 : 0.3));
    const double knob = isOn ? cx + w / 2 - h / 2 : cx - w / 2 + h / 2;
    ellipse_path(cr, knob, cy, h / 2 - 1.5, h / 2 - 1.5);
    fill_outline(cr, WHITE, 2.0);
}

// The pause rows' signs, one set: each in the ribbon's rose with the kit's dark outline, so
// they read on the paper and on the lit row's gold alike.
void icon_row_resume(cairo_t* cr, double cx, double cy)
{
    cairo_move_to(cr, cx - 6.5, cy - 9.5);
    cairo_line_to(cr, cx + 9.5, cy);
    cairo_line_to(cr, cx - 6.5, cy + 9.5);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fill_outline(cr, CAPE, 2.4);
    cairo_move_to(cr, cx - 3.5, cy - 4.5);
    cairo_line_to(cr, cx + 1.5, cy - 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke_only(cr, color_alpha(WHITE, 0.6), 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void icon_row_retry(cairo_t* cr, double cx, double cy)
{
    // Most of a ring drawn clockwise, open at the top right, its end carrying the head pointing
    // on into the gap; the ring a thick dark stroke under a thinner rose one, so it is outlined
    // like the kit's shapes.
    const double r = 8.5, start = -M_PI * 0.18, end = M_PI * 1.36;
    for (int pass = 0; pass < 2; pass++) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy + 0.5, r, start, end);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke_only(cr, pass == 0 ? OUTLINE : CAPE, pass == 0 ? 7.4 : 3.4);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    const double hx = cx + r * std::cos(end), hy = cy + 0.5 + r * std::sin(end);
    const double tx = -std::sin(end), ty = std::cos(end); // clockwise tangent
    const double nx = std::cos(end), ny = std::sin(end);  // outward
    cairo_move_to(cr, hx + tx * 7.0, hy + ty * 7.0);
    cairo_line_to(cr, hx - tx * 1.0 + nx * 6.0, hy - ty * 1.0 + ny * 6.0);
    cairo_line_to(cr, hx - tx * 1.0 - nx * 6.0, hy - ty * 1.0 - ny * 6.0);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fill_outline(cr, CAPE, 2.2);
}

void icon_row_home(cairo_t* cr, double cx, double cy)
{
    // The walls, a door, then the roof over them with its eaves past the walls.
    cairo_rectangle(cr, cx - 8, cy - 2, 16, 12);
    fill_outline(cr, WHITE, 2.2);
    rounded_rect_path(cr, cx - 2.6, cy + 3, 5.2, 7, 2.2);
    fill_only(cr, OUTLINE);
    cairo_move_to(cr, cx, cy - 12);
    cairo_line_to(cr, cx + 12, cy - 1);
    cairo_line_to(cr, cx - 12, cy - 1);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fill_outline(cr, CAPE, 2.4);
    cairo_move_to(cr, cx - 5, cy - 4.5);
    cairo_line_to(cr, cx - 0.5, cy - 8.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke_only(cr, color_alpha(WHITE, 0.55), 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// Start and Back: the dark cap as a pill, its name in the legend's cream.
void glyph_pill(cairo_t* cr, cairo_font_face_t* face, double cx, double cy, const char* name)
{
    rounded_rect_path(cr, cx - 15.0, cy - 10.0, 30.0, 20.0, 10.0);
    fill_outline(cr, PAD_PLASTIC, 1.8);
    rounded_rect_path(cr, cx - 12.9, cy - 7.9, 25.8, 15.8, 7.9);
    stroke_only(cr, PAD_RIM, 1.5);
    letters_centered(cr, face, name, cx, cy + 0.3, name[1] == 'T' ? 8.6 : 9.6, PAD_LEGEND, 0);
}

// The d-pad's cross: the dark cap with a cream rim round it; bit i of `litArms` lights arm i
// (0 up, 1 down, 2 left, 3 right) in gold with a dark arrow, the others keep cream arrows.
void glyph_dpad(cairo_t* cr, double cx, double cy, unsigned litArms)
{
    const double arm = 5.6, reach = 14.6;
    const auto cross = [&](double in) {
        const double a = arm - in, r = reach - in;
        cairo_move_to(cr, cx - a, cy - r);
        cairo_line_to(cr, cx + a, cy - r);
        cairo_line_to(cr, cx + a, cy - a);
        cairo_line_to(cr, cx + r, cy - a);
        cairo_line_to(cr, cx + r, cy + a);
        cairo_line_to(cr, cx + a, cy + a);
        cairo_line_to(cr, cx + a, cy + r);
        cairo_line_to(cr, cx - a, cy + r);
        cairo_line_to(cr, cx - a, cy + a);
        cairo_line_to(cr, cx - r, cy + a);
        cairo_line_to(cr, cx - r, cy - a);
        cairo_line_to(cr, cx - a, cy - a);
        cairo_close_path(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cross(0.0);
    fill_outline(cr, PAD_PLASTIC, 2.0);
    // Each arm: lit in gold from the rim in, and its little arrow pointing outwards; (dx, dy) is
    // the arm's direction.
    const double directions[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (int i = 0; i < 4; i++) {
        const double dx = directions[i][0], dy = directions[i][1];
        const bool isLit = (litArms >> i & 1u) != 0;
        if (isLit) {
            const double x0 = cx + (dx < 0 ? -reach : dx > 0 ? arm - 1 : -arm);
            const double y0 = cy + (dy < 0 ? -reach : dy > 0 ? arm - 1 : -arm);
            const double w = dx != 0 ? reach - arm + 1 : 2 * arm;
            const double h = dy != 0 ? reach - arm + 1 : 2 * arm;
            rounded_rect_path(cr, x0 + 1.2, y0 + 1.2, w - 2.4, h - 2.4, 1.5);
            fill_only(cr, PAD_LIT);
        }
        const double tip = 12.2, base = 7.0, half = 3.4;
        cairo_move_to(cr, cx + dx * tip, cy + dy * tip);
        cairo_line_to(cr, cx + dx * base - dy * half, cy + dy * base - dx * half);
        cairo_line_to(cr, cx + dx * base + dy * half, cy + dy * base + dx * half);
        cairo_close_path(cr);
        fill_only(cr, isLit ? OUTLINE : (litArms != 0 ? color_alpha(PAD_LEGEND, 0.55) : PAD_LEGEND));
    }
    cross(2.0);
    stroke_only(cr, PAD_RIM, 1.5);
}

// A shoulder button or a trigger: the dark cap with straight sides and a top rounded into its
// corners, its rim a stroke `rim` pixels in, lettered. (halfWidth, top, bottom) measure the cap
// from (cx, cy); the sides stop `shoulder` above cy, where the rounding begins, and (lift, reach)
// shape the corner's curve.
static void _glyph_cap_rounded_top(cairo_t* cr, cairo_font_face_t* face, double cx, double cy, const char* name,
                                   double halfWidth, double top, double bottom, double shoulder, double lift,
                                   double reach, double letterDrop)
{
    const auto cap = [&](double in) {
        const double w = halfWidth - in, t = top - in, b = bottom - in;
        cairo_move_to(cr, cx - w, cy + b);
        cairo_line_to(cr, cx - w, cy - shoulder);
        cairo_curve_to(cr, cx - w, cy - t + lift, cx - w + reach, cy - t, cx, cy - t);
        cairo_curve_to(cr, cx + w - reach, cy - t, cx + w, cy - t + lift, cx + w, cy - shoulder);
        cairo_line_to(cr, cx + w, cy + b);
        cairo_close_path(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cap(0.0);
    fill_outline(cr, PAD_PLASTIC, 2.0);
    cap(2.1);
    stroke_only(cr, PAD_RIM, 1.5);
    letters_centered(cr, face, name, cx, cy + letterDrop, 12, PAD_LEGEND, 0);
}

// A shoulder button: a wide bar rounded on top.
void glyph_bumper(cairo_t* cr, cairo_font_face_t* face, double cx, double cy, const char* name)
{
    _glyph_cap_rounded_top(cr, face, cx, cy, name, 14.8, 9.5, 9.0, 2.0, 1.0, 4.5, 0.5);
}

// A trigger: a tall key rounded on top.
void glyph_trigger(cairo_t* cr, cairo_font_face_t* face, double cx, double cy, const char* name)
{
    _glyph_cap_rounded_top(cr, face, cx, cy, name, 11.5, 14.5, 14.0, 5.0, 2.0, 5.0, 2.0);
}

// The left stick from above: the dark cap, lettered L, in a ring of four cream arrows outlined in
// the ink, so it reads on dark panels as on light ones.
void glyph_stick(cairo_t* cr, cairo_font_face_t* face, double cx, double cy)
{
    for (int i = 0; i < 4; i++) {
        const double a = i * M_PI / 2;
        const double dx = std::cos(a), dy = std::sin(a);
        cairo_move_to(cr, cx + dx * 14.8, cy + dy * 14.8);
        cairo_line_to(cr, cx + dx * 10.4 - dy * 4.8, cy + dy * 10.4 + dx * 4.8);
        cairo_line_to(cr, cx + dx * 10.4 + dy * 4.8, cy + dy * 10.4 - dx * 4.8);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        fill_outline(cr, PAD_LEGEND, 1.4);
    }
    ellipse_path(cr, cx, cy, 10.0, 10.0);
    fill_outline(cr, PAD_PLASTIC, 2.0);
    ellipse_path(cr, cx, cy, 7.8, 7.8);
    stroke_only(cr, PAD_RIM, 1.5);
    letters_centered(cr, face, "L", cx, cy, 11, PAD_LEGEND, 0);
}

} // namespace

void kit_panels_draw(cairo_t* cr)
{
    void (*const styles[UI_PANEL_SHEET_STYLE_COUNT])(cairo_t*, double) = {panel_dark, panel_light, panel_key};
    for (unsigned i = 0; i < UI_PANEL_SHEET_STYLE_COUNT; i++) {
        cell_clip(cr, i * UI_PANEL_CELL, 0, UI_PANEL_CELL, UI_PANEL_CELL);
        styles[i](cr, i * UI_PANEL_CELL);
        cairo_restore(cr);
    }
}

void kit_icons_draw(cairo_t* cr, cairo_font_face_t* face)
{
    for (unsigned i = 0; i < UI_ICON_COUNT; i++) {
        const double x = i * UI_ICON_SIZE;
        const double cx = x + UI_ICON_SIZE / 2.0, cy = UI_ICON_SIZE / 2.0;
        cell_clip(cr, x, 0, UI_ICON_SIZE, UI_ICON_SIZE);
        switch (static_cast<UiIcon>(i)) {
        case UI_ICON_FOOD:
            draw_pickup(cr, cx, cy, 1.0, Pickup::FOOD);
            break;
        case UI_ICON_QUEEN:
            icon_queen(cr, cx, cy);
            break;
        case UI_ICON_CLOCK:
            icon_clock(cr, cx, cy);
            break;
        case UI_ICON_EVENT:
            icon_hourglass(cr, cx, cy);
            break;
        case UI_ICON_SPEAKER_ON:
            icon_speaker_on(cr, cx - 2, cy);
            break;
        case UI_ICON_SPEAKER_OFF:
            icon_speaker_off(cr, cx - 2, cy);
            break;
        case UI_ICON_MOUSE_LEFT:
        case UI_ICON_MOUSE_RIGHT:
            icon_mouse(cr, cx, cy + 1, i == UI_ICON_MOUSE_LEFT);
            break;
        case UI_ICON_STAMINA:
            draw_pickup(cr, cx, cy, 1.0, Pickup::STAMINA);
            break;
        case UI_ICON_POWER:
            draw_pickup(cr, cx, cy, 1.0, Pickup::POWER);
            break;
        case UI_ICON_STAR:
            icon_star(cr, cx, cy);
            break;
        case UI_ICON_CONTINUE:
            icon_continue(cr, cx, cy);
            break;
        case UI_ICON_MARKER:
            icon_marker(cr, cx, cy);
            break;
        case UI_ICON_PAD_A:
            glyph_face_button(cr, face, cx, cy, PAD_GREEN, "A");
            break;
        case UI_ICON_PAD_B:
            glyph_face_button(cr, face, cx, cy, RED, "B");
            break;
        case UI_ICON_PAD_X:
            glyph_face_button(cr, face, cx, cy, BLUE, "X");
            break;
        case UI_ICON_PAD_Y:
            glyph_face_button(cr, face, cx, cy, GOLD, "Y");
            break;
        case UI_ICON_PAD_START:
            glyph_pill(cr, face, cx, cy, "START");
            break;
        case UI_ICON_PAD_BACK:
            glyph_pill(cr, face, cx, cy, "BACK");
            break;
        case UI_ICON_PAD_DPAD:
        case UI_ICON_PAD_DPAD_UP:
        case UI_ICON_PAD_DPAD_DOWN:
        case UI_ICON_PAD_DPAD_LEFT:
        case UI_ICON_PAD_DPAD_RIGHT:
            glyph_dpad(cr, cx, cy, i == UI_ICON_PAD_DPAD ? 0u : 1u << (i - UI_ICON_PAD_DPAD_UP));
            break;
        case UI_ICON_PAD_DPAD_LEFT_RIGHT:
            glyph_dpad(cr, cx, cy, 1u << 2 | 1u << 3);
            break;
        case UI_ICON_KEY_UP:
        case UI_ICON_KEY_DOWN:
            glyph_arrow_key(cr, cx, cy, i == UI_ICON_KEY_UP);
            break;
        case UI_ICON_PAD_DPAD_UP_DOWN:
            glyph_dpad(cr, cx, cy, 1u << 0 | 1u << 1);
            break;
        case UI_ICON_SWITCH_ON:
        case UI_ICON_SWITCH_OFF:
            icon_switch(cr, cx, cy, i == UI_ICON_SWITCH_ON);
            break;
        case UI_ICON_PAD_LB:
            glyph_bumper(cr, face, cx, cy, "LB");
            break;
        case UI_ICON_PAD_RB:
            glyph_bumper(cr, face, cx, cy, "RB");
            break;
        case UI_ICON_PAD_LT:
            glyph_trigger(cr, face, cx, cy, "LT");
            break;
        case UI_ICON_PAD_RT:
            glyph_trigger(cr, face, cx, cy, "RT");
            break;
        case UI_ICON_PAD_STICK_LEFT:
            glyph_stick(cr, face, cx, cy);
            break;
        case UI_ICON_COUNT:
            break;
        }
        cairo_restore(cr);
    }
}

// A shoulder button seen from the front: the dark cap domed along its top with the cream rim just
// inside its outline, its name on the face. Cut with corners of 12, so the dome keeps its curve
// at any width.
static void pad_cap_bumper_path(cairo_t* cr, double x, double in)
{
    const double l = x + 1.25 + in, r = x + 30.75 - in, top = 1.75 + in, bottom = 30.75 - in;
    cairo_move_to(cr, l, bottom);
    cairo_line_to(cr, l, 12);
    cairo_curve_to(cr, l, 5.5 + in, l + 3.75, top, x + 12, top);
    cairo_line_to(cr, x + 20, top);
    cairo_curve_to(cr, r - 3.75, top, r, 5.5 + in, r, 12);
    cairo_line_to(cr, r, bottom);
    cairo_close_path(cr);
}

static void pad_cap_bumper(cairo_t* cr, double x)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    pad_cap_bumper_path(cr, x, 0.0);
    fill_outline(cr, PAD_PLASTIC, 2.0);
    pad_cap_bumper_path(cr, x, 2.2);
    stroke_only(cr, PAD_RIM, 1.5);
}

// Back: the dark cap as a plain pill like the controller's small middle buttons, the cream rim
// inside it, so its name reads alone as START's and LB's do.
static void pad_cap_back(cairo_t* cr, double x)
{
    rounded_rect_path(cr, x + 1.25, 1.25, 29.5, 29.5, 13.5);
    fill_outline(cr, PAD_PLASTIC, 2);
    rounded_rect_path(cr, x + 3.5, 3.5, 25, 25, 11.5);
    stroke_only(cr, PAD_RIM, 1.5);
}

void kit_pad_caps_draw(cairo_t* cr)
{
    void (*const caps[UI_PANEL_PAD_CAP_COUNT])(cairo_t*, double) = {pad_cap_bumper, pad_cap_back};
    for (unsigned i = 0; i < UI_PANEL_PAD_CAP_COUNT; i++) {
        cell_clip(cr, i * UI_PANEL_PAD_CAP_CELL, 0, UI_PANEL_PAD_CAP_CELL, UI_PANEL_PAD_CAP_CELL);
        caps[i](cr, i * UI_PANEL_PAD_CAP_CELL);
        cairo_restore(cr);
    }
}

void kit_ribbon_draw(cairo_t* cr)
{
    cell_clip(cr, 0, 0, UI_PANEL_CELL, UI_PANEL_CELL);
    panel_ribbon(cr, 0);
    cairo_restore(cr);
}

void kit_pieces_draw(cairo_t* cr)
{
    struct Piece {
        void (*draw)(cairo_t*);
        double angle, scale;
    };
    static constexpr Piece PIECES[UI_PIECE_COUNT] = {
        {petal_draw, -0.5, 1.0},   {petal_draw, 1.9, 0.78},  {petal_draw, 3.5, 0.9},
        {blossom_draw, 0.3, 1.0},  {leaf_draw, 0.7, 1.0},    {leaf_draw, -1.3, 0.8},
        {fleck_draw, 0.2, 1.0},    {fleck_draw, 1.7, 0.75},  {sparkle_draw, 0.0, 1.0},
        {tick_draw, 0.0, 1.0},
        {[](cairo_t* cell) { icon_row_resume(cell, 0, 0); }, 0.0, 1.0},
        {[](cairo_t* cell) { icon_row_retry(cell, 0, 0); }, 0.0, 1.0},
        {[](cairo_t* cell) { icon_row_home(cell, 0, 0); }, 0.0, 1.0},
    };
    for (unsigned i = 0; i < UI_PIECE_COUNT; i++) {
        const double x = i * UI_PIECE_SIZE;
        cell_clip(cr, x, 0, UI_PIECE_SIZE, UI_PIECE_SIZE);
        piece_draw(cr, PIECES[i].draw, x + UI_PIECE_SIZE / 2.0, UI_PIECE_SIZE / 2.0, PIECES[i].angle, PIECES[i].scale);
        cairo_restore(cr);
    }
}

void kit_hero_ring_draw(cairo_t* cr)
{
    const double w = UI_HERO_RING_WIDTH, h = UI_HERO_RING_HEIGHT;
    const double cx = w / 2, cy = h / 2;
    // The ring's outer edge as a share of the picture's half width: round it a pool of warm light
    // fades out over the ground, so the creature stands in a lit spot the eye finds at once.
    const double ring = UI_HERO_RING_SHARE;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, h / w);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, w / 2 - 1);
    // Inside the ring: a warm glow on the ground; then a bright rim with a thin dark edge, so the
    // eye finds it on light grass as on dark ground; then the light's soft falloff.
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.95, 0.72, 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 0.68 * ring, 1.0, 0.90, 0.58, 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 0.80 * ring, 1.0, 0.96, 0.76, 1.0);
    cairo_pattern_add_color_stop_rgba(glow, 0.90 * ring, 1.0, 0.82, 0.36, 1.0);
    cairo_pattern_add_color_stop_rgba(glow, 0.95 * ring, 0.42, 0.26, 0.14, 0.75);
    cairo_pattern_add_color_stop_rgba(glow, ring, 1.0, 0.86, 0.50, 0.46);
    cairo_pattern_add_color_stop_rgba(glow, ring + (1 - ring) * 0.4, 1.0, 0.86, 0.50, 0.2);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.86, 0.50, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, 0, 0, w / 2 - 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
}

// The card's outer edge, from the picture's centre: its gold rim and dark line end 62 pixels out,
// rounded by 22. The band starts right there, so the card's own dark line parts the band from its
// gold rim and the light never reads as one more gold frame; it is broadened outwards, so the
// focused card looks larger than the others without being drawn larger.
void kit_focus_ring_draw(cairo_t* cr)
{
    const double c = UI_FOCUS_RING_SIZE / 2.0;
    const double edge = 62.0, round = 22.0, broaden = UI_FOCUS_RING_BROADEN;
    const auto around = [&](double out, double dy) {
        rounded_rect_path(cr, c - edge - out, c - edge - out + dy, 2 * (edge + out), 2 * (edge + out), round + out);
    };
    // Where the card would rest: a soft shadow a little below it, so it reads as lifted.
    for (int i = 0; i < 8; i++) {
        around(-2.0 + i, 9.0);
        stroke_only(cr, color_alpha(OUTLINE, 0.05), 2.0);
    }
    // A gold glow that fades out over the grass, round a broad bright-gold band that hugs the card,
    // edged by a thin dark line so it stands out on the pale pond as on the grass: the one card in
    // the row with a rim unlike the others' thin gold.
    for (int i = 0; i < 12; i++) {
        const double t = i / 11.0;
        around(7.0 + broaden + i, 0.0);
        stroke_only(cr, {1.0, 0.82, 0.30, 0.75 * (1.0 - t) * (1.0 - t)}, 1.6);
    }
    around(4.0 + broaden / 2.0, 0.0);
    stroke_only(cr, color_alpha(OUTLINE, 0.7), 10.0 + broaden);
    around(4.0 + broaden / 2.0, 0.0);
    stroke_only(cr, {1.0, 0.80, 0.22, 1.0}, 7.0 + broaden);
    around(5.5 + broaden, 0.0);
    stroke_only(cr, {1.0, 0.95, 0.66, 1.0}, 1.6);
}

} // namespace pondwick::gfx
