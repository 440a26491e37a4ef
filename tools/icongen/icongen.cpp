// icongen: draws the desktop icon, the creature on a lily pad in a round pond, 256 x 256.
//
//   icongen <output.png>
//
// It uses the same drawing kit as the game's sprites, so the icon is the creature the
// player steers; the same program always writes the same file.
#include "draw.h"

#include <cstdio>

using namespace pondwick::gfx;
using namespace pondwick::gfx::palette;

namespace {

constexpr int ICON_SIZE = 256;
// The creature's native frame is 96 x 64; at this scale it fills most of the icon.
constexpr double ICON_CREATURE_SCALE = 2.3;

void icon_draw(cairo_t* cr)
{
    const double centre = ICON_SIZE / 2.0;
    // The pond: a disc of water with a lighter rim of shallows, outlined like every sprite.
    ellipse_path(cr, centre, centre, centre - 6, centre - 6);
    fill_outline(cr, WATER, 6);
    ellipse_path(cr, centre, centre - 10, centre - 26, centre - 34);
    fill_only(cr, color_alpha(WATER_LIGHT, 0.45));
    // The lily pad under the creature, its notch to the lower right.
    const double padY = centre + 26;
    const double padRadius = 82;
    cairo_move_to(cr, centre, padY);
    cairo_arc(cr, centre, padY, padRadius, 1.05, 1.05 + 2 * 3.14159265358979 - 0.5);
    cairo_close_path(cr);
    fill_outline(cr, LEAF, 5);
    cairo_move_to(cr, centre, padY);
    cairo_arc(cr, centre, padY, padRadius - 14, 1.35, 1.35 + 2 * 3.14159265358979 - 1.1);
    cairo_close_path(cr);
    fill_only(cr, color_alpha(LEAF_LIGHT, 0.5));
    soft_shadow(cr, centre, centre + 62, 60, 16, 0.45);
    draw_creature(cr, centre, centre + 6, ICON_CREATURE_SCALE, Facing::DOWN, CreaturePose::IDLE);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: icongen <output.png>\n");
        return 2;
    }
    cairo_surface_t* surface = surface_create(ICON_SIZE, ICON_SIZE);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    icon_draw(cr);
    cairo_destroy(cr);
    const bool isWritten = png_write(surface, argv[1]);
    cairo_surface_destroy(surface);
    return isWritten ? 0 : 1;
}
