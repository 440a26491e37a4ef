// Visual effects on a quad: colour change, colour match, drop shadow, pulsate, rotate, scale value.

#include "support/output_capture.h"
#include "support/ecs_fixture.h"

#include "ecs/components/component_color_change.h"
#include "ecs/components/component_color_match.h"
#include "ecs/components/component_counter.h"
#include "ecs/components/component_drop_shadow.h"
#include "ecs/components/component_pulsate.h"
#include "ecs/components/component_rotate.h"
#include "ecs/components/component_scale_value.h"
#include "ecs/components/component_pool.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_timer.h"

#include <cmath>
#include <cstring>

namespace pondwick::test {
namespace {

// Attaches effects to a quad, starts them through their init functions, runs a set number of ticks
// and compares the quad's colour, cover, scale, rotation or size with values worked out by hand.
// The exact tick count matters, as fades and swings move a little on every tick. Some effects keep
// helpers of their own, such as a timer, a counter or a shadow sprite; the tests reach these
// through the id stored in the effect. The counter and the shadow must disappear together with the
// quad's entity.
class EffectsTest : public EcsFixture {
protected:
    EntityID quad_add()
    {
        vec2 size = {20.0f, 10.0f};
        vec3 position = {10.0f, 20.0f, 0.5f};
        return sprite_add(64, 64, &size, &position);
    }
    ComponentTextureQuad* quad(EntityID id)
    {
        return ecs_component_get<ComponentTextureQuad>(&ecs, id);
    }
};

// Allows 1e-5 per component, since fades divide and multiply in floats. The text in what tells
// apart several checks within one test.
void expect_vec4(const vec4 actual, const vec4 expected, const char* what)
{
    for (s32 i = 0; i < 4; i++)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << " component " << i;
}

TEST_F(EffectsTest, ColorChangeIsInertUntilInit)
{
    EntityID id = quad_add();
    ecs_component_add(&ecs, COMPONENT_COLOR_CHANGE, id);
    auto* change = ecs_component_get<ComponentColorChange>(&ecs, id);
    EXPECT_TRUE(change->component.isDisabled);
    // Adding the component also creates its timer, and both must stay disabled; otherwise the five
    // ticks below could write a colour nobody asked for.
    EXPECT_TRUE(ecs_component_get<ComponentTimer>(&ecs, change->timerID)->component.isDisabled);
    tick(5);
    expect_vec4(quad(id)->color, OPAQUE, "untouched colour");
}

TEST_F(EffectsTest, ColorChangeFadesQuadLinearlyAndStaysAtTheEnd)
{
    EntityID id = quad_add();
    ecs_component_add(&ecs, COMPONENT_COLOR_CHANGE, id);
    component_color_change_init(ecs_component_get<ComponentColorChange>(&ecs, id), &ecs, &OPAQUE, &TRANSPARENT, 60,
                                false, false);
    tick();
    // One of 60 ticks has passed, so 59/60 of the way from transparent to opaque is left, in all
    // four channels alike.
    const vec4 first = {59.0f / 60.0f, 59.0f / 60.0f, 59.0f / 60.0f, 59.0f / 60.0f};
    expect_vec4(quad(id)->color, first, "after 1 tick");
    tick(29);
    const vec4 half = {0.5f, 0.5f, 0.5f, 0.5f};
    expect_vec4(quad(id)->color, half, "after 30 ticks");
    tick(30);
    expect_vec4(quad(id)->color, TRANSPARENT, "after 60 ticks");
    // The end colour is reached on tick 60, but the flag follows only on tick 61. Code waiting for
    // isFinished therefore sees the end colour for one tick first.
    EXPECT_FALSE(ecs_component_get<ComponentColorChange>(&ecs, id)->isFinished);
    tick();
    EXPECT_TRUE(ecs_component_get<ComponentColorChange>(&ecs, id)->isFinished);
    quad(id)->color[0] = 0.25f; // nothing writes any more
    tick(3);
    EXPECT_FLOAT_EQ(quad(id)->color[0], 0.25f);
}

TEST_F(EffectsTest, ColorChangeOfTheCoverRestoresWhenAsked)
{
    EntityID id = quad_add();
    // Set before the change is added, as this is the cover that has to come back at the end.
    const vec4 cover = {0.1f, 0.2f, 0.3f, 1.0f};
    glm_vec4_copy((f32*)cover, quad(id)->colorCover);
    const vec4 flash = {1.0f, 0.2f, 0.4f, 0.0f};
    ecs_component_add(&ecs, COMPONENT_COLOR_CHANGE, id);
    component_color_change_init(ecs_component_get<ComponentColorChange>(&ecs, id), &ecs, &flash, &TRANSPARENT, 30,
                                true, true);
    tick(15);
    EXPECT_NEAR(quad(id)->colorCover[0], 0.5f, 1e-5f);
    expect_vec4(quad(id)->color, OPAQUE, "colour untouched by a cover change");
    // This makes 31 ticks: 30 for the fade and one more in which the change finishes and puts the
    // old cover back. After 30 the cover would still be at the transparent end.
    tick(16);
    expect_vec4(quad(id)->colorCover, cover, "restored cover");
}

TEST_F(EffectsTest, ColorChangeReinitRestartsFromTheNewStart)
{
    EntityID id = quad_add();
    ecs_component_add(&ecs, COMPONENT_COLOR_CHANGE, id);
    component_color_change_init(ecs_component_get<ComponentColorChange>(&ecs, id), &ecs, &OPAQUE, &TRANSPARENT, 10,
                                false, false);
    tick(5);
    const vec4 start = {0.0f, 1.0f, 0.0f, 1.0f};
    component_color_change_init(ecs_component_get<ComponentColorChange>(&ecs, id), &ecs, &start, &TRANSPARENT, 4,
                                false, false);
    tick();
    // The new change counts from its own first tick: 1 - 1/4 = 0.75 for green and alpha, while red
    // and blue go from 0 to 0. The five ticks of the earlier change must not count.
    const vec4 expected = {0.0f, 0.75f, 0.0f, 0.75f};
    expect_vec4(quad(id)->color, expected, "one tick into the new change");
}

TEST_F(EffectsTest, ColorMatchCopiesTheTargetColoursEveryTick)
{
    OutputCapture capture;
    EntityID target = quad_add();
    EntityID follower = quad_add();
    ecs_component_add(&ecs, COMPONENT_COLOR_MATCH, follower);
    const vec4 grey = {0.5f, 0.5f, 0.5f, 1.0f};
    glm_vec4_copy((f32*)grey, quad(target)->color);
    component_color_match_init(ecs_component_get<ComponentColorMatch>(&ecs, follower), &ecs, target);
    expect_vec4(quad(follower)->color, grey, "at init");

    const vec4 cover = {0.2f, 0.0f, 0.0f, 0.0f};
    // Changed after the init, so the follower can get this cover only from a tick.
    glm_vec4_copy((f32*)cover, quad(target)->colorCover);
    tick();
    expect_vec4(quad(follower)->colorCover, cover, "after a tick");

    // A deleted target changes nothing.
    ecs_entity_delete(&ecs, target);
    quad(follower)->color[1] = 0.9f;
    // Started after the deletion, so the captured text comes from the two ticks. Each lookup of
    // the dead id may report an error, but the follower must keep its own colour.
    capture.start();
    tick(2);
    std::string out = capture.text_take();
    EXPECT_FLOAT_EQ(quad(follower)->color[1], 0.9f);
    EXPECT_NE(out.find("[ERROR] ECS component get failed! Invalid entity ID! | Type: 27, ID: " + std::to_string(target)),
              std::string::npos);
}

TEST_F(EffectsTest, DropShadowCopiesTheCasterBehindAndOffset)
{
    EntityID id = quad_add();
    // Rotation and flip are set before the init, and the first checks run without a tick, so they
    // show what the init itself copies.
    quad(id)->rotation = 0.3f;
    quad(id)->flip = TEXTURE_QUAD_FLIP_HORIZONTAL;
    ecs_component_add(&ecs, COMPONENT_DROP_SHADOW, id);
    const vec4 shadowColor = {0.0f, 0.0f, 0.0f, 0.5f};
    const vec2 offset = {0.0f, 4.0f};
    component_drop_shadow_init(ecs_component_get<ComponentDropShadow>(&ecs, id), &ecs, &shadowColor, &offset);

    auto* dropShadow = ecs_component_get<ComponentDropShadow>(&ecs, id);
    ASSERT_TRUE(dropShadow->isCreated);
    // Kept in a local because the component holding it goes away with the caster, and the last
    // checks still need the id.
    EntityID shadowID = dropShadow->shadowID;
    auto* shadow = quad(shadowID);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->component.id, shadowID);
    EXPECT_FLOAT_EQ(shadow->position[0], 10.0f);
    EXPECT_FLOAT_EQ(shadow->position[1], 24.0f);
    // The shadow lies 0.001 deeper than the caster's 0.5, which puts it behind. Its y is 20 + 4 =
    // 24 from the offset.
    EXPECT_FLOAT_EQ(shadow->position[2], 0.501f);
    expect_vec4(shadow->color, shadowColor, "shadow colour");
    EXPECT_FLOAT_EQ(shadow->rotation, 0.3f);
    EXPECT_EQ(shadow->flip, TEXTURE_QUAD_FLIP_HORIZONTAL);
    EXPECT_EQ(shadow->texture, &fakeTexture);

    // It follows the caster on every tick.
    quad(id)->position[0] = 100.0f;
    quad(id)->scale[0] = 2.0f;
    tick();
    shadow = quad(shadowID);
    EXPECT_FLOAT_EQ(shadow->position[0], 100.0f);
    EXPECT_FLOAT_EQ(shadow->scale[0], 2.0f);

    ecs_entity_delete(&ecs, id);
    EXPECT_FALSE(has(COMPONENT_TEXTURE_QUAD, shadowID));
    EXPECT_EQ(count(COMPONENT_TEXTURE_QUAD), 0u);
}

TEST_F(EffectsTest, DropShadowDeletedBeforeItsSpriteLeavesNothing)
{
    EntityID id = quad_add();
    ecs_component_add(&ecs, COMPONENT_DROP_SHADOW, id);
    // Without an init there is no shadow sprite to delete. The one quad left is the caster's own,
    // which must survive.
    ecs_component_delete(&ecs, COMPONENT_DROP_SHADOW, id);
    EXPECT_EQ(count(COMPONENT_TEXTURE_QUAD), 1u);
}

TEST_F(EffectsTest, PulsateSwingsTheScaleBetweenItsBounds)
{
    EntityID id = quad_add();
    ecs_component_add(&ecs, COMPONENT_PULSATE, id);
    const vec2 minScale = {0.9f, 0.9f};
    const vec2 maxScale = {1.1f, 1.1f};
    component_pulsate_init(ecs_component_get<ComponentPulsate>(&ecs, id), &ecs, &minScale, &maxScale, 5.0f);
    EntityID counterID = ecs_component_get<ComponentPulsate>(&ecs, id)->counterID;

    // The counter list ticks first: the first pass sees count 1.
    for (u32 pass = 1; pass <= 40; pass++) {
        tick();
        // The scale swings around the middle of the bounds, 1.0, by half their distance, 0.1,
        // along a cosine of count / 5. Pass 1 gives 1 + 0.1 * cos(0.2), about 1.098.
        f32 expected = (f32)(1.0 + 0.2 * 0.5 * std::cos((f64)((f32)pass / 5.0f)));
        ASSERT_NEAR(quad(id)->scale[0], expected, 1e-6f) << "pass " << pass;
        ASSERT_GE(quad(id)->scale[1], 0.9f - 1e-6f);
        ASSERT_LE(quad(id)->scale[1], 1.1f + 1e-6f);
    }
    // Near pi: the smallest scale.
    ecs_component_get<ComponentCounter>(&ecs, counterID)->count = 15;
    // The counter goes from 15 to 16 before the scale is computed, and 16 / 5 = 3.2 is close
    // enough to pi for a scale of about 0.9002.
    tick();
    EXPECT_NEAR(quad(id)->scale[0], 0.9f, 0.001f);

    ecs_entity_delete(&ecs, id);
    EXPECT_FALSE(has(COMPONENT_COUNTER, counterID));
}

TEST_F(EffectsTest, RotateAddsItsSpeedEveryTick)
{
    EntityID id = quad_add();
    ecs_component_add(&ecs, COMPONENT_ROTATE, id);
    tick(3); // without init the speed stays 0
    EXPECT_FLOAT_EQ(quad(id)->rotation, 0.0f);
    component_rotate_init(ecs_component_get<ComponentRotate>(&ecs, id), &ecs, 0.25f);
    // Four ticks of 0.25 make exactly 1.0; the three ticks before the init must have added
    // nothing.
    tick(4);
    EXPECT_FLOAT_EQ(quad(id)->rotation, 1.0f);
}

TEST_F(EffectsTest, ScaleValueSizesTheQuadByValueOverMaximum)
{
    struct Case {
        f32 value, max;
        vec2 size;
    };
    // The width is value / max of the way from 0 to 200, so 50 of 100 gives 100. The height is 32
    // in both bounds and never changes. A maximum of 0 must give the smallest size and not a
    // division by zero.
    const Case cases[] = {
        {50.0f, 100.0f, {100.0f, 32.0f}},
        {100.0f, 100.0f, {200.0f, 32.0f}},
        {0.0f, 100.0f, {0.0f, 32.0f}},
        {5.0f, 0.0f, {0.0f, 32.0f}}, // no maximum: an empty fill
    };
    const vec2 minSize = {0.0f, 32.0f};
    const vec2 maxSize = {200.0f, 32.0f};

    for (const Case& c : cases) {
        EntityID holder = ecs_entity_add(&ecs);
        auto* stamina = ecs_component_add<ComponentStamina>(&ecs, holder);
        stamina->value = c.value;
        stamina->max = c.max;
        // The stamina's own tick changes its value, which would shift the expected width, so it is
        // switched off here.
        ecs_component_get<ComponentStamina>(&ecs, holder)->component.isFunctionDisabled[ECS_FUNCTION_TICK] = true;

        EntityID id = quad_add();
        ecs_component_add(&ecs, COMPONENT_SCALE_VALUE, id);
        component_scale_value_init(ecs_component_get<ComponentScaleValue>(&ecs, id), &ecs, &minSize, &maxSize,
                                   COMPONENT_STAMINA, holder);
        EXPECT_FLOAT_EQ(quad(id)->size[0], c.size[0]) << c.value << "/" << c.max;
        EXPECT_FLOAT_EQ(quad(id)->size[1], c.size[1]);

        ecs_component_get<ComponentStamina>(&ecs, holder)->value = 0.25f * c.max;
        tick();
        // A quarter of the maximum gives 0.25 * 200 = 50. With a maximum of 0 the value is 0 as
        // well, and the fill stays empty on a tick as it did at the init.
        EXPECT_FLOAT_EQ(quad(id)->size[0], c.max == 0.0f ? 0.0f : 50.0f);
        ecs_entity_delete(&ecs, id);
        ecs_entity_delete(&ecs, holder);
    }
}

} // namespace
} // namespace pondwick::test
