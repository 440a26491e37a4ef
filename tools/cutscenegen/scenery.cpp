/*
 * Paints the parts of a story picture with cairo: sky, hills and field, the cast, light effects
 * and small props. Sizes and places are in picture units, and the caller's scale on the context
 * turns them into pixels. The caller lays the sky first, draws land and cast on a layer of their
 * own, has that layer tinted for the mood, then adds the glows and the vignette. Scattered things
 * take their numbers from generators seeded by the mood or by a seed argument, so an added or
 * reordered draw moves whatever follows from the same generator. Shapes share the context's
 * current path, so most start a new one before adding points.
 */
#include "scenery.h"

#include <cmath>
#include <cstring>

namespace pondwick::cutscene {

using namespace gfx;
using namespace gfx::palette;

static constexpr double PI = 3.14159265358979323846;
static constexpr double LINE = 3.0; // bold outline width of the scenery at picture scale

// ---------------------------------------------------------------- sky and light

// Per mood: the sky's gradient from the top down to the horizon, and the multiplier over the land
// and the cast. Indexed by Mood.
struct MoodLight {
    // Both sky colours go in as opaque gradient stops, so their alpha has no effect.
    Rgba skyTop;
    Rgba skyBottom;
    // Factors for red, green and blue that mood_tint multiplies in; the alpha is not read. They
    // must stay between 0 and 1, because the tint packs its results without clamping.
    Rgba cast;
};

// The rows are found by position, so they must stand in the order of the enum's values.
static const MoodLight MOOD_LIGHTS[] = {
    {{0.45, 0.72, 0.92, 1}, SKY_LIGHT, {1, 1, 1, 1}},                      // DAY
    {{0.56, 0.62, 0.68, 1}, {0.80, 0.82, 0.82, 1}, {0.82, 0.85, 0.86, 1}}, // OVERCAST
    {{0.36, 0.40, 0.66, 1}, {0.98, 0.72, 0.48, 1}, {0.92, 0.78, 0.74, 1}}, // DUSK
    {{0.06, 0.08, 0.22, 1}, {0.18, 0.24, 0.44, 1}, {0.42, 0.48, 0.72, 1}}, // NIGHT
    {{0.45, 0.08, 0.10, 1}, {0.96, 0.45, 0.22, 1}, {1.00, 0.56, 0.46, 1}}, // RED
    {{0.10, 0.05, 0.22, 1}, {0.40, 0.22, 0.48, 1}, {0.64, 0.54, 0.84, 1}}, // VIOLET
    {{0.52, 0.70, 0.90, 1}, {1.00, 0.84, 0.55, 1}, {1.00, 0.94, 0.82, 1}}, // DAWN
    {{0.44, 0.46, 0.78, 1}, {1.00, 0.66, 0.42, 1}, {1.00, 0.84, 0.72, 1}}, // SUNSET
    {{0.50, 0.52, 0.54, 1}, {0.72, 0.72, 0.70, 1}, {0.78, 0.78, 0.76, 1}}, // GREY
    {{0.46, 0.64, 0.86, 1}, {1.00, 0.84, 0.60, 1}, {1.00, 0.91, 0.76, 1}}, // AFTERNOON
};
// This catches a missing or extra row as long as AFTERNOON stays the last mood. It cannot notice
// two rows that have changed places.
static_assert(sizeof(MOOD_LIGHTS) / sizeof(MOOD_LIGHTS[0]) == static_cast<size_t>(Mood::AFTERNOON) + 1,
              "one light per mood");

// There is no range check: the mood must be one of the enum's listed values. The pointer leads
// into the static table, so nobody frees it.
static const MoodLight* _mood_light(Mood mood)
{
    return &MOOD_LIGHTS[static_cast<size_t>(mood)];
}

// The endings' sun, seen large: a wide soft halo, a ring of short rounded rays in turn long and
// short, and a disc lit from its upper left with a slim warm rim and a gleam, so it reads as
// drawn light in the sprites' style rather than a flat coin.
static void _ending_sun_draw(cairo_t* cr, double x, double y, double radius, Rgba core, Rgba rim, double halo)
{
    // The halo factor weakens or strengthens just these two glows; the rays and the disc keep
    // their own strength.
    glow_draw(cr, x, y, radius * 4.2, {1.0, 0.93, 0.66, 0.55 * halo});
    glow_draw(cr, x, y, radius * 2.0, {1.0, 0.96, 0.78, 0.7 * halo});
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    constexpr int rays = 14;
    for (int i = 0; i < rays; i++) {
        // The first ray points straight up, since y grows downwards, and the others follow about
        // 26 degrees apart. An even number of rays keeps long and short in turn where the ring
        // closes.
        const double a = -PI / 2 + 2 * PI * i / rays;
        // At radius 24 the rays start about 31 from the centre and end at about 41 or 36.
        const double outer = radius * (i % 2 == 0 ? 1.72 : 1.48);
        cairo_move_to(cr, x + std::cos(a) * radius * 1.28, y + std::sin(a) * radius * 1.28);
        cairo_line_to(cr, x + std::cos(a) * outer, y + std::sin(a) * outer);
    }
    // The rays were gathered in one path, so a single stroke paints them all. That path began
    // empty because the fill in glow_draw had used up the one before.
    cairo_set_source_rgba(cr, core.r, core.g, core.b, 0.75);
    cairo_set_line_width(cr, radius * 0.2);
    cairo_stroke(cr);
    // The cap style stays set on the context, so it goes back to cairo's default before later
    // strokes.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The gradient's small inner circle sits up and to the left but still wholly inside the disc,
    // which puts the bright spot off centre while the colours still reach the rim all round.
    cairo_pattern_t* face = cairo_pattern_create_radial(x - radius * 0.35, y - radius * 0.4, radius * 0.1, x, y, radius);
    cairo_pattern_add_color_stop_rgb(face, 0, 1.0, 0.98, 0.82);
    cairo_pattern_add_color_stop_rgb(face, 0.55, core.r, core.g, core.b);
    const Rgba edge = color_mix(core, rim, 0.35);
    cairo_pattern_add_color_stop_rgb(face, 1, edge.r, edge.g, edge.b);
    ellipse_path(cr, x, y, radius, radius);
    cairo_set_source(cr, face);
    // Preserving the path lets the rim be stroked on the same circle. The context holds its own
    // reference to the pattern, so ours can be released straight after.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    cairo_set_source_rgba(cr, rim.r, rim.g, rim.b, 0.9);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // With y downwards, angles from 1.08 to 1.42 PI lie between left and top, so the gleam falls
    // on the lit side.
    cairo_arc(cr, x, y, radius * 0.72, PI * 1.08, PI * 1.42);
    stroke_only(cr, color_alpha(WHITE, 0.7), radius * 0.1);
}

// Paints the sky over the whole surface, then sets the mood's sun or moon, clouds or stars on it.
// It has to come before the land, which covers what hangs below the horizon. The isEnding flag
// changes the layout for DAY, DAWN, DUSK and SUNSET; the other moods look the same either way.
void sky_draw(cairo_t* cr, Mood mood, double horizon, bool isEnding)
{
    const MoodLight* light = _mood_light(mood);
    // The gradient ends 20 below the horizon, and cairo carries the last colour on past it, so the
    // paint leaves no part of the surface bare.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, horizon + 20);
    cairo_pattern_add_color_stop_rgb(gradient, 0, light->skyTop.r, light->skyTop.g, light->skyTop.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, light->skyBottom.r, light->skyBottom.g, light->skyBottom.b);
    cairo_set_source(cr, gradient);
    cairo_paint(cr);
    cairo_pattern_destroy(gradient);

    // The seed depends on the mood alone, so two pictures with the same mood, horizon and layout
    // get the same clouds or stars.
    Random random = random_make(0x5CA1AB1E + (uint64_t)mood);
    switch (mood) {
    case Mood::DAY:
    case Mood::DAWN:
        if (isEnding) {
            // The endings' title plate stands across the top middle: the sun shines clear of it at
            // the right, and two small clouds keep to the sides, high over the far trees and no one's head.
            _ending_sun_draw(cr, 582, 96, 24, {1.0, 0.88, 0.42, 1}, {0.93, 0.62, 0.22, 1}, 1.0);
            cloud_draw(cr, 58, 92, 0.85, WHITE);
            cloud_draw(cr, 494, 40, 0.5, WHITE);
            break;
        }
        glow_draw(cr, 520, horizon * 0.35, 90, {1.0, 0.95, 0.70, 0.6});
        ellipse_path(cr, 520, horizon * 0.35, 26, 26);
        fill_stroke(cr, {1.0, 0.90, 0.45, 1}, {0.95, 0.70, 0.25, 1}, 3);
        for (int i = 0; i < 3; i++) {
            // Three numbers are used per cloud: x, y, then size. The shift below changes y without
            // drawing another number, so the clouds after it stay where they were.
            double x = random_range(&random, 40, 600);
            double y = random_range(&random, 20, horizon * 0.6);
            // The endings print their tip in the top-left corner; keep white clouds from behind it.
            if (x < 380 && y < 60)
                y += 45;
            cloud_draw(cr, x, y, random_range(&random, 0.7, 1.2), WHITE);
        }
        break;
    case Mood::OVERCAST:
    case Mood::GREY:
        for (int i = 0; i < 7; i++)
            cloud_draw(cr, random_range(&random, 0, 640), random_range(&random, 10, horizon * 0.7),
                       random_range(&random, 1.0, 1.8), {0.88, 0.89, 0.90, 1});
        break;
    case Mood::DUSK:
    case Mood::SUNSET:
        if (isEnding) {
            // The sun goes down behind the hills in the middle, under the title plate and between
            // the two at their picnic, and two rosy clouds keep to the corners.
            glow_draw(cr, 320, horizon - 18, 150, {1.0, 0.80, 0.44, 0.95});
            // The centre is 18 above the horizon and the radius 32, so the disc reaches 14 below
            // the horizon, where land drawn later can hide it.
            _ending_sun_draw(cr, 320, horizon - 18, 32, {1.0, 0.80, 0.38, 1}, {0.92, 0.50, 0.25, 1}, 0.8);
            cloud_draw(cr, 70, 70, 0.8, {1.0, 0.84, 0.80, 1});
            cloud_draw(cr, 590, 44, 0.6, {1.0, 0.84, 0.80, 1});
            break;
        }
        // This sun also dips under the horizon: centre 10 above, radius 34, so 24 of it hangs
        // below.
        glow_draw(cr, 140, horizon - 10, 160, {1.0, 0.75, 0.40, 0.7});
        ellipse_path(cr, 140, horizon - 10, 34, 34);
        fill_stroke(cr, {1.0, 0.72, 0.35, 1}, {0.90, 0.45, 0.25, 1}, 3);
        for (int i = 0; i < 3; i++)
            cloud_draw(cr, random_range(&random, 200, 640), random_range(&random, 20, horizon * 0.5),
                       random_range(&random, 0.8, 1.3), {0.98, 0.80, 0.75, 1});
        break;
    case Mood::AFTERNOON:
        // The sun sits low at the left, above the far hills, its honey haze reaching over the
        // field; a few peach clouds drift high at the right, clear of the title plate.
        glow_draw(cr, 92, horizon - 64, 230, {1.0, 0.82, 0.50, 0.55});
        _ending_sun_draw(cr, 92, horizon - 64, 26, {1.0, 0.84, 0.42, 1}, {0.92, 0.56, 0.24, 1}, 0.9);
        cloud_draw(cr, 560, 58, 0.75, {1.0, 0.93, 0.86, 1});
        cloud_draw(cr, 618, 112, 0.5, {1.0, 0.91, 0.84, 1});
        break;
    case Mood::RED:
        // Here the sun hangs free, its lower edge 26 above the horizon, and the clouds come after
        // it so they can drift across its face.
        glow_draw(cr, 320, horizon - 70, 220, {1.0, 0.40, 0.15, 0.7});
        ellipse_path(cr, 320, horizon - 70, 44, 44);
        fill_stroke(cr, {0.95, 0.25, 0.15, 1}, RED_DARK, 3);
        for (int i = 0; i < 4; i++)
            cloud_draw(cr, random_range(&random, 0, 640), random_range(&random, 15, horizon * 0.55),
                       random_range(&random, 0.9, 1.4), {0.70, 0.22, 0.22, 1});
        break;
    case Mood::NIGHT:
    case Mood::VIOLET:
        for (int i = 0; i < 70; i++) {
            double x = random_range(&random, 0, 640);
            double y = random_range(&random, 0, horizon);
            // The size sets the dot's radius and also decides who twinkles: a star of size 2.4 is
            // a dot of radius 1.44 with a sparkle 7.2 across, while one of size 2.0 stays a plain
            // dot.
            double size = random_range(&random, 1.0, 2.6);
            ellipse_path(cr, x, y, size * 0.6, size * 0.6);
            fill_only(cr, {1, 0.97, 0.85, random_range(&random, 0.5, 1.0)});
            if (size > 2.3)
                sparkle_draw(cr, x, y, size * 3, {1, 0.97, 0.85, 0.9});
        }
        // The moon comes after the stars so that its opaque disc covers any that fell behind it.
        glow_draw(cr, 540, 60, 70, {0.95, 0.92, 0.80, 0.35});
        ellipse_path(cr, 540, 60, 24, 24);
        fill_stroke(cr, {0.98, 0.95, 0.82, 1}, {0.75, 0.72, 0.62, 1}, 2.5);
        ellipse_path(cr, 532, 55, 5, 4);
        fill_only(cr, {0.85, 0.82, 0.70, 1});
        ellipse_path(cr, 548, 68, 4, 3);
        fill_only(cr, {0.85, 0.82, 0.70, 1});
        break;
    }
}

// Multiplies the colours of an image surface in place and leaves alpha alone, so see-through parts
// stay see-through. It expects 32-bit pixels with alpha in the top byte and premultiplied colour.
// Run it once, when drawing on the surface is finished: a second call would darken the colours
// again, and anything drawn later would miss the tint.
void mood_tint(cairo_surface_t* surface, Mood mood)
{
    Rgba cast = _mood_light(mood)->cast;
    // Pending drawing has to land in the buffer before the pixels are read directly.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; y++) {
        // The stride counts bytes and may be larger than four times the width, so the row is found
        // by bytes before the cast to pixels.
        auto* row = (uint32_t*)(data + (size_t)y * stride);
        for (int x = 0; x < width; x++) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            // For NIGHT a red of 200 becomes 84. With factors up to 1 a colour never rises above
            // its alpha, as premultiplied pixels require. A factor above 1 could push a value past
            // 255 and spill into the neighbouring channel.
            uint32_t r = (uint32_t)std::lround(((p >> 16) & 0xFF) * cast.r);
            uint32_t g = (uint32_t)std::lround(((p >> 8) & 0xFF) * cast.g);
            uint32_t b = (uint32_t)std::lround((p & 0xFF) * cast.b);
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // Tells cairo that the pixels changed behind its back, so that it does not go on using an
    // older copy.
    cairo_surface_mark_dirty(surface);
}

// Darkens the edges of what is already on the context, so it belongs at the end of a picture.
void vignette_draw(cairo_t* cr, double strength)
{
    // Inside a circle of 45% of the height nothing changes. From there the brown shade grows until
    // it reaches the given strength at 62% of the width from the centre, and it keeps that
    // strength beyond.
    cairo_pattern_t* gradient = cairo_pattern_create_radial(WIDTH / 2, HEIGHT / 2, HEIGHT * 0.45, WIDTH / 2,
                                                            HEIGHT / 2, WIDTH * 0.62);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 0.1, 0.05, 0.02, 0);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 0.1, 0.05, 0.02, strength);
    cairo_set_source(cr, gradient);
    cairo_paint(cr);
    cairo_pattern_destroy(gradient);
}

// ---------------------------------------------------------------- land

static void _hill_row(cairo_t* cr, double horizon, double height, Rgba fill, uint64_t seed)
{
    // The two phases slide the long and the short wave sideways, which is all that the seed
    // changes about the outline.
    Random random = random_make(seed);
    double phase = random_range(&random, 0, 2 * PI);
    double phase2 = random_range(&random, 0, 2 * PI);
    cairo_new_path(cr);
    // The shape starts and ends 10 outside the frame, so its outlined sides stay out of the
    // picture.
    cairo_move_to(cr, -10, horizon + 10);
    for (double x = -10; x <= WIDTH + 10; x += 4) {
        // The sum in brackets runs from 0.10 to 1.0, so a row of height 70 stands between 7 and 70
        // above the horizon and never sinks to it.
        double y = horizon - height * (0.55 + 0.30 * std::sin(x / 70.0 + phase) + 0.15 * std::sin(x / 23.0 + phase2));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, WIDTH + 10, horizon + 10);
    cairo_close_path(cr);
    fill_outline(cr, fill, LINE);
}

// The taller, paler row goes first and the lower, greener one over it, which gives the distance.
// The offset on the seed keeps the two outlines from having the same phases.
void hills_bare_draw(cairo_t* cr, double horizon, uint64_t seed)
{
    _hill_row(cr, horizon, 70, color_mix(GRASS_LIGHT, SKY_LIGHT, 0.45), seed);
    _hill_row(cr, horizon, 38, color_mix(GRASS, GRASS_LIGHT, 0.5), seed + 7);
}

// Draws the hills and then five far trees, pushing aside those that would stand between clearX0
// and clearX1. When clearX1 is not greater than clearX0 there is no kept span and the trees stay
// where they were drawn.
void hills_draw(cairo_t* cr, double horizon, uint64_t seed, double clearX0, double clearX1)
{
    hills_bare_draw(cr, horizon, seed);
    for (int i = 0; i < 5; i++) {
        // A generator per tree makes its place depend on the seed and its own index, so a change
        // to one tree leaves the others alone.
        Random random = random_make(seed + 100 + i);
        double x = random_range(&random, 10, 630);
        // Size, then height: the order the far trees were first placed in, so they stay put.
        const double scale = random_range(&random, 0.25, 0.4);
        const double footY = horizon - random_range(&random, 12, 30);
        // A far tree that would stand in the kept span steps out past its nearer end, whole.
        const Box box = tree_box(x, footY, scale);
        // With a span of 200 to 300, a tree at x 220 and scale 0.25 covers 207 to 233. The left
        // end is nearer, so x becomes 187 and the box ends exactly at 200. The new place is not
        // checked against the frame or the other trees.
        if (clearX1 > clearX0 && box.x1 > clearX0 && box.x0 < clearX1)
            x = x - clearX0 < clearX1 - x ? clearX0 - (x - box.x0) : clearX1 + (box.x1 - x);
        tree_draw(cr, x, footY, scale, i % 3);
    }
}

// Like hills_draw, but it takes several kept spans and drops a tree that is in the way instead of
// moving it. Just the x range of each span counts, and with a count of 0 the array is not read.
void hills_clear_draw(cairo_t* cr, double horizon, uint64_t seed, const Box* spans, int count)
{
    // These two rows use the same heights, colours and seeds as hills_bare_draw, so the hills
    // match; a change there is needed here too.
    _hill_row(cr, horizon, 70, color_mix(GRASS_LIGHT, SKY_LIGHT, 0.45), seed);
    _hill_row(cr, horizon, 38, color_mix(GRASS, GRASS_LIGHT, 0.5), seed + 7);
    // A far tree is left out where it would stand in a kept span or half behind another far
    // tree: two crowns run together into one shapeless clump at this size.
    Box placed[5] = {};
    // The array holds one box for each pass of the loop below, so the two fives have to change
    // together.
    int placedCount = 0;
    for (int i = 0; i < 5; i++) {
        // Seeds and draw order are those of hills_draw, so a tree that is kept stands where that
        // method would first have put it.
        Random random = random_make(seed + 100 + i);
        const double x = random_range(&random, 10, 630);
        const double scale = random_range(&random, 0.25, 0.4);
        const double footY = horizon - random_range(&random, 12, 30);
        const Box box = tree_box(x, footY, scale);
        bool isClear = true;
        for (int k = 0; k < count && isClear; k++)
            isClear = box.x1 < spans[k].x0 || box.x0 > spans[k].x1;
        // Trees need more than 4 units between them: beside one that starts at 100, a new one must
        // end before 96. Earlier trees win, because later ones are tested against them.
        for (int k = 0; k < placedCount && isClear; k++)
            isClear = box.x1 + 4 < placed[k].x0 || box.x0 - 4 > placed[k].x1;
        if (!isClear)
            continue;
        placed[placedCount++] = box;
        tree_draw(cr, x, footY, scale, i % 3);
    }
}

// Lays the grass from the given top edge down to the bottom of the picture. It covers whatever is
// below that edge, so the hills come before it and things standing on the grass after it.
void field_draw(cairo_t* cr, double top, uint64_t seed)
{
    draw_grass_field(cr, 0, top, WIDTH, HEIGHT - top + 2, seed, 1.2);
    // Depth: the far grass fades into the sky's haze and the near grass lies a little in shade,
    // so the field reads as ground running away from us rather than a flat green wall.
    cairo_pattern_t* depth = cairo_pattern_create_linear(0, top, 0, HEIGHT);
    // The haze is gone at 30% of the depth and the shade starts at 60%. Two fully clear stops, one
    // in each colour, leave the grass between them untouched and keep haze and shade from mixing.
    cairo_pattern_add_color_stop_rgba(depth, 0, SKY_LIGHT.r, SKY_LIGHT.g, SKY_LIGHT.b, 0.3);
    cairo_pattern_add_color_stop_rgba(depth, 0.3, SKY_LIGHT.r, SKY_LIGHT.g, SKY_LIGHT.b, 0);
    cairo_pattern_add_color_stop_rgba(depth, 0.6, GRASS_DARK.r, GRASS_DARK.g, GRASS_DARK.b, 0);
    cairo_pattern_add_color_stop_rgba(depth, 1, GRASS_DARK.r, GRASS_DARK.g, GRASS_DARK.b, 0.28);
    cairo_rectangle(cr, 0, top, WIDTH, HEIGHT - top + 2);
    cairo_set_source(cr, depth);
    cairo_fill(cr);
    cairo_pattern_destroy(depth);
    // The field's far edge: a soft seam against the hills, not a ruled line.
    cairo_move_to(cr, -5, top);
    cairo_line_to(cr, WIDTH + 5, top);
    stroke_only(cr, color_alpha(OUTLINE, 0.3), LINE * 0.6);
}

// Builds the pond from the ground up: earth bank, water, a pale gleam, then the lily pads.
void pond_draw(cairo_t* cr, double cx, double cy, double rx, double ry, int lilies, uint64_t seed)
{
    // The bank is larger than the water and sits 4 lower, so it shows 2 at the far side but 10 at
    // the near side, as if seen from above and in front.
    ellipse_path(cr, cx, cy + 4, rx + 8, ry + 6);
    fill_outline(cr, EARTH, LINE);
    ellipse_path(cr, cx, cy, rx, ry);
    fill_outline(cr, WATER, LINE);
    ellipse_path(cr, cx - rx * 0.2, cy - ry * 0.3, rx * 0.5, ry * 0.18);
    fill_only(cr, color_alpha(WATER_LIGHT, 0.8));
    Random random = random_make(seed);
    for (int i = 0; i < lilies; i++) {
        double a = random_range(&random, 0, 2 * PI);
        // Pad centres keep between 20% and 75% of the way out, away from both the very middle and
        // the shore.
        double d = random_range(&random, 0.2, 0.75);
        double x = cx + std::cos(a) * rx * d;
        double y = cy + std::sin(a) * ry * d;
        double r = random_range(&random, 9, 15);
        cairo_new_path(cr);
        // The squash applies only while the path is built. Cairo keeps the finished points when
        // the transform is restored, so the outline is then stroked at an even width instead of
        // being flattened too.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.6);
        cairo_move_to(cr, 0, 0);
        // The arc leaves out 0.8 radians, about 46 degrees, around angle a. As a is also the pad's
        // direction from the middle of the pond, the notch faces outwards.
        cairo_arc(cr, 0, 0, r, a + 0.4, a + 2 * PI - 0.4);
        cairo_close_path(cr);
        cairo_restore(cr);
        fill_outline(cr, LEAF_LIGHT, 2);
        // Pads 0, 2, 4 and so on carry a flower, so three lilies give two flowers.
        if (i % 2 == 0) {
            ellipse_path(cr, x, y - 3, 4, 3);
            fill_outline(cr, PINK, 1.5);
        }
    }
}

// Places a tree by the ground it stands on, while draw_tree takes a point 64 higher at scale 1.
// The shadow goes first so that the trunk stands on top of it.
void tree_draw(cairo_t* cr, double x, double footY, double scale, int variant)
{
    soft_shadow(cr, x, footY, 40 * scale, 10 * scale, 0.35);
    draw_tree(cr, x, footY - 64 * scale, scale, variant);
}

// Takes the plant's foot as well, with a smaller lift of 14 and no shadow.
void foliage_draw(cairo_t* cr, double x, double footY, double scale, int variant)
{
    draw_foliage(cr, x, footY - 14 * scale, scale, variant);
}

// The comparisons are strict, so boxes that merely touch do not overlap: one ending at 100 leaves
// room for one starting at 100.
static bool _box_overlap_check(const Box* a, const Box* b)
{
    return a->x0 < b->x1 && b->x0 < a->x1 && a->y0 < b->y1 && b->y0 < a->y1;
}

// Gives the room a tree takes for the same foot and scale that tree_draw gets. The far trees are
// kept apart by this box, so it has to follow any change in the size of the drawing.
Box tree_box(double x, double footY, double scale)
{
    // A tree's crown is about 100 wide and its top 128 above its foot, at scale 1.
    return {x - 52 * scale, footY - 128 * scale, x + 52 * scale, footY + 6 * scale};
}

// Sets up to count plants between top and bottom, working from far to near so that nearer ones are
// painted over farther ones. The caller passes in the boxes to keep free.
void foliage_scatter(cairo_t* cr, double top, double bottom, int count, uint64_t seed, double scale, const Box* clear,
                     int clearCount)
{
    Random random = random_make(seed);
    // Room for 64 plants: once they are set, further ones are left out even where the ground is
    // free.
    Box placed[64];
    int placedCount = 0;
    for (int i = 0; i < count; i++) {
        // A few tries per plant to find ground that is free of the picture's trees, cast and
        // water, of the plants already set and far enough from the frame that no plant is cut
        // by it; a plant that finds none is left out. The draws stay the same for the same seed.
        for (int attempt = 0; attempt < 8; attempt++) {
            // Each plant has its own strip of the depth: with 10 plants between 200 and 300, plant
            // 3 looks for a place from 230 to 240.
            double y = top + (bottom - top) * (i + random_unit(&random)) / count;
            // Plants grow from 0.7 of the given scale at the top to almost 1.3 at the bottom, for
            // depth. The added 1 avoids a division by zero when top and bottom are equal.
            double s = scale * (0.7 + 0.6 * (y - top) / (bottom - top + 1));
            // The margin of 20 at scale 1 is wider than the 17 that the plant's box reaches to
            // either side, so it stays whole at the left and right edges.
            double x = random_range(&random, 20 * s, WIDTH - 20 * s);
            int variant = (int)random_range(&random, 0, 6);
            Box plant = {x - 17 * s, y - 30 * s, x + 17 * s, y + 2 * s};
            // The bottom edge is the one frame side tested here; a plant hanging over it counts as
            // not free before any box is compared.
            bool isFree = plant.y1 < HEIGHT;
            for (int k = 0; k < clearCount && isFree; k++)
                isFree = !_box_overlap_check(&plant, &clear[k]);
            for (int k = 0; k < placedCount && isFree; k++)
                isFree = !_box_overlap_check(&plant, &placed[k]);
            if (isFree && placedCount < 64) {
                placed[placedCount++] = plant;
                // The remainder folds a variant of 6, the upper end of the range, back to 0.
                foliage_draw(cr, x, y, s, variant % 6);
                break;
            }
        }
    }
}

// ---------------------------------------------------------------- cast

void creature_draw(cairo_t* cr, double x, double footY, double scale, Facing facing, CreaturePose pose)
{
    // Figures are placed by their feet, so the sprite is drawn 28 higher at scale 1, after the
    // shadow it stands on.
    soft_shadow(cr, x, footY, 30 * scale, 7 * scale, 0.45);
    draw_creature(cr, x, footY - 28 * scale, scale, facing, pose);
}

void mistress_draw(cairo_t* cr, double x, double footY, double scale, int stage, MistressPose pose, double lookX,
                   double lookY)
{
    // The shadow widens with her stage: 50 by 10 at stage 0, 122 by 22 at stage 4, before scaling.
    soft_shadow(cr, x, footY, (50 + 18 * stage) * scale, (10 + 3 * stage) * scale, 0.45);
    // Seen large, the sprite's crown at her fullest reaches over the tops of her eyes: here it
    // keeps to the gap between them.
    draw_mistress(cr, x, footY - 122 * scale, scale, stage, pose, stage == 4 ? 43 : 0, lookX, lookY);
}

// Unlike the figures, a pickup has no foot offset and no shadow, so y goes straight to the sprite.
void pickup_draw(cairo_t* cr, double x, double y, double scale, Pickup pickup)
{
    draw_pickup(cr, x, y, scale, pickup);
}

// Call this after creature_draw with the same x, footY and scale; the pendant then lies over the
// body and follows its size.
void amulet_worn_draw(cairo_t* cr, double x, double footY, double scale)
{
    // The pendant hangs on Pip's chest, on the cream heart, its cord round the neck under the chin.
    double y = footY - 17 * scale;
    cairo_new_path(cr);
    // With y downwards these angles trace the lower part of the circle, so the cord hangs like a
    // shallow U above the pendant.
    cairo_arc(cr, x, y - 10 * scale, 9 * scale, 0.2 * PI, 0.8 * PI);
    stroke_only(cr, GOLD_DARK, 1.6 * scale);
    draw_pickup(cr, x, y + 1 * scale, 0.4 * scale, Pickup::AMULET);
}

// ---------------------------------------------------------------- effects

void glow_draw(cairo_t* cr, double x, double y, double radius, Rgba color)
{
    // All stops share one colour and only alpha falls, so the glow fades without turning dark. An
    // alpha of 0.6 is down to 0.27 at 40% of the radius and reaches 0 at the edge, which leaves no
    // visible rim.
    cairo_pattern_t* gradient = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(gradient, 0, color.r, color.g, color.b, color.a);
    cairo_pattern_add_color_stop_rgba(gradient, 0.4, color.r, color.g, color.b, color.a * 0.45);
    cairo_pattern_add_color_stop_rgba(gradient, 1, color.r, color.g, color.b, 0);
    cairo_set_source(cr, gradient);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * PI);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void sparkle_draw(cairo_t* cr, double x, double y, double size, Rgba color)
{
    // The size is measured from tip to tip. The curves are pulled in close to the centre by w,
    // which makes the four points thin: at size 20 the tips are 10 out and w is 2.2.
    double s = size / 2;
    double w = s * 0.22;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - s);
    cairo_curve_to(cr, x + w * 0.3, y - w, x + w, y - w * 0.3, x + s, y);
    cairo_curve_to(cr, x + w, y + w * 0.3, x + w * 0.3, y + w, x, y + s);
    cairo_curve_to(cr, x - w * 0.3, y + w, x - w, y + w * 0.3, x - s, y);
    cairo_curve_to(cr, x - w, y - w * 0.3, x - w * 0.3, y - w, x, y - s);
    cairo_close_path(cr);
    fill_only(cr, color);
}

void sparkles_scatter(cairo_t* cr, double x, double y, double rx, double ry, int count, double size, Rgba color,
                      uint64_t seed)
{
    Random random = random_make(seed);
    for (int i = 0; i < count; i++) {
        double a = random_range(&random, 0, 2 * PI);
        // The square root spreads the sparkles evenly over the area. Without it they would crowd
        // the middle: a draw of 0.25 lands halfway out, and the inner half of the radius is just a
        // quarter of the area.
        double d = std::sqrt(random_unit(&random));
        sparkle_draw(cr, x + std::cos(a) * rx * d, y + std::sin(a) * ry * d, size * random_range(&random, 0.5, 1.2),
                     color);
    }
}

// The lower point is half the size below y and the notch between the lobes a little above it: at
// size 20 they are at y + 10 and y - 4.5.
void heart_draw(cairo_t* cr, double x, double y, double size, Rgba color)
{
    double s = size / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + s);
    cairo_curve_to(cr, x - s * 1.4, y - s * 0.1, x - s * 0.8, y - s * 1.3, x, y - s * 0.45);
    cairo_curve_to(cr, x + s * 0.8, y - s * 1.3, x + s * 1.4, y - s * 0.1, x, y + s);
    cairo_close_path(cr);
    fill_outline(cr, color, 2);
}

void rays_draw(cairo_t* cr, double x, double y, double inner, double outer, int count, Rgba color, double phase)
{
    for (int i = 0; i < count; i++) {
        double a = phase + 2 * PI * i / count;
        // A ray takes 45% of its share of the circle and the rest stays clear. With 12 rays the
        // step is 30 degrees, and a ray is 13.5 degrees wide at the outer end, narrowing towards
        // the inner one.
        double w = PI / count * 0.45;
        cairo_new_path(cr);
        cairo_move_to(cr, x + std::cos(a - w * 0.3) * inner, y + std::sin(a - w * 0.3) * inner);
        cairo_line_to(cr, x + std::cos(a - w) * outer, y + std::sin(a - w) * outer);
        cairo_line_to(cr, x + std::cos(a + w) * outer, y + std::sin(a + w) * outer);
        cairo_line_to(cr, x + std::cos(a + w * 0.3) * inner, y + std::sin(a + w * 0.3) * inner);
        cairo_close_path(cr);
        // The gradient runs between the inner and outer radius, so a ray starts at full colour and
        // fades out at its tip.
        cairo_pattern_t* gradient = cairo_pattern_create_radial(x, y, inner, x, y, outer);
        cairo_pattern_add_color_stop_rgba(gradient, 0, color.r, color.g, color.b, color.a);
        cairo_pattern_add_color_stop_rgba(gradient, 1, color.r, color.g, color.b, 0);
        cairo_set_source(cr, gradient);
        cairo_fill(cr);
        cairo_pattern_destroy(gradient);
    }
}

// The lines run to the left of x, so they trail something moving to the right.
void speed_lines_draw(cairo_t* cr, double x, double y, double length, int count, double spacing)
{
    for (int i = 0; i < count; i++) {
        double offset = (i - (count - 1) / 2.0) * spacing;
        double l = length * (i % 2 == 0 ? 1.0 : 0.7);
        cairo_move_to(cr, x, y + offset);
        cairo_line_to(cr, x - l, y + offset);
        stroke_only(cr, color_alpha(WHITE, 0.9), 3);
    }
}

// The tip is a full size above y but the round bottom only 0.6 below, so y is not the middle of
// the drop.
void drop_draw(cairo_t* cr, double x, double y, double size)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - size);
    cairo_curve_to(cr, x + size * 0.7, y - size * 0.1, x + size * 0.6, y + size * 0.6, x, y + size * 0.6);
    cairo_curve_to(cr, x - size * 0.6, y + size * 0.6, x - size * 0.7, y - size * 0.1, x, y - size);
    cairo_close_path(cr);
    fill_outline(cr, WATER_LIGHT, 1.8);
}

void wind_draw(cairo_t* cr, double x, double y, double length, Rgba color)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + length * 0.3, y - 10, x + length * 0.6, y + 10, x + length * 0.85, y);
    // The circle's lowest point is exactly where the curve ends, so the curl joins without a kink.
    // Going the negative way from there it turns three quarters round: right, over the top and
    // down to the left.
    cairo_arc_negative(cr, x + length * 0.85, y - 9, 9, PI / 2, -PI);
    stroke_only(cr, color, 3);
}

// The bubble is centred on x, y, and tx, ty is the thinker's end. The three small puffs sit 25%,
// 47% and 69% of the way to the bubble, with radii 4, 7 and 10.
void thought_draw(cairo_t* cr, double x, double y, double rx, double ry, double tx, double ty)
{
    for (int i = 0; i < 3; i++) {
        double t = 0.25 + i * 0.22;
        double r = 4 + i * 3;
        ellipse_path(cr, tx + (x - tx) * t, ty + (y - ty) * t, r, r);
        fill_outline(cr, WHITE, 2);
    }
    cairo_new_path(cr);
    for (int i = 0; i < 10; i++) {
        double a = 2 * PI * i / 10;
        double bx = x + std::cos(a) * rx * 0.82;
        double by = y + std::sin(a) * ry * 0.78;
        // A new sub-path keeps cairo from drawing a line from the end of one puff to the start of
        // the next.
        cairo_new_sub_path(cr);
        cairo_arc(cr, bx, by, rx * 0.32, 0, 2 * PI);
    }
    fill_outline(cr, WHITE, LINE);
    // The puffs overlap, so their outlines also cross inside the bubble. This plain white ellipse
    // covers those and leaves the scalloped rim.
    ellipse_path(cr, x, y, rx * 0.92, ry * 0.88);
    fill_only(cr, WHITE);
}

// Changes the font settings of the context, so callers wrap it in a save and restore. Without a
// font in the picture the context keeps the face it has. Hinting is off so that letter shapes and
// widths are not snapped to the pixel grid and the lettering keeps its layout at either output
// scale.
static void _lettering_select(const Picture* picture, cairo_t* cr, double size)
{
    if (picture->font)
        cairo_set_font_face(cr, picture->font);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

void mark_draw(const Picture* picture, cairo_t* cr, const char* text, double x, double baseline, double size,
               Rgba fill)
{
    cairo_save(cr);
    _lettering_select(picture, cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    cairo_new_path(cr);
    // Half the advance width goes to the left of x, which centres the text; the height is not
    // centred, as y is the baseline.
    cairo_move_to(cr, x - extents.x_advance / 2, baseline);
    cairo_text_path(cr, text);
    color_set(cr, OUTLINE);
    // The fill goes over the inner half of this stroke, so half its width shows: at size 50 the
    // line is 7 wide and 3.5 remain. Round joins keep sharp letter corners from growing spikes.
    cairo_set_line_width(cr, size * 0.14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    color_set(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void keycap_draw(const Picture* picture, cairo_t* cr, double x, double y, double size, const char* label)
{
    // The darker body is drawn first and lower. Its bottom is at 0.62 of the size below y and that
    // of the white top at 0.4, so a strip of 0.22 shows as the front of the key.
    rounded_rect_path(cr, x - size / 2, y - size / 2 + size * 0.12, size, size, size * 0.2);
    fill_outline(cr, STONE_DARK, LINE);
    rounded_rect_path(cr, x - size / 2, y - size / 2, size, size * 0.9, size * 0.2);
    fill_outline(cr, WHITE, LINE);
    cairo_save(cr);
    _lettering_select(picture, cr, size * 0.6);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, label, &extents);
    cairo_move_to(cr, x - extents.x_advance / 2, y + size * 0.2);
    color_set(cr, OUTLINE);
    cairo_show_text(cr, label);
    cairo_restore(cr);
}

// ---------------------------------------------------------------- props

void basket_draw(cairo_t* cr, double x, double y, double scale, int buns)
{
    // The buns go in before the basket so that its front hides their lower parts. Every second one
    // sits 5 higher, and the row is centred: three buns stand at -14, 0 and 14 at scale 1.
    for (int i = 0; i < buns; i++)
        draw_pickup(cr, x + (i - (buns - 1) / 2.0) * 14 * scale, y - 12 * scale - (i % 2) * 5 * scale, scale * 0.9,
                    Pickup::FOOD);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 30 * scale, y - 12 * scale);
    cairo_line_to(cr, x + 30 * scale, y - 12 * scale);
    cairo_line_to(cr, x + 22 * scale, y + 14 * scale);
    cairo_line_to(cr, x - 22 * scale, y + 14 * scale);
    cairo_close_path(cr);
    fill_outline(cr, BUN, LINE);
    for (int i = -1; i <= 1; i++) {
        cairo_move_to(cr, x - 26 * scale, y + i * 7 * scale);
        cairo_line_to(cr, x + 26 * scale, y + i * 7 * scale);
    }
    stroke_only(cr, BARK, 1.5 * scale);
    cairo_new_path(cr);
    // Going the negative way from 0 to PI passes over the top, so the handle arches above the
    // basket.
    cairo_arc_negative(cr, x, y - 12 * scale, 24 * scale, 0, PI);
    stroke_only(cr, OUTLINE, 5 * scale);
    cairo_arc_negative(cr, x, y - 12 * scale, 24 * scale, 0, PI);
    // The same arc at half the width leaves 1.25 of the dark stroke on either side as the handle's
    // outline.
    stroke_only(cr, BUN, 2.5 * scale);
}

// Here y is the top edge; the cloth hangs from it to a point 44 below at scale 1.
void napkin_draw(cairo_t* cr, double x, double y, double scale)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x - 34 * scale, y);
    cairo_line_to(cr, x + 34 * scale, y);
    cairo_line_to(cr, x, y + 44 * scale);
    cairo_close_path(cr);
    fill_outline(cr, WHITE, LINE);
    for (int i = 0; i < 3; i++) {
        ellipse_path(cr, x + (i - 1) * 14 * scale, y + 10 * scale, 3 * scale, 3 * scale);
        fill_only(cr, PINK);
    }
}

// The spoon turns about x, y, the place where bowl and handle meet. At angle 0 the bowl is up, and
// a positive angle turns it clockwise.
void spoon_draw(cairo_t* cr, double x, double y, double scale, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    rounded_rect_path(cr, -3 * scale, 0, 6 * scale, 40 * scale, 3 * scale);
    fill_outline(cr, SILVER, 2);
    ellipse_path(cr, 0, -8 * scale, 9 * scale, 12 * scale);
    fill_outline(cr, SILVER, 2);
    ellipse_path(cr, -2 * scale, -10 * scale, 3 * scale, 5 * scale);
    fill_only(cr, WHITE);
    cairo_restore(cr);
}

void cloud_draw(cairo_t* cr, double x, double y, double scale, Rgba color)
{
    cairo_new_path(cr);
    const double puffs[5][3] = {{-30, 4, 14}, {-12, -6, 18}, {10, -9, 20}, {30, 0, 15}, {0, 6, 16}};
    for (const auto& p : puffs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + p[0] * scale, y + p[1] * scale, p[2] * scale, 0, 2 * PI);
    }
    // Stroking five overlapping puffs also leaves lines inside the cloud. The second pass, with
    // circles 1.5 smaller, paints over them but stops short of the outer rim.
    fill_stroke(cr, color, color_mix(color, OUTLINE, 0.35), 2);
    cairo_new_path(cr);
    for (const auto& p : puffs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + p[0] * scale, y + p[1] * scale, p[2] * scale - 1.5, 0, 2 * PI);
    }
    fill_only(cr, color);
}

void hourglass_draw(cairo_t* cr, double x, double y, double scale)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x - 16 * scale, y - 24 * scale);
    cairo_line_to(cr, x + 16 * scale, y - 24 * scale);
    cairo_curve_to(cr, x + 16 * scale, y - 6 * scale, x + 3 * scale, y - 4 * scale, x + 3 * scale, y);
    cairo_curve_to(cr, x + 3 * scale, y + 4 * scale, x + 16 * scale, y + 6 * scale, x + 16 * scale, y + 24 * scale);
    cairo_line_to(cr, x - 16 * scale, y + 24 * scale);
    cairo_curve_to(cr, x - 16 * scale, y + 6 * scale, x - 3 * scale, y + 4 * scale, x - 3 * scale, y);
    cairo_curve_to(cr, x - 3 * scale, y - 4 * scale, x - 16 * scale, y - 6 * scale, x - 16 * scale, y - 24 * scale);
    cairo_close_path(cr);
    fill_outline(cr, color_alpha(SKY_LIGHT, 0.9), 2.5);
    // Sand lies in the lower half alone, as a heap whose tip stays below the waist.
    cairo_new_path(cr);
    cairo_move_to(cr, x - 12 * scale, y + 22 * scale);
    cairo_line_to(cr, x + 12 * scale, y + 22 * scale);
    cairo_line_to(cr, x, y + 8 * scale);
    cairo_close_path(cr);
    fill_only(cr, HONEY);
    // The caps come last and overlap the glass by 1 at both ends, which hides its flat edges.
    rounded_rect_path(cr, x - 20 * scale, y - 29 * scale, 40 * scale, 6 * scale, 2 * scale);
    fill_outline(cr, BARK, 2);
    rounded_rect_path(cr, x - 20 * scale, y + 23 * scale, 40 * scale, 6 * scale, 2 * scale);
    fill_outline(cr, BARK, 2);
}

void lily_throne_draw(cairo_t* cr, double x, double y, double rx)
{
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // As with the lily pads in pond_draw, the squash shapes the path and is undone before the
    // outline is stroked.
    cairo_scale(cr, 1, 0.38);
    cairo_move_to(cr, 0, 0);
    // The gap of 0.5 radians is centred on straight up, so the notch is at the far side of the
    // leaf.
    cairo_arc(cr, 0, 0, rx, -PI / 2 + 0.25, 3 * PI / 2 - 0.25);
    cairo_close_path(cr);
    cairo_restore(cr);
    fill_outline(cr, LEAF, LINE);
    cairo_new_path(cr);
    for (int i = 0; i < 6; i++) {
        // The angles go from 0.1 to 0.9 PI, so the veins fan out over the near half only. Their
        // 0.8 and 0.3 of rx follow nearly the same squash as the leaf.
        double a = PI * (0.1 + 0.16 * i);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * rx * 0.8, y + std::sin(a) * rx * 0.3);
    }
    stroke_only(cr, LEAF_DARK, 1.5);
}

void rainbow_draw(cairo_t* cr, double cx, double cy, double radius, double band)
{
    const Rgba colors[6] = {{0.93, 0.33, 0.33, 0.85}, {0.98, 0.62, 0.28, 0.85}, {0.99, 0.88, 0.35, 0.85}, {0.45, 0.80, 0.40, 0.85}, {0.35, 0.60, 0.92, 0.85}, {0.62, 0.45, 0.85, 0.85}};
    for (int i = 0; i < 6; i++) {
        cairo_new_path(cr);
        // The radius is the outer edge of the bow: at 200 with bands of 10, the centre lines run
        // from 195 down to 145. It has to be more than six bands, or the inner colours have no
        // room.
        cairo_arc(cr, cx, cy, radius - band * (i + 0.5), PI, 2 * PI);
        // The extra half unit makes neighbouring bands overlap slightly, so no sky shows through
        // at the seams.
        stroke_only(cr, colors[i], band + 0.5);
    }
}

// The blanket's outline as a fresh path: a square cloth lying on the grass, seen from above and
// in front, so its far edge is a little narrower than its near one.
static void _blanket_path(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx * 0.82, cy - ry);
    cairo_line_to(cr, cx + rx * 0.82, cy - ry);
    cairo_line_to(cr, cx + rx, cy + ry);
    cairo_line_to(cr, cx - rx, cy + ry);
    cairo_close_path(cr);
}

void blanket_draw(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    soft_shadow(cr, cx, cy + ry, rx * 1.02, 6, 0.3);
    _blanket_path(cr, cx, cy, rx, ry);
    fill_outline(cr, {0.92, 0.40, 0.40, 1}, LINE);
    // The clip keeps the bands on the cloth. It lasts until the restore, so the final outline can
    // be stroked at full width.
    cairo_save(cr);
    _blanket_path(cr, cx, cy, rx, ry);
    cairo_clip(cr);
    // Gingham: white bands across and along, the long ones running towards the far edge.
    const int columns = 8;
    // The bands are closer together at the far edge, like the cloth itself: with rx 80 they are 10
    // apart in front and 8.2 at the back. The first and last lie along the sides and lose their
    // outer half to the clip.
    for (int i = -columns; i <= columns; i++) {
        cairo_move_to(cr, cx + i * rx * 0.82 / columns, cy - ry);
        cairo_line_to(cr, cx + i * rx / columns, cy + ry);
    }
    for (int i = 1; i < 4; i++) {
        const double y = cy - ry + 2 * ry * i / 4;
        cairo_move_to(cr, cx - rx - 5, y);
        cairo_line_to(cr, cx + rx + 5, y);
    }
    // Both directions are stroked as one path, so the half-clear white does not build up where
    // bands cross.
    stroke_only(cr, color_alpha(WHITE, 0.65), 0.35 * rx / columns);
    cairo_restore(cr);
    // The white bands have covered the inner half of the first outline, so it is drawn once more
    // on top.
    _blanket_path(cr, cx, cy, rx, ry);
    stroke_only(cr, OUTLINE, LINE);
}

void plate_draw(cairo_t* cr, double x, double y, double scale, int buns)
{
    ellipse_path(cr, x, y, 20 * scale, 7 * scale);
    fill_outline(cr, WHITE, LINE * 0.8);
    ellipse_path(cr, x, y, 13 * scale, 4 * scale);
    stroke_only(cr, color_alpha(OUTLINE, 0.25), 1.2);
    // Buns piled up: a row of up to three, the rest on top.
    for (int i = 0; i < buns; i++) {
        const int row = i < 3 ? 0 : 1;
        // Five buns make a lower row of three at -11, 0 and 11 and an upper row of two at -5.5 and
        // 5.5. There is no third row: everything past three goes into the second, which then grows
        // wider.
        const int inRow = row == 0 ? (buns < 3 ? buns : 3) : buns - 3;
        const int k = row == 0 ? i : i - 3;
        const double bx = x + (k - (inRow - 1) / 2.0) * 11 * scale;
        draw_pickup(cr, bx, y - 5 * scale - row * 9 * scale, scale * 0.75, Pickup::FOOD);
    }
}

void cake_draw(cairo_t* cr, double x, double y, double scale)
{
    ellipse_path(cr, x, y, 26 * scale, 8 * scale);
    fill_outline(cr, WHITE, LINE * 0.8);
    // Two tiers of sponge under pink icing, a cherry on top.
    const double tiers[2][3] = {{19, 0, 14}, {12, 14, 11}};
    // A tier is given as half width, height of its base and its own height. The lower one spans 2
    // to 16 above y and the upper one 16 to 27, so it stands on the lower one's icing. Drawing the
    // lower tier first lets the upper one cover the middle of it.
    for (const auto& t : tiers) {
        const double rx = t[0] * scale;
        const double base = y - 2 * scale - t[1] * scale;
        const double top = base - t[2] * scale;
        cairo_new_path(cr);
        cairo_move_to(cr, x - rx, top);
        cairo_line_to(cr, x - rx, base);
        // Control points 5 below the base bend the lower edge into the front of a round cake.
        cairo_curve_to(cr, x - rx, base + 5 * scale, x + rx, base + 5 * scale, x + rx, base);
        cairo_line_to(cr, x + rx, top);
        cairo_close_path(cr);
        fill_outline(cr, BUN, LINE * 0.8);
        ellipse_path(cr, x, top, rx, 4.5 * scale);
        fill_outline(cr, PINK, LINE * 0.8);
        for (int d = -1; d <= 1; d++) {
            ellipse_path(cr, x + d * rx * 0.55, top + 4 * scale, 2.2 * scale, 3 * scale);
            fill_only(cr, PINK);
        }
    }
    ellipse_path(cr, x, y - 41 * scale, 4 * scale, 4 * scale);
    fill_outline(cr, RED, LINE * 0.7);
}

void frog_draw(cairo_t* cr, double x, double y, double scale)
{
    ellipse_path(cr, x, y, 14 * scale, 10 * scale);
    fill_outline(cr, FROG, 2);
    // Stepping by 2 gives -1 and 1, one pass for each eye. The eyes come after the body so that
    // they sit on top of its edge.
    for (int side = -1; side <= 1; side += 2) {
        ellipse_path(cr, x + side * 7 * scale, y - 9 * scale, 5 * scale, 5 * scale);
        fill_outline(cr, FROG, 2);
        ellipse_path(cr, x + side * 7 * scale, y - 9 * scale, 2 * scale, 2.4 * scale);
        fill_only(cr, OUTLINE);
    }
    ellipse_path(cr, x, y + 3 * scale, 8 * scale, 5 * scale);
    fill_only(cr, FROG_BELLY);
    cairo_new_path(cr);
    // The angles pick the lower part of the circle, which makes the mouth a smile.
    cairo_arc(cr, x, y - 2 * scale, 6 * scale, 0.2 * PI, 0.8 * PI);
    stroke_only(cr, OUTLINE, 1.5);
}

void butterfly_draw(cairo_t* cr, double x, double y, double scale, Rgba color)
{
    // One pass per side mirrors the wings about x. The lower wing is mixed with white, so it comes
    // out paler than the upper one.
    for (int side = -1; side <= 1; side += 2) {
        ellipse_path(cr, x + side * 6 * scale, y - 3 * scale, 6 * scale, 5 * scale);
        fill_outline(cr, color, 1.5);
        ellipse_path(cr, x + side * 5 * scale, y + 4 * scale, 4 * scale, 3.5 * scale);
        fill_outline(cr, color_mix(color, WHITE, 0.4), 1.5);
    }
    // The body is drawn last to cover the seam where the wings meet at x.
    ellipse_path(cr, x, y, 1.6 * scale, 6 * scale);
    fill_only(cr, OUTLINE);
}

} // namespace pondwick::cutscene
