// The cast of the drawing kit: the creature, the mistress, pickups and field props.
// Each figure is built in its own local space (origin at the centre of its native
// frame) from a few outlined shapes, so it stays readable at its small size on screen.
#include "draw.h"

#include <cmath>

namespace pondwick::gfx {

namespace {

using namespace palette;

// Outline widths at native size; thick enough to survive the game's slight downscale.
constexpr double LINE = 2.2;
constexpr double LINE_BIG = 4.0;

// An outlined capsule from (x0, y0) to (x1, y1): legs, arms, stalks.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgba fill, double line)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    stroke_only(cr, OUTLINE, width + 2 * line);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    stroke_only(cr, fill, width);
}

void rotated_ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    ellipse_path(cr, 0, 0, rx, ry);
    cairo_restore(cr);
}

// A glossy dark eye with one highlight.
void eye(cairo_t* cr, double x, double y, double rx, double ry)
{
    ellipse_path(cr, x, y, rx, ry);
    fill_only(cr, OUTLINE);
    ellipse_path(cr, x - rx * 0.3, y - ry * 0.35, rx * 0.38, ry * 0.3);
    fill_only(cr, WHITE);
}

// ---------------------------------------------------------------- the creature

// Pip's model sheet. Every view (side, front, back) and every picture that shows Pip
// is built from these measures and the part functions below, so the sprite sheet, the
// title and the story pictures all show one animal: a round honey-coloured critter
// with a big head, tall rounded ears with dark tips, a two-leaf sprout between them, a
// cream muzzle and a cream heart on its chest, a darker saddle down its back and a
// bushy tail with a cream tip. Units are the sprite's native pixels before the fit of
// draw_creature; the ground is at y = 26.
struct CreatureModel {
    double headRx, headRy;      // the head is a little wider than tall
    double bodyRx, bodyRy;      // a round body, smaller than twice the head
    double earLength, earWidth; // tall ears with rounded tips
    double earTip;              // share of the ear's length that is dark at the tip
    double eyeRx, eyeRy;
    double tailRx, tailRy; // the bushy plume
    double footRx, footRy;
    double ground;
};
constexpr CreatureModel PIP = {16, 14.5, 16.5, 13.5, 14, 10, 0.34, 3.4, 4.4, 7.5, 11.5, 6, 4, 26};

constexpr Rgba EAR_TIP = {0.36, 0.20, 0.11, 1.0}; // the dark ear tips, Pip's mark from every side

// One ear standing from its base (x, y), leaning by `angle` (0 is straight up, positive
// leans towards +x). `inner` shows the pink inside (seen from the front or the near side).
void creature_ear(cairo_t* cr, double x, double y, double angle, double scale, bool inner, Rgba fur)
{
    const double len = PIP.earLength * scale;
    const double w = PIP.earWidth * scale;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    auto ear_path = [&](double inset) {
        cairo_move_to(cr, -w / 2 + inset, 2);
        cairo_curve_to(cr, -w / 2 + inset, -len * 0.6, -w * 0.46 + inset * 0.8, -len + inset, 0, -len + inset);
        cairo_curve_to(cr, w * 0.46 - inset * 0.8, -len + inset, w / 2 - inset, -len * 0.6, w / 2 - inset, 2);
        cairo_close_path(cr);
    };
    ear_path(0);
    fill_outline(cr, fur, LINE);
    if (inner) {
        ear_path(w * 0.24);
        fill_only(cr, PINK);
    }
    cairo_save(cr);
    ear_path(LINE * 0.45);
    cairo_clip(cr);
    cairo_rectangle(cr, -w, -len - 2, 2 * w, len * PIP.earTip + 2);
    fill_only(cr, EAR_TIP);
    cairo_restore(cr);
    cairo_restore(cr);
}

// The bushy tail standing from its root (x, y), leaning by `angle` like the ears.
void creature_tail(cairo_t* cr, double x, double y, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    auto plume = [&](double inset) {
        cairo_move_to(cr, -3 + inset * 0.3, 2);
        cairo_curve_to(cr, -PIP.tailRx - 2 + inset, -4, -PIP.tailRx + inset, -PIP.tailRy * 1.5 + inset, 0, -PIP.tailRy * 1.7 + inset);
        cairo_curve_to(cr, PIP.tailRx - inset, -PIP.tailRy * 1.5 + inset, PIP.tailRx + 2 - inset, -4, 3 - inset * 0.3, 2);
        cairo_close_path(cr);
    };
    plume(0);
    fill_outline(cr, FUR, LINE);
    cairo_save(cr);
    plume(LINE * 0.45);
    cairo_clip(cr);
    ellipse_path(cr, 0, -PIP.tailRy * 1.55, PIP.tailRx * 1.1, PIP.tailRy * 0.55);
    fill_only(cr, FUR_LIGHT);
    ellipse_path(cr, PIP.tailRx * 0.5, -PIP.tailRy * 0.6, PIP.tailRx * 0.35, PIP.tailRy * 0.7);
    fill_only(cr, color_alpha(FUR_DARK, 0.35));
    cairo_restore(cr);
    cairo_restore(cr);
}

// The little two-leaf sprout on the crown.
void creature_sprout(cairo_t* cr, double x, double y, double lean)
{
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + lean * 0.5, y - 3, x + lean, y - 5, x + lean, y - 7);
    stroke_only(cr, OUTLINE, 3.4);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + lean * 0.5, y - 3, x + lean, y - 5, x + lean, y - 7);
    stroke_only(cr, LEAF_DARK, 1.4);
    rotated_ellipse_path(cr, x + lean - 3.2, y - 8, 3.6, 2, 0.5);
    fill_outline(cr, LEAF_LIGHT, 1.3);
    rotated_ellipse_path(cr, x + lean + 3.2, y - 8.5, 3.6, 2, -0.5);
    fill_outline(cr, LEAF, 1.3);
}

// A round paw on the ground (or lifted by `lift`).
void creature_foot(cairo_t* cr, double x, double lift, Rgba fur)
{
    ellipse_path(cr, x, PIP.ground - PIP.footRy * 0.5 - lift, PIP.footRx, PIP.footRy);
    fill_outline(cr, fur, LINE);
}

// The cream heart on the chest, centred on (x, y), `w` wide.
void creature_chest_heart(cairo_t* cr, double x, double y, double w)
{
    const double h = w * 0.9;
    cairo_move_to(cr, x, y + h * 0.55);
    cairo_curve_to(cr, x - w * 0.7, y + h * 0.05, x - w * 0.55, y - h * 0.6, x - w * 0.22, y - h * 0.5);
    cairo_curve_to(cr, x - w * 0.08, y - h * 0.45, x, y - h * 0.3, x, y - h * 0.2);
    cairo_curve_to(cr, x, y - h * 0.3, x + w * 0.08, y - h * 0.45, x + w * 0.22, y - h * 0.5);
    cairo_curve_to(cr, x + w * 0.55, y - h * 0.6, x + w * 0.7, y + h * 0.05, x, y + h * 0.55);
    cairo_close_path(cr);
    fill_only(cr, FUR_LIGHT);
}

// Pose numbers shared by the views.
struct CreatureMotion {
    double bob;      // body lift, up is negative
    double stretch;  // body length factor (side view) or width factor (front view)
    double earLean;  // extra lean of the ears: back in the side view, outwards from the front
    double lift[4];  // side view foot lifts: far front, near front, far back, near back
    double reach[4]; // side view foot x offsets, in the same order
    bool isLunge;
};

CreatureMotion creature_motion(CreaturePose pose)
{
    switch (pose) {
    case CreaturePose::RUN_1:
        return {-3, 1.04, 0.35, {3, 5, 2, 4}, {5, 7, -6, -8}, false};
    case CreaturePose::RUN_2:
        return {1, 0.96, 0.2, {1, 0, 0, 2}, {1, 3, -3, -1}, false};
    case CreaturePose::RUN_3:
        return {-2, 1.02, 0.45, {5, 0, 0, 5}, {4, -1, -1, -5}, false};
    case CreaturePose::LUNGE:
        return {-3, 1.16, 0.9, {0, 0, 0, 0}, {0, 0, 0, 0}, true};
    case CreaturePose::IDLE:
    default:
        return {0, 1, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, false};
    }
}

// The face seen from the front: eyes, muzzle, nose, cheeks and mouth around the head centre.
void creature_face_front(cairo_t* cr, double hx, double hy, bool isLunge)
{
    ellipse_path(cr, hx, hy + 7, 8, 5.5);
    fill_only(cr, FUR_LIGHT);
    eye(cr, hx - 6.5, hy - 1.5, PIP.eyeRx, PIP.eyeRy);
    eye(cr, hx + 6.5, hy - 1.5, PIP.eyeRx, PIP.eyeRy);
    ellipse_path(cr, hx - 11.5, hy + 6, 3.4, 2.2);
    fill_only(cr, color_alpha(PINK, 0.8));
    ellipse_path(cr, hx + 11.5, hy + 6, 3.4, 2.2);
    fill_only(cr, color_alpha(PINK, 0.8));
    ellipse_path(cr, hx, hy + 4.5, 2.6, 2.0);
    fill_only(cr, OUTLINE);
    if (isLunge) {
        ellipse_path(cr, hx, hy + 9.5, 3.2, 2.6);
        fill_outline(cr, RED_DARK, 1.4);
    } else {
        cairo_move_to(cr, hx - 3, hy + 8.5);
        cairo_curve_to(cr, hx - 1.5, hy + 10.2, hx + 1.5, hy + 10.2, hx + 3, hy + 8.5);
        stroke_only(cr, OUTLINE, 1.4);
    }
}

// Facing right; the left facing mirrors this.
void creature_side(cairo_t* cr, CreaturePose pose)
{
    const CreatureMotion m = creature_motion(pose);
    const double bodyX = -5, bodyY = 12;
    const double headX = 9, headY = -6;
    cairo_save(cr);
    if (m.isLunge) {
        // Speed lines trail behind the leap.
        for (int i = 0; i < 3; i++) {
            const double y = -4 + i * 9.0;
            cairo_move_to(cr, -46 + i * 2, y + 4);
            cairo_line_to(cr, -36 + i * 2, y + 2);
            stroke_only(cr, color_alpha(WHITE, 0.9), 2.4);
        }
    }
    cairo_translate(cr, 0, m.bob);
    if (m.isLunge) {
        cairo_rotate(cr, -0.16);
    }
    const double groundY = PIP.ground - m.bob;
    // Far legs and ear first, a shade darker.
    if (m.isLunge) {
        limb(cr, bodyX + 10, bodyY + 4, bodyX + 25, bodyY + 4, 6, FUR_DARK, LINE);
        limb(cr, bodyX - 12, bodyY + 5, bodyX - 26, bodyY + 8, 6.5, FUR_DARK, LINE);
    } else {
        limb(cr, bodyX + 9, bodyY, bodyX + 9 + m.reach[0], groundY - 4 - m.lift[0], 7, FUR_DARK, LINE);
        ellipse_path(cr, bodyX + 10.5 + m.reach[0], groundY - 2 - m.lift[0], PIP.footRx, PIP.footRy);
        fill_outline(cr, FUR_DARK, LINE);
        limb(cr, bodyX - 9, bodyY, bodyX - 9 + m.reach[2], groundY - 4 - m.lift[2], 8, FUR_DARK, LINE);
        ellipse_path(cr, bodyX - 7.5 + m.reach[2], groundY - 2 - m.lift[2], PIP.footRx, PIP.footRy);
        fill_outline(cr, FUR_DARK, LINE);
    }
    creature_tail(cr, bodyX - PIP.bodyRx * m.stretch + 3, bodyY - 2, m.isLunge ? -1.25 : -0.55 - m.earLean * 0.3);
    creature_ear(cr, headX - 5, headY - 12, -0.5 - m.earLean, 0.95, false, FUR_DARK);

    // Body: round, with a cream belly and the darker saddle along the back.
    ellipse_path(cr, bodyX, bodyY, PIP.bodyRx * m.stretch, PIP.bodyRy);
    fill_outline(cr, FUR, LINE);
    cairo_save(cr);
    ellipse_path(cr, bodyX, bodyY, PIP.bodyRx * m.stretch - 1, PIP.bodyRy - 1);
    cairo_clip(cr);
    ellipse_path(cr, bodyX + 4, bodyY + 11, 14 * m.stretch, 7);
    fill_only(cr, FUR_LIGHT);
    ellipse_path(cr, bodyX - 4, bodyY - 12, 15 * m.stretch, 6);
    fill_only(cr, color_alpha(FUR_DARK, 0.55));
    ellipse_path(cr, bodyX - 8, bodyY - 3, 6, 3);
    fill_only(cr, color_alpha(WHITE, 0.3));
    cairo_restore(cr);

    // Near legs.
    if (m.isLunge) {
        limb(cr, bodyX + 12, bodyY + 6, bodyX + 29, bodyY + 7, 6.5, FUR, LINE);
        limb(cr, bodyX - 12, bodyY + 7, bodyX - 28, bodyY + 11, 7, FUR, LINE);
    } else {
        limb(cr, bodyX + 12, bodyY + 3, bodyX + 12 + m.reach[1], groundY - 4 - m.lift[1], 7.5, FUR, LINE);
        ellipse_path(cr, bodyX + 13.5 + m.reach[1], groundY - 2 - m.lift[1], PIP.footRx, PIP.footRy);
        fill_outline(cr, FUR, LINE);
        limb(cr, bodyX - 12, bodyY + 3, bodyX - 12 + m.reach[3], groundY - 4 - m.lift[3], 8.5, FUR, LINE);
        ellipse_path(cr, bodyX - 10.5 + m.reach[3], groundY - 2 - m.lift[3], PIP.footRx, PIP.footRy);
        fill_outline(cr, FUR, LINE);
    }

    // Head in profile: the same size as from the front, a short round snout.
    ellipse_path(cr, headX, headY, PIP.headRx - 0.5, PIP.headRy);
    fill_outline(cr, FUR, LINE);
    ellipse_path(cr, headX + 11, headY + 6.5, 6, 5.2);
    fill_outline(cr, FUR, LINE);
    cairo_save(cr);
    ellipse_path(cr, headX, headY, PIP.headRx - 1.5, PIP.headRy - 1);
    ellipse_path(cr, headX + 11, headY + 6.5, 5, 4.2);
    cairo_clip(cr);
    ellipse_path(cr, headX + 10, headY + 8, 8, 5.5);
    fill_only(cr, FUR_LIGHT);
    cairo_restore(cr);
    ellipse_path(cr, headX + 16.2, headY + 4, 2.4, 2.0);
    fill_only(cr, OUTLINE);
    creature_ear(cr, headX - 1, headY - 12.5, -0.3 - m.earLean, 1.0, true, FUR);
    creature_sprout(cr, headX + 3, headY - 14, m.isLunge ? -5 : (pose == CreaturePose::IDLE ? 0.5 : -2));
    eye(cr, headX + 6, headY - 2, PIP.eyeRx, PIP.eyeRy);
    ellipse_path(cr, headX + 3, headY + 7, 3.5, 2.2);
    fill_only(cr, color_alpha(PINK, 0.8));
    if (m.isLunge) {
        ellipse_path(cr, headX + 12, headY + 10.5, 3.0, 2.5);
        fill_outline(cr, RED_DARK, 1.4);
    } else {
        cairo_move_to(cr, headX + 10, headY + 9.5);
        cairo_curve_to(cr, headX + 11.5, headY + 11, headX + 13, headY + 11, headX + 14.5, headY + 9.5);
        stroke_only(cr, OUTLINE, 1.4);
    }
    cairo_restore(cr);
}

// Seen from the front (facing down) or from behind (facing up): the same silhouette.
void creature_front(cairo_t* cr, CreaturePose pose, bool back)
{
    const CreatureMotion m = creature_motion(pose);
    const double headY = -7, bodyY = 12;
    // Seen from the front the feet take turns: the left one lifts in the first run frame,
    // the right one in the third; both leave the ground in a leap.
    const double liftL = pose == CreaturePose::RUN_1 ? 6 : (m.isLunge ? 4 : 0);
    const double liftR = pose == CreaturePose::RUN_3 ? 6 : (m.isLunge ? 4 : 0);
    cairo_save(cr);
    cairo_translate(cr, 0, m.bob);
    if (!back) {
        creature_tail(cr, 13, bodyY + 4, 0.55 + m.earLean * 0.2);
    }
    creature_foot(cr, -8.5, liftL + m.bob, back ? FUR_DARK : FUR);
    creature_foot(cr, 8.5, liftR + m.bob, back ? FUR_DARK : FUR);
    // Ears stand behind the head.
    const double spread = 0.28 + m.earLean * 0.45;
    creature_ear(cr, -8.5, headY - 10, -spread, 1.0, !back, FUR);
    creature_ear(cr, 8.5, headY - 10, spread, 1.0, !back, FUR);
    // Body.
    ellipse_path(cr, 0, bodyY, PIP.bodyRx * m.stretch, PIP.bodyRy / m.stretch);
    fill_outline(cr, FUR, LINE);
    cairo_save(cr);
    ellipse_path(cr, 0, bodyY, PIP.bodyRx * m.stretch - 1, PIP.bodyRy / m.stretch - 1);
    cairo_clip(cr);
    if (back) {
        ellipse_path(cr, 0, bodyY - 4, 6.5, 14);
        fill_only(cr, color_alpha(FUR_DARK, 0.55));
    } else {
        creature_chest_heart(cr, 0, bodyY + 4, 15);
    }
    cairo_restore(cr);
    // Arms: little paws on the belly, or flung up in a leap.
    if (m.isLunge) {
        limb(cr, -13, bodyY - 5, -25, bodyY - 15, 6, FUR, LINE);
        limb(cr, 13, bodyY - 5, 25, bodyY - 15, 6, FUR, LINE);
    } else if (!back) {
        limb(cr, -10, bodyY - 2, -10.5, bodyY + 6 - liftR * 0.8, 6, FUR, LINE);
        limb(cr, 10, bodyY - 2, 10.5, bodyY + 6 - liftL * 0.8, 6, FUR, LINE);
    } else {
        limb(cr, -15.5, bodyY - 4, -17, bodyY + 3 - liftR * 0.8, 6, FUR, LINE);
        limb(cr, 15.5, bodyY - 4, 17, bodyY + 3 - liftL * 0.8, 6, FUR, LINE);
    }
    if (back) {
        creature_tail(cr, 0, bodyY + 9, 0.18 * (liftL - liftR) / 5);
    }
    // Head.
    creature_sprout(cr, 0, headY - 13.5, pose == CreaturePose::RUN_1 ? 1.5 : (pose == CreaturePose::RUN_3 ? -1.5 : 0));
    ellipse_path(cr, 0, headY, PIP.headRx, PIP.headRy);
    fill_outline(cr, FUR, LINE);
    if (back) {
        // The saddle starts as a darker stripe on the back of the head.
        cairo_save(cr);
        ellipse_path(cr, 0, headY, PIP.headRx - 1, PIP.headRy - 1);
        cairo_clip(cr);
        ellipse_path(cr, 0, headY + 4, 6, 12);
        fill_only(cr, color_alpha(FUR_DARK, 0.55));
        cairo_restore(cr);
    } else {
        creature_face_front(cr, 0, headY, m.isLunge);
    }
    cairo_restore(cr);
}

// ---------------------------------------------------------------- the mistress

// Size and girth per stage: she starts thin and hungry after a long winter, a narrow
// body under a head too big for it, and grows taller and much rounder with every stage.
constexpr double MISTRESS_SIZE[5] = {0.60, 0.68, 0.78, 0.89, 1.0};
constexpr double MISTRESS_GIRTH[5] = {0.50, 0.78, 1.0, 1.15, 1.27};

void crown(cairo_t* cr, double x, double y, double w, int jewels)
{
    const double h = w * 0.62;
    cairo_move_to(cr, x - w / 2, y);
    cairo_line_to(cr, x - w / 2 - w * 0.06, y - h);
    cairo_line_to(cr, x - w / 4, y - h * 0.5);
    cairo_line_to(cr, x, y - h * 1.15);
    cairo_line_to(cr, x + w / 4, y - h * 0.5);
    cairo_line_to(cr, x + w / 2 + w * 0.06, y - h);
    cairo_line_to(cr, x + w / 2, y);
    cairo_close_path(cr);
    fill_outline(cr, GOLD, LINE_BIG * 0.8);
    cairo_rectangle(cr, x - w / 2, y - h * 0.22, w, h * 0.22);
    fill_only(cr, GOLD_DARK);
    // More jewels as she grows grander.
    const Rgba colours[3] = {RED, BLUE, GREEN};
    for (int i = 0; i < jewels; i++) {
        const double jx = x + (i - (jewels - 1) / 2.0) * (w / (jewels + 0.5));
        ellipse_path(cr, jx, y - h * 0.11, w * 0.07, w * 0.07);
        fill_stroke(cr, colours[i % 3], OUTLINE, 1.5);
    }
    ellipse_path(cr, x, y - h * 1.15, w * 0.08, w * 0.08);
    fill_stroke(cr, RED, OUTLINE, 1.5);
}

void frog_foot(cairo_t* cr, double x, double y, double size, double dir)
{
    for (int i = -1; i <= 1; i++) {
        ellipse_path(cr, x + dir * size * 0.55 + i * size * 0.5 * dir * 0.4 + i * size * 0.35, y - std::abs(i) * 2 + 2,
                     size * 0.3, size * 0.22);
        fill_outline(cr, FROG, LINE_BIG * 0.75);
    }
    ellipse_path(cr, x, y - size * 0.12, size * 0.7, size * 0.34);
    fill_outline(cr, FROG, LINE_BIG * 0.75);
}

// Where her hands meet under her chin when she nibbles a bun.
constexpr double NIBBLE_HANDS_Y = -94;

// Her local space: origin at the middle of her feet, y up the screen is negative. Open eyes look
// (lookX, lookY) from straight ahead.
void mistress_body(cairo_t* cr, int stage, MistressPose pose, double lookX, double lookY)
{
    const double g = MISTRESS_GIRTH[stage];
    const double L = LINE_BIG;
    double breathe = pose == MistressPose::IDLE_2 ? 1.0 : 0.0;
    const double bodyRx = 80 * g + breathe * 2;
    const double bodyRy = 70 - breathe * 1.5;
    const double bodyCy = -72 + breathe * 1.5;
    const double headCy = -140 + breathe * 4;
    const double headRx = 66 + 6 * (g - 1);
    const double headRy = 46;

    // Cape behind her, flaring to the ground.
    cairo_move_to(cr, -headRx * 0.6, headCy + 30);
    cairo_curve_to(cr, -bodyRx * 1.1, bodyCy - 20, -bodyRx * 1.13, -20, -bodyRx * 1.05, -4);
    cairo_curve_to(cr, -bodyRx * 0.4, 6, bodyRx * 0.4, 6, bodyRx * 1.05, -4);
    cairo_curve_to(cr, bodyRx * 1.13, -20, bodyRx * 1.1, bodyCy - 20, headRx * 0.6, headCy + 30);
    cairo_close_path(cr);
    fill_outline(cr, CAPE, L);

    // Feet.
    frog_foot(cr, -bodyRx * 0.55, -4, 30, -1);
    frog_foot(cr, bodyRx * 0.55, -4, 30, 1);

    // Arms: resting on the belly, one pointing, both hugging a full belly, or flung up in
    // joy; thin arms while she is thin.
    const double shoulderY = bodyCy - bodyRy * 0.45;
    const double arm = 17 * std::fmin(1.0, 0.4 + 0.6 * g);
    if (pose == MistressPose::CHEER) {
        // Both arms flung up and out, hands open beside her eye bumps. They are drawn behind
        // her body, which hides where they join: they rise from her shoulders, clear of her cheeks.
        // Short and stout like the rest of her, so they read as her own arms, not sticks.
        const double stout = arm * 1.7;
        for (int side = -1; side <= 1; side += 2) {
            const double hx = side * (bodyRx * 0.92 + 18);
            const double hy = shoulderY - 72;
            limb(cr, side * bodyRx * 0.78, shoulderY + 12, hx - side * 2, hy + 12, stout, FROG, L);
            for (int finger = -1; finger <= 1; finger++) {
                const double a = -M_PI / 2 + side * (0.35 + finger * 0.5);
                limb(cr, hx, hy, hx + std::cos(a) * 19, hy + std::sin(a) * 19, 9, FROG, L * 0.8);
            }
            ellipse_path(cr, hx, hy, 17, 15);
            fill_outline(cr, FROG, L);
        }
    }

    // Body and belly.
    ellipse_path(cr, 0, bodyCy, bodyRx, bodyRy);
    fill_outline(cr, FROG, L);
    cairo_save(cr);
    ellipse_path(cr, 0, bodyCy, bodyRx - 2, bodyRy - 2);
    cairo_clip(cr);
    ellipse_path(cr, 0, bodyCy + 16, bodyRx * 0.7, bodyRy * 0.78);
    fill_only(cr, FROG_BELLY);
    // Soft shade round her rim, deepest low on the left, away from the light: it fades out
    // well inside the outline, so it reads as roundness rather than a band across her.
    cairo_translate(cr, 0, bodyCy);
    cairo_scale(cr, bodyRx, bodyRy);
    cairo_pattern_t* shade = cairo_pattern_create_radial(0.12, -0.18, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(shade, 0, FROG_DARK.r, FROG_DARK.g, FROG_DARK.b, 0);
    cairo_pattern_add_color_stop_rgba(shade, 0.7, FROG_DARK.r, FROG_DARK.g, FROG_DARK.b, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, FROG_DARK.r, FROG_DARK.g, FROG_DARK.b, 0.4);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
    // A little belly-button dimple, spots on the sides.
    ellipse_path(cr, -bodyRx * 0.72, bodyCy - 18, 6, 5);
    fill_only(cr, FROG_DARK);
    ellipse_path(cr, bodyRx * 0.78, bodyCy - 8, 5, 4);
    fill_only(cr, FROG_DARK);
    ellipse_path(cr, bodyRx * 0.66, bodyCy + 22, 4, 3.5);
    fill_only(cr, FROG_DARK);

    // Cape collar with a gold clasp.
    cairo_move_to(cr, -headRx * 0.8, headCy + 32);
    cairo_curve_to(cr, -headRx * 0.3, headCy + 52, headRx * 0.3, headCy + 52, headRx * 0.8, headCy + 32);
    stroke_only(cr, OUTLINE, 14 + 2 * L);
    cairo_move_to(cr, -headRx * 0.8, headCy + 32);
    cairo_curve_to(cr, -headRx * 0.3, headCy + 52, headRx * 0.3, headCy + 52, headRx * 0.8, headCy + 32);
    stroke_only(cr, CAPE_DARK, 14);
    ellipse_path(cr, 0, headCy + 47, 9, 9);
    fill_outline(cr, GOLD, L * 0.8);

    // The other poses' arms lie in front of her body.
    if (pose == MistressPose::CHEER) {
        // drawn behind her body, above
    } else if (pose == MistressPose::POINT) {
        limb(cr, -bodyRx * 0.8, shoulderY, -bodyRx * 0.42, bodyCy + 10, arm, FROG, L);
        ellipse_path(cr, -bodyRx * 0.4, bodyCy + 12, 12, 10);
        fill_outline(cr, FROG, L);
        // The pointing arm reaches out and up to her left (screen right), kept inside the frame.
        const double hx = bodyRx * 0.86 + 16;
        const double hy = shoulderY - 50;
        limb(cr, bodyRx * 0.74, shoulderY, hx - 6, hy + 8, arm, FROG, L);
        limb(cr, hx, hy, hx + 14, hy - 12, 7, FROG, L * 0.8); // the pointing finger
        ellipse_path(cr, hx - 3, hy + 4, 13, 11);
        fill_outline(cr, FROG, L);
        // Motion marks beyond the finger.
        for (int i = 0; i < 3; i++) {
            const double a = -1.45 + i * 0.5;
            cairo_move_to(cr, hx + 14 + std::cos(a) * 14, hy - 12 + std::sin(a) * 14);
            cairo_line_to(cr, hx + 14 + std::cos(a) * 24, hy - 12 + std::sin(a) * 24);
            stroke_only(cr, OUTLINE, 4);
        }
    } else if (pose == MistressPose::NIBBLE) {
        // Both arms bent up to her chest; the hands and their bun go on after her head, at her chin.
        for (int side = -1; side <= 1; side += 2)
            limb(cr, side * bodyRx * 0.8, shoulderY, side * 26, NIBBLE_HANDS_Y, arm, FROG, L);
    } else {
        const double reach = pose == MistressPose::GULP || pose == MistressPose::BURP ? 0.18 : 0.35;
        limb(cr, -bodyRx * 0.8, shoulderY, -bodyRx * reach, bodyCy + 12, arm, FROG, L);
        limb(cr, bodyRx * 0.8, shoulderY, bodyRx * reach, bodyCy + 12, arm, FROG, L);
        ellipse_path(cr, -bodyRx * reach, bodyCy + 14, 12, 10);
        fill_outline(cr, FROG, L);
        ellipse_path(cr, bodyRx * reach, bodyCy + 14, 12, 10);
        fill_outline(cr, FROG, L);
    }

    // Breathing: on the second idle frame her throat swells a little, as a frog's does.
    if (pose == MistressPose::IDLE_2) {
        ellipse_path(cr, 0, headCy + 50, headRx * 0.42, 15);
        fill_outline(cr, FROG_BELLY, L);
    }
    // Gulp: an enormous throat sac swells under her chin.
    if (pose == MistressPose::GULP) {
        ellipse_path(cr, 0, headCy + 40, headRx * 0.78, 40);
        fill_outline(cr, FROG_BELLY, L);
        ellipse_path(cr, -headRx * 0.28, headCy + 26, headRx * 0.2, 9);
        fill_only(cr, color_alpha(WHITE, 0.7));
    }

    // Head with eye bumps.
    const double eyeX = headRx * 0.56;
    const double eyeY = headCy - headRy * 0.78;
    ellipse_path(cr, -eyeX, eyeY, 24, 22);
    fill_outline(cr, FROG, L);
    ellipse_path(cr, eyeX, eyeY, 24, 22);
    fill_outline(cr, FROG, L);
    ellipse_path(cr, 0, headCy, headRx, headRy);
    fill_outline(cr, FROG, L);
    // Cover the seams where the bumps meet the head.
    ellipse_path(cr, -eyeX, eyeY + 4, 21, 17);
    fill_only(cr, FROG);
    ellipse_path(cr, eyeX, eyeY + 4, 21, 17);
    fill_only(cr, FROG);
    ellipse_path(cr, -headRx * 0.3, headCy - headRy * 0.45, headRx * 0.25, 7);
    fill_only(cr, color_alpha(WHITE, 0.3));

    // Eyes.
    const bool eyesClosed = pose == MistressPose::GULP || pose == MistressPose::BURP || pose == MistressPose::CHEER ||
                            pose == MistressPose::NIBBLE;
    if (eyesClosed) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_sub_path(cr);
            if (pose == MistressPose::GULP) {
                // Squeezed shut: > <
                cairo_move_to(cr, side * eyeX - 12 * side, eyeY - 8);
                cairo_line_to(cr, side * eyeX + 6 * side, eyeY);
                cairo_line_to(cr, side * eyeX - 12 * side, eyeY + 8);
            } else if (pose == MistressPose::CHEER || pose == MistressPose::NIBBLE) {
                // Beaming, or savouring a bite: eyes closed in happy arches.
                cairo_arc(cr, side * eyeX, eyeY + 6, 12, M_PI * 1.1, M_PI * 1.9);
            } else {
                // Content, heavy lids.
                cairo_arc(cr, side * eyeX, eyeY - 4, 12, M_PI * 0.15, M_PI * 0.85);
            }
            stroke_only(cr, OUTLINE, 5);
        }
    } else {
        const double look = pose == MistressPose::POINT ? 6 : lookX;
        const double blink = 1.0;
        for (int side = -1; side <= 1; side += 2) {
            ellipse_path(cr, side * eyeX, eyeY, 16, 15 * blink);
            fill_outline(cr, WHITE, L * 0.8);
            eye(cr, side * eyeX + look, eyeY + 2 + lookY, 8, 10 * blink);
        }
        if (pose == MistressPose::POINT) {
            // Raised brows: eager.
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, side * eyeX - 12, eyeY - 26 - side * 2);
                cairo_line_to(cr, side * eyeX + 12, eyeY - 26 + side * 2);
                stroke_only(cr, OUTLINE, 4.5);
            }
        }
    }

    // Cheeks; puffed out round when her mouth is full.
    if (pose == MistressPose::GULP) {
        for (int side = -1; side <= 1; side += 2) {
            ellipse_path(cr, side * headRx * 0.86, headCy + 12, 24, 22);
            fill_outline(cr, FROG, L);
            ellipse_path(cr, side * headRx * 0.9, headCy + 14, 15, 11);
            fill_only(cr, color_alpha(PINK, 0.9));
        }
    } else {
        ellipse_path(cr, -headRx * 0.68, headCy + 10, 13, 8);
        fill_only(cr, color_alpha(PINK, 0.85));
        ellipse_path(cr, headRx * 0.68, headCy + 10, 13, 8);
        fill_only(cr, color_alpha(PINK, 0.85));
    }
    // Nostrils.
    ellipse_path(cr, -7, headCy - 6, 2.5, 2);
    fill_only(cr, OUTLINE);
    ellipse_path(cr, 7, headCy - 6, 2.5, 2);
    fill_only(cr, OUTLINE);

    // Mouth.
    switch (pose) {
    case MistressPose::IDLE_1:
    case MistressPose::IDLE_2:
        cairo_move_to(cr, -headRx * 0.55, headCy + 8);
        cairo_curve_to(cr, -headRx * 0.25, headCy + 26, headRx * 0.25, headCy + 26, headRx * 0.55, headCy + 8);
        stroke_only(cr, OUTLINE, 4.5);
        break;
    case MistressPose::POINT:
        ellipse_path(cr, 0, headCy + 18, 14, 11);
        fill_outline(cr, RED_DARK, L);
        ellipse_path(cr, 0, headCy + 23, 8, 4);
        fill_only(cr, PINK);
        break;
    case MistressPose::GULP:
        // Mouth stretched round a whole bun, halfway down.
        ellipse_path(cr, 0, headCy + 18, headRx * 0.5, 20);
        fill_outline(cr, RED_DARK, L);
        cairo_save(cr);
        ellipse_path(cr, 0, headCy + 18, headRx * 0.5 - 2, 18);
        cairo_clip(cr);
        draw_pickup(cr, 0, headCy + 14, 2.2, Pickup::FOOD);
        cairo_restore(cr);
        break;
    case MistressPose::CHEER:
        // A wide open grin.
        cairo_move_to(cr, -headRx * 0.56, headCy + 6);
        cairo_curve_to(cr, -headRx * 0.4, headCy + 44, headRx * 0.4, headCy + 44, headRx * 0.56, headCy + 6);
        cairo_curve_to(cr, headRx * 0.2, headCy + 12, -headRx * 0.2, headCy + 12, -headRx * 0.56, headCy + 6);
        cairo_close_path(cr);
        fill_outline(cr, RED_DARK, L);
        ellipse_path(cr, 0, headCy + 28, headRx * 0.22, 6);
        fill_only(cr, PINK);
        break;
    case MistressPose::BURP:
        ellipse_path(cr, 0, headCy + 16, headRx * 0.42, 18);
        fill_outline(cr, RED_DARK, L);
        ellipse_path(cr, 0, headCy + 25, headRx * 0.26, 7);
        fill_only(cr, PINK);
        break;
    case MistressPose::NIBBLE:
        // A small closed smile over the bite she is savouring.
        cairo_move_to(cr, -headRx * 0.32, headCy + 12);
        cairo_curve_to(cr, -headRx * 0.14, headCy + 24, headRx * 0.14, headCy + 24, headRx * 0.32, headCy + 12);
        stroke_only(cr, OUTLINE, 4.5);
        break;
    }

    // The one bun, held up under her chin in both hands, a bite gone from its top.
    if (pose == MistressPose::NIBBLE) {
        const double bunY = NIBBLE_HANDS_Y - 6;
        draw_pickup(cr, 0, bunY, 2.0, Pickup::FOOD);
        // The bite: a round notch out of the bun's top, clear of her hands, her chin showing
        // through it, its edge the pale crumb inside.
        cairo_save(cr);
        ellipse_path(cr, 0, bunY + 6, 27, 19);
        cairo_clip(cr);
        ellipse_path(cr, 14, bunY - 17, 9, 8);
        cairo_set_source_rgba(cr, BUN_LIGHT.r, BUN_LIGHT.g, BUN_LIGHT.b, 1);
        cairo_set_line_width(cr, 8);
        cairo_stroke_preserve(cr);
        fill_only(cr, FROG);
        cairo_restore(cr);
        for (int side = -1; side <= 1; side += 2) {
            ellipse_path(cr, side * 26, NIBBLE_HANDS_Y + 2, 13, 11);
            fill_outline(cr, FROG, L);
        }
        // Crumbs fallen on her belly.
        for (int i = 0; i < 3; i++) {
            ellipse_path(cr, -14 + i * 13, NIBBLE_HANDS_Y + 26 + (i % 2) * 5, 2.6, 2.2);
            fill_only(cr, BUN);
        }
    }
}

// The burp's puff and bubbles, drawn over her head (in her local space).
void mistress_burp_cloud(cairo_t* cr, double headCy)
{
    const double puffs[5][3] = {{-44, -44, 16}, {-62, -66, 20}, {-40, -80, 18}, {-70, -96, 14}, {-86, -78, 12}};
    for (const auto& p : puffs) {
        ellipse_path(cr, p[0], headCy + p[1] + 20, p[2], p[2] * 0.9);
        fill_stroke(cr, color_mix(WHITE, GRASS_LIGHT, 0.25), OUTLINE, 3);
    }
    for (const auto& p : puffs) {
        ellipse_path(cr, p[0], headCy + p[1] + 20, p[2] - 2.5, p[2] * 0.9 - 2.5);
        fill_only(cr, color_mix(WHITE, GRASS_LIGHT, 0.25));
    }
    // Bubbles rising on the other side.
    const double bubbles[3][3] = {{58, -30, 7}, {72, -52, 5}, {62, -70, 4}};
    for (const auto& b : bubbles) {
        ellipse_path(cr, b[0], headCy + b[1], b[2], b[2]);
        fill_stroke(cr, color_alpha(WATER_LIGHT, 0.8), OUTLINE, 2);
    }
}

// Food crumbs flying in as she gulps.
void mistress_crumbs(cairo_t* cr, double headCy)
{
    const double crumbs[5][2] = {{-58, 8}, {52, -2}, {-74, -14}, {70, 16}, {44, 28}};
    for (const auto& c : crumbs) {
        ellipse_path(cr, c[0], headCy + c[1], 5, 4);
        fill_stroke(cr, BUN_LIGHT, OUTLINE, 2);
    }
}

// ---------------------------------------------------------------- pickups

// The flask's glass body: round for stamina, conical for power, so the two differ by
// shape too (a level's colour cast can make red and green hard to tell apart).
void flask_path(cairo_t* cr, bool round, double inset)
{
    if (round) {
        ellipse_path(cr, 0, 4, 11 - inset, 10.5 - inset);
        return;
    }
    cairo_move_to(cr, -3.5 + inset * 0.5, -6 + inset);
    cairo_line_to(cr, 3.5 - inset * 0.5, -6 + inset);
    cairo_line_to(cr, 12.5 - inset, 12 - inset * 0.6);
    cairo_curve_to(cr, 13 - inset, 14.5 - inset, 12 - inset, 15 - inset, 10 - inset, 15 - inset);
    cairo_line_to(cr, -10 + inset, 15 - inset);
    cairo_curve_to(cr, -12 + inset, 15 - inset, -13 + inset, 14.5 - inset, -12.5 + inset, 12 - inset * 0.6);
    cairo_close_path(cr);
}

void bottle(cairo_t* cr, Rgba liquid, Rgba liquidDark, bool heart)
{
    // Flask with a cork, native 32 x 32.
    rounded_rect_path(cr, -3.5, -14, 7, 6, 1.5);
    fill_outline(cr, BARK, 1.6);
    rounded_rect_path(cr, -4.5, -10, 9, 6, 1.5);
    fill_outline(cr, color_mix(WHITE, WATER_LIGHT, 0.5), 1.6);
    // Clear glass: the ground shows through above the liquid, so the flask keeps a light top
    // under the red cast of the fourth level, where every opaque colour turns brown.
    flask_path(cr, heart, 0);
    fill_outline(cr, color_alpha(color_mix(WHITE, WATER_LIGHT, 0.5), 0.45), 2);
    cairo_save(cr);
    flask_path(cr, heart, 1.4);
    cairo_clip(cr);
    cairo_rectangle(cr, -12, 0, 24, 16);
    fill_only(cr, liquid);
    ellipse_path(cr, 0, 0, 10, 2.2);
    fill_only(cr, color_mix(liquid, WHITE, 0.35));
    cairo_rectangle(cr, -12, 10, 24, 6);
    fill_only(cr, liquidDark);
    cairo_restore(cr);
    // The bright mark in the middle (a heart of stamina, a star of power) is outlined, so its
    // shape still reads when a level's colour cast turns both liquids brown or grey.
    if (heart) {
        cairo_move_to(cr, 0, 11.5);
        cairo_curve_to(cr, -8, 6.5, -7, 0, -3.4, 0);
        cairo_curve_to(cr, -1.5, 0, 0, 1.5, 0, 2.8);
        cairo_curve_to(cr, 0, 1.5, 1.5, 0, 3.4, 0);
        cairo_curve_to(cr, 7, 0, 8, 6.5, 0, 11.5);
        cairo_close_path(cr);
        fill_stroke(cr, WHITE, liquidDark, 1.2);
    } else {
        star_path(cr, 0, 6.8, 6.6, 2.9, -0.5);
        fill_stroke(cr, WHITE, liquidDark, 1.2);
    }
    if (heart) {
        ellipse_path(cr, -5.5, -0.5, 2, 3);
    } else {
        rotated_ellipse_path(cr, -5.5, 7, 1.6, 3.4, 0.45);
    }
    fill_only(cr, color_alpha(WHITE, 0.85));
}

// The carried load: a blue-checked cloth bundle knotted at the top, full of buns that peek out.
// Native 32 x 32, its bottom flat on the carrier's back.
void bundle(cairo_t* cr)
{
    const Rgba cloth = {0.55, 0.72, 0.95, 1};
    const Rgba clothDark = {0.30, 0.45, 0.78, 1};
    for (int i = -1; i <= 1; i += 2) {
        ellipse_path(cr, i * 5.5, -3, 5, 4.5);
        fill_outline(cr, BUN, 1.6);
        ellipse_path(cr, i * 5.5, -4.5, 3.6, 2.2);
        fill_only(cr, WHITE);
    }
    cairo_move_to(cr, -13, 13);
    cairo_curve_to(cr, -15, 4, -11, -2, -6, -1);
    cairo_curve_to(cr, -3, 1, 3, 1, 6, -1);
    cairo_curve_to(cr, 11, -2, 15, 4, 13, 13);
    cairo_close_path(cr);
    fill_outline(cr, cloth, 2);
    cairo_save(cr);
    cairo_move_to(cr, -13, 13);
    cairo_curve_to(cr, -15, 4, -11, -2, -6, -1);
    cairo_curve_to(cr, -3, 1, 3, 1, 6, -1);
    cairo_curve_to(cr, 11, -2, 15, 4, 13, 13);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (int i = -3; i <= 3; i++) {
        cairo_rectangle(cr, i * 5 - 1.2, -4, 2.4, 20);
        cairo_rectangle(cr, -16, i * 5 + 1.8, 32, 2.4);
    }
    fill_only(cr, color_alpha(clothDark, 0.55));
    cairo_restore(cr);
    // The knot and its two ears.
    rotated_ellipse_path(cr, -3.5, -9.5, 3.2, 1.8, 0.6);
    fill_outline(cr, cloth, 1.4);
    rotated_ellipse_path(cr, 3.5, -9.5, 3.2, 1.8, -0.6);
    fill_outline(cr, cloth, 1.4);
    ellipse_path(cr, 0, -7, 2.4, 2.2);
    fill_outline(cr, clothDark, 1.4);
}

void bun(cairo_t* cr, Rgba dough, Rgba top, bool rotten)
{
    if (!rotten) {
        ellipse_path(cr, 0, 4, 13, 9);
        fill_outline(cr, dough, 2);
        ellipse_path(cr, 0, 1, 12, 8);
        fill_outline(cr, top, 2);
        // Icing with drips, and a cherry.
        cairo_move_to(cr, -9, -1);
        cairo_curve_to(cr, -6, -7, 6, -7, 9, -1);
        cairo_curve_to(cr, 7, 3, 5, 1, 3.5, 4);
        cairo_curve_to(cr, 2, 1, -1, 4, -3, 2);
        cairo_curve_to(cr, -5, 5, -7, 1, -9, -1);
        cairo_close_path(cr);
        fill_outline(cr, WHITE, 1.6);
        cairo_move_to(cr, 0, -6);
        cairo_curve_to(cr, 1, -10, 3, -12, 5, -13);
        stroke_only(cr, OUTLINE, 1.6);
        ellipse_path(cr, 0, -6, 4, 3.8);
        fill_outline(cr, RED, 1.6);
        ellipse_path(cr, -1.2, -7.2, 1.2, 1);
        fill_only(cr, WHITE);
        return;
    }
    // The same bun gone bad: sagging, with a bite out of it, green mould, a shrivelled
    // cherry, stink lines and a fly, so it reads as food you should not bring home.
    cairo_push_group(cr);
    ellipse_path(cr, 0, 5, 13.5, 8.5);
    fill_outline(cr, dough, 2);
    ellipse_path(cr, -0.5, 2.5, 12, 6.8);
    fill_outline(cr, top, 2);
    cairo_move_to(cr, -9, 1);
    cairo_curve_to(cr, -6, -4, 6, -4, 9, 1);
    cairo_curve_to(cr, 7, 6, 5, 2, 3, 7);
    cairo_curve_to(cr, 1.5, 3, -2, 6, -4, 3.5);
    cairo_curve_to(cr, -6, 6, -7.5, 3, -9, 1);
    cairo_close_path(cr);
    fill_outline(cr, {0.72, 0.76, 0.52, 1}, 1.4);
    const double mould[4][3] = {{-5, 1, 2.6}, {4, 3.5, 2.2}, {-1, 6, 1.6}, {8, 6, 1.6}};
    for (const auto& m : mould) {
        ellipse_path(cr, m[0], m[1], m[2], m[2] * 0.75);
    }
    fill_only(cr, {0.45, 0.72, 0.20, 1});
    // The bite: cut away, then its edge drawn again.
    ellipse_path(cr, 12, -1, 5.5, 5);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_save(cr);
    ellipse_path(cr, 0, 5, 13.5, 8.5);
    cairo_clip(cr);
    ellipse_path(cr, 12, -1, 5.5, 5);
    stroke_only(cr, OUTLINE, 2);
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // Shrivelled brown cherry.
    ellipse_path(cr, -1, -2.5, 3, 2.4);
    fill_outline(cr, {0.45, 0.28, 0.20, 1}, 1.4);
    for (int i = -1; i <= 1; i++) {
        cairo_move_to(cr, i * 6 - 1, -6);
        cairo_curve_to(cr, i * 6 - 4, -8.5, i * 6 + 2, -10.5, i * 6 - 1, -14);
        stroke_only(cr, OUTLINE, 3.2);
        cairo_move_to(cr, i * 6 - 1, -6);
        cairo_curve_to(cr, i * 6 - 4, -8.5, i * 6 + 2, -10.5, i * 6 - 1, -14);
        stroke_only(cr, {0.55, 0.85, 0.25, 1}, 1.6);
    }
    ellipse_path(cr, 10.5, -10.5, 2, 1.3);
    fill_only(cr, color_alpha(WHITE, 0.95));
    ellipse_path(cr, 13.5, -10.5, 2, 1.3);
    fill_only(cr, color_alpha(WHITE, 0.95));
    ellipse_path(cr, 12, -8.5, 1.9, 1.7);
    fill_only(cr, OUTLINE);
}

void amulet(cairo_t* cr)
{
    // A soft golden glow behind it.
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 2, 2, 0, 2, 16);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.95, 0.6, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 0.5, 1.0, 0.85, 0.35, 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.8, 0.3, 0.0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, 0, 2, 16, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // A necklace of gold beads hanging from the pendant.
    for (int i = 0; i <= 8; i++) {
        const double a = M_PI * (1.1 + 0.8 * i / 8.0);
        ellipse_path(cr, std::cos(a) * 9, -1 + std::sin(a) * 10, 1.6, 1.6);
    }
    fill_stroke(cr, GOLD, OUTLINE, 1.2);
    // Pendant.
    ellipse_path(cr, 0, 4, 9, 10);
    fill_outline(cr, GOLD, 2);
    ellipse_path(cr, 0, 4, 6.5, 7.5);
    fill_only(cr, GOLD_DARK);
    cairo_move_to(cr, 0, -2.5);
    cairo_line_to(cr, 5, 4);
    cairo_line_to(cr, 0, 10.5);
    cairo_line_to(cr, -5, 4);
    cairo_close_path(cr);
    fill_stroke(cr, BLUE, BLUE_DARK, 1.2);
    cairo_move_to(cr, -2, 1.5);
    cairo_line_to(cr, 0, -0.5);
    cairo_line_to(cr, 1, 2);
    cairo_close_path(cr);
    fill_only(cr, WHITE);
    // Sparkles.
    const double sparks[2][3] = {{10, -8, 3.5}, {-11, 9, 2.5}};
    for (const auto& s : sparks) {
        cairo_move_to(cr, s[0] - s[2], s[1]);
        cairo_line_to(cr, s[0] + s[2], s[1]);
        cairo_move_to(cr, s[0], s[1] - s[2]);
        cairo_line_to(cr, s[0], s[1] + s[2]);
        stroke_only(cr, WHITE, 1.4);
    }
}

// ---------------------------------------------------------------- foliage and trees

void leaf_cluster(cairo_t* cr, double cx, double cy, double r, Rgba fill, double line)
{
    const double lobes[6][3] = {{-0.55, 0.15, 0.55}, {0.55, 0.15, 0.55}, {-0.25, -0.35, 0.6}, {0.3, -0.3, 0.6}, {0, 0.3, 0.6}, {0, -0.1, 0.7}};
    for (const auto& l : lobes) {
        ellipse_path(cr, cx + l[0] * r, cy + l[1] * r, l[2] * r, l[2] * r * 0.92);
    }
    color_set(cr, OUTLINE);
    cairo_set_line_width(cr, line * 2);
    cairo_stroke_preserve(cr);
    fill_only(cr, fill);
}

} // namespace

void draw_creature(cairo_t* cr, double cx, double cy, double scale, Facing facing, CreaturePose pose)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // The figure is built a little large; this fits it, ears and leap included, in its
    // 96 x 64 frame with the feet 2 pixels above the bottom edge (where the shadow lies).
    cairo_translate(cr, 0, 1.5);
    cairo_scale(cr, 0.9, 0.9);
    cairo_new_path(cr);
    switch (facing) {
    case Facing::RIGHT:
        creature_side(cr, pose);
        break;
    case Facing::LEFT:
        cairo_scale(cr, -1, 1);
        creature_side(cr, pose);
        break;
    case Facing::UP:
        creature_front(cr, pose, true);
        break;
    case Facing::DOWN:
        creature_front(cr, pose, false);
        break;
    }
    cairo_restore(cr);
}

void draw_mistress(cairo_t* cr, double cx, double cy, double scale, int stage, MistressPose pose, double crownWidth,
                   double lookX, double lookY)
{
    stage = stage < 0 ? 0 : (stage > 4 ? 4 : stage);
    const double s = MISTRESS_SIZE[stage];
    cairo_save(cr);
    cairo_new_path(cr);
    // Her feet rest 8 pixels above the bottom of the frame at every stage.
    cairo_translate(cr, cx, cy + (MISTRESS_FRAME_SIZE / 2.0 - 8) * scale);
    cairo_scale(cr, scale * s, scale * s);
    mistress_body(cr, stage, pose, lookX, lookY);
    const double headCy = -140 + (pose == MistressPose::IDLE_2 ? 4 : 0);
    // The crown sits between her eye bumps and gains a jewel each stage.
    crown(cr, 0, headCy - 40, crownWidth > 0 ? crownWidth : 40 + 4 * stage, 1 + (stage + 1) / 2);
    if (pose == MistressPose::BURP) {
        mistress_burp_cloud(cr, headCy);
    } else if (pose == MistressPose::GULP) {
        mistress_crumbs(cr, headCy);
    }
    cairo_restore(cr);
}

// Opens a sprite drawn about its centre (cx, cy) at `scale`, with an empty path; the sprite
// ends with cairo_restore.
static void _sprite_begin(cairo_t* cr, double cx, double cy, double scale)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_new_path(cr);
}

void draw_pickup(cairo_t* cr, double cx, double cy, double scale, Pickup pickup)
{
    _sprite_begin(cr, cx, cy, scale);
    switch (pickup) {
    case Pickup::FOOD:
        bun(cr, BUN, BUN_LIGHT, false);
        break;
    case Pickup::STAMINA:
        bottle(cr, RED, RED_DARK, true);
        break;
    case Pickup::POWER:
        bottle(cr, POWER_GREEN, POWER_GREEN_DARK, false);
        break;
    case Pickup::BUNDLE:
        bundle(cr);
        break;
    case Pickup::AMULET:
        amulet(cr);
        break;
    case Pickup::ROTTEN_FOOD:
        bun(cr, {0.50, 0.40, 0.26, 1}, {0.58, 0.55, 0.36, 1}, true);
        break;
    }
    cairo_restore(cr);
}

void draw_trap(cairo_t* cr, double cx, double cy, double scale)
{
    _sprite_begin(cr, cx, cy, scale);
    cairo_scale(cr, 0.9, 0.9); // keeps the bulging rim and droplets inside the 64 x 64 frame
    // A glossy splat of honey lying flat on the grass: wavy rim, splashed droplets,
    // deep amber at the edge and bright in the middle, with a wet highlight.
    const int N = 11;
    const double radii[N] = {25, 21, 27, 23, 28, 22, 26, 24, 28, 21, 26};
    auto splat = [&](double inset) {
        for (int i = 0; i <= N; i++) {
            const double a = 2 * M_PI * (i % N) / N;
            const double r = radii[i % N] - inset;
            const double x = std::cos(a) * r;
            const double y = std::sin(a) * r * 0.72;
            if (i == 0) {
                cairo_move_to(cr, x, y);
                continue;
            }
            // Bulge outwards between points: the rim reads as poured liquid.
            const double a0 = 2 * M_PI * (i - 1) / N;
            const double r0 = radii[(i - 1) % N] - inset;
            const double k = 1.22;
            cairo_curve_to(cr, std::cos(a0 + 0.25) * r0 * k, std::sin(a0 + 0.25) * r0 * 0.72 * k,
                           std::cos(a - 0.25) * r * k, std::sin(a - 0.25) * r * 0.72 * k, x, y);
        }
        cairo_close_path(cr);
    };
    const double drops[4][3] = {{-27, -12, 2.6}, {26, 13, 2.2}, {-20, 17, 1.8}, {22, -15, 1.8}};
    for (const auto& d : drops) {
        ellipse_path(cr, d[0], d[1], d[2] * 1.3, d[2]);
        fill_stroke(cr, HONEY, OUTLINE, 1.6);
    }
    splat(0);
    fill_outline(cr, HONEY_DARK, 2.4);
    cairo_pattern_t* gradient = cairo_pattern_create_radial(-3, -3, 2, 0, 0, 24);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 1.0, 0.86, 0.40, 1);
    cairo_pattern_add_color_stop_rgba(gradient, 0.55, HONEY.r, HONEY.g, HONEY.b, 1);
    cairo_pattern_add_color_stop_rgba(gradient, 1, HONEY_DARK.r, HONEY_DARK.g, HONEY_DARK.b, 1);
    splat(4);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    // Wet highlights.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_scale(cr, 1, 0.6);
    cairo_arc(cr, 0, 0, 15, M_PI * 1.05, M_PI * 1.45);
    cairo_restore(cr);
    stroke_only(cr, color_alpha(WHITE, 0.85), 3);
    ellipse_path(cr, 9, -7, 2.2, 1.4);
    fill_only(cr, color_alpha(WHITE, 0.8));
    ellipse_path(cr, 12, 7, 3.5, 1.6);
    fill_only(cr, color_alpha(WHITE, 0.45));
    // A couple of bubbles and a leaf stuck fast in it.
    const double bubbles[3][3] = {{-10, 6, 2.4}, {5, 9, 1.8}, {16, -1, 1.5}};
    for (const auto& b : bubbles) {
        ellipse_path(cr, b[0], b[1], b[2], b[2]);
        fill_stroke(cr, color_mix(HONEY, WHITE, 0.5), HONEY_DARK, 1.1);
    }
    rotated_ellipse_path(cr, 2, 0, 6, 2.6, -0.5);
    fill_stroke(cr, color_mix(LEAF, HONEY, 0.35), color_mix(OUTLINE, HONEY_DARK, 0.4), 1.2);
    cairo_move_to(cr, -3, 3);
    cairo_line_to(cr, 7, -3);
    stroke_only(cr, color_alpha(LEAF_DARK, 0.8), 0.8);
    cairo_restore(cr);
}

void draw_foliage(cairo_t* cr, double cx, double cy, double scale, int variant)
{
    _sprite_begin(cr, cx, cy, scale);
    switch (((variant % 6) + 6) % 6) {
    case 0: // round bush
        leaf_cluster(cr, 0, 2, 13, LEAF, 1.1);
        ellipse_path(cr, -4, -3, 5, 3);
        fill_only(cr, LEAF_LIGHT);
        break;
    case 1: { // flower clump
        leaf_cluster(cr, 0, 6, 9, LEAF_DARK, 1.0);
        const double flowers[4][2] = {{-7, 0}, {6, -2}, {0, -8}, {1, 6}};
        const Rgba colours[4] = {PINK, WHITE, GOLD, PINK};
        for (int i = 0; i < 4; i++) {
            for (int p = 0; p < 5; p++) {
                const double a = p * 2 * M_PI / 5;
                ellipse_path(cr, flowers[i][0] + std::cos(a) * 3, flowers[i][1] + std::sin(a) * 3, 2.4, 2.4);
            }
            fill_stroke(cr, colours[i], OUTLINE, 1.0);
            ellipse_path(cr, flowers[i][0], flowers[i][1], 1.6, 1.6);
            fill_only(cr, i == 2 ? RED : GOLD);
        }
        break;
    }
    case 2: // fern fronds
        for (int i = -2; i <= 2; i++) {
            const double a = -M_PI / 2 + i * 0.42;
            cairo_move_to(cr, 0, 12);
            cairo_curve_to(cr, std::cos(a) * 6, 12 + std::sin(a) * 10, std::cos(a) * 13, 10 + std::sin(a) * 20,
                           std::cos(a) * 14, 12 + std::sin(a) * 24);
            stroke_only(cr, OUTLINE, 5.5);
        }
        for (int i = -2; i <= 2; i++) {
            const double a = -M_PI / 2 + i * 0.42;
            cairo_move_to(cr, 0, 12);
            cairo_curve_to(cr, std::cos(a) * 6, 12 + std::sin(a) * 10, std::cos(a) * 13, 10 + std::sin(a) * 20,
                           std::cos(a) * 14, 12 + std::sin(a) * 24);
            stroke_only(cr, i % 2 ? LEAF : LEAF_LIGHT, 3.2);
        }
        break;
    case 3: // toadstool
        limb(cr, 0, 12, 0, 0, 7, WHITE, 1.2);
        cairo_move_to(cr, -13, 1);
        cairo_curve_to(cr, -13, -14, 13, -14, 13, 1);
        cairo_close_path(cr);
        fill_outline(cr, RED, 2);
        ellipse_path(cr, -5, -5, 2.6, 2);
        fill_only(cr, WHITE);
        ellipse_path(cr, 5, -7, 2, 1.6);
        fill_only(cr, WHITE);
        ellipse_path(cr, 7, -1.5, 1.8, 1.4);
        fill_only(cr, WHITE);
        break;
    case 4: // mossy stones
        ellipse_path(cr, 5, 5, 9, 7);
        fill_outline(cr, STONE_DARK, 2);
        ellipse_path(cr, -4, 1, 11, 9);
        fill_outline(cr, STONE, 2);
        ellipse_path(cr, -7, -3, 5, 3);
        fill_only(cr, color_alpha(WHITE, 0.4));
        ellipse_path(cr, -2, 8, 7, 2.6);
        fill_only(cr, LEAF_LIGHT);
        break;
    case 5: // reeds with cattails
        for (int i = -1; i <= 1; i++) {
            limb(cr, i * 6, 14, i * 8, -8 + std::abs(i) * 4, 2.2, LEAF, 1.0);
        }
        for (int i = -1; i <= 1; i += 2) {
            rounded_rect_path(cr, i * 8 - 2.6, -10 + 4, 5.2, 10, 2.6);
            fill_outline(cr, BARK, 1.4);
        }
        limb(cr, -3, 14, -12, 2, 2.2, LEAF_LIGHT, 1.0);
        limb(cr, 3, 14, 13, 4, 2.2, LEAF_LIGHT, 1.0);
        break;
    }
    cairo_restore(cr);
}

void draw_tree(cairo_t* cr, double cx, double cy, double scale, int variant)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 64 * scale); // local origin at the foot of the trunk
    cairo_scale(cr, scale, scale);
    cairo_new_path(cr);
    soft_shadow(cr, 0, -4, 42, 10, 0.45);
    switch (((variant % 3) + 3) % 3) {
    case 0: // round oak
        cairo_move_to(cr, -9, -2);
        cairo_curve_to(cr, -6, -20, -7, -40, -10, -52);
        cairo_line_to(cr, 10, -52);
        cairo_curve_to(cr, 7, -40, 6, -20, 9, -2);
        cairo_close_path(cr);
        fill_outline(cr, BARK, 3);
        leaf_cluster(cr, 0, -78, 44, LEAF, 1.6);
        leaf_cluster(cr, -8, -86, 26, LEAF_LIGHT, 0.0);
        ellipse_path(cr, -18, -96, 9, 5);
        fill_only(cr, color_alpha(WHITE, 0.25));
        break;
    case 1: // pine
        rounded_rect_path(cr, -6, -26, 12, 26, 3);
        fill_outline(cr, BARK, 3);
        for (int i = 0; i < 3; i++) {
            const double w = 40 - i * 10;
            const double base = -20 - i * 28;
            cairo_move_to(cr, -w, base);
            cairo_line_to(cr, 0, base - 48);
            cairo_line_to(cr, w, base);
            cairo_close_path(cr);
            fill_outline(cr, i % 2 ? LEAF : LEAF_DARK, 3);
        }
        break;
    case 2: // willow
        cairo_move_to(cr, -8, -2);
        cairo_curve_to(cr, -4, -30, -10, -50, -4, -60);
        cairo_line_to(cr, 8, -60);
        cairo_curve_to(cr, 6, -40, 4, -20, 9, -2);
        cairo_close_path(cr);
        fill_outline(cr, BARK, 3);
        leaf_cluster(cr, 0, -84, 38, LEAF_LIGHT, 1.6);
        for (int i = -4; i <= 4; i++) {
            cairo_move_to(cr, i * 9, -80);
            cairo_curve_to(cr, i * 11, -60, i * 12, -40, i * 11.5, -22 - std::abs(i) * 3);
            stroke_only(cr, OUTLINE, 6.5);
            cairo_move_to(cr, i * 9, -80);
            cairo_curve_to(cr, i * 11, -60, i * 12, -40, i * 11.5, -22 - std::abs(i) * 3);
            stroke_only(cr, i % 2 ? LEAF : LEAF_LIGHT, 3.5);
        }
        break;
    }
    cairo_restore(cr);
}

void draw_grass_field(cairo_t* cr, double x, double y, double w, double h, uint64_t seed, double detail, double flowerShare)
{
    Random random = random_make(seed);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, h);
    fill_only(cr, GRASS);
    // Broad soft patches of lighter and darker grass.
    const int patches = static_cast<int>(w * h / (9000.0 * detail * detail)) + 4;
    for (int i = 0; i < patches; i++) {
        const double px = x + random_range(&random, -0.05, 1.05) * w;
        const double py = y + random_range(&random, -0.05, 1.05) * h;
        const double r = random_range(&random, 20, 60) * detail;
        const bool light = random_unit(&random) < 0.5;
        const Rgba c = light ? GRASS_LIGHT : GRASS_DARK;
        // Soft-edged, so the patches read as lighter and darker ground, not as shapes.
        soft_patch(cr, px, py, r, c, 0.28, 0.18);
    }
    // Tufts: little fans of blades.
    const int tufts = static_cast<int>(w * h / (700.0 * detail * detail));
    for (int i = 0; i < tufts; i++) {
        const double tx = x + random_unit(&random) * w;
        const double ty = y + random_unit(&random) * h;
        const double s = random_range(&random, 0.7, 1.3) * detail;
        const bool light = random_unit(&random) < 0.45;
        const Rgba c = light ? GRASS_LIGHT : GRASS_DARK;
        for (int b = -1; b <= 1; b++) {
            cairo_move_to(cr, tx + b * 1.5 * s, ty);
            cairo_line_to(cr, tx + b * 3.5 * s, ty - (5 - std::abs(b)) * s);
        }
        stroke_only(cr, color_alpha(c, 0.9), 1.3 * s);
    }
    // A sprinkle of tiny flowers.
    const int flowers = static_cast<int>(w * h / (9000.0 * detail * detail));
    for (int i = 0; i < flowers; i++) {
        const double fx = x + random_unit(&random) * w;
        const double fy = y + random_unit(&random) * h;
        const double s = detail;
        const double pick = random_unit(&random);
        // Only a thinned sprinkle takes the extra draw: the full one stays as it always was.
        if (flowerShare < 1.0 && random_unit(&random) >= flowerShare) {
            continue;
        }
        const Rgba c = pick < 0.5 ? WHITE : (pick < 0.8 ? GOLD : PINK);
        for (int p = 0; p < 4; p++) {
            const double a = p * M_PI / 2;
            ellipse_path(cr, fx + std::cos(a) * 1.6 * s, fy + std::sin(a) * 1.6 * s, 1.3 * s, 1.3 * s);
        }
        fill_only(cr, c);
        ellipse_path(cr, fx, fy, 0.9 * s, 0.9 * s);
        fill_only(cr, pick < 0.5 ? GOLD : WHITE);
    }
    cairo_restore(cr);
}

} // namespace pondwick::gfx
