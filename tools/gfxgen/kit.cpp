#include "kit.h"

#include "draw.h"

#include "engine/ui_kit_layout.h"

#include <cmath>

namespace pondwick::gfx {

using namespace palette;

namespace {

constexpr Rgba PANEL_DARK_FILL = {0.13, 0.10, 0.09, 0.84};
constexpr Rgba PARCHMENT = {UI_PANEL_PAPER[0], UI_PANEL_PAPER[1], UI_PANEL_PAPER[2], 1.0};
constexpr Rgba PARCHMENT_SHADE = {0.92, 0.84, 0.68, 1.0};
constexpr Rgba KEY_FACE = {UI_PANEL_KEY_FACE[0], UI_PANEL_KEY_FACE[1], UI_PANEL_KEY_FACE[2], 1.0};
constexpr Rgba KEY_LIP = {0.74, 0.64, 0.50, 1.0};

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
    rounded_rect_path(cr, x + 1.5, 1.5, s - 3, s - 3, 11);
    fill_stroke(cr, PANEL_DARK_FILL, color_alpha(OUTLINE, 0.9), 2.5);
    rounded_rect_path(cr, x + 4.5, 4.5, s - 9, s - 9, 8);
    stroke_only(cr, color_alpha(GOLD, 0.75), 1.4);
    // A faint light along the top edge.
    cairo_move_to(cr, x + 12, 7.5);
    cairo_line_to(cr, x + s - 12, 7.5);
    stroke_only(cr, color_alpha(WHITE, 0.10), 2);
}

void panel_light(cairo_t* cr, double x)
{
    const double s = UI_PANEL_CELL;
    // A drop shadow under the sheet, in the bottom corner rows.
    rounded_rect_path(cr, x + 2, 4, s - 4, s - 5, 11);
    fill_only(cr, color_alpha(OUTLINE, 0.45));
    rounded_rect_path(cr, x + 1.5, 1.5, s - 3, s - 6, 11);
    fill_stroke(cr, PARCHMENT, OUTLINE, 3);
    // A darker band of paper at the bottom edge and a gold inner line.
    cairo_save(cr);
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
    rounded_rect_path(cr, x + 3, 3, s - 6, s - 10, 6);
    fill_only(cr, KEY_FACE);
    cairo_move_to(cr, x + 8, 5.5);
    cairo_line_to(cr, x + s - 8, 5.5);
    stroke_only(cr, color_alpha(WHITE, 0.9), 1.5);
}

// ---------------------------------------------------------------- icons

void icon_queen(cairo_t* cr, double cx, double cy)
{
    // The queen's face: a round green head with two eye bumps and a gold crown.
    ellipse_path(cr, cx - 6.5, cy - 1, 4.5, 4.5);
    ellipse_path(cr, cx + 6.5, cy - 1, 4.5, 4.5);
    fill_outline(cr, FROG, 2);
    ellipse_path(cr, cx, cy + 6, 12, 8);
    fill_outline(cr, FROG, 2);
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
    fill_outline(cr, GOLD, 1.8);
    ellipse_path(cr, cx, cy - 7.5, 1.5, 1.5);
    fill_only(cr, RED);
}

void icon_clock(cairo_t* cr, double cx, double cy)
{
    cairo_move_to(cr, cx - 4, cy - 13);
    cairo_line_to(cr, cx + 4, cy - 13);
    stroke_only(cr, OUTLINE, 4);
    ellipse_path(cr, cx, cy + 1.5, 12.5, 12.5);
    fill_outline(cr, GOLD, 2.2);
    ellipse_path(cr, cx, cy + 1.5, 9.5, 9.5);
    fill_only(cr, WHITE);
    for (int i = 0; i < 12; i += 3) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, cx + std::cos(a) * 7.5, cy + 1.5 + std::sin(a) * 7.5);
        cairo_line_to(cr, cx + std::cos(a) * 9, cy + 1.5 + std::sin(a) * 9);
    }
    stroke_only(cr, OUTLINE, 1.3);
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
    cairo_curve_to(cr, cx - 8, cy - 3, cx - 2, cy - 2, cx - 2, cy);
    cairo_curve_to(cr, cx - 2, cy + 2, cx - 8, cy + 3, cx - 8, cy + 10);
    cairo_line_to(cr, cx + 8, cy + 10);
    cairo_curve_to(cr, cx + 8, cy + 3, cx + 2, cy + 2, cx + 2, cy);
    cairo_curve_to(cr, cx + 2, cy - 2, cx + 8, cy - 3, cx + 8, cy - 10);
    cairo_close_path(cr);
    fill_outline(cr, color_mix(SKY_LIGHT, WHITE, 0.4), 2);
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
    rounded_rect_path(cr, cx - 11, cy - 14, 22, 4.5, 2);
    fill_outline(cr, CAPE, 1.8);
    rounded_rect_path(cr, cx - 11, cy + 9.5, 22, 4.5, 2);
    fill_outline(cr, CAPE, 1.8);
}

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
        const double r = 6.5 + i * 5;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + 1, cy, r, -0.75, 0.75);
        stroke_only(cr, OUTLINE, 4.2);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + 1, cy, r, -0.75, 0.75);
        stroke_only(cr, WHITE, 2);
    }
}

void icon_speaker_off(cairo_t* cr, double cx, double cy)
{
    speaker(cr, cx, cy);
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
    rounded_rect_path(cr, cx - 9, cy - 11, 18, 25, 9);
    cairo_clip(cr);
    cairo_rectangle(cr, isLeft ? cx - 9 : cx, cy - 11, 9, 10);
    fill_only(cr, GOLD);
    cairo_restore(cr);
    cairo_move_to(cr, cx - 9, cy - 1);
    cairo_line_to(cr, cx + 9, cy - 1);
    cairo_move_to(cr, cx, cy - 11);
    cairo_line_to(cr, cx, cy - 1);
    stroke_only(cr, OUTLINE, 1.6);
    rounded_rect_path(cr, cx - 9, cy - 11, 18, 25, 9);
    stroke_only(cr, OUTLINE, 2.2);
}

void icon_star(cairo_t* cr, double cx, double cy)
{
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
    cairo_arc(cr, cx, cy - 4, 11, M_PI, 2 * M_PI);
    cairo_curve_to(cr, cx + 11, cy + 2, cx + 4, cy + 6, cx, cy + 14);
    cairo_close_path(cr);
    fill_outline(cr, FUR, 2.4);
    ellipse_path(cr, cx, cy - 4, 5.5, 5.5);
    fill_outline(cr, WHITE, 1.6);
    ellipse_path(cr, cx - 4, cy - 9, 2.5, 1.6);
    fill_only(cr, color_alpha(WHITE, 0.5));
}

} // namespace

void kit_panels_draw(cairo_t* cr)
{
    void (*const styles[UI_PANEL_STYLE_COUNT])(cairo_t*, double) = {panel_dark, panel_light, panel_key};
    for (unsigned i = 0; i < UI_PANEL_STYLE_COUNT; i++) {
        cell_clip(cr, i * UI_PANEL_CELL, 0, UI_PANEL_CELL, UI_PANEL_CELL);
        styles[i](cr, i * UI_PANEL_CELL);
        cairo_restore(cr);
    }
}

void kit_icons_draw(cairo_t* cr)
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
        case UI_ICON_COUNT:
            break;
        }
        cairo_restore(cr);
    }
}

void kit_hero_ring_draw(cairo_t* cr)
{
    const double w = UI_HERO_RING_WIDTH, h = UI_HERO_RING_HEIGHT;
    const double cx = w / 2, cy = h / 2;
    // A soft glow on the ground, then a bright rim.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, h / w);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, w / 2 - 1);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.96, 0.78, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 0.7, 1.0, 0.92, 0.65, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 0.86, 1.0, 0.95, 0.75, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 0.93, 1.0, 0.88, 0.50, 0.75);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.85, 0.45, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, 0, 0, w / 2 - 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
}

} // namespace pondwick::gfx
