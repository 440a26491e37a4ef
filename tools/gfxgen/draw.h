// Drawing kit shared by the image generators (gfxgen for the sprites and interface,
// cutscenegen for the story pictures), so every picture of the game has one style:
// a warm pastoral world seen from above at a slight angle, bold dark outlines,
// a small palette and flat shading with one highlight.
//
// The cast:
// - the creature (the player): a small round, fluffy, honey-coloured critter with
//   big ears, a two-leaf sprout on its crown, a cream belly, a fluffy tail and large
//   dark eyes;
// - the mistress: a plump green frog queen with a golden crown, rosy cheeks and a
//   pink cape; she grows rounder and larger over five stages;
// - pickups: food is a sweet bun with a cherry, stamina a red potion, power a green
//   potion, the amulet a golden pendant with a blue stone and a glow, rotten food a
//   grey-green bun with flies.
//
// Every character function draws around a centre point (cx, cy) in the current user
// space of the cairo context; scale 1 draws the figure at its native sprite size
// (the frame sizes below), so the sprites need no resampling. The functions save and
// restore the cairo state and leave no current path.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace pondwick::gfx {

// A colour with straight (not premultiplied) components in 0 to 1.
struct Rgba {
    double r;
    double g;
    double b;
    double a;
};

// Native frame sizes in pixels (scale 1).
constexpr int CREATURE_FRAME_WIDTH = 96;
constexpr int CREATURE_FRAME_HEIGHT = 64;
constexpr int MISTRESS_FRAME_SIZE = 256;
constexpr int PICKUP_FRAME_SIZE = 32;
constexpr int FOLIAGE_FRAME_SIZE = 32;
constexpr int TRAP_FRAME_SIZE = 64;
constexpr int TREE_FRAME_SIZE = 128;

// The palette. Every picture picks from these, so the game reads as one world.
namespace palette {
constexpr Rgba OUTLINE = {0.17, 0.11, 0.09, 1.0}; // warm near-black line colour
constexpr Rgba WHITE = {1.0, 0.98, 0.93, 1.0};    // warm white
constexpr Rgba SHADOW = {0.10, 0.12, 0.05, 0.35}; // ground shadow
constexpr Rgba GRASS_DARK = {0.30, 0.52, 0.20, 1.0};
constexpr Rgba GRASS = {0.45, 0.68, 0.27, 1.0};
constexpr Rgba GRASS_LIGHT = {0.60, 0.80, 0.34, 1.0};
constexpr Rgba LEAF_DARK = {0.17, 0.40, 0.18, 1.0};
constexpr Rgba LEAF = {0.27, 0.56, 0.24, 1.0};
constexpr Rgba LEAF_LIGHT = {0.45, 0.72, 0.30, 1.0};
constexpr Rgba BARK = {0.45, 0.29, 0.17, 1.0};
constexpr Rgba EARTH = {0.55, 0.40, 0.25, 1.0};
constexpr Rgba SKY = {0.58, 0.80, 0.92, 1.0};
constexpr Rgba SKY_LIGHT = {0.86, 0.93, 0.95, 1.0};
constexpr Rgba WATER = {0.33, 0.60, 0.72, 1.0};
constexpr Rgba WATER_LIGHT = {0.60, 0.82, 0.88, 1.0};
constexpr Rgba FUR = {0.88, 0.60, 0.28, 1.0}; // the creature
constexpr Rgba FUR_DARK = {0.68, 0.40, 0.17, 1.0};
constexpr Rgba FUR_LIGHT = {0.98, 0.85, 0.60, 1.0};
constexpr Rgba FROG = {0.42, 0.70, 0.33, 1.0}; // the mistress
constexpr Rgba FROG_DARK = {0.26, 0.50, 0.24, 1.0};
constexpr Rgba FROG_BELLY = {0.91, 0.90, 0.62, 1.0};
constexpr Rgba CAPE = {0.86, 0.38, 0.50, 1.0};
constexpr Rgba CAPE_DARK = {0.64, 0.23, 0.36, 1.0};
constexpr Rgba GOLD = {0.98, 0.78, 0.25, 1.0};
constexpr Rgba GOLD_DARK = {0.80, 0.54, 0.14, 1.0};
constexpr Rgba SILVER = {0.80, 0.84, 0.88, 1.0};
constexpr Rgba SILVER_DARK = {0.56, 0.60, 0.66, 1.0};
constexpr Rgba BRONZE = {0.82, 0.52, 0.28, 1.0};
constexpr Rgba BRONZE_DARK = {0.58, 0.33, 0.16, 1.0};
constexpr Rgba RED = {0.88, 0.22, 0.24, 1.0};
constexpr Rgba RED_DARK = {0.62, 0.11, 0.16, 1.0};
constexpr Rgba GREEN = {0.35, 0.85, 0.42, 1.0};
constexpr Rgba GREEN_DARK = {0.15, 0.58, 0.28, 1.0};
// The power potion's green leans to yellow and is fully saturated: the dark cast of the
// last level takes away most red and green, and a bluish green would turn grey.
constexpr Rgba POWER_GREEN = {0.42, 0.96, 0.22, 1.0};
constexpr Rgba POWER_GREEN_DARK = {0.16, 0.64, 0.12, 1.0};
constexpr Rgba BLUE = {0.30, 0.55, 0.92, 1.0};
constexpr Rgba BLUE_DARK = {0.16, 0.30, 0.66, 1.0};
constexpr Rgba PINK = {0.96, 0.60, 0.62, 1.0};
constexpr Rgba BUN = {0.86, 0.58, 0.30, 1.0};
constexpr Rgba BUN_LIGHT = {0.96, 0.78, 0.48, 1.0};
constexpr Rgba ROTTEN = {0.56, 0.60, 0.42, 1.0};
constexpr Rgba ROTTEN_DARK = {0.38, 0.42, 0.30, 1.0};
constexpr Rgba STONE = {0.62, 0.60, 0.56, 1.0};
constexpr Rgba STONE_DARK = {0.42, 0.40, 0.38, 1.0};
constexpr Rgba HONEY = {0.95, 0.70, 0.20, 1.0}; // the sticky trap
constexpr Rgba HONEY_DARK = {0.74, 0.46, 0.10, 1.0};
} // namespace palette

// The creature's facing, in the order of its sprite sheet's rows.
enum class Facing { LEFT = 0,
                    RIGHT = 1,
                    UP = 2,
                    DOWN = 3 };

// The creature's poses, in the order of its sprite sheet's columns.
enum class CreaturePose { IDLE = 0,
                          RUN_1 = 1,
                          RUN_2 = 2,
                          RUN_3 = 3,
                          LUNGE = 4 };

// The mistress's poses, in the order of her sprite sheet's columns.
enum class MistressPose { IDLE_1 = 0,
                          IDLE_2 = 1,
                          POINT = 2,
                          GULP = 3,
                          BURP = 4,
                          // Not on the sprite sheet: arms flung up, beaming, for the best ending.
                          CHEER = 5,
                          // Not on the sprite sheet: eyes closed, nibbling one bun held in both
                          // hands under her chin, for the OK ending.
                          NIBBLE = 6 };

// The pickups, in the order of the collectible sheet. Slot 3 is no pickup: it holds the
// bundle the creature carries its food in, drawn on its back.
enum class Pickup { FOOD = 0,
                    STAMINA = 1,
                    POWER = 2,
                    BUNDLE = 3,
                    AMULET = 4,
                    ROTTEN_FOOD = 5 };

// Small deterministic generator (xorshift64*) for scattering grass and leaves:
// the same seed always gives the same picture.
struct Random {
    uint64_t state;
};
Random random_make(uint64_t seed);                         // seeds a generator (seed 0 is remapped)
double random_unit(Random* random);                        // uniform in [0, 1)
double random_range(Random* random, double lo, double hi); // uniform in [lo, hi)

// Surfaces and files.
cairo_surface_t* surface_create(int width, int height);     // transparent ARGB32 surface; never null
bool png_write(cairo_surface_t* surface, const char* path); // 8-bit RGBA PNG (colour type 6), straight alpha; false and a message on stderr on failure

// Colour helpers.
Rgba color_mix(Rgba a, Rgba b, double t); // linear blend, t = 0 gives a
Rgba color_alpha(Rgba c, double alpha);   // same colour, new alpha
void color_set(cairo_t* cr, Rgba c);      // sets the source colour

// Path helpers (they add to the current path).
void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry);
void rounded_rect_path(cairo_t* cr, double x, double y, double w, double h, double radius);
// A closed five-pointed star around (cx, cy): tips at radius outer, notches at inner, the path begun
// at (cx, topY) on the top tip (each drawing sets that point where it looks best).
void star_path(cairo_t* cr, double cx, double cy, double outer, double inner, double topY);

// Fills the current path with `fill` and strokes it with the outline colour at
// `outlineWidth` (the stroke straddles the edge); clears the path.
void fill_outline(cairo_t* cr, Rgba fill, double outlineWidth);
// As fill_outline with any outline colour.
void fill_stroke(cairo_t* cr, Rgba fill, Rgba stroke, double width);
// Fills the current path and clears it.
void fill_only(cairo_t* cr, Rgba fill);
// Strokes the current path with round caps and joins and clears it.
void stroke_only(cairo_t* cr, Rgba stroke, double width);
// Selects `face` at `size` with outlines unhinted, so letters come out the same on every machine.
void font_face_select(cairo_t* cr, cairo_font_face_t* face, double size);
// A soft patch of colour lying on the ground (an ellipse squashed to 0.6 of its width `r`):
// `alphaCentre` at the centre, `alphaMiddle` at 0.6 of the way out, nothing at the edge.
void soft_patch(cairo_t* cr, double cx, double cy, double r, Rgba colour, double alphaCentre, double alphaMiddle);
// A soft ground shadow: an ellipse fading from `alpha` at its centre to nothing.
void soft_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);

// Characters and props. (cx, cy) is the centre of the native frame; scale 1 = native size.
void draw_creature(cairo_t* cr, double cx, double cy, double scale, Facing facing, CreaturePose pose);
// `stage` 0 (first, smallest) to 4 (fifth, largest); her feet stay at the same place for every stage.
// `crownWidth` 0 gives the crown of the sprite sheet; a story picture, seen large, may set its own.
// (lookX, lookY) turns her open eyes' pupils that far from straight ahead, so a picture can have her
// look at someone beside her; the sprite sheet's frames look straight ahead.
void draw_mistress(cairo_t* cr, double cx, double cy, double scale, int stage, MistressPose pose, double crownWidth = 0,
                   double lookX = 0, double lookY = 0);
void draw_pickup(cairo_t* cr, double cx, double cy, double scale, Pickup pickup);
void draw_trap(cairo_t* cr, double cx, double cy, double scale);                 // a sticky honey puddle, native 64 x 64
void draw_foliage(cairo_t* cr, double cx, double cy, double scale, int variant); // 0 to 5: bush, flowers, fern, mushroom, stone, reeds; native 32 x 32
void draw_tree(cairo_t* cr, double cx, double cy, double scale, int variant);    // 0 round oak, 1 pine, 2 willow; native 128 x 128, trunk foot at the bottom centre
// Fills the rectangle with grass (base, light and dark patches, tufts, a few flowers);
// `detail` scales the size of tufts (1 for the play field's native texture).
// `flowerShare` thins the sprinkle of tiny flowers (1 keeps them all).
void draw_grass_field(cairo_t* cr, double x, double y, double w, double h, uint64_t seed, double detail, double flowerShare = 1.0);

} // namespace pondwick::gfx
