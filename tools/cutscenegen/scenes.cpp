// One drawing function per story picture, in story order. Each shows what its narration says.
#include "scenes.h"

#include "engine/asset_list.h"

#include <cmath>
#include <initializer_list> // the stump's rings and furrows

namespace pondwick::cutscene {

using namespace gfx;
using namespace gfx::palette;

static constexpr double PI = 3.14159265358979323846;

static constexpr Rgba AMULET_GLOW = {0.45, 0.70, 1.00, 0.75};
static constexpr Rgba WARM_GLOW = {1.00, 0.90, 0.55, 0.7};
static constexpr Rgba POWER_GLOW = {0.45, 1.00, 0.55, 0.7};
static constexpr Rgba SPARKLE = {1.00, 0.97, 0.80, 0.95};
static constexpr Rgba HEART = {0.95, 0.42, 0.52, 1.0};

void land_draw(cairo_t* cr, double horizon, uint64_t seed)
{
    hills_draw(cr, horizon, seed);
    field_draw(cr, horizon, seed + 1);
}

void scene_land_draw(cairo_t* cr, double horizon, uint64_t seed, const Box* spans, int count)
{
    hills_clear_draw(cr, horizon, seed, spans, count);
    field_draw(cr, horizon, seed + 1);
}

// The scenes' land, with no far tree standing between x0 and x1, where a head or a mark would be
// seen against it: for the scenes whose cast stands tall against the hills.
static void _land_clear_draw(cairo_t* cr, double horizon, uint64_t seed, double x0, double x1)
{
    const Box span = {x0, 0, x1, 0};
    scene_land_draw(cr, horizon, seed, &span, 1);
}

// Pip wearing the amulet, from the night it finds it on.
static void _pip_amulet_draw(cairo_t* cr, double x, double footY, double scale, Facing facing, CreaturePose pose)
{
    creature_draw(cr, x, footY, scale, facing, pose);
    amulet_worn_draw(cr, x, footY, scale);
}

// Pip, with the amulet, dashes off to the right into the field; `trail` is the speed lines' length.
// Where a tree stands, as tree_draw takes it.
struct TreeSpot {
    double x, footY, scale;
    int variant;
};

// A tree either side of the picture; with clear, also the two boxes that scattered foliage keeps off.
static void _tree_pair_draw(cairo_t* cr, TreeSpot left, TreeSpot right, Box* clear)
{
    tree_draw(cr, left.x, left.footY, left.scale, left.variant);
    tree_draw(cr, right.x, right.footY, right.scale, right.variant);
    if (clear != nullptr) {
        clear[0] = tree_box(left.x, left.footY, left.scale);
        clear[1] = tree_box(right.x, right.footY, right.scale);
    }
}

static void _pip_dash_draw(cairo_t* cr, CreaturePose pose, double trail)
{
    _pip_amulet_draw(cr, 470, 320, 1.6, Facing::RIGHT, pose);
    speed_lines_draw(cr, 410, 295, trail, 3, 10);
}

// ---------------------------------------------------------------- cutscene one: the field and the hungry queen

// The great field of Pondwick under a summer sky: Pip in the near grass, and far off by her pond,
// the queen on her lily throne. A tree at each side frames the two; the few plants gather where
// plants grow, at the oak's foot and the pond's edge, and none stands in front of Pip.
static void c01s01(const Picture* p)
{
    cairo_t* cr = p->world;
    const TreeSpot oak = {52, 262, 1.15, 0};
    const TreeSpot willow = {604, 236, 0.85, 2};
    // No far tree peeks out from behind the near trees or rises behind the queen's head.
    const Box spans[] = {tree_box(oak.x, oak.footY, oak.scale), tree_box(willow.x, willow.footY, willow.scale),
                         {390, 0, 520, 0}};
    scene_land_draw(cr, 170, 11, spans, 3);
    _tree_pair_draw(cr, oak, willow, nullptr);
    // The queen sits close enough on her pad to be seen as a queen, not a speck by the water.
    pond_draw(cr, 455, 228, 100, 27, 3, 12);
    foliage_draw(cr, 362, 240, 0.9, 5);
    foliage_draw(cr, 552, 246, 1.1, 5);
    lily_throne_draw(cr, 455, 226, 42);
    mistress_draw(cr, 455, 226, 0.78, 0, MistressPose::IDLE_1);
    foliage_draw(cr, 110, 270, 1.2, 1);
    foliage_draw(cr, 624, 268, 0.8, 3);
    // Pip stands near, to the left of the middle, the first thing the eye meets; the grass
    // taller than a hat rises behind its shoulder, not in front of it.
    foliage_draw(cr, 150, 296, 1.5, 5);
    foliage_draw(cr, 600, 334, 1.7, 2);
    creature_draw(cr, 222, 326, 2.55, Facing::DOWN, CreaturePose::IDLE);
    butterfly_draw(cr, 330, 210, 1.3, PINK);
    butterfly_draw(cr, 128, 222, 0.9, GOLD);
}

// The quiet pond at the field's edge, and Pip beside it.
static void c01s02(const Picture* p)
{
    cairo_t* cr = p->world;
    // No far tree peeks out from behind the near ones.
    const Box spans[] = {tree_box(585, 215, 1.0)};
    scene_land_draw(cr, 160, 21, spans, 1);
    pond_draw(cr, 430, 270, 170, 60, 5, 22);
    tree_draw(cr, 585, 215, 1.0, 2);
    foliage_draw(cr, 270, 245, 1.6, 5);
    foliage_draw(cr, 590, 300, 1.6, 5);
    creature_draw(cr, 175, 318, 2.6, Facing::DOWN, CreaturePose::IDLE);
    heart_draw(p->light, 226, 192, 22, HEART);
}

// The frog queen, thin and hungry, beside her empty larder.
static void c01s03(const Picture* p)
{
    cairo_t* cr = p->world;
    _land_clear_draw(cr, 150, 31, 220, 380);
    pond_draw(cr, 300, 300, 140, 42, 3, 32);
    lily_throne_draw(cr, 300, 292, 70);
    mistress_draw(cr, 300, 292, 1.2, 0, MistressPose::IDLE_1);
    basket_draw(cr, 500, 290, 1.4, 0);
    creature_draw(cr, 105, 326, 1.9, Facing::RIGHT, CreaturePose::IDLE);
    // A lone fly circles the empty basket.
    cairo_new_path(cr);
    cairo_arc(cr, 515, 225, 14, 0, 1.6 * PI);
    stroke_only(cr, color_alpha(OUTLINE, 0.6), 1.5);
    ellipse_path(cr, 529, 225, 3, 2);
    fill_only(cr, OUTLINE);
}

// "Fetch all the food you can carry!": she points at the field, where buns spring up.
static void c01s04(const Picture* p)
{
    cairo_t* cr = p->world;
    mistress_draw(cr, 120, 300, 1.15, 0, MistressPose::POINT);
    creature_draw(cr, 300, 310, 1.6, Facing::RIGHT, CreaturePose::RUN_2);
    speed_lines_draw(cr, 240, 285, 40, 3, 10);
    const double buns[6][2] = {{430, 230}, {500, 270}, {560, 220}, {466, 310}, {590, 300}, {400, 290}};
    for (const auto& b : buns) {
        soft_shadow(cr, b[0], b[1] + 18, 12, 4, 0.4);
        pickup_draw(cr, b[0], b[1], 1.5, Pickup::FOOD);
        sparkles_scatter(p->light, b[0], b[1] - 6, 18, 14, 2, 8, SPARKLE, (uint64_t)b[0]);
    }
}

// ---------------------------------------------------------------- cutscene two: strange days

// Day after day: Pip brings armfuls of buns, and the queen grows round and rosy.
static void c02s01(const Picture* p)
{
    cairo_t* cr = p->world;
    _land_clear_draw(cr, 150, 51, 150, 360);
    mistress_draw(cr, 230, 300, 1.15, 1, MistressPose::GULP);
    creature_draw(cr, 430, 310, 1.6, Facing::LEFT, CreaturePose::IDLE);
    basket_draw(cr, 540, 300, 1.2, 4);
    for (int i = 0; i < 3; i++)
        pickup_draw(cr, 420 + i * 16, 230 - (i % 2) * 10, 1.3, Pickup::FOOD);
    heart_draw(p->light, 300, 140, 22, HEART);
    heart_draw(p->light, 330, 115, 14, HEART);
}

// The field acts strangely: spoiled food and sticky patches.
static void c02s02(const Picture* p)
{
    cairo_t* cr = p->world;
    draw_trap(cr, 150, 300, 1.6);
    draw_trap(cr, 470, 320, 1.3);
    draw_trap(cr, 560, 230, 1.0);
    const double rotten[4][2] = {{250, 218}, {436, 252}, {540, 282}, {110, 230}};
    for (const auto& r : rotten) {
        soft_shadow(cr, r[0], r[1] + 18, 12, 4, 0.4);
        pickup_draw(cr, r[0], r[1], 1.5, Pickup::ROTTEN_FOOD);
    }
    creature_draw(cr, 330, 334, 2.0, Facing::DOWN, CreaturePose::IDLE);
    drop_draw(cr, 384, 242, 9);
    mark_draw(p, p->light, "?", 290, 206, 38, WHITE);
}

// Slow and heavy some days, tireless on others.
static void c02s03(const Picture* p)
{
    cairo_t* cr = p->world;
    // The left half: a grey, heavy morning.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 320, 360);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, 320, 360);
    fill_only(cr, {0.35, 0.38, 0.45, 0.35});
    creature_draw(cr, 160, 300, 1.6, Facing::DOWN, CreaturePose::IDLE);
    drop_draw(cr, 200, 228, 8);
    drop_draw(cr, 120, 236, 6);
    cloud_draw(cr, 160, 70, 1.3, {0.75, 0.76, 0.80, 1});
    cairo_restore(cr);
    // The right half: a bright morning, running like the wind.
    creature_draw(cr, 500, 300, 1.6, Facing::RIGHT, CreaturePose::LUNGE);
    speed_lines_draw(cr, 430, 265, 70, 4, 10);
    sparkles_scatter(p->light, 500, 230, 90, 50, 6, 12, SPARKLE, 73);
    cairo_move_to(cr, 320, 0);
    cairo_line_to(cr, 320, 360);
    stroke_only(cr, OUTLINE, 4);
}

// "Something is stirring out there," says the queen, licking her fingers.
static void c02s04(const Picture* p)
{
    cairo_t* cr = p->world;
    cloud_draw(cr, 480, 60, 1.6, {0.55, 0.52, 0.62, 1});
    cloud_draw(cr, 560, 90, 1.2, {0.50, 0.48, 0.58, 1});
    mistress_draw(cr, 220, 300, 1.15, 1, MistressPose::BURP);
    creature_draw(cr, 430, 320, 2.0, Facing::LEFT, CreaturePose::IDLE);
    wind_draw(p->light, 500, 185, 90, color_alpha(WHITE, 0.8));
    wind_draw(p->light, 535, 232, 70, color_alpha(WHITE, 0.6));
}

// Far out in the tall grass, something glints.
static void c02s05(const Picture* p)
{
    cairo_t* cr = p->world;
    Random random = random_make(92);
    for (int i = 0; i < 70; i++) {
        double x = random_range(&random, -10, 650);
        double base = 360 + random_range(&random, 0, 20);
        double height = random_range(&random, 80, 170);
        double lean = random_range(&random, -25, 25);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 6, base);
        cairo_curve_to(cr, x - 3, base - height * 0.5, x + lean * 0.5, base - height * 0.8, x + lean, base - height);
        cairo_curve_to(cr, x + lean * 0.4, base - height * 0.7, x + 4, base - height * 0.4, x + 6, base);
        cairo_close_path(cr);
        fill_stroke(cr, i % 3 == 0 ? GRASS : (i % 3 == 1 ? GRASS_LIGHT : LEAF_LIGHT), GRASS_DARK, 1.2);
    }
    glow_draw(p->light, 410, 205, 40, {1.0, 0.95, 0.6, 0.8});
    sparkle_draw(p->light, 410, 205, 34, SPARKLE);
    sparkle_draw(p->light, 426, 192, 12, SPARKLE);
}

// ---------------------------------------------------------------- cutscene three: the amulet wakes

// At the end of the day Pip finds an old golden amulet in the grass.
static void c03s01(const Picture* p)
{
    cairo_t* cr = p->world;
    const Box clear[] = {{120, 140, 490, 336}};
    foliage_scatter(cr, 170, 250, 6, 102, 1.2, clear, 1);
    creature_draw(cr, 215, 324, 2.4, Facing::RIGHT, CreaturePose::IDLE);
    soft_shadow(cr, 410, 322, 36, 9, 0.45);
    pickup_draw(cr, 410, 288, 3.2, Pickup::AMULET);
    glow_draw(p->light, 410, 283, 84, color_alpha(WARM_GLOW, 0.55));
    sparkles_scatter(p->light, 410, 278, 70, 46, 5, 12, SPARKLE, 103);
    mark_draw(p, p->light, "!", 252, 162, 40, GOLD);
}

// The queen turns the amulet over in her webbed hands.
static void c03s02(const Picture* p)
{
    cairo_t* cr = p->world;
    _land_clear_draw(cr, 150, 111, 200, 420);
    pond_draw(cr, 470, 300, 200, 45, 4, 112);
    mistress_draw(cr, 300, 310, 1.25, 2, MistressPose::IDLE_2);
    pickup_draw(cr, 300, 195, 2.2, Pickup::AMULET);
    glow_draw(p->light, 300, 195, 50, color_alpha(WARM_GLOW, 0.5));
    creature_draw(cr, 130, 320, 1.4, Facing::RIGHT, CreaturePose::IDLE);
    mark_draw(p, p->light, "?", 380, 120, 30, WHITE);
}

// That night the amulet wakes, and blue light drifts over the sleeping pond.
static void c03s03(const Picture* p)
{
    cairo_t* cr = p->world;
    // No far tree peeks out from behind the near ones.
    const Box spans[] = {tree_box(60, 230, 1.0), tree_box(590, 220, 0.9)};
    scene_land_draw(cr, 160, 121, spans, 2);
    pond_draw(cr, 320, 280, 260, 60, 6, 122);
    ellipse_path(cr, 320, 245, 40, 14);
    fill_outline(cr, STONE, 3);
    pickup_draw(cr, 320, 220, 2.4, Pickup::AMULET);
    tree_draw(cr, 60, 230, 1.0, 2);
    tree_draw(cr, 590, 220, 0.9, 0);
    rays_draw(p->light, 320, 215, 20, 170, 12, color_alpha(AMULET_GLOW, 0.45), 0.1);
    glow_draw(p->light, 320, 215, 110, AMULET_GLOW);
    ellipse_path(p->light, 320, 285, 200, 30);
    fill_only(p->light, {0.50, 0.75, 1.0, 0.18});
    sparkles_scatter(p->light, 320, 240, 220, 80, 14, 10, {0.8, 0.9, 1.0, 0.9}, 123);
}

// Pip wears the amulet, and all its tiredness melts away.
static void c03s04(const Picture* p)
{
    cairo_t* cr = p->world;
    glow_draw(cr, 320, 260, 150, {1.0, 0.85, 0.55, 0.5});
    _pip_amulet_draw(cr, 320, 320, 2.8, Facing::DOWN, CreaturePose::LUNGE);
    glow_draw(p->light, 320, 256, 40, color_alpha(AMULET_GLOW, 0.6));
    sparkles_scatter(p->light, 320, 300, 150, 40, 10, 14, SPARKLE, 133);
    wind_draw(p->light, 150, 300, 60, color_alpha(WHITE, 0.8));
    wind_draw(p->light, 440, 290, 60, color_alpha(WHITE, 0.8));
}

// "Press 1 and I will give you breath; bring me the green potions of the field."
static void c03s05(const Picture* p)
{
    cairo_t* cr = p->world;
    _pip_amulet_draw(cr, 220, 320, 2.2, Facing::DOWN, CreaturePose::IDLE);
    const double potions[4][2] = {{420, 200}, {500, 250}, {560, 190}, {450, 300}};
    for (const auto& q : potions) {
        glow_draw(p->light, q[0], q[1], 34, color_alpha(POWER_GLOW, 0.5));
        pickup_draw(cr, q[0], q[1], 1.7, Pickup::POWER);
    }
    // Green sparks stream from the potions to the amulet.
    Random random = random_make(142);
    for (int i = 0; i < 16; i++) {
        double t = random_unit(&random);
        double x = 470 + (220 - 470) * t + random_range(&random, -20, 20);
        double y = 235 + (270 - 235) * t + random_range(&random, -25, 25);
        sparkle_draw(p->light, x, y, random_range(&random, 6, 12), {0.6, 1.0, 0.65, 0.95});
    }
    glow_draw(p->light, 220, 270, 40, color_alpha(AMULET_GLOW, 0.6));
    keycap_draw(p, cr, 90, 90, 56, "1");
}

// "I am so hungry lately": the queen, now quite big, sends Pip out again.
static void c03s06(const Picture* p)
{
    cairo_t* cr = p->world;
    mistress_draw(cr, 230, 320, 1.3, 2, MistressPose::POINT);
    basket_draw(cr, 110, 320, 1.1, 0);
    _pip_dash_draw(cr, CreaturePose::RUN_1, 40);
}

// ---------------------------------------------------------------- cutscene four: the red sky

// The sun comes up red; everything glows like embers.
static void c04s01(const Picture* p)
{
    cairo_t* cr = p->world;
    // No far tree peeks out from behind the near ones.
    const Box spans[] = {tree_box(90, 280, 1.1), tree_box(570, 230, 0.8)};
    scene_land_draw(cr, 175, 161, spans, 2);
    pond_draw(cr, 430, 290, 150, 40, 4, 162);
    Box clear[] = {{}, {}, {270, 240, 590, 340}};
    _tree_pair_draw(cr, {90, 280, 1.1, 0}, {570, 230, 0.8, 2}, clear);
    foliage_scatter(cr, 200, 322, 8, 163, 1.3, clear, 3);
    glow_draw(p->light, 320, 175, 260, {1.0, 0.35, 0.15, 0.25});
}

// On her lily throne, the queen only asks: breakfast?
static void c04s02(const Picture* p)
{
    cairo_t* cr = p->world;
    _land_clear_draw(cr, 150, 171, 160, 420);
    pond_draw(cr, 300, 300, 280, 50, 5, 172);
    lily_throne_draw(cr, 280, 300, 130);
    mistress_draw(cr, 280, 305, 1.25, 3, MistressPose::IDLE_1);
    _pip_amulet_draw(cr, 520, 320, 1.5, Facing::LEFT, CreaturePose::IDLE);
    pickup_draw(cr, 500, 240, 1.5, Pickup::FOOD);
}

// Key 3: Pip feels what the field will do next.
static void c04s03(const Picture* p)
{
    cairo_t* cr = p->world;
    _pip_amulet_draw(cr, 200, 320, 2.3, Facing::DOWN, CreaturePose::IDLE);
    thought_draw(cr, 440, 130, 120, 80, 250, 220);
    pickup_draw(cr, 400, 125, 1.8, Pickup::ROTTEN_FOOD);
    draw_trap(cr, 480, 140, 0.9);
    wind_draw(cr, 380, 175, 100, color_alpha(BLUE_DARK, 0.8));
    glow_draw(p->light, 200, 266, 40, color_alpha(AMULET_GLOW, 0.6));
    keycap_draw(p, cr, 70, 80, 52, "3");
}

// Key 4 chases a trouble away; key 2 makes a good spell last longer.
static void c04s04(const Picture* p)
{
    cairo_t* cr = p->world;
    _pip_amulet_draw(cr, 320, 320, 2.2, Facing::DOWN, CreaturePose::LUNGE);
    glow_draw(p->light, 320, 270, 50, color_alpha(AMULET_GLOW, 0.6));
    // Left: a storm cloud blown away.
    cloud_draw(cr, 120, 150, 1.6, {0.45, 0.42, 0.50, 1});
    wind_draw(cr, 200, 170, 70, color_alpha(WHITE, 0.9));
    cairo_move_to(cr, 100, 175);
    cairo_line_to(cr, 92, 195);
    cairo_line_to(cr, 104, 195);
    cairo_line_to(cr, 95, 218);
    stroke_only(cr, GOLD, 4);
    keycap_draw(p, cr, 60, 60, 48, "4");
    // Right: an hourglass with the sand held back.
    hourglass_draw(cr, 520, 170, 1.6);
    sparkles_scatter(p->light, 520, 170, 50, 50, 5, 10, SPARKLE, 193);
    keycap_draw(p, cr, 590, 60, 48, "2");
}

// Pip looks up at the red sky and wonders what they are all waiting for.
static void c04s05(const Picture* p)
{
    cairo_t* cr = p->world;
    // The queen, far bigger now, waits a little way off, her crown against the red sky.
    _land_clear_draw(cr, 200, 201, 380, 590);
    mistress_draw(cr, 470, 262, 0.95, 3, MistressPose::IDLE_1);
    creature_draw(cr, 200, 328, 2.2, Facing::UP, CreaturePose::IDLE);
    mark_draw(p, p->light, "?", 150, 200, 44, WHITE);
    mark_draw(p, p->light, "?", 112, 168, 28, WHITE);
}

// "Feed me, Pip," she rumbles, and Pip runs out into the red field.
static void c04s06(const Picture* p)
{
    cairo_t* cr = p->world;
    mistress_draw(cr, 170, 320, 1.3, 3, MistressPose::POINT);
    for (int i = 0; i < 3; i++) {
        cairo_new_path(cr);
        cairo_arc(cr, 170, 230, 110 + i * 14, -0.35, 0.35);
        stroke_only(cr, color_alpha(OUTLINE, 0.55), 3);
    }
    _pip_dash_draw(cr, CreaturePose::RUN_3, 50);
}

// ---------------------------------------------------------------- cutscene five: the feast night

// The longest night: the red fades into purple, and the stars come out.
static void c05s01(const Picture* p)
{
    cairo_t* cr = p->world;
    // No far tree peeks out from behind the near ones.
    const Box spans[] = {tree_box(80, 290, 1.0), tree_box(580, 270, 0.9)};
    scene_land_draw(cr, 200, 221, spans, 2);
    pond_draw(cr, 330, 300, 200, 40, 5, 222);
    _tree_pair_draw(cr, {80, 290, 1.0, 1}, {580, 270, 0.9, 0}, nullptr);
    sparkles_scatter(p->light, 330, 300, 180, 30, 8, 8, {0.9, 0.9, 1.0, 0.8}, 223);
}

// The amulet grows heavy and bright: tonight the field gives all it has.
static void c05s02(const Picture* p)
{
    rays_draw(p->light, 320, 160, 40, 220, 16, color_alpha(AMULET_GLOW, 0.5), 0);
    glow_draw(p->light, 320, 160, 130, AMULET_GLOW);
    pickup_draw(p->light, 320, 160, 5.0, Pickup::AMULET);
    for (int i = 0; i < 8; i++) {
        double a = 2 * PI * i / 8 + 0.2;
        double x = 320 + std::cos(a) * 200;
        double y = 170 + std::sin(a) * 110;
        glow_draw(p->light, x, y, 26, color_alpha(WARM_GLOW, 0.5));
        pickup_draw(p->light, x, y, 1.6, Pickup::FOOD);
    }
}

// The queen, enormous now, waits with her napkin tied and a spoon in each hand.
static void c05s03(const Picture* p)
{
    cairo_t* cr = p->world;
    mistress_draw(cr, 320, 350, 1.35, 4, MistressPose::IDLE_1);
    napkin_draw(cr, 320, 175, 1.2);
    spoon_draw(cr, 170, 230, 1.5, -0.4);
    spoon_draw(cr, 470, 230, 1.5, 0.4);
}

// "One last feast, my Pip": close to her, with Pip small at her feet.
static void c05s04(const Picture* p)
{
    cairo_t* cr = p->world;
    glow_draw(cr, 300, 200, 200, {1.0, 0.85, 0.6, 0.35});
    mistress_draw(cr, 300, 420, 1.7, 4, MistressPose::IDLE_2);
    _pip_amulet_draw(cr, 520, 330, 1.5, Facing::LEFT, CreaturePose::IDLE);
    heart_draw(p->light, 480, 230, 18, HEART);
}

// The food rises from the dark grass like fireflies.
static void c05s05(const Picture* p)
{
    cairo_t* cr = p->world;
    _pip_amulet_draw(cr, 320, 330, 2.2, Facing::DOWN, CreaturePose::IDLE);
    glow_draw(p->light, 320, 280, 70, AMULET_GLOW);
    Random random = random_make(262);
    for (int i = 0; i < 16; i++) {
        double x = random_range(&random, 30, 610);
        double y = random_range(&random, 40, 250);
        if (std::fabs(x - 320) < 70 && y > 180)
            continue;
        glow_draw(p->light, x, y, 22, {1.0, 0.92, 0.45, 0.55});
        pickup_draw(p->light, x, y, random_range(&random, 0.9, 1.4), Pickup::FOOD);
    }
}

// The feast begins!
static void c05s06(const Picture* p)
{
    cairo_t* cr = p->world;
    mistress_draw(cr, 150, 290, 1.1, 4, MistressPose::GULP);
    _pip_amulet_draw(cr, 400, 300, 2.0, Facing::RIGHT, CreaturePose::LUNGE);
    speed_lines_draw(cr, 320, 250, 60, 4, 12);
    const double buns[7][2] = {{500, 180}, {560, 240}, {600, 160}, {470, 110}, {540, 320}, {300, 140}, {610, 300}};
    for (const auto& b : buns) {
        glow_draw(p->light, b[0], b[1], 24, color_alpha(WARM_GLOW, 0.5));
        pickup_draw(p->light, b[0], b[1], 1.4, Pickup::FOOD);
    }
    glow_draw(p->light, 400, 250, 40, color_alpha(AMULET_GLOW, 0.6));
}

// ---------------------------------------------------------------- final cutscene: the keeper of the field

// The last crumb is gone; the field lies still and empty under the stars.
static void c06s01(const Picture* p)
{
    cairo_t* cr = p->world;
    // No far tree peeks out from behind the near ones.
    const Box spans[] = {tree_box(520, 290, 1.0)};
    scene_land_draw(cr, 190, 281, spans, 1);
    tree_draw(cr, 520, 290, 1.0, 0);
    ellipse_path(cr, 330, 300, 4, 3);
    fill_outline(cr, BUN_LIGHT, 1.5);
    // Only fireflies move over the empty field now.
    Random random = random_make(282);
    for (int i = 0; i < 12; i++) {
        double x = random_range(&random, 20, 620);
        double y = random_range(&random, 200, 340);
        glow_draw(p->light, x, y, 10, {1.0, 0.95, 0.5, 0.6});
        ellipse_path(p->light, x, y, 1.8, 1.8);
        fill_only(p->light, {1.0, 1.0, 0.8, 1});
    }
}

// A long, happy sigh: "I have not been this full in a hundred years."
static void c06s02(const Picture* p)
{
    cairo_t* cr = p->world;
    mistress_draw(cr, 320, 350, 1.35, 4, MistressPose::BURP);
    _pip_amulet_draw(cr, 548, 336, 1.9, Facing::LEFT, CreaturePose::IDLE);
    heart_draw(p->light, 480, 120, 20, HEART);
}

// "A hundred years?" Pip tilts its head.
static void c06s03(const Picture* p)
{
    cairo_t* cr = p->world;
    _land_clear_draw(cr, 150, 301, 220, 530);
    cairo_save(cr);
    cairo_translate(cr, 320, 330);
    cairo_rotate(cr, -0.18);
    _pip_amulet_draw(cr, 0, 0, 3.6, Facing::DOWN, CreaturePose::IDLE);
    cairo_restore(cr);
    mark_draw(p, p->light, "?", 470, 150, 64, WHITE);
}

// The amulet floats from Pip's neck, all by itself, up to the queen.
static void c06s04(const Picture* p)
{
    cairo_t* cr = p->world;
    // The amulet floats up against the sky, clear of the far trees.
    _land_clear_draw(cr, 150, 311, 100, 400);
    mistress_draw(cr, 200, 350, 1.3, 4, MistressPose::IDLE_1);
    creature_draw(cr, 520, 336, 2.1, Facing::UP, CreaturePose::IDLE);
    for (int i = 0; i < 7; i++) {
        double t = i / 7.0;
        double x = 500 + (330 - 500) * t;
        double y = 222 - std::sin(t * PI) * 70 + (130 - 222) * t;
        ellipse_path(p->light, x, y, 3, 3);
        fill_only(p->light, color_alpha(AMULET_GLOW, 0.9));
    }
    glow_draw(p->light, 330, 120, 60, AMULET_GLOW);
    pickup_draw(p->light, 330, 120, 2.6, Pickup::AMULET);
}

// "I am the queen of this pond and the keeper of this field."
static void c06s05(const Picture* p)
{
    cairo_t* cr = p->world;
    pond_draw(cr, 320, 330, 300, 40, 6, 322);
    // The rays stand behind her, so she stays clear in front of them.
    rays_draw(cr, 320, 150, 60, 260, 14, {0.75, 0.88, 1.0, 0.6}, 0.2);
    mistress_draw(cr, 320, 340, 1.35, 4, MistressPose::IDLE_2);
    glow_draw(p->light, 320, 210, 60, AMULET_GLOW);
    pickup_draw(p->light, 320, 210, 2.2, Pickup::AMULET);
}

// Long ago: without the amulet she grew thin, and the land grew sick and strange.
static void c06s06(const Picture* p)
{
    cairo_t* cr = p->world;
    draw_trap(cr, 480, 300, 1.4);
    pickup_draw(cr, 560, 240, 1.5, Pickup::ROTTEN_FOOD);
    pickup_draw(cr, 110, 260, 1.5, Pickup::ROTTEN_FOOD);
    mistress_draw(cr, 300, 300, 1.2, 0, MistressPose::IDLE_1);
    drop_draw(cr, 286, 206, 6);
    // An old photograph's edge: a faded frame around the memory.
    rounded_rect_path(cr, 8, 8, 624, 344, 14);
    stroke_only(cr, color_alpha(WHITE, 0.9), 10);
}

// "You fed me, day after day": Pip running with food again and again.
static void c06s07(const Picture* p)
{
    cairo_t* cr = p->world;
    mistress_draw(cr, 540, 300, 1.0, 2, MistressPose::GULP);
    for (int i = 0; i < 3; i++) {
        double x = 100 + i * 140;
        double y = 300 - i * 15;
        creature_draw(cr, x, y, 1.2 + i * 0.1, Facing::RIGHT, (CreaturePose)(1 + i));
        for (int k = 0; k < 2; k++)
            pickup_draw(cr, x - 8 + k * 16, y - 80 - k * 6, 1.1, Pickup::FOOD);
    }
    heart_draw(p->light, 560, 140, 22, HEART);
}

// The amulet blazes; light pours over the hills and the purple sky cracks like an eggshell.
static void c06s08(const Picture* p)
{
    rays_draw(p->light, 320, 150, 30, 420, 20, {0.75, 0.88, 1.0, 0.55}, 0);
    glow_draw(p->light, 320, 150, 160, {0.85, 0.92, 1.0, 0.9});
    pickup_draw(p->light, 320, 150, 3.0, Pickup::AMULET);
    // Cracks of golden dawn in the night sky.
    const double cracks[4][4] = {{200, 20, -1, 0}, {460, 10, 1, 0}, {90, 110, -1, 1}, {560, 120, 1, 1}};
    for (const auto& c : cracks) {
        cairo_new_path(p->light);
        cairo_move_to(p->light, 320 + (c[0] - 320) * 0.35, 150 + (c[1] - 150) * 0.35);
        cairo_line_to(p->light, (c[0] + 320) / 2 + c[2] * 15, (c[1] + 150) / 2 - 10);
        cairo_line_to(p->light, c[0], c[1]);
        stroke_only(p->light, {1.0, 0.85, 0.45, 1}, 5);
    }
}

// Dawn spills over Pondwick, gold and green and warm.
static void c06s09(const Picture* p)
{
    cairo_t* cr = p->world;
    // No far tree peeks out from behind the near ones.
    const Box spans[] = {tree_box(90, 270, 1.1), tree_box(600, 230, 0.8)};
    scene_land_draw(cr, 180, 361, spans, 2);
    pond_draw(cr, 420, 290, 170, 40, 5, 362);
    Box clear[] = {{}, {}, {240, 240, 600, 340}};
    _tree_pair_draw(cr, {90, 270, 1.1, 0}, {600, 230, 0.8, 2}, clear);
    foliage_scatter(cr, 200, 322, 10, 363, 1.3, clear, 3);
    rays_draw(p->light, 520, 60, 40, 420, 12, {1.0, 0.92, 0.60, 0.3}, 0.3);
}

// Flowers where the spoiled food was; lily pads where the sticky patches were; frogs singing.
static void c06s10(const Picture* p)
{
    cairo_t* cr = p->world;
    pond_draw(cr, 420, 280, 200, 60, 9, 372);
    frog_draw(cr, 360, 270, 1.3);
    frog_draw(cr, 480, 300, 1.1);
    // Flowers where the spoiled food lay: one drift of them running from the near corner back
    // towards the pond, big and close at its foot and smaller as it goes, with a few at the water.
    foliage_draw(cr, 22, 236, 1.5, 0);
    const double drift[][3] = {{60, 214, 0.9}, {190, 222, 0.85}, {112, 238, 1.1}, {168, 262, 1.3},
                               {52, 270, 1.45}, {122, 298, 1.7}, {206, 300, 1.35}, {66, 326, 2.1}};
    for (const auto& f : drift)
        foliage_draw(cr, f[0], f[1], f[2], 1);
    foliage_draw(cr, 612, 252, 1.0, 1);
    foliage_draw(cr, 632, 272, 1.25, 2);
    mark_draw(p, p->light, "~", 420, 225, 30, WHITE);
    butterfly_draw(cr, 140, 170, 1.4, PINK);
}

// Still big and round and soft, but now her crown shines like a harvest moon.
static void c06s11(const Picture* p)
{
    cairo_t* cr = p->world;
    // The morning sun hides behind a cloud: the only light in this picture is hers.
    cloud_draw(cr, 525, 62, 1.7, WHITE);
    rays_draw(cr, 320, 120, 30, 260, 12, {1.0, 0.92, 0.55, 0.6}, 0.1);
    glow_draw(cr, 320, 120, 150, {1.0, 0.92, 0.55, 0.9});
    ellipse_path(cr, 320, 120, 95, 95);
    fill_stroke(cr, {1.0, 0.90, 0.55, 1}, GOLD_DARK, 3);
    mistress_draw(cr, 320, 350, 1.3, 4, MistressPose::IDLE_1);
    sparkles_scatter(p->light, 320, 100, 150, 60, 8, 12, SPARKLE, 383);
}

// "Thank you, little one": she hugs Pip close.
static void c06s12(const Picture* p)
{
    cairo_t* cr = p->world;
    mistress_draw(cr, 300, 380, 1.55, 4, MistressPose::IDLE_2);
    creature_draw(cr, 330, 330, 1.8, Facing::LEFT, CreaturePose::IDLE);
    heart_draw(p->light, 420, 140, 28, HEART);
    heart_draw(p->light, 460, 100, 18, HEART);
    heart_draw(p->light, 200, 120, 20, HEART);
}

// Every day there is enough for both of them: side by side at sunset.
static void c06s13(const Picture* p)
{
    cairo_t* cr = p->world;
    pond_draw(cr, 560, 300, 82, 30, 4, 402);
    mistress_draw(cr, 160, 330, 1.1, 4, MistressPose::IDLE_1);
    basket_draw(cr, 318, 326, 1.1, 4);
    creature_draw(cr, 412, 334, 1.7, Facing::LEFT, CreaturePose::IDLE);
    heart_draw(p->light, 290, 140, 18, HEART);
}

// ---------------------------------------------------------------- the endings

// The endings keep the top middle clear: "THE END" on its ribbon and the plate under it with the
// ending's name, the hint and the continue mark (picture units).
static constexpr Box ENDING_TITLE_BOX = {164, 0, 476, 112};
// The props' outline, as bold as the scenery's.
static constexpr double ENDING_LINE = 3.0;

// A string hung from (x0, y0) to (x1, y1), sagging by `sag` at its middle.
struct Sag {
    double x0, y0, x1, y1, sag;
};

// The point of a sagging string at t, from 0 at its first end to 1 at its last.
static void _sag_point(const Sag* string, double t, double* x, double* y)
{
    *x = string->x0 + (string->x1 - string->x0) * t;
    *y = string->y0 + (string->y1 - string->y0) * t + string->sag * 4 * t * (1 - t);
}

// The string itself, as a thin line of `color`.
static void _sag_draw(cairo_t* cr, const Sag* string, Rgba color = OUTLINE, double width = 1.5)
{
    cairo_new_path(cr);
    for (int i = 0; i <= 40; i++) {
        double x, y;
        _sag_point(string, i / 40.0, &x, &y);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    stroke_only(cr, color, width);
}

// Confetti falling over the feast: little turned paper strips, clear of the title plate.
static void _confetti_draw(cairo_t* cr, int count, uint64_t seed)
{
    static constexpr Rgba colors[] = {RED, GOLD, BLUE, PINK, GREEN, WHITE};
    Random random = random_make(seed);
    for (int i = 0; i < count; i++) {
        const double x = random_range(&random, 20, 620);
        const double y = random_range(&random, 20, 250);
        const double angle = random_range(&random, 0, PI);
        const Rgba color = colors[i % 6];
        // Clear of the title plate, the sun and the balloons, and of a wide space round the two:
        // over her raised arms and crown none falls, so she stands clear against the sky.
        if ((x > ENDING_TITLE_BOX.x0 - 6 && x < ENDING_TITLE_BOX.x1 + 6 && y < ENDING_TITLE_BOX.y1 + 6) ||
            std::hypot(x - 582, y - 96) < 48 || (x < 360 && y > 40) || (x > 410 && x < 560 && y > 200) ||
            (x > 510 && y > 150))
            continue;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        cairo_rectangle(cr, -3.5, -1.6, 7, 3.2);
        cairo_restore(cr);
        fill_outline(cr, color, 1.0);
    }
}

// A few larger pieces of confetti, close to us and so seen bigger, about the edges of the frame
// where they cross no face: they give the shower its depth.
static void _confetti_near_draw(cairo_t* cr)
{
    static constexpr Rgba colors[] = {PINK, GOLD, BLUE, RED, GREEN, GOLD, PINK};
    static constexpr double pieces[][3] = {{26, 150, 0.6}, {120, 26, 2.2}, {618, 150, 1.1}, {500, 14, 0.3},
                                           {612, 290, 2.6}, {346, 196, 1.9}, {22, 262, 1.3}};
    for (int i = 0; i < 7; i++) {
        cairo_save(cr);
        cairo_translate(cr, pieces[i][0], pieces[i][1]);
        cairo_rotate(cr, pieces[i][2]);
        cairo_rectangle(cr, -7, -3, 14, 6);
        cairo_restore(cr);
        fill_outline(cr, colors[i], 1.4);
    }
}

// The endings' land: the usual hills and field, with the far trees of `far` set by hand where
// they stand clear of one another, the clouds, the lanterns and every head.
static void _ending_land_draw(cairo_t* cr, double horizon, uint64_t seed, const TreeSpot* far, int count)
{
    hills_bare_draw(cr, horizon, seed);
    for (int i = 0; i < count; i++)
        tree_draw(cr, far[i].x, far[i].footY, far[i].scale, far[i].variant);
    field_draw(cr, horizon, seed + 1);
}

// Warm light over the ground, from the sun's side: the endings' land reads lit, not flat.
static void _ending_light_draw(const Picture* p, double x, double y, double radius, double alpha)
{
    glow_draw(p->light, x, y, radius, color_alpha(WARM_GLOW, alpha));
}

// A sawn tree stump standing on the ground at (x, footY), its top a little table.
static void _stump_draw(cairo_t* cr, double x, double footY, double scale)
{
    const double rx = 24 * scale;
    const double ry = 7 * scale;
    const double top = footY - 26 * scale;
    soft_shadow(cr, x, footY, rx * 1.4, ry * 1.2, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, x - rx, top);
    cairo_line_to(cr, x - rx - 3 * scale, footY);
    cairo_curve_to(cr, x - rx * 0.5, footY + ry * 1.3, x + rx * 0.5, footY + ry * 1.3, x + rx + 3 * scale, footY);
    cairo_line_to(cr, x + rx, top);
    cairo_close_path(cr);
    fill_outline(cr, BARK, ENDING_LINE);
    // Bark furrows down its side.
    for (double k : {-0.55, -0.1, 0.4}) {
        cairo_move_to(cr, x + k * rx, top + ry + 3 * scale);
        cairo_line_to(cr, x + k * rx * 1.08, footY - 2 * scale);
    }
    stroke_only(cr, color_alpha(OUTLINE, 0.35), 1.4 * scale);
    ellipse_path(cr, x, top, rx, ry);
    fill_outline(cr, {0.93, 0.78, 0.55, 1}, ENDING_LINE * 0.8);
    for (double k : {0.62, 0.3}) {
        ellipse_path(cr, x, top, rx * k, ry * k);
        stroke_only(cr, color_alpha(BARK, 0.55), 1.1 * scale);
    }
}

// A plain wooden post standing at (x, footY), its top at topY and capped with a gold knob: the
// lanterns' strings are tied to it.
static void _lantern_post_draw(cairo_t* cr, double x, double topY, double footY)
{
    cairo_move_to(cr, x, footY);
    cairo_line_to(cr, x, topY);
    stroke_only(cr, OUTLINE, 5.6);
    cairo_move_to(cr, x, footY);
    cairo_line_to(cr, x, topY);
    stroke_only(cr, BARK, 3.2);
    ellipse_path(cr, x, topY - 1.5, 3.0, 3.0);
    fill_outline(cr, GOLD, 1.4);
}

// A string of paper lanterns sagging from (x0, y0) to (x1, y1); a lantern hangs at each of `at`
// (0 to 1 along the string), lit from inside.
static void _lanterns_draw(const Picture* p, double x0, double y0, double x1, double y1, double sag, const double* at,
                           int count)
{
    static constexpr Rgba colors[] = {{0.98, 0.56, 0.30, 1}, {0.99, 0.80, 0.36, 1}, {0.95, 0.46, 0.50, 1}};
    cairo_t* cr = p->world;
    const Sag string = {x0, y0, x1, y1, sag};
    auto point = [&](double t, double* x, double* y) { _sag_point(&string, t, x, y); };
    // A light warm cord, so it reads against the dusk hills' dark contours rather than as one of them.
    _sag_draw(cr, &string, {0.80, 0.60, 0.40, 1}, 1.7);
    for (int i = 0; i < count; i++) {
        double x, y;
        point(at[i], &x, &y);
        const Rgba color = colors[i % 3];
        const double cy = y + 14;
        glow_draw(p->light, x, cy, 40, {1.0, 0.80, 0.42, 0.55});
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + 4);
        stroke_only(cr, OUTLINE, 1.4);
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 4, y + 3, 8, 3);
        fill_outline(cr, GOLD_DARK, 1.3);
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 4, cy + 9, 8, 3);
        fill_outline(cr, GOLD_DARK, 1.3);
        ellipse_path(cr, x, cy, 10, 9);
        fill_outline(cr, color, 2.0);
        // Its ribs, and the candle's light through the paper.
        ellipse_path(cr, x, cy, 4.5, 9);
        stroke_only(cr, color_alpha(OUTLINE, 0.3), 1.0);
        ellipse_path(p->light, x, cy + 1, 5, 5);
        fill_only(p->light, {1.0, 0.95, 0.70, 0.55});
    }
}

// A bunch of balloons tied at (x, y), floating at the `count` points of `tops` in turn of colours.
static void _balloons_draw(cairo_t* cr, double x, double y, const double (*tops)[2], int count)
{
    static constexpr Rgba colors[] = {RED, GOLD, BLUE, PINK};
    for (int i = 0; i < count; i++) {
        const double bx = tops[i][0];
        const double by = tops[i][1];
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x, y - 20, bx + 6, by + 34, bx, by + 15);
        stroke_only(cr, OUTLINE, 1.2);
    }
    for (int i = 0; i < count; i++) {
        const double bx = tops[i][0];
        const double by = tops[i][1];
        cairo_new_path(cr);
        cairo_move_to(cr, bx, by + 13);
        cairo_line_to(cr, bx - 3, by + 17);
        cairo_line_to(cr, bx + 3, by + 17);
        cairo_close_path(cr);
        fill_outline(cr, colors[i % 4], 1.2);
        ellipse_path(cr, bx, by, 11.5, 14);
        fill_outline(cr, colors[i % 4], 2.2);
        ellipse_path(cr, bx - 4.2, by - 5.5, 2.6, 4.0);
        fill_only(cr, color_alpha(WHITE, 0.75));
    }
}

// Fireflies over the dusk: small points of light with a soft halo, clear of the `clearCount`
// boxes of `clear` (the faces and the title plate).
static void _fireflies_draw(cairo_t* cr, int count, double x0, double y0, double x1, double y1, const Box* clear,
                            int clearCount, uint64_t seed)
{
    Random random = random_make(seed);
    for (int i = 0; i < count; i++) {
        const double x = random_range(&random, x0, x1);
        const double y = random_range(&random, y0, y1);
        const double size = random_range(&random, 0.8, 1.3);
        bool isClear = true;
        for (int k = 0; k < clearCount; k++) {
            if (x > clear[k].x0 && x < clear[k].x1 && y > clear[k].y0 && y < clear[k].y1)
                isClear = false;
        }
        if (!isClear)
            continue;
        glow_draw(cr, x, y, 9 * size, {0.95, 1.0, 0.55, 0.55});
        ellipse_path(cr, x, y, 1.6 * size, 1.6 * size);
        fill_only(cr, {1.0, 1.0, 0.80, 1});
    }
}

// The three endings are graded, each with a look of its own: a snack on a quiet morning, a
// picnic at dusk under lanterns, a feast under a rainbow.

// A plate licked clean but for a few crumbs, standing on the ground or a table at (x, y).
static void _crumbs_plate_draw(cairo_t* cr, double x, double y, double scale)
{
    plate_draw(cr, x, y, scale, 0);
    static constexpr double crumbs[][3] = {{-7, -1, 1.5}, {-2, 1.5, 1.1}, {4, -1.5, 1.3}, {9, 1, 1.0}, {1, -3, 0.9}};
    for (const auto& c : crumbs) {
        ellipse_path(cr, x + c[0] * scale, y + c[1] * scale, c[2] * scale, c[2] * 0.8 * scale);
        fill_outline(cr, {0.90, 0.64, 0.32, 1}, 0.8);
    }
}

// OK ending: a quiet late afternoon, the low sun's honey light over the field. She sits in the
// middle nibbling the last bun, held in both hands, eyes closed, content with that; Pip sits
// at her side, and on the stump at her other side the plate is empty but for
// crumbs. The three stand together in one group in the middle of the field. Modest, but kept with care.
static void ending_ok(const Picture* p)
{
    cairo_t* cr = p->world;
    const TreeSpot far[] = {{160, 178, 0.3, 1}, {510, 170, 0.3, 0}};
    _ending_land_draw(cr, 190, 501, far, 2);
    tree_draw(cr, 596, 272, 0.9, 2);
    tree_draw(cr, 40, 262, 0.7, 0);
    const Box clear[] = {tree_box(596, 272, 0.9), tree_box(40, 262, 0.7), {120, 170, 520, 360}, ENDING_TITLE_BOX};
    foliage_scatter(cr, 215, 350, 5, 503, 1.3, clear, 4);
    foliage_draw(cr, 604, 338, 1.3, 1);
    foliage_draw(cr, 34, 334, 1.2, 2);
    // The low sun at the left lays each one's shadow long over the grass to the right.
    soft_shadow(cr, 410, 330, 150, 13, 0.32);
    soft_shadow(cr, 262, 345, 72, 8, 0.32);
    soft_shadow(cr, 520, 331, 74, 8, 0.32);
    mistress_draw(cr, 316, 324, 0.85, 4, MistressPose::NIBBLE);
    // Pip sits at her side, facing out of the picture with her, glad of the quiet.
    creature_draw(cr, 200, 342, 1.85, Facing::DOWN, CreaturePose::IDLE);
    // The stump stands a little back, so its foot and shadow sit well inside the picture.
    _stump_draw(cr, 444, 329, 1.4);
    _crumbs_plate_draw(cr, 444, 293, 1.1);
    butterfly_draw(cr, 458, 238, 0.9, GOLD);
    heart_draw(p->light, 222, 222, 14, HEART);
    // The low sun's warmth over the group, from the left.
    _ending_light_draw(p, 150, 150, 320, 0.16);
}

// Good ending: a picnic on a gingham blanket at dusk, seen close. Paper lanterns glow on a string
// from each tree to a post in the field, both strings low over the grass, well under the hills'
// contours, and fireflies come out; the sun sets behind the hills between the two, and Pip and
// she share the plate of buns between them, her eyes on Pip. No far tree stands on the hills: the
// lanterns and her crown have the dusk sky to themselves.
static void ending_good(const Picture* p)
{
    cairo_t* cr = p->world;
    _ending_land_draw(cr, 170, 511, nullptr, 0);
    tree_draw(cr, 58, 250, 1.1, 0);
    tree_draw(cr, 592, 246, 1.0, 2);
    // Two strings, from each tree to a post standing in the grass behind the blanket, clear of Pip
    // and of her.
    const double left[] = {0.25, 0.55, 0.84};
    const double right[] = {0.3, 0.74};
    _lantern_post_draw(cr, 178, 168, 246);
    _lantern_post_draw(cr, 514, 172, 252);
    _lanterns_draw(p, 70, 182, 178, 170, 16, left, 3);
    _lanterns_draw(p, 514, 174, 584, 184, 12, right, 2);
    const Box clear[] = {tree_box(58, 250, 1.1), tree_box(592, 246, 1.0), {90, 170, 560, 360}, ENDING_TITLE_BOX};
    foliage_scatter(cr, 195, 350, 8, 512, 1.4, clear, 4);
    blanket_draw(cr, 320, 316, 262, 38);
    basket_draw(cr, 122, 326, 1.05, 3);
    creature_draw(cr, 226, 324, 1.85, Facing::DOWN, CreaturePose::IDLE);
    mistress_draw(cr, 404, 320, 0.85, 4, MistressPose::IDLE_1, -7, 3);
    plate_draw(cr, 306, 332, 1.25, 4);
    heart_draw(p->light, 316, 226, 18, HEART);
    heart_draw(p->light, 298, 202, 10, HEART);
    // The sun's gold lies over the blanket, and the first fireflies come out over the grass.
    glow_draw(p->light, 320, 230, 140, color_alpha(WARM_GLOW, 0.22));
    _ending_light_draw(p, 320, 170, 300, 0.1);
    const Box faces[] = {{175, 200, 300, 300}, {330, 130, 480, 260}, ENDING_TITLE_BOX, {280, 180, 370, 240}};
    _fireflies_draw(p->light, 26, 20, 150, 620, 300, faces, 4, 515);
}

// Best ending: a royal feast under a rainbow that arches over Pip and the cake, clear of her
// raised arms, with confetti in the air. She throws up her arms, beaming, and Pip leaps for joy
// beside the cake; cake and buns stand in a row on the blanket before them, the basket at its far
// end with the balloons tied to it.
static void ending_best(const Picture* p)
{
    cairo_t* cr = p->world;
    // The rainbow's crown shows whole under the title plate; it stands right of her, so her hands
    // reach up against the open sky rather than across its bands. It rises in front of the hills,
    // from the far edge of the field, so they do not swallow it; laid twice, so the hills' contours
    // do not show through its bands.
    hills_bare_draw(cr, 190, 521);
    rainbow_draw(cr, 428, 296, 180, 11);
    rainbow_draw(cr, 428, 296, 180, 11);
    field_draw(cr, 190, 522);
    tree_draw(cr, 44, 265, 0.9, 0);
    tree_draw(cr, 600, 255, 0.8, 2);
    const Box clear[] = {tree_box(44, 265, 0.9), tree_box(600, 255, 0.8), {80, 150, 590, 360}};
    foliage_scatter(cr, 215, 350, 8, 524, 1.3, clear, 3);
    foliage_draw(cr, 30, 336, 1.4, 1);
    foliage_draw(cr, 612, 320, 1.3, 1);
    blanket_draw(cr, 335, 322, 248, 30);
    mistress_draw(cr, 200, 318, 0.95, 4, MistressPose::CHEER);
    creature_draw(cr, 478, 326, 1.9, Facing::DOWN, CreaturePose::LUNGE);
    plate_draw(cr, 316, 340, 0.95, 3);
    cake_draw(cr, 376, 340, 1.1);
    plate_draw(cr, 436, 344, 1.0, 5);
    // Balloons tied to the basket's handle float up by the willow.
    const double balloons[][2] = {{536, 196}, {561, 176}, {586, 200}};
    _balloons_draw(cr, 562, 312, balloons, 3);
    basket_draw(cr, 562, 336, 0.9, 4);
    glow_draw(p->light, 205, 150, 120, color_alpha(WARM_GLOW, 0.3));
    _confetti_draw(p->light, 120, 527);
    _confetti_near_draw(p->light);
    sparkles_scatter(p->light, 420, 170, 100, 40, 8, 11, SPARKLE, 526);
    heart_draw(p->light, 420, 210, 18, HEART);
    heart_draw(p->light, 340, 226, 14, HEART);
}

// ---------------------------------------------------------------- the table

constexpr SceneInfo SCENES[] = {
    {"c01s01", Mood::DAY, 170, SCENE_SCALE, 0, c01s01},
    {"c01s02", Mood::DAY, 160, SCENE_SCALE, 0, c01s02},
    {"c01s03", Mood::OVERCAST, 150, SCENE_SCALE, 0, c01s03},
    {"c01s04", Mood::DAY, 150, SCENE_SCALE, 41, c01s04},
    {"c02s01", Mood::DAY, 150, SCENE_SCALE, 0, c02s01},
    {"c02s02", Mood::OVERCAST, 150, SCENE_SCALE, 61, c02s02},
    {"c02s03", Mood::DAY, 150, SCENE_SCALE, 71, c02s03},
    {"c02s04", Mood::OVERCAST, 150, SCENE_SCALE, 81, c02s04},
    {"c02s05", Mood::DUSK, 130, SCENE_SCALE, 91, c02s05},
    {"c03s01", Mood::DUSK, 150, SCENE_SCALE, 101, c03s01},
    {"c03s02", Mood::DUSK, 150, SCENE_SCALE, 0, c03s02},
    {"c03s03", Mood::NIGHT, 160, SCENE_SCALE, 0, c03s03},
    {"c03s04", Mood::DAY, 150, SCENE_SCALE, 131, c03s04},
    {"c03s05", Mood::DAY, 150, SCENE_SCALE, 141, c03s05},
    {"c03s06", Mood::SUNSET, 150, SCENE_SCALE, 151, c03s06},
    {"c04s01", Mood::RED, 175, SCENE_SCALE, 0, c04s01},
    {"c04s02", Mood::RED, 150, SCENE_SCALE, 0, c04s02},
    {"c04s03", Mood::RED, 150, SCENE_SCALE, 181, c04s03},
    {"c04s04", Mood::RED, 150, SCENE_SCALE, 191, c04s04},
    {"c04s05", Mood::RED, 200, SCENE_SCALE, 0, c04s05},
    {"c04s06", Mood::RED, 150, SCENE_SCALE, 211, c04s06},
    {"c05s01", Mood::VIOLET, 200, SCENE_SCALE, 0, c05s01},
    {"c05s02", Mood::VIOLET, 220, SCENE_SCALE, 231, c05s02},
    {"c05s03", Mood::VIOLET, 150, SCENE_SCALE, 241, c05s03},
    {"c05s04", Mood::VIOLET, 150, SCENE_SCALE, 251, c05s04},
    {"c05s05", Mood::VIOLET, 170, SCENE_SCALE, 261, c05s05},
    {"c05s06", Mood::VIOLET, 150, SCENE_SCALE, 271, c05s06},
    {"c06s01", Mood::VIOLET, 190, SCENE_SCALE, 0, c06s01},
    {"c06s02", Mood::VIOLET, 150, SCENE_SCALE, 291, c06s02},
    {"c06s03", Mood::VIOLET, 150, SCENE_SCALE, 0, c06s03},
    {"c06s04", Mood::VIOLET, 150, SCENE_SCALE, 0, c06s04},
    {"c06s05", Mood::VIOLET, 170, SCENE_SCALE, 321, c06s05},
    {"c06s06", Mood::GREY, 150, SCENE_SCALE, 331, c06s06},
    {"c06s07", Mood::DAY, 150, SCENE_SCALE, 341, c06s07},
    {"c06s08", Mood::VIOLET, 230, SCENE_SCALE, 351, c06s08},
    {"c06s09", Mood::DAWN, 180, SCENE_SCALE, 0, c06s09},
    {"c06s10", Mood::DAY, 150, SCENE_SCALE, 371, c06s10},
    {"c06s11", Mood::DAWN, 170, SCENE_SCALE, 381, c06s11},
    {"c06s12", Mood::DAY, 150, SCENE_SCALE, 391, c06s12},
    {"c06s13", Mood::SUNSET, 170, SCENE_SCALE, 401, c06s13},
    {"ending", Mood::AFTERNOON, 190, ENDING_SCALE, 0, ending_ok},
    {"ending2", Mood::SUNSET, 170, ENDING_SCALE, 0, ending_good},
    {"ending3", Mood::DAY, 190, ENDING_SCALE, 0, ending_best},
};
const int SCENE_COUNT = (int)(sizeof(SCENES) / sizeof(SCENES[0]));
static_assert(asset_table_follows(SCENES, STORY_PICTURE_NAMES), "one scene per story picture of the asset list, in its order");

} // namespace pondwick::cutscene
