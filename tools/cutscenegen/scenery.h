// Scenery for the story pictures: skies by time of day, hills, the field, the pond,
// and the small props and effects the scenes share (glows, sparkles, hearts, key caps).
// Every scene is drawn in a 640 x 360 space; the endings scale it up.
#pragma once

#include "draw.h"

#include <cairo.h>

namespace pondwick::cutscene {

using gfx::Rgba;

constexpr double WIDTH = 640.0;
constexpr double HEIGHT = 360.0;

// The light of a picture: sets the sky and the colour cast over the land and the cast.
enum class Mood { DAY,
                  OVERCAST,
                  DUSK,
                  NIGHT,
                  RED,
                  VIOLET,
                  DAWN,
                  SUNSET,
                  GREY,
                  // Late afternoon: a low sun at the left, its honey light over the field.
                  AFTERNOON };

// A picture being drawn: the land and the cast go on `world`, which is tinted by the mood
// afterwards; lights, glows and sparkles go on `light`, which is not tinted and lies on top.
struct Picture {
    cairo_t* world;
    cairo_t* light;
    Mood mood;
    cairo_font_face_t* font; // lettering for key caps and marks; may be null
};

// The sky of `mood` over the whole picture, with its sun, moon, stars or clouds.
void sky_draw(cairo_t* cr, Mood mood, double horizon, bool isEnding);
// Multiplies the colours of a whole surface by the mood's cast (premultiplied pixels).
void mood_tint(cairo_surface_t* surface, Mood mood);
// A soft darkening towards the corners, drawn last.
void vignette_draw(cairo_t* cr, double strength);

// Two rows of rolling hills whose feet meet the field at `horizon`, with a few far trees on them;
// none stands between clearX0 and clearX1, where the cast would be seen against it.
void hills_draw(cairo_t* cr, double horizon, uint64_t seed, double clearX0 = 0, double clearX1 = 0);
// The same two rows of hills with no trees on them: for pictures that place their far trees by hand.
void hills_bare_draw(cairo_t* cr, double horizon, uint64_t seed);
// Grass from `top` to the bottom edge.
void field_draw(cairo_t* cr, double top, uint64_t seed);
// A pond with an outlined rim, a shine and lily pads (`lilies` of them, some in flower).
void pond_draw(cairo_t* cr, double cx, double cy, double rx, double ry, int lilies, uint64_t seed);
// Trees, foliage and tufts standing on the ground; (x, footY) is where they meet it.
void tree_draw(cairo_t* cr, double x, double footY, double scale, int variant);
void foliage_draw(cairo_t* cr, double x, double footY, double scale, int variant);
// A rectangle of the picture (left, top, right, bottom) that scattered plants keep clear of.
struct Box {
    double x0, y0, x1, y1;
};
// The box a tree drawn by tree_draw covers.
Box tree_box(double x, double footY, double scale);
// The same hills for the story scenes, with each far tree left out that would stand half behind
// another far tree or in one of the `count` spans of `spans` (their x0 and x1 only), where a near
// tree or a head must not have a tree peeking out from behind it.
void hills_clear_draw(cairo_t* cr, double horizon, uint64_t seed, const Box* spans, int count);
// A row of scattered foliage along the ground band [top, bottom], clear of the `clearCount`
// boxes of `clear` (trees, the cast, water) and of the frame's edges.
void foliage_scatter(cairo_t* cr, double top, double bottom, int count, uint64_t seed, double scale, const Box* clear,
                     int clearCount);

// The cast, placed by where their feet touch the ground, with a soft shadow.
void creature_draw(cairo_t* cr, double x, double footY, double scale, gfx::Facing facing, gfx::CreaturePose pose);
// Her open eyes look (lookX, lookY) from straight ahead, in her own sprite's units.
void mistress_draw(cairo_t* cr, double x, double footY, double scale, int stage, gfx::MistressPose pose,
                   double lookX = 0, double lookY = 0);
void pickup_draw(cairo_t* cr, double x, double y, double scale, gfx::Pickup pickup);
// The amulet worn on the creature's chest (creature drawn facing down at `scale`).
void amulet_worn_draw(cairo_t* cr, double x, double footY, double scale);

// Effects.
void glow_draw(cairo_t* cr, double x, double y, double radius, Rgba color);
void sparkle_draw(cairo_t* cr, double x, double y, double size, Rgba color);
void sparkles_scatter(cairo_t* cr, double x, double y, double rx, double ry, int count, double size, Rgba color,
                      uint64_t seed);
void heart_draw(cairo_t* cr, double x, double y, double size, Rgba color);
void rays_draw(cairo_t* cr, double x, double y, double inner, double outer, int count, Rgba color, double phase);
void speed_lines_draw(cairo_t* cr, double x, double y, double length, int count, double spacing);
void drop_draw(cairo_t* cr, double x, double y, double size); // a sweat drop
// A curled wisp of wind from (x, y), `length` long.
void wind_draw(cairo_t* cr, double x, double y, double length, Rgba color);
// A thought bubble with its trail pointing towards (tx, ty).
void thought_draw(cairo_t* cr, double x, double y, double rx, double ry, double tx, double ty);
// A key cap with `label` on it.
void keycap_draw(const Picture* picture, cairo_t* cr, double x, double y, double size, const char* label);
// Outlined lettering centred on x.
void mark_draw(const Picture* picture, cairo_t* cr, const char* text, double x, double baseline, double size, Rgba fill);

// Props.
void basket_draw(cairo_t* cr, double x, double y, double scale, int buns);
void napkin_draw(cairo_t* cr, double x, double y, double scale);
void spoon_draw(cairo_t* cr, double x, double y, double scale, double angle);
void cloud_draw(cairo_t* cr, double x, double y, double scale, Rgba color);
void hourglass_draw(cairo_t* cr, double x, double y, double scale);
void lily_throne_draw(cairo_t* cr, double x, double y, double rx);
void rainbow_draw(cairo_t* cr, double cx, double cy, double radius, double band);
void blanket_draw(cairo_t* cr, double cx, double cy, double rx, double ry);
// A plate standing on the ground at (x, y) with `buns` buns piled on it.
void plate_draw(cairo_t* cr, double x, double y, double scale, int buns);
// A two-tier iced cake with a cherry, on its plate at (x, y).
void cake_draw(cairo_t* cr, double x, double y, double scale);
void frog_draw(cairo_t* cr, double x, double y, double scale); // a little plain pond frog
void butterfly_draw(cairo_t* cr, double x, double y, double scale, Rgba color);

} // namespace pondwick::cutscene
