/*
 * Pins down the edge rules of the circle and rectangle tests, mostly through tables of inputs and
 * expected answers. Touching circles do not collide, yet a point on a circle's border is inside.
 * Rectangles include their left and top edges but exclude the right and bottom ones.
 */
#include <gtest/gtest.h>

#include "engine/circle.h"
#include "engine/rectangle.h"

#include <cmath>
#include <limits>

namespace pondwick {

TEST(Circle, CollideNeedsRadiusSumStrictlyGreaterThanDistance)
{
    struct Case {
        Circle a, b;
        bool expected;
    };
    // Each circle is written radius first, then centre. In the fourth row the centres are 3 and 4
    // apart, giving distance 5, equal to 3 + 2, so there is no hit; radius 2.1 tips it over.
    const Case cases[] = {
        {{1.0f, {0.0f, 0.0f}}, {1.0f, {2.0f, 0.0f}}, false},  // touching
        {{1.0f, {0.0f, 0.0f}}, {1.0f, {1.999f, 0.0f}}, true}, // overlapping
        {{1.0f, {0.0f, 0.0f}}, {1.0f, {0.0f, 2.0f}}, false},
        {{3.0f, {10.0f, 10.0f}}, {2.0f, {13.0f, 14.0f}}, false}, // distance 5, sum 5
        {{3.0f, {10.0f, 10.0f}}, {2.1f, {13.0f, 14.0f}}, true},
        {{2.0f, {5.0f, 5.0f}}, {0.0f, {5.0f, 5.0f}}, true},  // shared centre
        {{0.0f, {5.0f, 5.0f}}, {0.0f, {5.0f, 5.0f}}, false}, // both radii zero
    };
    for (const Case& c : cases) {
        EXPECT_EQ(circle_collide_check(&c.a, &c.b), c.expected);
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(circle_collide_check(&c.b, &c.a), c.expected);
    }
    Circle self = {4.0f, {1.0f, 2.0f}};
    EXPECT_TRUE(circle_collide_check(&self, &self));
}

TEST(Circle, HasPointCountsTheBorderAsInside)
{
    Circle circle = {5.0f, {0.0f, 0.0f}};
    struct Case {
        vec2 point;
        bool expected;
    };
    // For (3, 4), 9 + 16 equals the squared radius 25; 4.01 raises the sum to about 25.08, just
    // outside.
    const Case cases[] = {
        {{3.0f, 4.0f}, true}, // exactly on the border
        {{0.0f, 5.0f}, true},
        {{0.0f, 0.0f}, true},
        {{3.0f, 4.01f}, false},
        {{-5.01f, 0.0f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(circle_has_point_check(&circle, &c.point), c.expected) << c.point[0] << ", " << c.point[1];
}

TEST(Rectangle, LeftAndTopEdgesInsideRightAndBottomOutside)
{
    SDL_FRect rectangle = {0.0f, 0.0f, 10.0f, 10.0f};
    // Every comparison with NaN is false, so a point with a NaN coordinate must be reported as
    // outside.
    const f32 nan = std::numeric_limits<f32>::quiet_NaN();
    struct Case {
        vec2 point;
        bool expected;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, true},
        {{9.99f, 5.0f}, true},
        {{10.0f, 5.0f}, false},
        {{5.0f, 10.0f}, false},
        {{-0.01f, 5.0f}, false},
        {{nan, 5.0f}, false},
        {{5.0f, nan}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rectangle_has_point(&rectangle, &c.point), c.expected) << c.point[0] << ", " << c.point[1];
}

TEST(Rectangle, CollideAndIntersection)
{
    SDL_FRect a = {0.0f, 0.0f, 10.0f, 10.0f};
    SDL_FRect b = {5.0f, 6.0f, 10.0f, 10.0f};
    // Overlaps a vertically but starts at x = 20, beyond a's right edge at 10, so one separated
    // axis is enough to rule out a collision.
    SDL_FRect far = {20.0f, 0.0f, 5.0f, 5.0f};
    EXPECT_TRUE(rectangle_collide(&a, &b));
    EXPECT_FALSE(rectangle_collide(&a, &far));
    SDL_FRect out = {};
    // The overlap runs from the larger left and top, (5, 6), to the smaller right and bottom, (10,
    // 10), hence 5 wide and 4 high.
    ASSERT_TRUE(rectangle_collide_intersection(&a, &b, &out));
    EXPECT_FLOAT_EQ(out.x, 5.0f);
    EXPECT_FLOAT_EQ(out.y, 6.0f);
    EXPECT_FLOAT_EQ(out.w, 5.0f);
    EXPECT_FLOAT_EQ(out.h, 4.0f);
    EXPECT_FALSE(rectangle_collide_intersection(&a, &far, &out));
}

} // namespace pondwick
