// gfxgen: draws the pictures of res/gfx that the asset list (engine/asset_list.h) names.
//
//   gfxgen <output dir> <font.ttf> [--sheet <contact sheet.png>]
//
// Every picture is drawn from code with the shared drawing kit, so the same program
// always writes byte-identical files. The optional contact sheet lays out every frame
// and shows the sprites at their on-screen size over the field under each level's
// colour cast; it is for looking at, not part of the game's data.
#include "draw.h"
#include "kit.h"

#include "engine/asset_list.h"
#include "engine/ui_kit_layout.h"
#include "game/title_layout.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace pondwick::gfx;
using namespace pondwick::gfx::palette;

namespace {

// Sheet layouts; the game cuts its textures with exactly these frame grids.
constexpr int PLAYER_FRAME_W = 96, PLAYER_FRAME_H = 64, PLAYER_ROWS = 4, PLAYER_COLUMNS = 5;
// The mistress's frames are drawn at the size she shows on the field (1024 field units, a fifth
// of that on screen) so every texel lands on one pixel: a larger sheet sampled down looks soft.
constexpr int TARGET_FRAME = 205, TARGET_ROWS = 5, TARGET_COLUMNS = 5;
constexpr double TARGET_DRAW_SCALE = TARGET_FRAME / static_cast<double>(MISTRESS_FRAME_SIZE);
constexpr int SMALL_FRAME = 32;
constexpr int SMOKE_FRAME = 128, SMOKE_FRAMES = 8;
constexpr int BUTTON_FRAME = 128, LEVEL_COUNT = 5;
constexpr int SCREEN_W = 1280, SCREEN_H = 720;
constexpr int PLANE_W = 1185, PLANE_H = 620; // the field's size on screen
constexpr int PLANE_X = 50, PLANE_Y = 50;    // where the field starts on screen

struct Image {
    cairo_surface_t* surface;
    cairo_t* cr;
};

Image image_create(int w, int h)
{
    Image image;
    image.surface = surface_create(w, h);
    image.cr = cairo_create(image.surface);
    cairo_set_antialias(image.cr, CAIRO_ANTIALIAS_GOOD);
    return image;
}

void image_free(Image* image)
{
    cairo_destroy(image->cr);
    cairo_surface_destroy(image->surface);
    image->cr = nullptr;
    image->surface = nullptr;
}

// Clips drawing to one atlas cell, one pixel inside its edges, so no frame bleeds
// into its neighbour when the game samples the sheet.
void cell_begin(cairo_t* cr, int x, int y, int w, int h)
{
    cairo_save(cr);
    cairo_rectangle(cr, x + 1, y + 1, w - 2, h - 2);
    cairo_clip(cr);
}

void cell_end(cairo_t* cr)
{
    cairo_restore(cr);
}

// The light rim of the field's sprites: warm white, about 1.6 screen pixels wide.
constexpr Rgba RIM = {1.0, 0.97, 0.86, 1.0};
constexpr double RIM_WIDTH = 2.0;
constexpr double CREATURE_RIM_WIDTH = 3.6; // the hero: the strongest rim of the field
// The hero's rim is warmer than the others: a honey cream that reads as light on it, not as paper.
constexpr Rgba CREATURE_RIM = {1.0, 0.90, 0.60, 1.0};
// The dark line round the food's and the potions' light rims; the food's rim a little narrower
// than the others', so the bun's line fits inside its frame.
constexpr double PICKUP_LINE_WIDTH = 1.0;
constexpr double PICKUP_LINE_ALPHA = 0.85;
constexpr double FOOD_RIM_WIDTH = 1.7;
// Each pickup's drawing scale in its frame, indexed by Pickup.
constexpr double PICKUP_SCALES[] = {0.93, 0.87, 0.87, 0.87, 1.0, 0.8};
// The mistress stands on the ground rather than on a sticker: a thin line in the outline's ink
// round her own, then a faint shade that lifts her off the grass of every mood.
constexpr double MISTRESS_LINE_WIDTH = 1.1;
constexpr double MISTRESS_SHADE_WIDTH = 2.4;
constexpr double MISTRESS_SHADE_ALPHA = 0.28;

// Adds a light rim behind what is drawn in the cell (x, y, w, h): the sprite's silhouette,
// spread by `width` pixels in sixteen directions, painted in `colour` under the sprite. It
// lifts the field's sprites off the ground and off each other under every level's colour
// cast, where their own colours run together.
void cell_rim_add(cairo_surface_t* surface, int x, int y, int w, int h, double width, Rgba colour)
{
    cairo_surface_flush(surface);
    cairo_surface_t* sprite = surface_create(w, h);
    cairo_t* s = cairo_create(sprite);
    cairo_set_source_surface(s, surface, -x, -y);
    cairo_paint(s);
    cairo_destroy(s);
    cairo_surface_t* spread = surface_create(w, h);
    cairo_t* m = cairo_create(spread);
    for (int k = 0; k < 16; k++) {
        const double a = k * M_PI / 8;
        cairo_set_source_surface(m, sprite, std::cos(a) * width, std::sin(a) * width);
        cairo_paint(m);
    }
    cairo_destroy(m);
    cairo_t* cr = cairo_create(surface);
    cairo_rectangle(cr, x + 1, y + 1, w - 2, h - 2);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    color_set(cr, colour);
    cairo_mask_surface(cr, spread, x, y);
    cairo_destroy(cr);
    cairo_surface_destroy(spread);
    cairo_surface_destroy(sprite);
}

// Pre-filters the cell (x, y, w, h) for the field, where it shows at 0.8 of its size. The game
// samples the nearest texel, so such a sprite shows four texels in five, and which ones changes
// as it moves: detail finer than a screen pixel (hard edges, thin lines) turns into stair steps
// and a shimmer. A binomial low-pass (1 2 1 in both directions) removes the detail the screen
// cannot hold. The cell's outermost ring stays clear, so no frame bleeds into its neighbour.
void cell_prefilter(cairo_surface_t* surface, int x, int y, int w, int h)
{
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    static constexpr double WEIGHTS[3] = {0.25, 0.5, 0.25};
    // Premultiplied channels as floats: a horizontal pass, then a vertical one.
    std::vector<double> pixels(static_cast<size_t>(w) * h * 4), pass(pixels.size());
    for (int j = 0; j < h; j++) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y + j) * stride) + x;
        for (int i = 0; i < w; i++) {
            for (int c = 0; c < 4; c++) {
                pixels[(static_cast<size_t>(j) * w + i) * 4 + c] = (row[i] >> (24 - 8 * c)) & 0xFF;
            }
        }
    }
    auto blur = [&](const std::vector<double>& in, std::vector<double>& out, int dx, int dy) {
        for (int j = 0; j < h; j++) {
            for (int i = 0; i < w; i++) {
                for (int c = 0; c < 4; c++) {
                    double sum = 0;
                    for (int k = -1; k <= 1; k++) {
                        const int si = i + k * dx, sj = j + k * dy;
                        if (si >= 0 && si < w && sj >= 0 && sj < h) {
                            sum += WEIGHTS[k + 1] * in[(static_cast<size_t>(sj) * w + si) * 4 + c];
                        }
                    }
                    out[(static_cast<size_t>(j) * w + i) * 4 + c] = sum;
                }
            }
        }
    };
    blur(pixels, pass, 1, 0);
    blur(pass, pixels, 0, 1);
    for (int j = 0; j < h; j++) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y + j) * stride) + x;
        for (int i = 0; i < w; i++) {
            const bool isRing = i == 0 || j == 0 || i == w - 1 || j == h - 1;
            uint32_t out = 0;
            for (int c = 0; c < 4 && !isRing; c++) {
                const long v = std::lround(pixels[(static_cast<size_t>(j) * w + i) * 4 + c]);
                out |= static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)) << (24 - 8 * c);
            }
            row[i] = out;
        }
    }
    cairo_surface_mark_dirty(surface);
}

// Every cell of a field sprite sheet of `columns` x `rows` frames: the light rim (unless `rim`
// is 0), then the filter for its on-screen size. The play field is 6400 units drawn over 1280
// pixels, so a 96-pixel frame on a 384-unit quad shows at 0.8 of its size; so do the
// mistress, the pickups and the trap.
void sheet_finish(Image* image, int frameW, int frameH, int columns, int rows, double rim)
{
    for (int row = 0; row < rows; row++) {
        for (int column = 0; column < columns; column++) {
            if (rim > 0) {
                cell_rim_add(image->surface, column * frameW, row * frameH, frameW, frameH, rim, RIM);
            }
            cell_prefilter(image->surface, column * frameW, row * frameH, frameW, frameH);
        }
    }
}

// ---------------------------------------------------------------- lettering

struct Lettering {
    FT_Library library;
    FT_Face face;
    cairo_font_face_t* fontFace;
    bool isInitialized;
};

bool lettering_init(Lettering* lettering, const char* path)
{
    *lettering = {};
    if (FT_Init_FreeType(&lettering->library) != 0) {
        fprintf(stderr, "gfxgen: cannot start FreeType\n");
        return false;
    }
    if (FT_New_Face(lettering->library, path, 0, &lettering->face) != 0) {
        fprintf(stderr, "gfxgen: cannot open font %s\n", path);
        FT_Done_FreeType(lettering->library);
        return false;
    }
    lettering->fontFace = cairo_ft_font_face_create_for_ft_face(lettering->face, 0);
    lettering->isInitialized = true;
    return true;
}

void lettering_free(Lettering* lettering)
{
    if (!lettering->isInitialized) {
        return;
    }
    cairo_font_face_destroy(lettering->fontFace);
    FT_Done_Face(lettering->face);
    FT_Done_FreeType(lettering->library);
    *lettering = {};
}

// Selects the font at `size` with outlines unhinted, so the shapes are the same everywhere.
void lettering_select(cairo_t* cr, const Lettering* lettering, double size)
{
    font_face_select(cr, lettering->fontFace, size);
}

// Adds `text` centred on (cx, baseline) to the current path.
void text_path_centered(cairo_t* cr, const char* text, double cx, double baseline)
{
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    cairo_move_to(cr, cx - extents.x_advance / 2, baseline);
    cairo_text_path(cr, text);
}

// Bold outlined lettering: a dark drop shadow, a thick outline and a fill.
void text_outlined(cairo_t* cr, const char* text, double cx, double baseline, Rgba fill, double line)
{
    cairo_new_path(cr);
    text_path_centered(cr, text, cx + line * 0.5, baseline + line * 0.9);
    color_set(cr, color_alpha(OUTLINE, 0.6));
    cairo_set_line_width(cr, line * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    text_path_centered(cr, text, cx, baseline);
    fill_stroke(cr, fill, OUTLINE, line * 2);
    text_path_centered(cr, text, cx, baseline);
    fill_only(cr, fill);
}

// ---------------------------------------------------------------- scenery pieces

// Fills the rectangle (0, 0, w, h) with a straight gradient from `from` at (x0, y0) to `to` at (x1, y1).
void linear_fill(cairo_t* cr, double w, double h, const double (&line)[4], Rgba from, Rgba to)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(line[0], line[1], line[2], line[3]);
    cairo_pattern_add_color_stop_rgba(gradient, 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, to.r, to.g, to.b, to.a);
    cairo_set_source(cr, gradient);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void sky(cairo_t* cr, double w, double h, Rgba top, Rgba bottom)
{
    linear_fill(cr, w, h, {0, 0, 0, h}, color_alpha(top, 1), color_alpha(bottom, 1));
}

void cloud(cairo_t* cr, double x, double y, double s, Rgba colour)
{
    const double lobes[5][3] = {{-30, 4, 18}, {-10, -8, 24}, {14, -10, 22}, {32, 2, 16}, {2, 6, 20}};
    for (const auto& l : lobes) {
        ellipse_path(cr, x + l[0] * s, y + l[1] * s, l[2] * s, l[2] * s * 0.85);
    }
    fill_only(cr, colour);
}

void hills(cairo_t* cr, double w, double baseY, double amplitude, double phase, Rgba colour)
{
    cairo_move_to(cr, 0, baseY);
    for (int x = 0; x <= static_cast<int>(w); x += 8) {
        const double y = baseY - amplitude * (0.6 * std::sin(x * 0.006 + phase) + 0.4 * std::sin(x * 0.017 + phase * 2.3));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w, baseY + 2000);
    cairo_line_to(cr, 0, baseY + 2000);
    cairo_close_path(cr);
    fill_stroke(cr, colour, color_alpha(OUTLINE, 0.5), 3);
}

void lily_pad(cairo_t* cr, double x, double y, double r, double notch)
{
    cairo_move_to(cr, x, y);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.55);
    cairo_arc(cr, 0, 0, r, notch + 0.35, notch + 2 * M_PI - 0.35);
    cairo_restore(cr);
    cairo_close_path(cr);
    fill_outline(cr, LEAF, 2.5);
}

// A pond seen at a slant: water with a rim, ripples and lily pads.
void pond(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    ellipse_path(cr, cx, cy + 6, rx + 10, ry + 8);
    fill_only(cr, EARTH);
    ellipse_path(cr, cx, cy, rx, ry);
    fill_outline(cr, WATER, 4);
    ellipse_path(cr, cx - rx * 0.2, cy - ry * 0.25, rx * 0.55, ry * 0.35);
    fill_only(cr, color_alpha(WATER_LIGHT, 0.5));
    for (int i = 0; i < 3; i++) {
        ellipse_path(cr, cx + rx * 0.35, cy + ry * 0.2, 14.0 + i * 12, (14.0 + i * 12) * 0.4);
        stroke_only(cr, color_alpha(WATER_LIGHT, 0.7 - i * 0.2), 2);
    }
}

// ---------------------------------------------------------------- the images

void draw_default(Image* image)
{
    // A neutral placeholder: plain parchment with a soft frame.
    cairo_t* cr = image->cr;
    const int w = cairo_image_surface_get_width(image->surface);
    const int h = cairo_image_surface_get_height(image->surface);
    cairo_rectangle(cr, 0, 0, w, h);
    fill_only(cr, {0.93, 0.89, 0.80, 1});
    cairo_rectangle(cr, 2, 2, w - 4, h - 4);
    stroke_only(cr, {0.80, 0.74, 0.62, 1}, 4);
}

void draw_cursor(Image* image)
{
    // A plump arrow in the game's own hand: the bold dark line of every sprite round a warm
    // cream body, a rose heart along its spine like the queen's cape, and a little leaf on its tail
    // like the creature's sprout. Its tip is still the top-left corner, which the game puts on the
    // mouse, so the pointer clicks where it always did.
    cairo_t* cr = image->cr;
    // The leaf first, so the arrow's outline lies over its stalk.
    cairo_save(cr);
    cairo_translate(cr, 15.5, 17.5);
    cairo_rotate(cr, 0.72);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 3.0, -5.6, 9.0, -5.2, 12.5, 0);
    cairo_curve_to(cr, 9.0, 5.2, 3.0, 5.6, 0, 0);
    cairo_close_path(cr);
    fill_outline(cr, LEAF_LIGHT, 2.2);
    cairo_move_to(cr, 2.0, 0);
    cairo_line_to(cr, 9.5, 0);
    stroke_only(cr, LEAF_DARK, 1.2);
    cairo_restore(cr);

    cairo_move_to(cr, 3.4, 3.2);
    cairo_line_to(cr, 24.5, 13.8);
    cairo_curve_to(cr, 25.8, 14.5, 25.4, 16.0, 24.0, 16.3);
    cairo_line_to(cr, 15.8, 17.8);
    cairo_line_to(cr, 11.2, 25.2);
    cairo_curve_to(cr, 10.4, 26.6, 8.8, 26.4, 8.6, 25.0);
    cairo_close_path(cr);
    fill_outline(cr, WHITE, 3.2);
    // The rose heart, and a gleam of light along the upper edge.
    cairo_move_to(cr, 6.2, 7.4);
    cairo_line_to(cr, 18.2, 14.6);
    cairo_line_to(cr, 13.6, 15.6);
    cairo_line_to(cr, 10.6, 20.0);
    cairo_close_path(cr);
    fill_only(cr, color_alpha(CAPE, 0.9));
    cairo_move_to(cr, 5.0, 4.6);
    cairo_line_to(cr, 12.0, 8.2);
    stroke_only(cr, color_alpha(WHITE, 0.9), 1.4);
}

void draw_logo(Image* image, const Lettering* lettering)
{
    cairo_t* cr = image->cr;
    const double w = cairo_image_surface_get_width(image->surface);
    // A lily pad behind the name, with the mistress's crown on top.
    cairo_save(cr);
    ellipse_path(cr, w / 2, 150, 220, 70);
    fill_outline(cr, LEAF, 5);
    ellipse_path(cr, w / 2, 146, 200, 58);
    fill_only(cr, LEAF_LIGHT);
    cairo_move_to(cr, w / 2, 150);
    cairo_line_to(cr, w / 2 + 200, 205);
    cairo_line_to(cr, w / 2 + 150, 214);
    cairo_close_path(cr);
    fill_only(cr, color_alpha(OUTLINE, 0));
    cairo_restore(cr);
    for (int i = 0; i < 5; i++) {
        const double a = M_PI * (0.15 + 0.175 * i);
        cairo_move_to(cr, w / 2 + std::cos(a) * 40, 150 + std::sin(a) * 13);
        cairo_line_to(cr, w / 2 + std::cos(a) * 180, 150 + std::sin(a) * 52);
        stroke_only(cr, color_alpha(LEAF, 0.8), 3);
    }

    // The name in bold rounded letters, sized to leave room for the pulsing, with a warm two-tone fill.
    lettering_select(cr, lettering, 100);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, "Pondwick", &extents);
    const double fit = 420 / extents.width;
    lettering_select(cr, lettering, 100 * fit);
    cairo_text_extents(cr, "Pondwick", &extents);
    const double baseline = 168;
    const double left = w / 2 - extents.x_advance / 2 + extents.x_bearing;
    cairo_new_path(cr);
    text_path_centered(cr, "Pondwick", w / 2 + 4, baseline + 7);
    color_set(cr, color_alpha(OUTLINE, 0.55));
    cairo_set_line_width(cr, 14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    text_path_centered(cr, "Pondwick", w / 2, baseline);
    color_set(cr, OUTLINE);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    text_path_centered(cr, "Pondwick", w / 2, baseline);
    const double top = baseline + extents.y_bearing;
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, baseline);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 1.0, 0.93, 0.55, 1);
    cairo_pattern_add_color_stop_rgba(gradient, 0.55, GOLD.r, GOLD.g, GOLD.b, 1);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 0.92, 0.55, 0.20, 1);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    // A glint on the letters' upper part.
    cairo_save(cr);
    text_path_centered(cr, "Pondwick", w / 2, baseline);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, top + 6, w, 16);
    fill_only(cr, color_alpha(WHITE, 0.35));
    cairo_restore(cr);

    // The queen's crown sits tilted on the capital P.
    cairo_save(cr);
    cairo_translate(cr, left + 26, top - 4);
    cairo_rotate(cr, -0.3);
    const double cw = 50, ch = 30;
    cairo_move_to(cr, -cw / 2, 0);
    cairo_line_to(cr, -cw / 2 - 4, -ch);
    cairo_line_to(cr, -cw / 4, -ch * 0.5);
    cairo_line_to(cr, 0, -ch * 1.15);
    cairo_line_to(cr, cw / 4, -ch * 0.5);
    cairo_line_to(cr, cw / 2 + 4, -ch);
    cairo_line_to(cr, cw / 2, 0);
    cairo_close_path(cr);
    fill_outline(cr, GOLD, 4);
    cairo_rectangle(cr, -cw / 2, -7, cw, 7);
    fill_only(cr, GOLD_DARK);
    ellipse_path(cr, 0, -ch * 1.15, 4, 4);
    fill_outline(cr, RED, 2);
    ellipse_path(cr, 0, -4, 4.5, 3.5);
    fill_outline(cr, BLUE, 1.6);
    cairo_restore(cr);

    // The subtitle ribbon.
    cairo_save(cr);
    lettering_select(cr, lettering, 22);
    cairo_text_extents(cr, "a tale of a hungry queen", &extents);
    const double ribbon = extents.x_advance + 40;
    rounded_rect_path(cr, w / 2 - ribbon / 2, 198, ribbon, 34, 17);
    fill_outline(cr, CAPE, 4);
    text_path_centered(cr, "a tale of a hungry queen", w / 2, 222);
    fill_only(cr, WHITE);
    cairo_restore(cr);
}

void draw_title_bg(Image* image)
{
    cairo_t* cr = image->cr;
    const double w = SCREEN_W, h = SCREEN_H;
    sky(cr, w, 360, {0.45, 0.70, 0.90, 1}, {0.93, 0.88, 0.72, 1});
    // A low warm sun and soft clouds.
    cairo_pattern_t* sun = cairo_pattern_create_radial(1010, 120, 10, 1010, 120, 160);
    cairo_pattern_add_color_stop_rgba(sun, 0, 1, 0.97, 0.8, 1);
    cairo_pattern_add_color_stop_rgba(sun, 0.3, 1, 0.92, 0.6, 0.6);
    cairo_pattern_add_color_stop_rgba(sun, 1, 1, 0.9, 0.6, 0);
    cairo_set_source(cr, sun);
    cairo_rectangle(cr, 800, 0, 420, 320);
    cairo_fill(cr);
    cairo_pattern_destroy(sun);
    cloud(cr, 170, 90, 1.6, color_alpha(WHITE, 0.9));
    cloud(cr, 420, 50, 1.0, color_alpha(WHITE, 0.8));
    cloud(cr, 1150, 220, 1.2, color_alpha(WHITE, 0.85));
    cloud(cr, 820, 70, 0.8, color_alpha(WHITE, 0.75));
    // Rolling hills, far to near.
    hills(cr, w, 320, 30, 0.5, color_mix(GRASS_LIGHT, SKY, 0.45));
    hills(cr, w, 370, 26, 2.0, color_mix(GRASS_LIGHT, SKY, 0.2));
    // Distant trees on the far hill.
    for (int i = 0; i < 9; i++) {
        const double x = 60 + i * 150 + (i % 3) * 20;
        draw_tree(cr, x, 300 - (i % 2) * 10, 0.45, i % 3);
    }
    hills(cr, w, 430, 18, 4.0, GRASS);
    // The meadow in front, darker towards the bottom so white text reads on it.
    cairo_pattern_t* meadow = cairo_pattern_create_linear(0, 420, 0, h);
    cairo_pattern_add_color_stop_rgba(meadow, 0, GRASS.r, GRASS.g, GRASS.b, 1);
    cairo_pattern_add_color_stop_rgba(meadow, 1, GRASS_DARK.r * 0.7, GRASS_DARK.g * 0.7, GRASS_DARK.b * 0.7, 1);
    cairo_set_source(cr, meadow);
    cairo_rectangle(cr, 0, 440, w, h - 440);
    cairo_fill(cr);
    cairo_pattern_destroy(meadow);
    Random random = random_make(0x715E);
    for (int i = 0; i < 500; i++) {
        const double y = random_range(&random, 440, h);
        const double x = random_range(&random, 0, w);
        const double s = 0.6 + (y - 440) / 280.0 * 1.2;
        const bool isLight = random_unit(&random) < 0.5;
        if (y > 636 && x < 1100) {
            continue; // the credits' strip
        }
        for (int b = -1; b <= 1; b++) {
            cairo_move_to(cr, x + b * 2 * s, y);
            cairo_line_to(cr, x + b * 4 * s, y - (6 - std::abs(b) * 2) * s);
        }
        stroke_only(cr, color_alpha(isLight ? GRASS_LIGHT : GRASS_DARK, 0.6), 1.4 * s);
    }
    // The pond with the queen on her lily pad and her little creature by the shore. The pond
    // reaches right so that she sits at its far end, in the gap between the fourth and fifth
    // level cards and above their tops: no card hides her and she leaves the middle to the row.
    pond(cr, 680, 415, 300, 48);
    lily_pad(cr, 470, 420, 26, 0.3);
    lily_pad(cr, 560, 392, 18, 2.0);
    lily_pad(cr, 690, 438, 16, 4.0);
    lily_pad(cr, 940, 406, 28, 4.71); // the notch points up, hidden under the queen
    draw_mistress(cr, 940, 344, 0.42, 2, MistressPose::IDLE_1);
    // The creature waits on the shore, left of the level buttons, large enough to know again
    // in the story pictures and on the field.
    draw_creature(cr, 112, 455, 1.35, Facing::RIGHT, CreaturePose::IDLE);
    // Framing trees left and right.
    draw_tree(cr, 70, 330, 2.0, 0);
    draw_tree(cr, 1210, 330, 2.1, 2);
    draw_tree(cr, 1080, 390, 1.3, 1);
    // The two credit lines run along the bottom from the left edge to about x = 1080: that
    // strip stays calm, a soft shade with nothing standing in it, and the plants keep to the
    // bottom-right corner beyond it.
    cairo_pattern_t* strip = cairo_pattern_create_linear(0, 628, 0, 720);
    cairo_pattern_add_color_stop_rgba(strip, 0, OUTLINE.r, OUTLINE.g, OUTLINE.b, 0);
    cairo_pattern_add_color_stop_rgba(strip, 0.35, OUTLINE.r, OUTLINE.g, OUTLINE.b, 0.32);
    cairo_pattern_add_color_stop_rgba(strip, 1, OUTLINE.r, OUTLINE.g, OUTLINE.b, 0.42);
    cairo_set_source(cr, strip);
    cairo_rectangle(cr, 0, 628, w, h - 628);
    cairo_fill(cr);
    cairo_pattern_destroy(strip);
    draw_foliage(cr, 1150, 700, 2.0, 0);
    draw_foliage(cr, 1235, 690, 2.0, 1);
}

// The mood of each level's picture: sky top, sky bottom, ground tint.
struct LevelMood {
    Rgba skyTop;
    Rgba skyBottom;
    Rgba ground;
};
constexpr LevelMood LEVEL_MOODS[LEVEL_COUNT] = {
    {{0.50, 0.75, 0.93, 1}, {0.88, 0.94, 0.90, 1}, {0.45, 0.68, 0.27, 1}}, // a fresh morning
    {{0.55, 0.62, 0.70, 1}, {0.80, 0.82, 0.80, 1}, {0.38, 0.58, 0.30, 1}}, // grey weather
    {{0.95, 0.66, 0.38, 1}, {0.99, 0.88, 0.58, 1}, {0.55, 0.66, 0.25, 1}}, // golden afternoon
    {{0.45, 0.10, 0.12, 1}, {0.85, 0.38, 0.20, 1}, {0.42, 0.26, 0.16, 1}}, // a red dusk
    {{0.08, 0.08, 0.22, 1}, {0.25, 0.22, 0.42, 1}, {0.16, 0.24, 0.22, 1}}, // night
};

// A locked level's card is its own picture seen through mist: the sky and ground paled toward a
// soft blue-grey, the queen a flat silhouette of the stage she will reach, the rim cool silver, so
// the card reads as waiting rather than as a dark hole in the row.
constexpr Rgba LOCKED_MIST = {0.78, 0.82, 0.92, 1.0};
constexpr Rgba LOCKED_SILHOUETTE = {0.36, 0.40, 0.56, 0.85};
constexpr Rgba LOCKED_RIM = {0.74, 0.79, 0.90, 1.0};

// One card at (x, y) of the sheet: level `i`'s picture, open or locked.
void level_button_draw(cairo_t* cr, const Lettering* lettering, int i, double x, double y, bool isLocked)
{
    const LevelMood& mood = LEVEL_MOODS[i];
    const double mist = isLocked ? 0.62 : 0.0;
    const Rgba skyTop = color_mix(mood.skyTop, LOCKED_MIST, mist);
    const Rgba skyBottom = color_mix(mood.skyBottom, LOCKED_MIST, mist);
    const Rgba ground = color_mix(mood.ground, LOCKED_MIST, mist);
    const auto tint = [&](Rgba c) { return color_mix(c, LOCKED_MIST, mist); };
    cell_begin(cr, static_cast<int>(x), static_cast<int>(y), BUTTON_FRAME, BUTTON_FRAME);
    cairo_save(cr);
    rounded_rect_path(cr, x + 6, y + 6, 116, 116, 18);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    sky(cr, 128, 90, skyTop, skyBottom);
    if (i == 4) {
        ellipse_path(cr, 92, 28, 11, 11);
        fill_only(cr, tint({0.98, 0.95, 0.80, 1}));
        ellipse_path(cr, 97, 25, 9, 9);
        fill_only(cr, skyTop);
        const double stars[5][2] = {{20, 20}, {44, 12}, {64, 30}, {110, 50}, {30, 46}};
        for (const auto& s : stars) {
            ellipse_path(cr, s[0], s[1], 1.5, 1.5);
            fill_only(cr, tint(WHITE));
        }
    } else if (i == 3) {
        ellipse_path(cr, 30, 70, 16, 16);
        fill_only(cr, tint({1.0, 0.70, 0.35, 1}));
    } else if (i == 2) {
        ellipse_path(cr, 100, 30, 14, 14);
        fill_only(cr, tint({1.0, 0.95, 0.70, 1}));
    } else {
        cloud(cr, 36 + i * 40, 28, 0.4, color_alpha(WHITE, i == 1 ? 0.95 : 0.8));
    }
    hills(cr, 128, 88, 6, i * 1.7, color_mix(ground, skyBottom, 0.35));
    cairo_rectangle(cr, 0, 92, 128, 40);
    fill_only(cr, ground);
    // The queen at the stage she reaches in this level.
    if (isLocked) {
        cairo_push_group(cr);
        draw_mistress(cr, 64, 70, 0.36, i, MistressPose::IDLE_1);
        cairo_pattern_t* shape = cairo_pop_group(cr);
        cairo_set_source_rgba(cr, LOCKED_SILHOUETTE.r, LOCKED_SILHOUETTE.g, LOCKED_SILHOUETTE.b, LOCKED_SILHOUETTE.a);
        cairo_mask(cr, shape);
        cairo_pattern_destroy(shape);
    } else {
        draw_mistress(cr, 64, 70, 0.36, i, MistressPose::IDLE_1);
    }
    cairo_restore(cr);
    // Frame: a golden rim, or a silver one while the level waits.
    rounded_rect_path(cr, x + 6, y + 6, 116, 116, 18);
    stroke_only(cr, OUTLINE, 8);
    rounded_rect_path(cr, x + 6, y + 6, 116, 116, 18);
    stroke_only(cr, isLocked ? LOCKED_RIM : GOLD, 4);
    rounded_rect_path(cr, x + 9.5, y + 9.5, 109, 109, 15);
    stroke_only(cr, color_alpha(OUTLINE, 0.6), 1.5);
    // The level number in the top-left corner.
    lettering_select(cr, lettering, 38);
    char number[12];
    snprintf(number, sizeof number, "%d", i + 1);
    text_outlined(cr, number, x + 30, y + 48, WHITE, 3);
    cell_end(cr);
}

// The open cards in the first row, the locked ones under them.
void draw_level_buttons(Image* image, const Lettering* lettering)
{
    for (int row = 0; row < 2; row++)
        for (int i = 0; i < LEVEL_COUNT; i++)
            level_button_draw(image->cr, lettering, i, i * BUTTON_FRAME, row * BUTTON_FRAME, row == 1);
}

void medal(cairo_t* cr, double cx, double cy, double s, Rgba face, Rgba rim, bool ribbon)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    if (ribbon) {
        cairo_move_to(cr, -8, -15);
        cairo_line_to(cr, -2, -15);
        cairo_line_to(cr, 3, -4);
        cairo_line_to(cr, -3, -4);
        cairo_close_path(cr);
        fill_outline(cr, RED, 1.6);
        cairo_move_to(cr, 8, -15);
        cairo_line_to(cr, 2, -15);
        cairo_line_to(cr, -3, -4);
        cairo_line_to(cr, 3, -4);
        cairo_close_path(cr);
        fill_outline(cr, BLUE, 1.6);
    }
    ellipse_path(cr, 0, 4, 11, 11);
    fill_outline(cr, rim, 2.2);
    ellipse_path(cr, 0, 4, 8, 8);
    fill_only(cr, face);
    // An embossed star.
    star_path(cr, 0, 4, 5.6, 2.4, -1.5);
    fill_stroke(cr, color_mix(face, WHITE, 0.45), rim, 1.0);
    ellipse_path(cr, -5, 0, 2.2, 1.4);
    fill_only(cr, color_alpha(WHITE, 0.7));
    cairo_restore(cr);
}

constexpr Rgba MEDAL_FACES[3] = {BRONZE, SILVER, GOLD};
constexpr Rgba MEDAL_RIMS[3] = {BRONZE_DARK, SILVER_DARK, GOLD_DARK};

// The title shows these icons 64 pixels wide, so each is drawn at twice the size it is laid out
// in here: the padlock, the medals and the play mark come out crisp instead of blown up.
constexpr int LEVEL_ICON_SCALE = 2;

void draw_level_icons(Image* image)
{
    cairo_t* cr = image->cr;
    cairo_scale(cr, LEVEL_ICON_SCALE, LEVEL_ICON_SCALE);
    // Frame 0: open, a small green badge with a play arrow; the title sets it on the card's corner,
    // where it covers the rim and the grass but none of the picture.
    cell_begin(cr, 0, 0, 32, 32);
    ellipse_path(cr, 16, 16, 9.0, 9.0);
    fill_outline(cr, GREEN, 2.0);
    ellipse_path(cr, 14, 12.5, 3.6, 2.2);
    fill_only(cr, color_alpha(WHITE, 0.4));
    cairo_move_to(cr, 13.5, 11.2);
    cairo_line_to(cr, 20.8, 16);
    cairo_line_to(cr, 13.5, 20.8);
    cairo_close_path(cr);
    fill_outline(cr, WHITE, 1.3);
    cell_end(cr);
    // Frame 1: locked, a padlock.
    cell_begin(cr, 32, 0, 32, 32);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 48, 13, 6.5, M_PI, 2 * M_PI);
    cairo_line_to(cr, 54.5, 16);
    cairo_move_to(cr, 41.5, 16);
    cairo_line_to(cr, 41.5, 13);
    stroke_only(cr, OUTLINE, 6);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 48, 13, 6.5, M_PI, 2 * M_PI);
    cairo_line_to(cr, 54.5, 16);
    cairo_move_to(cr, 41.5, 16);
    cairo_line_to(cr, 41.5, 13);
    stroke_only(cr, SILVER, 2.6);
    rounded_rect_path(cr, 38, 15, 20, 14, 3);
    fill_outline(cr, GOLD, 2.2);
    ellipse_path(cr, 48, 20.5, 2.2, 2.2);
    fill_only(cr, OUTLINE);
    cairo_move_to(cr, 48, 21);
    cairo_line_to(cr, 48, 25);
    stroke_only(cr, OUTLINE, 2);
    cell_end(cr);
    // Frames 2 to 4: bronze, silver, gold.
    for (int m = 0; m < 3; m++) {
        const int x = 64 + m * 32;
        cell_begin(cr, x, 0, 32, 32);
        // A size smaller than the field's medals: pinned on the card's corner, clear of the queen.
        medal(cr, x + 16, 16, 0.8, MEDAL_FACES[m], MEDAL_RIMS[m], true);
        cell_end(cr);
    }
}

void draw_medals(Image* image)
{
    cairo_t* cr = image->cr;
    for (int m = 0; m < 3; m++) {
        cell_begin(cr, m * 32, 0, 32, 32);
        medal(cr, m * 32 + 16, 15, 1.0, MEDAL_FACES[m], MEDAL_RIMS[m], true);
        cell_end(cr);
    }
}

// The result's medals, large: an empty ring for none, then bronze, silver and gold.
void draw_ui_medals(Image* image)
{
    cairo_t* cr = image->cr;
    const double s = pondwick::UI_MEDAL_SIZE;
    cell_begin(cr, 0, 0, static_cast<int>(s), static_cast<int>(s));
    ellipse_path(cr, s / 2, s / 2 + 4, 22, 22);
    fill_outline(cr, color_alpha(STONE, 0.35), 4);
    ellipse_path(cr, s / 2, s / 2 + 4, 15, 15);
    stroke_only(cr, color_alpha(OUTLINE, 0.35), 2);
    cell_end(cr);
    for (int m = 0; m < 3; m++) {
        const int x = static_cast<int>(s) * (m + 1);
        cell_begin(cr, x, 0, static_cast<int>(s), static_cast<int>(s));
        medal(cr, x + s / 2, s / 2 - 2, 2.0, MEDAL_FACES[m], MEDAL_RIMS[m], true);
        cell_end(cr);
    }
}

void draw_meter(Image* image)
{
    // A frame with a clear window: the fill is drawn behind it, 3 pixels in.
    cairo_t* cr = image->cr;
    rounded_rect_path(cr, 1.5, 1.5, 203, 35, 7);
    rounded_rect_path(cr, 3, 3, 200, 32, 5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill_only(cr, OUTLINE);
    rounded_rect_path(cr, 1.5, 1.5, 203, 35, 7);
    stroke_only(cr, OUTLINE, 3);
    // A gold inner rim; the glassy highlight across the window is the fill's own (see below).
    rounded_rect_path(cr, 3.5, 3.5, 199, 31, 5);
    stroke_only(cr, color_alpha(GOLD, 0.9), 1.2);
}

void draw_meter_fill(Image* image, Rgba colour, Rgba dark)
{
    // Only a vertical gradient: the game stretches the width from 0 to 200 pixels.
    cairo_t* cr = image->cr;
    const int w = cairo_image_surface_get_width(image->surface);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, 32);
    const Rgba light = color_mix(colour, WHITE, 0.45);
    cairo_pattern_add_color_stop_rgba(gradient, 0, light.r, light.g, light.b, 1);
    cairo_pattern_add_color_stop_rgba(gradient, 0.45, colour.r, colour.g, colour.b, 1);
    cairo_pattern_add_color_stop_rgba(gradient, 1, dark.r, dark.g, dark.b, 1);
    cairo_set_source(cr, gradient);
    cairo_rectangle(cr, 0, 0, w, 32);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    // The glassy highlight across the top, baked in so the fill stays opaque: a translucent
    // highlight on the frame, over the fill, would leave the interface see-through there, and
    // the hedge's bushes would show through the meter.
    cairo_rectangle(cr, 0, 3, w, 7);
    fill_only(cr, color_alpha(WHITE, 0.28));
}

// The hedge's leaves: three fills picked per bush, the light on its top and its blossoms.
struct HedgePalette {
    Rgba leaves[3];
    Rgba light;
    Rgba blossoms[2];
};

constexpr HedgePalette HEDGE_SUMMER = {{LEAF_DARK, LEAF, {0.22, 0.48, 0.21, 1}}, LEAF_LIGHT, {PINK, WHITE}};
// Autumn's hedge turns rust, amber and gold, with red berries and cream ones.
constexpr HedgePalette HEDGE_AUTUMN = {{{0.62, 0.24, 0.15, 1}, {0.80, 0.44, 0.17, 1}, {0.80, 0.62, 0.24, 1}}, {1.0, 0.84, 0.50, 1}, {{0.80, 0.14, 0.14, 1}, {1.0, 0.94, 0.80, 1}}};

void autumn_grade(cairo_surface_t* surface);

// The hedge's bush shapes, each a few round lobes (across, down and radius, in shares of the bush's
// size): round, tall, low and wide, and leaning. Mixed with sizes a sixth either way, the border
// reads as a grown hedge and not as one bush stamped over and over.
struct BushShape {
    int count;
    double lobes[5][3];
};
constexpr BushShape BUSH_SHAPES[] = {
    {4, {{-0.5, 0.1, 0.6}, {0.5, 0.1, 0.6}, {0, -0.3, 0.7}, {0, 0.2, 0.7}}},
    {4, {{-0.35, 0.15, 0.58}, {0.35, 0.15, 0.58}, {0.05, -0.5, 0.58}, {0, -0.02, 0.66}}},
    {5, {{-0.72, 0.22, 0.45}, {0.72, 0.2, 0.45}, {-0.3, -0.12, 0.56}, {0.32, -0.18, 0.54}, {0, 0.2, 0.6}}},
    {4, {{-0.45, -0.12, 0.68}, {0.48, 0.2, 0.5}, {0.12, -0.38, 0.5}, {0, 0.24, 0.6}}},
};

void game_bg_draw(Image* image, const HedgePalette* palette, bool isAutumn)
{
    // Only a 50-pixel border shows around the field: a hedge of bushes and flowers.
    cairo_t* cr = image->cr;
    cairo_rectangle(cr, 0, 0, SCREEN_W, SCREEN_H);
    fill_only(cr, color_mix(GRASS_DARK, OUTLINE, 0.25));
    draw_grass_field(cr, 0, 0, SCREEN_W, SCREEN_H, 0xB0D3, 1.2);
    cairo_rectangle(cr, 0, 0, SCREEN_W, SCREEN_H);
    fill_only(cr, color_alpha(GRASS_DARK, 0.55));
    if (isAutumn) {
        autumn_grade(image->surface);
    }
    Random random = random_make(0x4ED6E);
    int lastShape = -1;
    auto bush = [&](double x, double y) {
        const double r = 25 * random_range(&random, 0.85, 1.15);
        const double shade = random_unit(&random);
        const Rgba fill = palette->leaves[shade < 0.33 ? 0 : (shade < 0.66 ? 1 : 2)];
        // Never the same shape twice running.
        int pick = static_cast<int>(random_range(&random, 0, 3)) % 3;
        pick = pick >= lastShape && lastShape >= 0 ? pick + 1 : pick;
        lastShape = pick;
        const BushShape& shape = BUSH_SHAPES[pick];
        for (int i = 0; i < shape.count; i++) {
            const auto& l = shape.lobes[i];
            ellipse_path(cr, x + l[0] * r, y + l[1] * r, l[2] * r, l[2] * r * 0.9);
        }
        fill_stroke(cr, fill, OUTLINE, 3);
        for (int i = 0; i < shape.count; i++) {
            const auto& l = shape.lobes[i];
            ellipse_path(cr, x + l[0] * r, y + l[1] * r, l[2] * r - 1.5, l[2] * r * 0.9 - 1.5);
        }
        fill_only(cr, fill);
        ellipse_path(cr, x - r * 0.25, y - r * 0.35, r * 0.3, r * 0.18);
        fill_only(cr, color_alpha(palette->light, 0.6));
        if (random_unit(&random) < 0.4) {
            const Rgba c = palette->blossoms[random_unit(&random) < 0.5 ? 0 : 1];
            for (int k = 0; k < 3; k++) {
                ellipse_path(cr, x + random_range(&random, -r * 0.6, r * 0.6), y + random_range(&random, -r * 0.5, r * 0.3), 2.5, 2.5);
                fill_stroke(cr, c, OUTLINE, 1);
            }
        }
    };
    // Top and bottom rows, then the sides, a little overlapping the field's edge.
    // The spacing wanders too, so no beat runs along a row.
    for (double x = 0; x <= SCREEN_W + 20; x += random_range(&random, 33, 43)) {
        bush(x + random_range(&random, -6, 6), 18 + random_range(&random, -4, 6));
    }
    for (double y = 40; y <= SCREEN_H - 40; y += random_range(&random, 33, 42)) {
        bush(14 + random_range(&random, -6, 4), y);
        bush(SCREEN_W - 14 + random_range(&random, -4, 6), y);
    }
    for (double x = 0; x <= SCREEN_W + 20; x += random_range(&random, 33, 43)) {
        bush(x + random_range(&random, -6, 6), SCREEN_H - 14 + random_range(&random, -6, 4));
    }
}

void draw_game_bg(Image* image)
{
    game_bg_draw(image, &HEDGE_SUMMER, false);
}

// Ground detail of the field. Everything here is flat, soft-edged and low in contrast, with
// no dark outline and none of the pickups' colours (no red, no bun brown, nothing round and
// 26 pixels wide): the field varies, and food and potions still stand out on every part of it.
// The middle, where the mistress stands, stays plain.
constexpr double PLANE_QUEEN_X = 605, PLANE_QUEEN_Y = 275, PLANE_QUEEN_CLEAR = 150;

bool plane_near_queen_check(double x, double y, double margin)
{
    return std::hypot(x - PLANE_QUEEN_X, (y - PLANE_QUEEN_Y) * 1.4) < PLANE_QUEEN_CLEAR + margin;
}

// Two paths end at the mistress's feet: one from the bottom-left corner, one from the top-right.
constexpr int PLANE_PATH_POINTS = 10;
constexpr double PLANE_PATH_A[PLANE_PATH_POINTS][2] = {{-20, 560}, {120, 520}, {220, 430}, {330, 420}, {420, 412}, {470, 380}, {510, 350}, {545, 325}, {575, 320}, {600, 318}};
constexpr double PLANE_PATH_B[PLANE_PATH_POINTS][2] = {{1205, 80}, {1080, 120}, {990, 90}, {900, 150}, {830, 195}, {760, 210}, {715, 240}, {680, 265}, {650, 300}, {615, 318}};

// The path's centre line as one cairo path (Bezier segments through the points).
void plane_path_trace(cairo_t* cr, const double (*points)[2], int count)
{
    cairo_move_to(cr, points[0][0], points[0][1]);
    for (int i = 1; i + 2 < count; i += 3) {
        cairo_curve_to(cr, points[i][0], points[i][1], points[i + 1][0], points[i + 1][1], points[i + 2][0], points[i + 2][1]);
    }
}

// A worn footpath: trodden grass with a darker, slightly sunken edge on both sides, a paler
// middle where the feet go, and pebbles along it, so it reads as a path and not a smear.
void plane_path(cairo_t* cr, const double (*points)[2], int count, Random* random)
{
    auto trace = [&]() { plane_path_trace(cr, points, count); };
    // Close to the grass in hue, with little red, so the dark cast of the last level does not
    // turn it into a pink band; the dark edges carry its shape.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    trace();
    stroke_only(cr, color_alpha(color_mix(GRASS_DARK, OUTLINE, 0.2), 0.55), 34);
    trace();
    stroke_only(cr, color_alpha(color_mix(EARTH, GRASS_LIGHT, 0.7), 0.8), 28);
    trace();
    stroke_only(cr, color_alpha(color_mix(EARTH, GRASS_LIGHT, 0.75), 0.4), 16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    trace();
    cairo_path_t* path = cairo_copy_path_flat(cr);
    cairo_new_path(cr);
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        if (path->data[i].header.type != CAIRO_PATH_LINE_TO || random_unit(random) < 0.75) {
            continue;
        }
        const double x = path->data[i + 1].point.x + random_range(random, -12, 12);
        const double y = path->data[i + 1].point.y + random_range(random, -8, 8);
        const double r = random_range(random, 1.5, 3);
        ellipse_path(cr, x + 0.5, y + 1, r, r * 0.6);
        fill_only(cr, color_alpha(SHADOW, 0.35));
        ellipse_path(cr, x, y, r, r * 0.65);
        fill_only(cr, color_alpha(color_mix(STONE, GRASS_LIGHT, 0.4), 0.55));
    }
    cairo_path_destroy(path);
}

// A clump of meadow flowers: a low rosette of outlined leaves with a few outlined blooms on
// top, about as big as the creature's head. White, yellow or pale blue: no red or purple, so
// under every mood it never passes for a pickup.
void plane_flower_clump(cairo_t* cr, double x, double y, double r, Random* random)
{
    const Rgba blooms[3] = {WHITE, {1.0, 0.88, 0.30, 1}, {0.66, 0.78, 1.0, 1}};
    // Half-way to the leaves, so no bloom outshines the food.
    const Rgba bloom = color_mix(blooms[static_cast<int>(random_range(random, 0, 3)) % 3], LEAF_LIGHT, 0.18);
    const Rgba line = color_alpha(color_mix(OUTLINE, LEAF_DARK, 0.35), 0.75);
    soft_shadow(cr, x, y + r * 0.35, r * 1.1, r * 0.4, 0.35);
    const int leaves = 6 + static_cast<int>(random_range(random, 0, 3));
    for (int i = 0; i < leaves; i++) {
        const double a = M_PI + i * M_PI / (leaves - 1) + random_range(random, -0.15, 0.15);
        const double len = r * random_range(random, 0.7, 1.0);
        const double tx = x + std::cos(a) * len, ty = y + std::sin(a) * len * 0.55 + r * 0.2;
        const double nx = -std::sin(a) * r * 0.22, ny = std::cos(a) * r * 0.22;
        cairo_move_to(cr, x, y + r * 0.25);
        cairo_curve_to(cr, x + (tx - x) * 0.5 + nx, y + r * 0.25 + (ty - y - r * 0.25) * 0.5 + ny, tx, ty, tx, ty);
        cairo_curve_to(cr, tx, ty, x + (tx - x) * 0.5 - nx, y + r * 0.25 + (ty - y - r * 0.25) * 0.5 - ny, x, y + r * 0.25);
        cairo_close_path(cr);
        fill_stroke(cr, i % 2 ? LEAF : color_mix(LEAF, LEAF_LIGHT, 0.4), line, 1.1);
    }
    const int count = 2 + static_cast<int>(random_range(random, 0, 3));
    for (int i = 0; i < count; i++) {
        const double bx = x + (count > 1 ? (i / (count - 1.0) - 0.5) * r * 1.3 : 0) + random_range(random, -r * 0.1, r * 0.1);
        const double by = y - r * 0.3 + random_range(random, -r * 0.2, r * 0.15);
        const double br = r * random_range(random, 0.15, 0.19);
        for (int p = 0; p < 5; p++) {
            const double a = p * 2 * M_PI / 5 - M_PI / 2;
            ellipse_path(cr, bx + std::cos(a) * br, by + std::sin(a) * br * 0.85, br * 0.62, br * 0.62);
        }
        fill_stroke(cr, bloom, line, 1.0);
        for (int p = 0; p < 5; p++) {
            const double a = p * 2 * M_PI / 5 - M_PI / 2;
            ellipse_path(cr, bx + std::cos(a) * br, by + std::sin(a) * br * 0.85, br * 0.62, br * 0.62);
        }
        fill_only(cr, bloom);
        ellipse_path(cr, bx, by, br * 0.45, br * 0.45);
        fill_only(cr, bloom.b > 0.9 && bloom.r > 0.9 ? GOLD : GOLD_DARK);
    }
}

// A tuft of tall grass: a fan of outlined blades, darker at the foot.
void plane_tuft(cairo_t* cr, double x, double y, double h, Random* random)
{
    soft_shadow(cr, x, y, h * 0.55, h * 0.18, 0.4);
    const int blades = 5 + static_cast<int>(random_range(random, 0, 3));
    const Rgba line = color_alpha(color_mix(OUTLINE, LEAF_DARK, 0.35), 0.7);
    for (int i = 0; i < blades; i++) {
        const double t = (i + 0.5) / blades - 0.5;
        const double len = h * (1.0 - std::abs(t) * 0.9) * random_range(random, 0.8, 1.05);
        const double tipX = x + t * h * 1.1 + random_range(random, -1.5, 1.5), tipY = y - len;
        const double base = h * 0.09;
        cairo_move_to(cr, x + t * h * 0.35 - base, y);
        cairo_curve_to(cr, x + t * h * 0.5 - base, y - len * 0.5, tipX, tipY + len * 0.2, tipX, tipY);
        cairo_curve_to(cr, tipX, tipY + len * 0.2, x + t * h * 0.5 + base, y - len * 0.5, x + t * h * 0.35 + base, y);
        cairo_close_path(cr);
        fill_stroke(cr, i % 2 ? GRASS_LIGHT : color_mix(GRASS, GRASS_LIGHT, 0.4), line, 1.0);
    }
    ellipse_path(cr, x, y - 1, h * 0.35, h * 0.1);
    fill_only(cr, color_alpha(GRASS_DARK, 0.7));
}

// A mossy hollow: a large, soft, darker patch of deep green with a frayed edge and speckles.
void plane_moss(cairo_t* cr, double x, double y, double r, Random* random)
{
    for (int i = 0; i < 7; i++) {
        const double a = i * 2 * M_PI / 7;
        soft_patch(cr, x + std::cos(a) * r * 0.45, y + std::sin(a) * r * 0.3, r * random_range(random, 0.45, 0.65), LEAF_DARK, 0.3, 0.18);
    }
    for (int i = 0; i < static_cast<int>(r * 0.8); i++) {
        const double a = random_range(random, 0, 2 * M_PI);
        const double d = std::sqrt(random_unit(random)) * r * 0.85;
        ellipse_path(cr, x + std::cos(a) * d, y + std::sin(a) * d * 0.65, 1.6, 1.3);
        fill_only(cr, color_alpha(random_unit(random) < 0.5 ? LEAF : color_mix(LEAF_LIGHT, GRASS_LIGHT, 0.5), 0.7));
    }
}

// A patch of clover: a darker soft spot covered with little three-leaf sprigs.
void plane_clover(cairo_t* cr, double x, double y, double r, Random* random)
{
    soft_patch(cr, x, y, r, LEAF_DARK, 0.22, 0.22 * 0.4);
    const int sprigs = static_cast<int>(r / 3);
    for (int i = 0; i < sprigs; i++) {
        const double a = random_range(random, 0, 2 * M_PI);
        const double d = std::sqrt(random_unit(random)) * r * 0.8;
        const double sx = x + std::cos(a) * d, sy = y + std::sin(a) * d * 0.6;
        for (int leaf = 0; leaf < 3; leaf++) {
            const double la = -M_PI / 2 + leaf * 2 * M_PI / 3;
            ellipse_path(cr, sx + std::cos(la) * 1.8, sy + std::sin(la) * 1.8, 1.7, 1.7);
        }
        fill_only(cr, color_alpha(random_unit(random) < 0.5 ? LEAF : LEAF_LIGHT, 0.6));
    }
}

// A drift of tiny meadow flowers, each a few pixels: daisies, buttercups and speedwell.
void plane_flowers(cairo_t* cr, double x, double y, double r, int count, Random* random)
{
    const Rgba colours[3] = {WHITE, {1.0, 0.90, 0.35, 1}, {0.62, 0.72, 1.0, 1}};
    const Rgba colour = colours[static_cast<int>(random_range(random, 0, 3))];
    for (int i = 0; i < count; i++) {
        const double a = random_range(random, 0, 2 * M_PI);
        const double d = std::sqrt(random_unit(random)) * r;
        const double fx = x + std::cos(a) * d, fy = y + std::sin(a) * d * 0.6;
        cairo_move_to(cr, fx, fy + 4);
        cairo_line_to(cr, fx, fy);
        stroke_only(cr, color_alpha(LEAF, 0.7), 1);
        for (int p = 0; p < 4; p++) {
            ellipse_path(cr, fx + std::cos(p * M_PI / 2) * 1.3, fy + std::sin(p * M_PI / 2) * 1.3, 1.1, 1.1);
        }
        fill_only(cr, color_alpha(colour, 0.65));
        ellipse_path(cr, fx, fy, 0.7, 0.7);
        fill_only(cr, GOLD);
    }
}

// A few grey stones half sunk in the grass: faceted, outlined, lit from the top left, with moss
// on their shaded side and a shadow, grouped so they read as rocks and never as a round pickup.
void plane_stone(cairo_t* cr, double x, double y, double r, Random* random)
{
    const int count = 1 + static_cast<int>(random_range(random, 0, 3));
    const double offsets[3][3] = {{0, 0, 1.0}, {r * 1.1, r * 0.45, 0.6}, {-r * 0.95, r * 0.5, 0.5}};
    const Rgba face = color_mix(STONE, GRASS_LIGHT, 0.12);
    for (int k = count - 1; k >= 0; k--) {
        const double sx = x + offsets[k][0], sy = y + offsets[k][1], sr = r * offsets[k][2];
        soft_shadow(cr, sx + sr * 0.15, sy + sr * 0.45, sr * 1.25, sr * 0.5, 0.55);
        const int corners = 7;
        double px[corners], py[corners];
        for (int i = 0; i < corners; i++) {
            const double a = i * 2 * M_PI / corners + random_range(random, -0.2, 0.2);
            const double d = sr * random_range(random, 0.82, 1.0);
            px[i] = sx + std::cos(a) * d;
            py[i] = sy + std::sin(a) * d * 0.68 - (std::sin(a) < 0 ? sr * 0.12 : 0);
        }
        cairo_move_to(cr, px[0], py[0]);
        for (int i = 1; i < corners; i++) {
            cairo_line_to(cr, px[i], py[i]);
        }
        cairo_close_path(cr);
        fill_stroke(cr, face, color_alpha(OUTLINE, 0.8), 1.4);
        // The lower half in shade, the top facet lit.
        cairo_save(cr);
        cairo_move_to(cr, px[0], py[0]);
        for (int i = 1; i < corners; i++) {
            cairo_line_to(cr, px[i], py[i]);
        }
        cairo_close_path(cr);
        cairo_clip(cr);
        ellipse_path(cr, sx + sr * 0.2, sy + sr * 0.55, sr * 1.1, sr * 0.5);
        fill_only(cr, color_alpha(STONE_DARK, 0.6));
        ellipse_path(cr, sx - sr * 0.25, sy - sr * 0.35, sr * 0.5, sr * 0.2);
        fill_only(cr, color_alpha(WHITE, 0.25));
        ellipse_path(cr, sx + sr * 0.45, sy + sr * 0.5, sr * 0.55, sr * 0.25);
        fill_only(cr, color_alpha(LEAF_LIGHT, 0.75));
        cairo_restore(cr);
    }
}

// ---- Landmarks at the field's edges, clear of the middle: a pond in the left hedge, a flower bed
// under the top one, a fallen log by the bottom one and a ring of mushrooms on the right. Food
// lands on them too, so they stay flat and quiet, with thin soft lines and no pickup colours.
constexpr double POND_X = -12, POND_Y = 300, POND_RX = 96, POND_RY = 68;
constexpr double BED_X = 330, BED_Y = 40, BED_RX = 96;
constexpr double LOG_X = 790, LOG_Y = 580, LOG_LENGTH = 128, LOG_RADIUS = 12;
constexpr double RING_X = 1092, RING_Y = 412, RING_RX = 50, RING_RY = 30;
// Spots the scattered features keep clear of, one per landmark part.
constexpr double LANDMARK_SPOTS[][2] = {{20, 245}, {20, 300}, {20, 355}, {70, 300}, {250, 40}, {330, 40}, {410, 40},
                                        {740, 580}, {800, 580}, {850, 580}, {1060, 412}, {1120, 412}, {1092, 395}, {1092, 430},
                                        {1020, 540}}; // the last is where the creature starts

void plane_pond(cairo_t* cr, Random* random)
{
    const Rgba line = color_alpha(color_mix(OUTLINE, LEAF_DARK, 0.4), 0.45);
    // A damp bank, then the water, deeper in the middle, with the sky's light on it.
    ellipse_path(cr, POND_X, POND_Y + 3, POND_RX + 9, POND_RY + 8);
    fill_only(cr, color_alpha(color_mix(GRASS_DARK, EARTH, 0.35), 0.45));
    ellipse_path(cr, POND_X, POND_Y, POND_RX, POND_RY);
    cairo_pattern_t* water = cairo_pattern_create_radial(POND_X + 10, POND_Y, 10, POND_X, POND_Y, POND_RX);
    // Blue enough that autumn's grading of the greens leaves the water alone.
    const Rgba deep = color_mix(WATER, GRASS_DARK, 0.15), shallow = color_mix(WATER_LIGHT, WATER, 0.3);
    cairo_pattern_add_color_stop_rgba(water, 0, deep.r, deep.g, deep.b, 1);
    cairo_pattern_add_color_stop_rgba(water, 0.8, color_mix(deep, shallow, 0.5).r, color_mix(deep, shallow, 0.5).g, color_mix(deep, shallow, 0.5).b, 1);
    cairo_pattern_add_color_stop_rgba(water, 1, shallow.r, shallow.g, shallow.b, 1);
    cairo_set_source(cr, water);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(water);
    stroke_only(cr, line, 1.5);
    // The sky's light on the water: two soft flat ovals, no hard line that could pass for a seam.
    const double skies[2][4] = {{34, -30, 22, 0.3}, {26, 8, 15, 0.22}};
    for (const auto& sky : skies) {
        cairo_save(cr);
        cairo_translate(cr, POND_X + sky[0], POND_Y + sky[1]);
        cairo_scale(cr, 1, 0.28);
        cairo_pattern_t* light = cairo_pattern_create_radial(0, 0, 0, 0, 0, sky[2]);
        cairo_pattern_add_color_stop_rgba(light, 0, WATER_LIGHT.r, WATER_LIGHT.g, WATER_LIGHT.b, sky[3]);
        cairo_pattern_add_color_stop_rgba(light, 1, WATER_LIGHT.r, WATER_LIGHT.g, WATER_LIGHT.b, 0);
        cairo_set_source(cr, light);
        cairo_arc(cr, 0, 0, sky[2], 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(light);
        cairo_restore(cr);
    }
    // Lily pads, each with its notch.
    const double pads[3][3] = {{36, -12, 9}, {52, 18, 7}, {18, 34, 8}};
    for (const auto& pad : pads) {
        const double px = POND_X + pad[0], py = POND_Y + pad[1], r = pad[2];
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, 1, 0.62);
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, r, 0.35, 2 * M_PI - 0.1);
        cairo_close_path(cr);
        cairo_restore(cr);
        fill_stroke(cr, color_mix(LEAF_LIGHT, WATER, 0.1), line, 1);
    }
    // Reeds along the far bank.
    for (int i = 0; i < 9; i++) {
        const double a = -0.9 + i * 0.22 + random_range(random, -0.05, 0.05);
        const double x = POND_X + std::cos(a) * (POND_RX + 3), y = POND_Y + std::sin(a) * (POND_RY + 3);
        const double h = random_range(random, 12, 20);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 1, y - h * 0.5, x + 3, y - h * 0.8, x + 4, y - h);
        stroke_only(cr, color_alpha(LEAF_DARK, 0.8), 1.6);
        if (i % 3 == 1) {
            rounded_rect_path(cr, x + 2.5, y - h * 0.85, 3, 6, 1.5);
            fill_only(cr, color_alpha(BARK, 0.8));
        }
    }
}

void plane_flower_bed(cairo_t* cr, Random* random)
{
    // Dug earth, soft at its edge, then the blooms in two loose rows.
    for (int i = 0; i < 3; i++) {
        soft_patch(cr, BED_X + (i - 1) * BED_RX * 0.5, BED_Y, BED_RX * 0.55, color_mix(EARTH, GRASS_DARK, 0.45), 0.55, 0.45);
    }
    for (int i = 0; i < 5; i++) {
        plane_flower_clump(cr, BED_X - BED_RX * 0.68 + i * BED_RX * 0.34, BED_Y - 6 + (i % 2) * 12, 17, random);
    }
    for (int i = 0; i < 6; i++) {
        const double x = BED_X - BED_RX * 0.75 + i * BED_RX * 1.5 / 5 + random_range(random, -5, 5);
        plane_flowers(cr, x, BED_Y + random_range(random, -6, 8), 12, 6, random);
    }
}

void plane_log(cairo_t* cr)
{
    const Rgba line = color_alpha(OUTLINE, 0.5);
    const Rgba bark = color_mix(BARK, EARTH, 0.3);
    const double x0 = LOG_X - LOG_LENGTH / 2, y0 = LOG_Y - LOG_RADIUS;
    soft_shadow(cr, LOG_X + 4, LOG_Y + LOG_RADIUS * 0.8, LOG_LENGTH * 0.56, LOG_RADIUS * 0.6, 0.45);
    rounded_rect_path(cr, x0, y0, LOG_LENGTH, LOG_RADIUS * 2, LOG_RADIUS);
    fill_stroke(cr, bark, line, 1.4);
    // The lit top, the bark's grain, the sawn end with its rings, and moss.
    rounded_rect_path(cr, x0 + 6, y0 + 3, LOG_LENGTH - 22, 5, 2.5);
    fill_only(cr, color_alpha(color_mix(bark, WHITE, 0.35), 0.6));
    for (int i = 0; i < 5; i++) {
        const double gx = x0 + 16 + i * 20;
        cairo_move_to(cr, gx, y0 + 11);
        cairo_line_to(cr, gx + 12, y0 + 12 + (i % 2) * 3);
        stroke_only(cr, color_alpha(color_mix(bark, OUTLINE, 0.5), 0.75), 1.3);
    }
    ellipse_path(cr, x0 + LOG_LENGTH - 3, LOG_Y, LOG_RADIUS * 0.55, LOG_RADIUS);
    fill_stroke(cr, color_mix(EARTH, FUR_LIGHT, 0.45), line, 1.2);
    ellipse_path(cr, x0 + LOG_LENGTH - 3, LOG_Y, LOG_RADIUS * 0.3, LOG_RADIUS * 0.55);
    stroke_only(cr, color_alpha(EARTH, 0.7), 1);
    // Cushions of moss along the top, each a few small outlined lobes.
    for (int i = 0; i < 3; i++) {
        const double mx = x0 + 24 + i * 36, my = y0 + 2;
        for (int k = 0; k < 3; k++) {
            ellipse_path(cr, mx + (k - 1) * 5.5, my - (k == 1 ? 1.5 : 0), 5, 3.2);
        }
        fill_stroke(cr, color_mix(LEAF, LEAF_LIGHT, 0.4), color_alpha(color_mix(OUTLINE, LEAF_DARK, 0.4), 0.5), 0.9);
        ellipse_path(cr, mx - 2, my - 1.5, 3, 1.2);
        fill_only(cr, color_alpha(LEAF_LIGHT, 0.9));
    }
}

void plane_mushroom_ring(cairo_t* cr, Random* random)
{
    // The ring of richer grass the mushrooms grow on.
    ellipse_path(cr, RING_X, RING_Y, RING_RX, RING_RY);
    stroke_only(cr, color_alpha(LEAF_DARK, 0.28), 11);
    const int count = 12;
    for (int i = 0; i < count; i++) {
        const double a = i * 2 * M_PI / count + random_range(random, -0.12, 0.12);
        const double x = RING_X + std::cos(a) * RING_RX, y = RING_Y + std::sin(a) * RING_RY;
        const double s = random_range(random, 0.8, 1.1);
        soft_shadow(cr, x + 1, y + 1.5, 5 * s, 2 * s, 0.3);
        rounded_rect_path(cr, x - 1.3 * s, y - 5 * s, 2.6 * s, 6 * s, 1.2 * s);
        fill_stroke(cr, WHITE, color_alpha(OUTLINE, 0.45), 0.7);
        cairo_move_to(cr, x - 4.5 * s, y - 4 * s);
        cairo_curve_to(cr, x - 4.5 * s, y - 9.5 * s, x + 4.5 * s, y - 9.5 * s, x + 4.5 * s, y - 4 * s);
        cairo_close_path(cr);
        fill_stroke(cr, color_mix(FUR_LIGHT, WHITE, 0.5), color_alpha(OUTLINE, 0.45), 0.7);
    }
}

// Whether a spot lies in the middle of the field: inside the oval that spans `share` of its
// width and height. Bright specks stay out of it, where the food falls thickest.
bool plane_middle_check(double x, double y, double share)
{
    const double dx = (x - PLANE_W / 2.0) / (share * PLANE_W / 2.0), dy = (y - PLANE_H / 2.0) / (share * PLANE_H / 2.0);
    return share > 0 && dx * dx + dy * dy < 1;
}

// Places `count` features of the field at random spots clear of the mistress, of one another and,
// with `middle` above 0, of that share of the field's middle.
template <typename Draw>
void plane_scatter(Random* random, int count, double margin, double spacing, std::vector<std::array<double, 2>>* taken, Draw draw,
                   double middle = 0)
{
    for (int placed = 0, tries = 0; placed < count && tries < count * 40; tries++) {
        const double x = random_range(random, 40, PLANE_W - 40), y = random_range(random, 36, PLANE_H - 30);
        if (plane_near_queen_check(x, y, margin) || plane_middle_check(x, y, middle)) {
            continue;
        }
        bool isFree = true;
        for (const auto& t : *taken) {
            isFree = isFree && std::hypot(t[0] - x, t[1] - y) >= spacing;
        }
        if (!isFree) {
            continue;
        }
        taken->push_back({x, y});
        draw(x, y);
        placed++;
    }
}

// The meadow's ground and its features, before the light; the spots its features took come back
// in `takenOut`, for a mood's own dressing to keep clear of them, and the stones (x, y and radius)
// in `stonesOut`, for a mood's own light on them.
void plane_ground_draw(cairo_t* cr, std::vector<std::array<double, 2>>* takenOut, std::vector<std::array<double, 3>>* stonesOut)
{
    // Few of the grass's tiny bright flowers: at a pickup's brightness they read as noise.
    draw_grass_field(cr, 0, 0, PLANE_W, PLANE_H, 0x9A55, 1.0, 0.25);
    Random random = random_make(0x9A56);
    // Broad light and shade across the meadow, as under passing clouds.
    for (int i = 0; i < 9; i++) {
        const double x = random_range(&random, 0, PLANE_W), y = random_range(&random, 0, PLANE_H);
        const bool isLight = i % 3 == 0;
        soft_patch(cr, x, y, random_range(&random, 120, 220), isLight ? GRASS_LIGHT : GRASS_DARK, isLight ? 0.16 : 0.2, isLight ? 0.1 : 0.12);
    }
    plane_path(cr, PLANE_PATH_A, PLANE_PATH_POINTS, &random);
    plane_path(cr, PLANE_PATH_B, PLANE_PATH_POINTS, &random);
    std::vector<std::array<double, 2>> taken;
    plane_scatter(&random, 4, 60, 160, &taken, [&](double x, double y) { plane_moss(cr, x, y, random_range(&random, 45, 70), &random); });
    for (int i = 0; i < 10; i++) {
        const double x = random_range(&random, 40, PLANE_W - 40), y = random_range(&random, 30, PLANE_H - 30);
        if (!plane_near_queen_check(x, y, 40)) {
            plane_clover(cr, x, y, random_range(&random, 30, 55), &random);
        }
    }
    // Drifts of tiny flowers toward the hedges only.
    for (int i = 0; i < 12; i++) {
        const double x = random_range(&random, 30, PLANE_W - 30), y = random_range(&random, 25, PLANE_H - 25);
        if (!plane_near_queen_check(x, y, 20) && !plane_middle_check(x, y, 0.7)) {
            plane_flowers(cr, x, y, random_range(&random, 16, 26), static_cast<int>(random_range(&random, 4, 8)), &random);
        }
    }
    plane_pond(cr, &random);
    plane_flower_bed(cr, &random);
    plane_log(cr);
    plane_mushroom_ring(cr, &random);
    taken.clear();
    for (const auto& spot : LANDMARK_SPOTS) {
        taken.push_back({spot[0], spot[1]});
    }
    // Stones and flower clumps are the field's most contrasted features: few, and toward the edges.
    stonesOut->clear();
    plane_scatter(
        &random, 5, 30, 120, &taken,
        [&](double x, double y) {
            const double r = random_range(&random, 11, 15);
            stonesOut->push_back({x, y, r});
            plane_stone(cr, x, y, r, &random);
        },
        0.45);
    plane_scatter(&random, 7, 20, 100, &taken, [&](double x, double y) { plane_flower_clump(cr, x, y, random_range(&random, 15, 19), &random); }, 0.6);
    plane_scatter(&random, 22, 10, 60, &taken, [&](double x, double y) { plane_tuft(cr, x, y, random_range(&random, 16, 22), &random); });
    *takenOut = taken;
}

// Cloud shadows and sunny patches: x, y and radius, none on the middle.
constexpr double PLANE_CLOUDS[][3] = {{230, 150, 170}, {960, 470, 190}, {330, 560, 150}, {1010, 170, 150}};
constexpr double PLANE_SUNS[][3] = {{470, 520, 150}, {820, 70, 140}, {150, 420, 120}, {1130, 300, 110}};
constexpr Rgba CLOUD_SHADE = {0.12, 0.30, 0.22, 1};
constexpr Rgba SUNLIGHT = {1.0, 0.96, 0.62, 1};

// Light and shade over the whole field: deeper overall, a pool of light on the middle, the hedge's
// shade along the edges and a darker rim.
void plane_light_draw(cairo_t* cr)
{
    // A shade deeper than the title's meadow: the warm casts of later levels add light.
    cairo_rectangle(cr, 0, 0, PLANE_W, PLANE_H);
    fill_only(cr, color_alpha(GRASS_DARK, 0.1));
    // Light falls on the middle of the field and fades toward the hedges.
    cairo_pattern_t* light = cairo_pattern_create_radial(PLANE_QUEEN_X, PLANE_QUEEN_Y + 30, 80, PLANE_QUEEN_X, PLANE_QUEEN_Y + 30, PLANE_W * 0.62);
    const Rgba shade = color_mix(GRASS_DARK, OUTLINE, 0.55);
    cairo_pattern_add_color_stop_rgba(light, 0.0, GRASS_LIGHT.r, GRASS_LIGHT.g, GRASS_LIGHT.b, 0.16);
    cairo_pattern_add_color_stop_rgba(light, 0.45, GRASS_LIGHT.r, GRASS_LIGHT.g, GRASS_LIGHT.b, 0.0);
    cairo_pattern_add_color_stop_rgba(light, 0.62, shade.r, shade.g, shade.b, 0.14);
    cairo_pattern_add_color_stop_rgba(light, 1.0, shade.r, shade.g, shade.b, 0.68);
    cairo_save(cr);
    cairo_translate(cr, 0, PLANE_QUEEN_Y + 30);
    cairo_scale(cr, 1, 0.75);
    cairo_translate(cr, 0, -(PLANE_QUEEN_Y + 30));
    cairo_set_source(cr, light);
    cairo_rectangle(cr, 0, -200, PLANE_W, PLANE_H + 400);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(light);
    // Shadows of passing clouds and patches of sun between them, large and soft, so the meadow
    // has light and shade across it as well as towards the hedges.
    for (const auto& cloud : PLANE_CLOUDS) {
        for (int i = 0; i < 3; i++) {
            soft_patch(cr, cloud[0] + (i - 1) * cloud[2] * 0.45, cloud[1] + (i % 2) * cloud[2] * 0.12, cloud[2] * (i == 1 ? 0.8 : 0.6), CLOUD_SHADE, 0.22, 0.16);
        }
    }
    for (const auto& sun : PLANE_SUNS) {
        soft_patch(cr, sun[0], sun[1], sun[2], SUNLIGHT, 0.2, 0.12);
    }
    // The hedge casts a soft shade a little way into the field, deepest right under the bushes,
    // where each one throws its own rounded shadow.
    const double edge = 42;
    const double sides[4][4] = {{0, 0, 0, edge}, {0, PLANE_H, 0, PLANE_H - edge}, {0, 0, edge, 0}, {PLANE_W, 0, PLANE_W - edge, 0}};
    for (const auto& side : sides) {
        linear_fill(cr, PLANE_W, PLANE_H, side, color_alpha(shade, 0.5), color_alpha(shade, 0.0));
    }
    for (double x = 0; x <= PLANE_W + 38; x += 38) {
        soft_shadow(cr, x, -2, 28, 15, 0.4);
        soft_shadow(cr, x + 19, PLANE_H + 2, 28, 15, 0.4);
    }
    for (double y = 0; y <= PLANE_H + 38; y += 38) {
        soft_shadow(cr, -2, y, 15, 28, 0.4);
        soft_shadow(cr, PLANE_W + 2, y + 19, 15, 28, 0.4);
    }
    // A slightly darker rim so the field's edge reads against the hedge.
    cairo_rectangle(cr, 0, 0, PLANE_W, PLANE_H);
    stroke_only(cr, color_alpha(GRASS_DARK, 0.8), 6);
    cairo_rectangle(cr, 0, 0, PLANE_W, PLANE_H);
    stroke_only(cr, color_alpha(OUTLINE, 0.7), 2);
}

// Applies a level's cast to a layer as the compositor does (defined with the contact sheet).
void cast_apply(cairo_surface_t* surface, const double multiply[3], const double cover[3]);

// ---- Autumn (level 4): fallen leaves in a few small drifts and single, and a few tiny clusters of
// mushrooms. Amber, rust and ochre, never the potions' red, every leaf far smaller than a pickup;
// all of it quiet, half-way to the grass, so the food and the potions lead.
constexpr Rgba AUTUMN_LEAVES[4] = {{0.96, 0.70, 0.22, 1}, {0.86, 0.50, 0.20, 1}, {0.72, 0.38, 0.16, 1}, {0.80, 0.62, 0.30, 1}};
constexpr double AUTUMN_LEAF_TO_GRASS = 0.12;
constexpr Rgba AUTUMN_GRASS = {0.76, 0.53, 0.23, 1}; // the meadow's grass once it is graded to russet and ochre
constexpr Rgba AUTUMN_SAND = {0.90, 0.87, 0.80, 1};  // the dry path, paler and greyer than the grass

// One of the leaves' colours, faded towards the grass.
Rgba autumn_leaf_colour(Random* random)
{
    return color_mix(AUTUMN_LEAVES[static_cast<int>(random_range(random, 0, 4)) % 4], AUTUMN_GRASS, AUTUMN_LEAF_TO_GRASS);
}

// One fallen leaf: an almond of `length` turned by `angle`, with a midrib and a thin dark line.
void autumn_leaf(cairo_t* cr, double x, double y, double length, double angle, Rgba colour)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.7); // lying on the ground, seen at a slant
    cairo_rotate(cr, angle);
    const double w = length * 0.42;
    cairo_move_to(cr, -length / 2, 0);
    cairo_curve_to(cr, -length / 4, -w, length / 4, -w, length / 2, 0);
    cairo_curve_to(cr, length / 4, w, -length / 4, w, -length / 2, 0);
    cairo_close_path(cr);
    fill_stroke(cr, colour, color_alpha(OUTLINE, 0.3 * colour.a), 0.8);
    cairo_move_to(cr, -length / 2 - 1.5, 0);
    cairo_line_to(cr, length / 2 - 1, 0);
    stroke_only(cr, color_alpha(color_mix(colour, OUTLINE, 0.3), 0.6 * colour.a), 0.6);
    cairo_restore(cr);
}

// A drift of leaves blown together: a faint shadowed mound with a handful of leaves on it.
void autumn_leaf_drift(cairo_t* cr, double x, double y, double r, Random* random)
{
    soft_shadow(cr, x, y + r * 0.25, r * 1.1, r * 0.45, 0.2);
    const int count = 6 + static_cast<int>(r * 0.3);
    for (int i = 0; i < count; i++) {
        const double a = random_range(random, 0, 2 * M_PI);
        const double d = std::sqrt(random_unit(random)) * r;
        autumn_leaf(cr, x + std::cos(a) * d, y + std::sin(a) * d * 0.55, random_range(random, 5.5, 7.5), random_range(random, 0, M_PI),
                    color_alpha(autumn_leaf_colour(random), 0.85));
    }
}

// One or two small mushrooms on pale stalks: tan caps with cream flecks, thinly outlined, with a
// faint shadow.
void autumn_mushrooms(cairo_t* cr, double x, double y, Random* random)
{
    const int count = 1 + static_cast<int>(random_range(random, 0, 2));
    soft_shadow(cr, x + 1, y + 1.5, 8, 2.5, 0.25);
    for (int i = 0; i < count; i++) {
        const double s = (i == 0 ? 1.0 : random_range(random, 0.6, 0.8)) * 0.75;
        const double mx = x + (i == 0 ? 0 : 5) + random_range(random, -1, 1);
        const double my = y + (i == 0 ? 0 : 1.5);
        const Rgba line = color_alpha(OUTLINE, 0.5);
        rounded_rect_path(cr, mx - 2 * s, my - 7 * s, 4 * s, 8 * s, 1.5 * s);
        fill_stroke(cr, color_mix(FUR_LIGHT, GRASS, 0.3), line, 0.8);
        cairo_move_to(cr, mx - 6.5 * s, my - 6 * s);
        cairo_curve_to(cr, mx - 6.5 * s, my - 13 * s, mx + 6.5 * s, my - 13 * s, mx + 6.5 * s, my - 6 * s);
        cairo_close_path(cr);
        fill_stroke(cr, color_mix(color_mix(BARK, EARTH, 0.6), GRASS, 0.3), line, 0.8);
        ellipse_path(cr, mx - 2.5 * s, my - 10 * s, 1.3 * s, 0.9 * s);
        fill_only(cr, color_alpha(WHITE, 0.5));
    }
}

void plane_autumn_draw(cairo_t* cr, std::vector<std::array<double, 2>>* taken)
{
    Random random = random_make(0xA07E);
    // The dry paths stand out pale against the russet grass, with a deeper edge.
    for (const auto* path : {PLANE_PATH_A, PLANE_PATH_B}) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        plane_path_trace(cr, path, PLANE_PATH_POINTS);
        stroke_only(cr, color_alpha(color_mix(BARK, AUTUMN_GRASS, 0.4), 0.45), 33);
        plane_path_trace(cr, path, PLANE_PATH_POINTS);
        stroke_only(cr, color_alpha(AUTUMN_SAND, 0.8), 26);
        plane_path_trace(cr, path, PLANE_PATH_POINTS);
        stroke_only(cr, color_alpha(WHITE, 0.2), 12);
    }
    // Single leaves everywhere, thicker along the paths' edges and under the hedges.
    for (int i = 0; i < 260; i++) {
        const double x = random_range(&random, 6, PLANE_W - 6), y = random_range(&random, 6, PLANE_H - 6);
        if (plane_near_queen_check(x, y, -10)) {
            continue;
        }
        autumn_leaf(cr, x, y, random_range(&random, 6, 9), random_range(&random, 0, M_PI), color_alpha(autumn_leaf_colour(&random), 0.9));
    }
    for (const auto* path : {PLANE_PATH_A, PLANE_PATH_B}) {
        for (int i = 0; i + 1 < PLANE_PATH_POINTS; i++) {
            for (int k = 0; k < 3; k++) {
                const double t = random_unit(&random);
                const double side = random_unit(&random) < 0.5 ? -1 : 1;
                const double x = path[i][0] + (path[i + 1][0] - path[i][0]) * t + random_range(&random, -4, 4);
                const double y = path[i][1] + (path[i + 1][1] - path[i][1]) * t + side * random_range(&random, 14, 22);
                if (!plane_near_queen_check(x, y, -20)) {
                    autumn_leaf(cr, x, y, random_range(&random, 5, 7.5), random_range(&random, 0, M_PI), color_alpha(autumn_leaf_colour(&random), 0.85));
                }
            }
        }
    }
    plane_scatter(&random, 6, 20, 70, taken, [&](double x, double y) { autumn_leaf_drift(cr, x, y, random_range(&random, 11, 16), &random); });
    plane_scatter(&random, 5, 20, 70, taken, [&](double x, double y) { autumn_mushrooms(cr, x, y, &random); });
}

// ---- Night (level 5): drawn already in the night's colours, so the moonlit path, the light on
// the middle, the glow flowers and the fireflies keep their own light over the dark grass.
constexpr double NIGHT_MULTIPLY[3] = {0.42, 0.57, 0.95};
constexpr double NIGHT_COVER[3] = {0.0, 0.0, 0.0};
constexpr Rgba MOONLIGHT = {0.78, 0.88, 1.0, 1.0};
constexpr Rgba FIREFLY = {1.0, 0.94, 0.55, 1.0};
constexpr Rgba GLOW_PETAL = {0.60, 0.95, 1.0, 1.0};
// The moon in the pond, from the pond's centre plus MOON_GLINT_X: a few soft ovals, offset across,
// offset down, half width, half height and opacity, the largest nearest the moon and each broken
// in two by a ripple, the way the light lies on still water.
constexpr double MOON_GLINT_X = 60;
constexpr double MOON_GLINTS[][5] = {
    {-4, -24, 10, 5.0, 0.5}, {8, -23, 6, 4.0, 0.42}, {-1, -11, 8, 4.0, 0.36}, {9, -10, 4, 3.0, 0.28}, {2, 0, 5, 2.8, 0.22},
};

// A soft round glow of `colour`, `alpha` at the centre and nothing at radius `r`.
void night_glow(cairo_t* cr, double x, double y, double r, Rgba colour, double alpha)
{
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(glow, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(glow, 0.4, colour.r, colour.g, colour.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

// A clump of glow flowers: dark leaves and three to five pale blue bells in a halo of their light.
void night_glow_flowers(cairo_t* cr, double x, double y, Random* random)
{
    night_glow(cr, x, y - 4, 26, GLOW_PETAL, 0.22);
    const Rgba leaf = {0.12, 0.30, 0.30, 1};
    const Rgba line = color_alpha(OUTLINE, 0.8);
    for (int i = 0; i < 5; i++) {
        const double a = M_PI + (i + 0.5) * M_PI / 5;
        ellipse_path(cr, x + std::cos(a) * 7, y + std::sin(a) * 3 + 2, 5, 2.2);
        fill_stroke(cr, leaf, line, 0.9);
    }
    const int count = 3 + static_cast<int>(random_range(random, 0, 3));
    for (int i = 0; i < count; i++) {
        const double bx = x + (i - (count - 1) / 2.0) * 6 + random_range(random, -1.5, 1.5);
        const double by = y - 6 - random_range(random, 0, 6);
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, x + (bx - x) * 0.4, y + 1);
        stroke_only(cr, color_alpha(leaf, 0.9), 1.1);
        for (int p = 0; p < 5; p++) {
            const double a = p * 2 * M_PI / 5 - M_PI / 2;
            ellipse_path(cr, bx + std::cos(a) * 2.2, by + std::sin(a) * 2.0, 1.7, 1.7);
        }
        fill_stroke(cr, GLOW_PETAL, color_alpha(OUTLINE, 0.6), 0.8);
        ellipse_path(cr, bx, by, 1.1, 1.1);
        fill_only(cr, WHITE);
    }
}

// The log under the moon. The night's cast sinks the day's bark into the dark grass, so it is
// drawn again in moonlit greys: a blue-grey bark with its underside in shade, long grain lines,
// a bright rim along its top where the moon catches it, a pale sawn end with its rings and dark
// moss, so it keeps its shape as a log and not as a blob.
void plane_night_log(cairo_t* cr)
{
    const Rgba bark = {0.37, 0.33, 0.36, 1};
    const Rgba shade = {0.10, 0.10, 0.17, 0.5};
    const Rgba grain = {0.15, 0.14, 0.20, 0.9};
    const Rgba ridge = color_alpha(MOONLIGHT, 0.3);
    const Rgba line = {0.05, 0.06, 0.10, 0.85};
    const Rgba end = {0.62, 0.60, 0.62, 1};
    const double x0 = LOG_X - LOG_LENGTH / 2, y0 = LOG_Y - LOG_RADIUS;
    rounded_rect_path(cr, x0, y0, LOG_LENGTH, LOG_RADIUS * 2, LOG_RADIUS);
    fill_only(cr, bark);
    cairo_save(cr);
    rounded_rect_path(cr, x0, y0, LOG_LENGTH, LOG_RADIUS * 2, LOG_RADIUS);
    cairo_clip(cr);
    cairo_rectangle(cr, x0, LOG_Y + 3, LOG_LENGTH, LOG_RADIUS);
    fill_only(cr, shade);
    // Bark in lengthwise furrows of uneven length on three rows, each with a lit ridge above it
    // on the upper rows, and two knots.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    constexpr double FURROWS[][3] = {
        {8, -5, 22},  {38, -5, 30}, {78, -6, 18},  {100, -5, 14}, {16, 0, 28},  {50, 1, 16},
        {70, 0, 26},  {2, 5, 20},   {30, 6, 34},   {72, 5, 22},   {98, 6, 16},
    };
    for (const auto& f : FURROWS) {
        const double fx = x0 + 6 + f[0], fy = LOG_Y + f[1];
        cairo_move_to(cr, fx, fy);
        cairo_curve_to(cr, fx + f[2] * 0.3, fy - 1, fx + f[2] * 0.7, fy + 1, fx + f[2], fy);
        stroke_only(cr, grain, 1.3);
        if (f[1] <= 1) {
            cairo_move_to(cr, fx + 2, fy - 1.6);
            cairo_line_to(cr, fx + f[2] - 3, fy - 1.6);
            stroke_only(cr, ridge, 0.9);
        }
    }
    for (const double kx : {30.0, 88.0}) {
        ellipse_path(cr, x0 + kx, LOG_Y + 2, 3.4, 2.4);
        fill_stroke(cr, color_mix(bark, WHITE, 0.12), grain, 1.1);
    }
    cairo_restore(cr);
    rounded_rect_path(cr, x0, y0, LOG_LENGTH, LOG_RADIUS * 2, LOG_RADIUS);
    stroke_only(cr, line, 1.6);
    // The moon along the top, broken where the bark's plates meet.
    for (const auto& run : {std::array<double, 2>{8, 30}, {42, 64}, {70, 96}, {102, 112}}) {
        cairo_move_to(cr, x0 + run[0], y0 + 3);
        cairo_line_to(cr, x0 + run[1], y0 + 3);
        stroke_only(cr, color_alpha(MOONLIGHT, 0.75), 2.4);
    }
    ellipse_path(cr, x0 + LOG_LENGTH - 3, LOG_Y, LOG_RADIUS * 0.55, LOG_RADIUS);
    fill_stroke(cr, end, line, 1.3);
    ellipse_path(cr, x0 + LOG_LENGTH - 3, LOG_Y, LOG_RADIUS * 0.32, LOG_RADIUS * 0.58);
    stroke_only(cr, color_alpha(bark, 0.9), 1);
    ellipse_path(cr, x0 + LOG_LENGTH - 3, LOG_Y, LOG_RADIUS * 0.1, LOG_RADIUS * 0.2);
    fill_only(cr, color_alpha(bark, 0.9));
    // Moss cushions on top, dark teal with a moonlit tip.
    for (int i = 0; i < 3; i++) {
        const double mx = x0 + 24 + i * 36, my = y0 + 2;
        for (int k = 0; k < 3; k++) {
            ellipse_path(cr, mx + (k - 1) * 5.5, my - (k == 1 ? 1.5 : 0), 5, 3.2);
        }
        fill_stroke(cr, {0.16, 0.32, 0.30, 1}, line, 0.9);
        ellipse_path(cr, mx - 2, my - 1.5, 3, 1.2);
        fill_only(cr, color_alpha(MOONLIGHT, 0.6));
    }
}

void plane_night_draw(Image* image, std::vector<std::array<double, 2>>* taken, const std::vector<std::array<double, 3>>& stones)
{
    cairo_t* cr = image->cr;
    cast_apply(image->surface, NIGHT_MULTIPLY, NIGHT_COVER);
    Random random = random_make(0x7E57);
    // Moonlight on the middle of the field, where the mistress holds court.
    cairo_save(cr);
    cairo_translate(cr, PLANE_QUEEN_X, PLANE_QUEEN_Y + 30);
    cairo_scale(cr, 1, 0.7);
    night_glow(cr, 0, 0, 460, MOONLIGHT, 0.22);
    cairo_restore(cr);
    // The moon in the pond: a column of short broken glints on the open water between the lily
    // pads, brightest in its middle, with a faint glow round it. All of it stays inside the
    // water, so nothing light runs along the field's edge beside the hedge.
    // Day water stays too bright under the night cast; a deep blue-teal wash over the whole pond
    // sinks it to the ground's moonlit level before the glints go on.
    cairo_save(cr);
    ellipse_path(cr, POND_X, POND_Y, POND_RX, POND_RY);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, 0.04, 0.14, 0.22, 0.55);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_save(cr);
    ellipse_path(cr, POND_X, POND_Y, POND_RX - 5, POND_RY - 5);
    cairo_clip(cr);
    night_glow(cr, POND_X + MOON_GLINT_X, POND_Y - 14, 30, MOONLIGHT, 0.14);
    for (const auto& glint : MOON_GLINTS) {
        cairo_save(cr);
        cairo_translate(cr, POND_X + MOON_GLINT_X + glint[0], POND_Y + glint[1]);
        cairo_scale(cr, 1, glint[3] / glint[2]);
        night_glow(cr, 0, 0, glint[2], MOONLIGHT, glint[4]);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, RING_X, RING_Y);
    cairo_scale(cr, 1, RING_RY / RING_RX);
    night_glow(cr, 0, 0, RING_RX * 1.35, GLOW_PETAL, 0.16);
    cairo_restore(cr);
    // The paths catch the moon: a pale band with a brighter line where the feet go.
    for (const auto* path : {PLANE_PATH_A, PLANE_PATH_B}) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        plane_path_trace(cr, path, PLANE_PATH_POINTS);
        stroke_only(cr, color_alpha(MOONLIGHT, 0.16), 30);
        plane_path_trace(cr, path, PLANE_PATH_POINTS);
        stroke_only(cr, color_alpha(MOONLIGHT, 0.14), 16);
        plane_path_trace(cr, path, PLANE_PATH_POINTS);
        stroke_only(cr, color_alpha(MOONLIGHT, 0.1), 5);
    }
    // The moon catches the tops of the stones and of the log, so they keep their shape in the dark.
    for (const auto& stone : stones) {
        cairo_save(cr);
        cairo_translate(cr, stone[0] - stone[2] * 0.2, stone[1] - stone[2] * 0.4);
        cairo_scale(cr, 1, 0.4);
        night_glow(cr, 0, 0, stone[2] * 0.75, MOONLIGHT, 0.45);
        cairo_restore(cr);
    }
    plane_night_log(cr);
    // Glow flowers and fireflies stay few and keep off the middle, so the pickups' glow leads.
    plane_scatter(&random, 8, 20, 80, taken, [&](double x, double y) { night_glow_flowers(cr, x, y, &random); }, 0.5);
    // Fireflies: a warm point in its own small halo, often two together.
    for (int i = 0; i < 24; i++) {
        const double x = random_range(&random, 20, PLANE_W - 20), y = random_range(&random, 20, PLANE_H - 20);
        const int group = 1 + static_cast<int>(random_range(&random, 0, 2));
        if (plane_middle_check(x, y, 0.55)) {
            continue;
        }
        for (int k = 0; k < group; k++) {
            const double fx = x + random_range(&random, -18, 18) * (k > 0), fy = y + random_range(&random, -12, 12) * (k > 0);
            night_glow(cr, fx, fy, 8, FIREFLY, 0.38);
            ellipse_path(cr, fx, fy, 1.2, 1.2);
            fill_only(cr, color_alpha(color_mix(FIREFLY, WHITE, 0.5), 0.9));
        }
    }
}

void autumn_grade(cairo_surface_t* surface);

enum PlaneMood { PLANE_MOOD_MEADOW, PLANE_MOOD_AUTUMN, PLANE_MOOD_NIGHT };

// The field of one mood: the meadow's ground, the mood's own dressing and the light.
void autumn_ground_soften(cairo_surface_t* surface);

void plane_draw(Image* image, PlaneMood mood)
{
    cairo_t* cr = image->cr;
    std::vector<std::array<double, 2>> taken;
    std::vector<std::array<double, 3>> stones;
    plane_ground_draw(cr, &taken, &stones);
    plane_light_draw(cr);
    if (mood == PLANE_MOOD_AUTUMN) {
        autumn_grade(image->surface);
        autumn_ground_soften(image->surface);
        plane_autumn_draw(cr, &taken);
    }
    if (mood == PLANE_MOOD_NIGHT) {
        plane_night_draw(image, &taken, stones);
    }
}

void draw_game_plane(Image* image)
{
    plane_draw(image, PLANE_MOOD_MEADOW);
}

void draw_shadow(Image* image)
{
    cairo_t* cr = image->cr;
    const int w = cairo_image_surface_get_width(image->surface);
    const int h = cairo_image_surface_get_height(image->surface);
    // A soft contact shadow: a broad faint oval with a denser core where the figure touches the ground.
    // Dense enough to hold food and pickups to the ground under the dark night and the warm autumn.
    soft_shadow(cr, w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1, 0.75);
    soft_shadow(cr, w / 2.0, h / 2.0, w * 0.32, h * 0.3, 0.65);
}

void draw_player(Image* image)
{
    cairo_t* cr = image->cr;
    for (int row = 0; row < PLAYER_ROWS; row++) {
        for (int column = 0; column < PLAYER_COLUMNS; column++) {
            const int x = column * PLAYER_FRAME_W;
            const int y = row * PLAYER_FRAME_H;
            cell_begin(cr, x, y, PLAYER_FRAME_W, PLAYER_FRAME_H);
            draw_creature(cr, x + PLAYER_FRAME_W / 2.0, y + PLAYER_FRAME_H / 2.0, 1.0, static_cast<Facing>(row),
                          static_cast<CreaturePose>(column));
            cell_end(cr);
        }
    }
    // The hero gets a stronger rim than the rest of the field: a broad warm rim with a thin
    // dark line round it, so it stands out on light and dark ground alike.
    for (int row = 0; row < PLAYER_ROWS; row++) {
        for (int column = 0; column < PLAYER_COLUMNS; column++) {
            const int x = column * PLAYER_FRAME_W, y = row * PLAYER_FRAME_H;
            cell_rim_add(image->surface, x, y, PLAYER_FRAME_W, PLAYER_FRAME_H, CREATURE_RIM_WIDTH, CREATURE_RIM);
            cell_rim_add(image->surface, x, y, PLAYER_FRAME_W, PLAYER_FRAME_H, 1.4, color_alpha(OUTLINE, 0.8));
        }
    }
    sheet_finish(image, PLAYER_FRAME_W, PLAYER_FRAME_H, PLAYER_COLUMNS, PLAYER_ROWS, 0);
}

void draw_target(Image* image)
{
    cairo_t* cr = image->cr;
    for (int row = 0; row < TARGET_ROWS; row++) {
        for (int column = 0; column < TARGET_COLUMNS; column++) {
            const int x = column * TARGET_FRAME;
            const int y = row * TARGET_FRAME;
            cell_begin(cr, x, y, TARGET_FRAME, TARGET_FRAME);
            draw_mistress(cr, x + TARGET_FRAME / 2.0, y + TARGET_FRAME / 2.0, TARGET_DRAW_SCALE, row, static_cast<MistressPose>(column));
            cell_end(cr);
        }
    }
    for (int row = 0; row < TARGET_ROWS; row++) {
        for (int column = 0; column < TARGET_COLUMNS; column++) {
            const int x = column * TARGET_FRAME, y = row * TARGET_FRAME;
            cell_rim_add(image->surface, x, y, TARGET_FRAME, TARGET_FRAME, MISTRESS_LINE_WIDTH, color_alpha(OUTLINE, 0.9));
            cell_rim_add(image->surface, x, y, TARGET_FRAME, TARGET_FRAME, MISTRESS_SHADE_WIDTH,
                         color_alpha(OUTLINE, MISTRESS_SHADE_ALPHA));
        }
    }
    sheet_finish(image, TARGET_FRAME, TARGET_FRAME, TARGET_COLUMNS, TARGET_ROWS, 0);
}

void draw_collectibles(Image* image)
{
    cairo_t* cr = image->cr;
    const Pickup order[6] = {Pickup::FOOD, Pickup::STAMINA, Pickup::POWER, Pickup::BUNDLE, Pickup::AMULET, Pickup::ROTTEN_FOOD};
    for (int i = 0; i < 6; i++) {
        cell_begin(cr, i * SMALL_FRAME, 0, SMALL_FRAME, SMALL_FRAME);
        // The spoiled bun's stink lines and the potions' corks and feet reach the cell's edges;
        // a little smaller, they keep room for their rims. The bun, a shade under its full size,
        // keeps room for its rim and the dark line round it, so neither is cut flat at its sides:
        // with them it covers what the bun and its rim alone did.
        draw_pickup(cr, i * SMALL_FRAME + 16, 16, PICKUP_SCALES[static_cast<int>(order[i])], order[i]);
        cell_end(cr);
    }
    // The amulet's own glow already lifts it; a rim would spread the glow to the cell's edges.
    for (int i = 0; i < 6; i++) {
        // Each potion's rim takes a light tint of its own colour, so the red and the green flasks
        // read apart at a glance from the warm white rims of the food.
        if (order[i] == Pickup::STAMINA || order[i] == Pickup::POWER) {
            const Rgba glow = order[i] == Pickup::STAMINA ? Rgba{1.0, 0.55, 0.55, 1.0} : Rgba{0.72, 1.0, 0.45, 1.0};
            cell_rim_add(image->surface, i * SMALL_FRAME, 0, SMALL_FRAME, SMALL_FRAME, RIM_WIDTH + 0.6, glow);
        } else if (order[i] == Pickup::FOOD) {
            cell_rim_add(image->surface, i * SMALL_FRAME, 0, SMALL_FRAME, SMALL_FRAME, FOOD_RIM_WIDTH, RIM);
        } else if (order[i] != Pickup::AMULET) {
            cell_rim_add(image->surface, i * SMALL_FRAME, 0, SMALL_FRAME, SMALL_FRAME, RIM_WIDTH, RIM);
        }
        // A light rim alone melts into autumn's straw and the moonlit path; a dark line round it
        // holds the food and the potions apart from light ground, the rim from dark ground.
        if (order[i] == Pickup::FOOD || order[i] == Pickup::STAMINA || order[i] == Pickup::POWER) {
            cell_rim_add(image->surface, i * SMALL_FRAME, 0, SMALL_FRAME, SMALL_FRAME, PICKUP_LINE_WIDTH,
                         color_alpha(OUTLINE, PICKUP_LINE_ALPHA));
        }
        cell_prefilter(image->surface, i * SMALL_FRAME, 0, SMALL_FRAME, SMALL_FRAME);
    }
}

void draw_smoke(Image* image)
{
    cairo_t* cr = image->cr;
    // Puff lobes: angle, distance and size relative to the swelling radius.
    const double lobes[7][3] = {{0.0, 0.0, 0.62}, {0.3, 0.55, 0.48}, {1.4, 0.6, 0.45}, {2.5, 0.55, 0.5}, {3.5, 0.6, 0.44}, {4.6, 0.58, 0.47}, {5.6, 0.62, 0.42}};
    for (int k = 0; k < SMOKE_FRAMES; k++) {
        const double t = k / (SMOKE_FRAMES - 1.0);
        const double cx = k * SMOKE_FRAME + SMOKE_FRAME / 2.0;
        const double cy = SMOKE_FRAME / 2.0 + 4 - t * 6;
        const double radius = 22 + 34 * std::sqrt(t);
        const double alpha = 1.0 - 0.85 * std::pow(t, 1.3);
        const double spread = 0.8 + 0.6 * t;
        cell_begin(cr, k * SMOKE_FRAME, 0, SMOKE_FRAME, SMOKE_FRAME);
        cairo_push_group(cr);
        for (const auto& l : lobes) {
            ellipse_path(cr, cx + std::cos(l[0]) * l[1] * radius * spread, cy + std::sin(l[0]) * l[1] * radius * spread * 0.8,
                         l[2] * radius, l[2] * radius * 0.9);
        }
        color_set(cr, OUTLINE);
        cairo_set_line_width(cr, 5 * (1 - 0.6 * t));
        cairo_stroke_preserve(cr);
        fill_only(cr, {0.86, 0.84, 0.80, 1});
        for (const auto& l : lobes) {
            ellipse_path(cr, cx + std::cos(l[0]) * l[1] * radius * spread - l[2] * radius * 0.15,
                         cy + std::sin(l[0]) * l[1] * radius * spread * 0.8 - l[2] * radius * 0.18, l[2] * radius * 0.75,
                         l[2] * radius * 0.65);
        }
        fill_only(cr, WHITE);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
        cell_end(cr);
    }
}

void draw_trap_image(Image* image)
{
    draw_trap(image->cr, TRAP_FRAME_SIZE / 2.0, TRAP_FRAME_SIZE / 2.0, 1.0);
    sheet_finish(image, TRAP_FRAME_SIZE, TRAP_FRAME_SIZE, 1, 1, 0);
}

void draw_foliage_sheet(Image* image)
{
    cairo_t* cr = image->cr;
    for (int i = 0; i < 6; i++) {
        cell_begin(cr, i * SMALL_FRAME, 0, SMALL_FRAME, SMALL_FRAME);
        draw_foliage(cr, i * SMALL_FRAME + 16, 16, 1.0, i);
        cell_end(cr);
    }
}

// ---------------------------------------------------------------- contact sheet

struct Named {
    const char* name;
    int w;
    int h;
    void (*draw)(Image*);
    void (*drawLettered)(Image*, const Lettering*);
};

constexpr Named IMAGES[] = {
    {"default", 64, 64, draw_default, nullptr},
    {"cursor", 32, 32, draw_cursor, nullptr},
    {"logo", 500, 250, nullptr, draw_logo},
    {"titleBG", SCREEN_W, SCREEN_H, draw_title_bg, nullptr},
    {"levelSelectButtons", BUTTON_FRAME* LEVEL_COUNT, 2 * BUTTON_FRAME, nullptr, draw_level_buttons},
    {"levelSelectIcons", 160 * LEVEL_ICON_SCALE, 32 * LEVEL_ICON_SCALE, draw_level_icons, nullptr},
    {"meter", 206, 38, draw_meter, nullptr},
    {"meterStamina", 200, 32, [](Image* i) { draw_meter_fill(i, RED, RED_DARK); }, nullptr},
    {"meterPower", 200, 32, [](Image* i) { draw_meter_fill(i, POWER_GREEN, POWER_GREEN_DARK); }, nullptr},
    {"medals", 96, 32, draw_medals, nullptr},
    {"gameBG", SCREEN_W, SCREEN_H, draw_game_bg, nullptr},
    {"gameBGAutumn", SCREEN_W, SCREEN_H, [](Image* i) { game_bg_draw(i, &HEDGE_AUTUMN, true); }, nullptr},
    {"gamePlane", PLANE_W, PLANE_H, draw_game_plane, nullptr},
    {"gamePlaneAutumn", PLANE_W, PLANE_H, [](Image* i) { plane_draw(i, PLANE_MOOD_AUTUMN); }, nullptr},
    {"gamePlaneNight", PLANE_W, PLANE_H, [](Image* i) { plane_draw(i, PLANE_MOOD_NIGHT); }, nullptr},
    {"shadow", 64, 16, draw_shadow, nullptr},
    {"player", PLAYER_FRAME_W* PLAYER_COLUMNS, PLAYER_FRAME_H* PLAYER_ROWS, draw_player, nullptr},
    {"target", TARGET_FRAME* TARGET_COLUMNS, TARGET_FRAME* TARGET_ROWS, draw_target, nullptr},
    {"collectible", SMALL_FRAME * 6, SMALL_FRAME, draw_collectibles, nullptr},
    {"smoke", SMOKE_FRAME* SMOKE_FRAMES, SMOKE_FRAME, draw_smoke, nullptr},
    {"trap", TRAP_FRAME_SIZE, TRAP_FRAME_SIZE, draw_trap_image, nullptr},
    {"foliage", SMALL_FRAME * 6, SMALL_FRAME, draw_foliage_sheet, nullptr},
    {"uiPanel", pondwick::UI_PANEL_CELL * pondwick::UI_PANEL_SHEET_STYLE_COUNT, pondwick::UI_PANEL_CELL, [](Image* i) { kit_panels_draw(i->cr); }, nullptr},
    {"uiIcons", pondwick::UI_ICON_SIZE * pondwick::UI_ICON_COUNT, pondwick::UI_ICON_SIZE, nullptr, [](Image* i, const Lettering* l) { kit_icons_draw(i->cr, l->fontFace); }},
    {"uiMedals", pondwick::UI_MEDAL_SIZE * pondwick::UI_MEDAL_COUNT, pondwick::UI_MEDAL_SIZE, draw_ui_medals, nullptr},
    {"heroRing", pondwick::UI_HERO_RING_WIDTH, pondwick::UI_HERO_RING_HEIGHT, [](Image* i) { kit_hero_ring_draw(i->cr); }, nullptr},
    {"focusRing", pondwick::UI_FOCUS_RING_SIZE, pondwick::UI_FOCUS_RING_SIZE, [](Image* i) { kit_focus_ring_draw(i->cr); }, nullptr},
    {"uiRibbon", pondwick::UI_PANEL_CELL, pondwick::UI_PANEL_CELL, [](Image* i) { kit_ribbon_draw(i->cr); }, nullptr},
    {"uiPieces", pondwick::UI_PIECE_SIZE * pondwick::UI_PIECE_COUNT, pondwick::UI_PIECE_SIZE, [](Image* i) { kit_pieces_draw(i->cr); }, nullptr},
    {"uiPadCaps", pondwick::UI_PANEL_PAD_CAP_CELL * pondwick::UI_PANEL_PAD_CAP_COUNT, pondwick::UI_PANEL_PAD_CAP_CELL, [](Image* i) { kit_pad_caps_draw(i->cr); }, nullptr},
};
constexpr int IMAGE_COUNT = sizeof IMAGES / sizeof IMAGES[0];
static_assert(pondwick::asset_table_follows(IMAGES, pondwick::PICTURE_NAMES), "one image per picture of the asset list, in its order");

cairo_surface_t* find(cairo_surface_t* const* surfaces, const char* name)
{
    for (int i = 0; i < IMAGE_COUNT; i++) {
        if (strcmp(IMAGES[i].name, name) == 0) {
            return surfaces[i];
        }
    }
    return nullptr;
}

// Draws the rectangle (sx, sy, sw, sh) of `source` into (dx, dy, dw, dh) with nearest sampling, as the game does.
void blit(cairo_t* cr, cairo_surface_t* source, double sx, double sy, double sw, double sh, double dx, double dy, double dw,
          double dh)
{
    cairo_save(cr);
    cairo_rectangle(cr, dx, dy, dw, dh);
    cairo_clip(cr);
    cairo_translate(cr, dx, dy);
    cairo_scale(cr, dw / sw, dh / sh);
    cairo_set_source_surface(cr, source, -sx, -sy);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Recolours every visible pixel of a layer in place: `recolour` gets the pixel's straight (not
// premultiplied) red, green and blue, from 0 to 1, and returns false to leave the pixel as it was.
template <typename Recolour>
void pixels_recolour(cairo_surface_t* surface, Recolour recolour)
{
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; y++) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; x++) {
            const uint32_t p = row[x];
            const double a = (p >> 24) / 255.0;
            if (a == 0) {
                continue;
            }
            double c[3] = {((p >> 16) & 0xFF) / 255.0 / a, ((p >> 8) & 0xFF) / 255.0 / a, (p & 0xFF) / 255.0 / a};
            if (!recolour(c)) {
                continue;
            }
            uint32_t out = p & 0xFF000000u;
            for (int i = 0; i < 3; i++) {
                out |= static_cast<uint32_t>(std::lround(std::clamp(c[i], 0.0, 1.0) * a * 255)) << (16 - 8 * i);
            }
            row[x] = out;
        }
    }
    cairo_surface_mark_dirty(surface);
}

// Applies a level's cast to a layer as the compositor does: colour × multiplier + cover.
void cast_apply(cairo_surface_t* surface, const double multiply[3], const double cover[3])
{
    pixels_recolour(surface, [&](double c[3]) {
        for (int i = 0; i < 3; i++) {
            c[i] = c[i] * multiply[i] + cover[i];
        }
        return true;
    });
}

// Turns a meadow's greens to autumn's russet and ochre in place: only green hues move, by how green and how
// saturated they are, so grey stones stay grey and blue or white flowers keep their colours. The
// greens turn a warm russet and ochre a shade deeper than the day's grass: a pale gold ran the
// ground, the path and the food into one wash, and the path and the food need a darker ground.
void autumn_grade(cairo_surface_t* surface)
{
    auto smooth = [](double e0, double e1, double v) {
        const double t = std::clamp((v - e0) / (e1 - e0), 0.0, 1.0);
        return t * t * (3 - 2 * t);
    };
    pixels_recolour(surface, [&](double rgb[3]) {
        const double r = rgb[0], g = rgb[1], b = rgb[2];
        const double maxC = std::max({r, g, b}), minC = std::min({r, g, b});
        const double d = maxC - minC;
        double light = (maxC + minC) / 2;
        if (d < 1e-6) {
            return false;
        }
        double sat = d / (1 - std::fabs(2 * light - 1));
        double hue = maxC == r ? 60 * std::fmod((g - b) / d + 6, 6) : (maxC == g ? 60 * ((b - r) / d + 2) : 60 * ((r - g) / d + 4));
        const double weight = smooth(50, 75, hue) * (1 - smooth(135, 158, hue)) * smooth(0.03, 0.14, sat);
        if (weight <= 0) {
            return false;
        }
        // Dark greens go to russet, light ones to ochre, so the grass keeps its depth.
        const double target = 26 + 14 * smooth(0.25, 0.6, light);
        hue += (target - hue) * weight;
        light *= 1 + 0.04 * weight;
        sat = std::min(1.0, sat * (1 + 0.2 * weight));
        const double c = (1 - std::fabs(2 * light - 1)) * sat;
        const double hx = c * (1 - std::fabs(std::fmod(hue / 60, 2) - 1));
        const double m = light - c / 2;
        const int sector = static_cast<int>(hue / 60) % 6;
        const double sectors[6][3] = {{c, hx, 0}, {hx, c, 0}, {0, c, hx}, {0, hx, c}, {hx, 0, c}, {c, 0, hx}};
        for (int i = 0; i < 3; i++) {
            rgb[i] = sectors[sector][i] + m;
        }
        return true;
    });
}

// Under the play area autumn's ochre is eased to a quieter, slightly cooler brown: the cream food
// and the orange creature are warm and light too, and on the full ochre they ran into the ground.
// Only warm colours move, by how warm they are, so the water and the grey stones keep theirs.
void autumn_ground_soften(cairo_surface_t* surface)
{
    pixels_recolour(surface, [](double rgb[3]) {
        const double warmth = std::clamp((rgb[0] - rgb[2]) * 3.0, 0.0, 1.0);
        if (warmth <= 0) {
            return false;
        }
        const double grey = 0.3 * rgb[0] + 0.59 * rgb[1] + 0.11 * rgb[2];
        const double cool[3] = {0.94, 0.97, 1.04};
        for (int i = 0; i < 3; i++) {
            const double eased = rgb[i] + (grey - rgb[i]) * 0.22;
            rgb[i] += (eased * cool[i] * 0.95 - rgb[i]) * warmth;
        }
        return true;
    });
}

// One screenful of a level: field, trap, pickups, mistress and creature at their on-screen sizes.
void sheet_level_scene(cairo_t* cr, cairo_surface_t* const* surfaces, double ox, double oy, int level)
{
    const double W = 420, H = 300;
    const double cover[LEVEL_COUNT][3] = {{-0.05, -0.05, -0.05}, {-0.1, -0.1, -0.05}, {0.15, 0.05, 0}, {0.3, 0.15, 0}, {-0.25, -0.5, -0.1}};
    const double one[3] = {1, 1, 1};
    const double worldTint[3] = {0.35, 0.2, 0.2};
    cairo_surface_t* plane = surface_create(static_cast<int>(W), static_cast<int>(H));
    cairo_surface_t* world = surface_create(static_cast<int>(W), static_cast<int>(H));
    cairo_t* p = cairo_create(plane);
    blit(p, find(surfaces, "gamePlane"), 0, 0, W, H, 0, 0, W, H);
    blit(p, find(surfaces, "trap"), 0, 0, 64, 64, 300, 200, 51, 51);
    cairo_destroy(p);
    cairo_t* w = cairo_create(world);
    cairo_surface_t* shadow = find(surfaces, "shadow");
    // Mistress: 205 px, shadow 38 x 6 at her bottom edge.
    blit(w, shadow, 0, 0, 64, 16, 140 - 19, 240 - 3, 38, 6);
    blit(w, find(surfaces, "target"), 0, level * double(TARGET_FRAME), TARGET_FRAME, TARGET_FRAME, 140 - 102.5, 240 - 205, 205, 205);
    // Creature: 77 x 51, shadow 26 x 6.
    blit(w, shadow, 0, 0, 64, 16, 330 - 13, 160 - 3, 26, 6);
    blit(w, find(surfaces, "player"), 96 * 1.0, 64 * 3.0, 96, 64, 330 - 38.5, 160 - 51, 77, 51);
    blit(w, shadow, 0, 0, 64, 16, 250 - 13, 290 - 3, 26, 6);
    blit(w, find(surfaces, "player"), 96 * 4.0, 64 * 0.0, 96, 64, 250 - 38.5, 270 - 51, 77, 51);
    // Pickups: 26 px, floating above a small shadow.
    for (int i = 0; i < 6; i++) {
        if (i == 3) {
            continue;
        }
        const double x = 260 + (i % 3) * 50.0 - (i > 3 ? 25 : 0);
        const int row = i / 3; // three to a row
        const double y = 40 + row * 46.0;
        blit(w, shadow, 0, 0, 64, 16, x - 6.5, y + 18, 13, 6);
        blit(w, find(surfaces, "collectible"), i * 32.0, 0, 32, 32, x - 13, y - 13, 26, 26);
    }
    cairo_destroy(w);
    cast_apply(plane, one, cover[level]);
    cast_apply(world, level == 3 ? worldTint : one, cover[level]);
    cairo_set_source_surface(cr, plane, ox, oy);
    cairo_paint(cr);
    cairo_set_source_surface(cr, world, ox, oy);
    cairo_paint(cr);
    cairo_surface_destroy(plane);
    cairo_surface_destroy(world);
}

// Interface text as the game draws it: white glyphs over a black copy moved down by an eighth of the size.
void screen_text(cairo_t* cr, const Lettering* lettering, const char* text, double x, double y, double size)
{
    lettering_select(cr, lettering, size);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    double lineY = y + font.ascent;
    const char* line = text;
    while (*line) {
        const char* end = strchr(line, '\n');
        const std::string part = end ? std::string(line, end) : std::string(line);
        cairo_move_to(cr, x, lineY + std::trunc(size * 0.125));
        cairo_text_path(cr, part.c_str());
        fill_only(cr, {0, 0, 0, 1});
        cairo_move_to(cr, x, lineY);
        cairo_text_path(cr, part.c_str());
        fill_only(cr, {1, 1, 1, 1});
        lineY += font.height;
        line = end ? end + 1 : line + part.size();
    }
}

// Full-size screens with their interface text, to judge readability: the title, then
// the level frame under each level's cast (the text itself is never cast).
bool screens_write(cairo_surface_t* const* surfaces, const Lettering* lettering, const std::string& path)
{
    Image screens = image_create(SCREEN_W, SCREEN_H * (1 + LEVEL_COUNT));
    cairo_t* cr = screens.cr;
    blit(cr, find(surfaces, "titleBG"), 0, 0, SCREEN_W, SCREEN_H, 0, 0, SCREEN_W, SCREEN_H);
    blit(cr, find(surfaces, "logo"), 0, 0, 500, 250, 640 - 250, 200 - 125, 500, 250);
    screen_text(cr, lettering, "Select level...", 570, 400, 32);
    screen_text(cr, lettering, "Pondwick - a small game about a hungry mistress and her faithful helper.\nFont: Quicksand Bold (SIL Open Font License). Pictures, sounds and music made in code.", 25, 650, 24);
    for (int i = 0; i < LEVEL_COUNT; i++) {
        const double buttonX = pondwick::TITLE_BUTTON_X + pondwick::TITLE_BUTTON_SPACING * i, buttonY = pondwick::TITLE_BUTTON_Y;
        blit(cr, find(surfaces, "levelSelectButtons"), i * 128.0, 0, 128, 128, buttonX - 64, buttonY - 64, 128, 128);
        blit(cr, find(surfaces, "levelSelectIcons"), std::min(i, 4) * 64.0, 0, 64, 64, buttonX + 56 - 32, buttonY + 50 - 32, 64, 64);
        screen_text(cr, lettering, i == 0 ? "Time: 1'23\"50\nScore: 412" : "Time: -'--\"--\nScore: ---", pondwick::TITLE_DATA_TEXT_X + pondwick::TITLE_BUTTON_SPACING * i, pondwick::TITLE_DATA_TEXT_Y, 24);
    }
    const double covers[LEVEL_COUNT][3] = {{-0.05, -0.05, -0.05}, {-0.1, -0.1, -0.05}, {0.15, 0.05, 0}, {0.3, 0.15, 0}, {-0.25, -0.5, -0.1}};
    const double one[3] = {1, 1, 1};
    for (int level = 0; level < LEVEL_COUNT; level++) {
        const double oy = SCREEN_H * (level + 1.0);
        cairo_surface_t* layer = surface_create(SCREEN_W, SCREEN_H);
        cairo_t* l = cairo_create(layer);
        blit(l, find(surfaces, "gameBG"), 0, 0, SCREEN_W, SCREEN_H, 0, 0, SCREEN_W, SCREEN_H);
        blit(l, find(surfaces, "gamePlane"), 0, 0, PLANE_W, PLANE_H, PLANE_X, PLANE_Y, PLANE_W, PLANE_H);
        blit(l, find(surfaces, "target"), 0, level * double(TARGET_FRAME), TARGET_FRAME, TARGET_FRAME, 655 - 102, 325 - 102, 205, 205);
        blit(l, find(surfaces, "player"), 0, 64 * 3.0, 96, 64, 655 - 38, 480 - 25, 77, 51);
        cairo_destroy(l);
        cast_apply(layer, one, covers[level]);
        cairo_set_source_surface(cr, layer, 0, oy);
        cairo_paint(cr);
        cairo_surface_destroy(layer);
        screen_text(cr, lettering, "12/25", 32, oy + 32, 32);
        screen_text(cr, lettering, "1'59\"83", 600, oy + 32, 32);
        screen_text(cr, lettering, "Event: 0'12\"00", 575, oy + 64, 24);
        screen_text(cr, lettering, "164", 1200, oy + 32, 32);
        screen_text(cr, lettering, "200", 1200, oy + 64, 24);
        blit(cr, find(surfaces, "medals"), 0, 0, 32, 32, 1175 - 16, oy + 75 - 16, 32, 32);
        blit(cr, find(surfaces, "meterPower"), 0, 0, 200, 32, 1053, oy + 633, 90, 32);
        blit(cr, find(surfaces, "meter"), 0, 0, 206, 38, 1050, oy + 630, 206, 38);
        blit(cr, find(surfaces, "meterStamina"), 0, 0, 200, 32, 1053, oy + 678, 160, 32);
        blit(cr, find(surfaces, "meter"), 0, 0, 206, 38, 1050, oy + 675, 206, 38);
        screen_text(cr, lettering, "Bronze medal reached!", 420, oy + 560, 32);
        blit(cr, find(surfaces, "cursor"), 0, 0, 32, 32, 700, oy + 400, 32, 32);
    }
    const bool ok = png_write(screens.surface, path.c_str());
    image_free(&screens);
    return ok;
}

bool sheet_write(cairo_surface_t* const* surfaces, const Lettering* lettering, const char* path)
{
    const int W = 2700, H = 2050;
    Image sheet = image_create(W, H);
    cairo_t* cr = sheet.cr;
    cairo_rectangle(cr, 0, 0, W, H);
    fill_only(cr, {0.5, 0.5, 0.55, 1});
    auto label = [&](const char* text, double x, double y) {
        lettering_select(cr, lettering, 18);
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, text);
        fill_only(cr, WHITE);
    };
    // Atlases at native size.
    blit(cr, find(surfaces, "target"), 0, 0, TARGET_FRAME * TARGET_COLUMNS, TARGET_FRAME * TARGET_ROWS, 10, 30,
         TARGET_FRAME * TARGET_COLUMNS, TARGET_FRAME * TARGET_ROWS);
    label("target.png (rows: stages 1-5; columns: idle 1, idle 2, point, gulp, burp)", 10, 22);
    blit(cr, find(surfaces, "player"), 0, 0, 480, 256, 1310, 30, 960, 512);
    label("player.png x2 (rows: left, right, up, down; columns: idle, run 1-3, lunge)", 1310, 22);
    double y = 570;
    const char* strips[] = {"collectible", "foliage", "levelSelectIcons", "medals", "cursor", "trap", "shadow"};
    double x = 1310;
    for (const char* name : strips) {
        cairo_surface_t* s = find(surfaces, name);
        const int sw = cairo_image_surface_get_width(s), sh = cairo_image_surface_get_height(s);
        label(name, x, y - 6);
        blit(cr, s, 0, 0, sw, sh, x, y, sw * 2, sh * 2);
        x += sw * 2 + 20;
        if (x > 2300) {
            x = 1310;
            y += 110;
        }
    }
    y += 150;
    label("levelSelectButtons, the first in the focus ring", 1310, y - 6);
    const double ring = pondwick::UI_FOCUS_RING_SIZE;
    blit(cr, find(surfaces, "focusRing"), 0, 0, ring, ring, 1310 + 64 - ring / 2, y + 64 - ring / 2, ring, ring);
    blit(cr, find(surfaces, "levelSelectButtons"), 0, 0, 640, 128, 1310, y, 640, 128);
    // Icons over the buttons as the title shows them: 64 px at +48, +48 from the button centre.
    for (int i = 0; i < 5; i++) {
        blit(cr, find(surfaces, "levelSelectIcons"), (i == 0 ? 0 : (i == 1 ? 1 : i)) * 64.0, 0, 64, 64, 1310 + i * 128 + 64 + 48 - 32,
             y + 64 + 48 - 32, 64, 64);
    }
    y += 150;
    label("smoke", 1310, y - 6);
    blit(cr, find(surfaces, "smoke"), 0, 0, 1024, 128, 1310, y, 1024, 128);
    y += 150;
    label("meter + fills, logo", 1310, y - 6);
    blit(cr, find(surfaces, "meterStamina"), 0, 0, 200, 32, 1313, y + 3, 140, 32);
    blit(cr, find(surfaces, "meter"), 0, 0, 206, 38, 1310, y, 206, 38);
    blit(cr, find(surfaces, "meterPower"), 0, 0, 200, 32, 1313, y + 53, 60, 32);
    blit(cr, find(surfaces, "meter"), 0, 0, 206, 38, 1310, y + 50, 206, 38);
    blit(cr, find(surfaces, "logo"), 0, 0, 500, 250, 1560, y, 500, 250);
    // The five levels' casts.
    y = 1340;
    for (int level = 0; level < LEVEL_COUNT; level++) {
        const double sx = 10 + (level % 3) * 440.0;
        const int row = level / 3; // three to a row
        const double sy = y + row * 330.0;
        char text[64];
        snprintf(text, sizeof text, "level %d at on-screen size", level + 1);
        label(text, sx, sy - 6);
        sheet_level_scene(cr, surfaces, sx, sy, level);
    }
    // The title screen with its buttons, and the level frame.
    blit(cr, find(surfaces, "titleBG"), 0, 0, 1280, 720, 1330, 1340, 640, 360);
    blit(cr, find(surfaces, "logo"), 0, 0, 500, 250, 1330 + 320 - 125, 1340 + 100 - 62.5, 250, 125);
    for (int i = 0; i < 5; i++) {
        blit(cr, find(surfaces, "levelSelectButtons"), i * 128.0, 0, 128, 128, 1330 + (pondwick::TITLE_BUTTON_X + pondwick::TITLE_BUTTON_SPACING * i - 64) / 2.0, 1340 + (pondwick::TITLE_BUTTON_Y - 64) / 2.0, 64, 64);
    }
    blit(cr, find(surfaces, "gameBG"), 0, 0, 1280, 720, 1330, 1720, 640, 360);
    blit(cr, find(surfaces, "gamePlane"), 0, 0, 1185, 620, 1330 + 25, 1720 + 25, 592.5, 310);
    label("title and level frame at half size", 1330, 1334);
    bool ok = png_write(sheet.surface, path);
    image_free(&sheet);
    std::string screensPath = path;
    const size_t dot = screensPath.rfind(".png");
    screensPath = (dot == std::string::npos ? screensPath : screensPath.substr(0, dot)) + "-screens.png";
    ok = ok && screens_write(surfaces, lettering, screensPath);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && !(argc == 5 && strcmp(argv[3], "--sheet") == 0)) {
        fprintf(stderr, "usage: gfxgen <output dir> <font.ttf> [--sheet <contact sheet.png>]\n");
        return 2;
    }
    const std::string outDir = argv[1];
    Lettering lettering;
    if (!lettering_init(&lettering, argv[2])) {
        return 1;
    }
    std::vector<cairo_surface_t*> surfaces(IMAGE_COUNT, nullptr);
    bool ok = true;
    for (int i = 0; i < IMAGE_COUNT && ok; i++) {
        Image image = image_create(IMAGES[i].w, IMAGES[i].h);
        if (IMAGES[i].draw) {
            IMAGES[i].draw(&image);
        } else {
            IMAGES[i].drawLettered(&image, &lettering);
        }
        const std::string path = outDir + "/" + IMAGES[i].name + ".png";
        ok = png_write(image.surface, path.c_str());
        surfaces[i] = cairo_surface_reference(image.surface);
        image_free(&image);
    }
    if (ok && argc == 5) {
        ok = sheet_write(surfaces.data(), &lettering, argv[4]);
    }
    for (cairo_surface_t* surface : surfaces) {
        if (surface) {
            cairo_surface_destroy(surface);
        }
    }
    lettering_free(&lettering);
    return ok ? 0 : 1;
}
