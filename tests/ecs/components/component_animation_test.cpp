// Atlas frames and frame animation.

#include "support/ecs_fixture.h"

#include "ecs/components/component_animation.h"
#include "ecs/components/component_atlas.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_timer.h"
#include "ecs/entities/entity_sprite_atlas.h"

namespace pondwick::test {
namespace {

// Runs atlas sprites through single passes and checks the chain from animation to picture. The
// animation writes a frame number into the sprite's ComponentAtlas, and the atlas turns that
// number into texture coordinates on the quad within the same pass. How long a frame is held is
// counted by a ComponentTimer on an entity of its own, reached through timerID. A test adds the
// sprite, then the animation component, then hands over an Animation, and counts tick() calls from
// there.
class AnimationTest : public EcsFixture {
protected:
    // An atlas sprite on a stand-in sheet of the given pixel size.
    EntityID atlas_add(s32 width, s32 height, const ivec2& frameSizeIn, const ivec2& sizeIn, u32 frame)
    {
        ivec2 frameSize = {frameSizeIn[0], frameSizeIn[1]};
        ivec2 size = {sizeIn[0], sizeIn[1]};
        // All sprites share this one texture record, so a later call with another size changes the
        // sheet under the sprites made before it.
        fakeTexture.width = width;
        fakeTexture.height = height;
        vec2 spriteSize = {32.0f, 32.0f};
        vec3 position = {0.0f, 0.0f, 0.0f};
        return entity_sprite_atlas_add(&ecs, &fakeTexture, BUFFER_WORLD, ORIGIN_CENTER, &spriteSize, &position,
                                       &frameSize, &size, frame);
    }
    u32 frame(EntityID id)
    {
        return ecs_component_get<ComponentAtlas>(&ecs, id)->frame;
    }
};

// Frames are numbered along the rows, with size given as rows, then columns. Frame 7 of a 4 x 5
// grid is row 7 / 5 = 1, column 7 % 5 = 2. Its left edge is 2 * 32 = 64 of 160 pixels, or 0.4, and
// its top edge 32 of 128, or 0.25.
TEST_F(AnimationTest, AtlasWritesTheFrameCellAsTextureCoordinates)
{
    struct Case {
        s32 width, height;
        ivec2 frameSize, size;
        u32 frame;
        vec2 uvMin, uvMax;
    };
    const Case cases[] = {
        // One row of six on 192 x 32: frame 4.
        {192, 32, {32, 32}, {1, 6}, 4, {4.0f / 6.0f, 0.0f}, {5.0f / 6.0f, 1.0f}},
        // A 4 x 5 grid: frame 7 is row 1, column 2.
        {160, 128, {32, 32}, {4, 5}, 7, {64.0f / 160.0f, 32.0f / 128.0f}, {96.0f / 160.0f, 64.0f / 128.0f}},
        {160, 128, {32, 32}, {4, 5}, 0, {0.0f, 0.0f}, {32.0f / 160.0f, 32.0f / 128.0f}},
    };
    for (const Case& c : cases) {
        EntityID id = atlas_add(c.width, c.height, c.frameSize, c.size, c.frame);
        tick();
        auto* quad = ecs_component_get<ComponentTextureQuad>(&ecs, id);
        EXPECT_FLOAT_EQ(quad->uvMin[0], c.uvMin[0]) << "frame " << c.frame;
        EXPECT_FLOAT_EQ(quad->uvMin[1], c.uvMin[1]) << "frame " << c.frame;
        EXPECT_FLOAT_EQ(quad->uvMax[0], c.uvMax[0]) << "frame " << c.frame;
        EXPECT_FLOAT_EQ(quad->uvMax[1], c.uvMax[1]) << "frame " << c.frame;

        vec2 uvMin, uvMax;
        // The direct call must agree with what the tick wrote to the quad; one coordinate from
        // each corner is compared.
        component_atlas_uv_get(ecs_component_get<ComponentAtlas>(&ecs, id), &fakeTexture, &uvMin, &uvMax);
        EXPECT_FLOAT_EQ(uvMin[0], c.uvMin[0]);
        EXPECT_FLOAT_EQ(uvMax[1], c.uvMax[1]);
        ecs_entity_delete(&ecs, id);
    }
}

// Adding the component creates its timer at once, but disabled. Twenty passes therefore neither
// change the frame given to the atlas nor mark the animation as finished.
TEST_F(AnimationTest, AddedAnimationIsInertUntilSet)
{
    EntityID id = atlas_add(256, 32, ivec2{32, 32}, ivec2{1, 8}, 3);
    ecs_component_add(&ecs, COMPONENT_ANIMATION, id);
    auto* animation = ecs_component_get<ComponentAnimation>(&ecs, id);
    EntityID timerID = animation->timerID;
    EXPECT_TRUE(ecs_component_get<ComponentTimer>(&ecs, timerID)->component.isDisabled);
    tick(20);
    EXPECT_EQ(frame(id), 3u);
    EXPECT_FALSE(ecs_component_get<ComponentAnimation>(&ecs, id)->isFinished);
}

// The smoke puff: eight frames held 6 ticks each, played once.
constexpr u32 SMOKE_FRAMES[] = {0, 1, 2, 3, 4, 5, 6, 7};
// A frame length of 5 holds each frame for 6 passes: five to count down and one in which the timer
// reports its end. Eight frames take 8 * 6 = 48 passes, and the false means no loop.
constexpr Animation SMOKE = {SMOKE_FRAMES, 8, 5, false};

TEST_F(AnimationTest, SmokeShowsFrameKFromThe6KthPassAndFinishesOnThe48th)
{
    // Starts on frame 5 so that the change to frame 0 can only come from the init call, before any
    // pass has run.
    EntityID id = atlas_add(256, 32, ivec2{32, 32}, ivec2{1, 8}, 5);
    ecs_component_add(&ecs, COMPONENT_ANIMATION, id);
    component_animation_init(ecs_component_get<ComponentAnimation>(&ecs, id), &ecs, &SMOKE);
    EXPECT_EQ(frame(id), 0u);

    for (u32 pass = 1; pass <= 47; pass++) {
        tick();
        // Integer division gives the frame: passes 1 to 5 show frame 0, pass 6 shows frame 1, and
        // passes 42 to 47 show frame 7.
        u32 expected = pass / 6 < 7 ? pass / 6 : 7;
        ASSERT_EQ(frame(id), expected) << "pass " << pass;
        ASSERT_FALSE(ecs_component_get<ComponentAnimation>(&ecs, id)->isFinished) << "pass " << pass;
    }
    tick();
    EXPECT_TRUE(ecs_component_get<ComponentAnimation>(&ecs, id)->isFinished);
    EXPECT_EQ(frame(id), 7u);
    // A finished animation stays on its last frame instead of starting over.
    tick(10);
    EXPECT_EQ(frame(id), 7u);

    // The atlas picked up the frame in the same pass.
    auto* quad = ecs_component_get<ComponentTextureQuad>(&ecs, id);
    // Frame 7 is the last of eight columns, so its left edge is 7 / 8 = 0.875.
    EXPECT_FLOAT_EQ(quad->uvMin[0], 7.0f / 8.0f);
}

TEST_F(AnimationTest, LoopingOneFrameAnimationNeverFinishes)
{
    // Static storage is required here: a constexpr Animation can only hold the address of an array
    // that has it.
    static constexpr u32 FRAMES[] = {2};
    static constexpr Animation LOOP = {FRAMES, 1, 0, true};
    EntityID id = atlas_add(256, 32, ivec2{32, 32}, ivec2{1, 8}, 0);
    ecs_component_add(&ecs, COMPONENT_ANIMATION, id);
    component_animation_set(ecs_component_get<ComponentAnimation>(&ecs, id), &ecs, &LOOP);
    for (u32 pass = 0; pass < 30; pass++) {
        ecs_component_get<ComponentAtlas>(&ecs, id)->frame = 0; // overwritten every tick
        tick();
        ASSERT_EQ(frame(id), 2u) << "pass " << pass;
    }
    EXPECT_FALSE(ecs_component_get<ComponentAnimation>(&ecs, id)->isFinished);
}

TEST_F(AnimationTest, SetWhilePlayingRestartsFromTheFirstFrameAtOnce)
{
    // With a length of 1 each frame lasts 2 passes: frame 6, then frame 5 after two, and the end
    // after four.
    static constexpr u32 OTHER_FRAMES[] = {6, 5};
    static constexpr Animation OTHER = {OTHER_FRAMES, 2, 1, false};
    EntityID id = atlas_add(256, 32, ivec2{32, 32}, ivec2{1, 8}, 0);
    ecs_component_add(&ecs, COMPONENT_ANIMATION, id);
    component_animation_set(ecs_component_get<ComponentAnimation>(&ecs, id), &ecs, &SMOKE);
    // Frame 2 is shown from pass 12 to 17, so after 13 passes the old timer is still counting. The
    // new animation must replace that count, or frame 5 would not come exactly two passes later.
    tick(13); // in the middle of frame 2
    ASSERT_EQ(frame(id), 2u);
    component_animation_set(ecs_component_get<ComponentAnimation>(&ecs, id), &ecs, &OTHER);
    EXPECT_EQ(frame(id), 6u);
    tick(2);
    EXPECT_EQ(frame(id), 5u);
    tick(2);
    EXPECT_TRUE(ecs_component_get<ComponentAnimation>(&ecs, id)->isFinished);
    EXPECT_EQ(frame(id), 5u);
}

TEST_F(AnimationTest, DeletingTheEntityDeletesTheTimer)
{
    EntityID id = atlas_add(256, 32, ivec2{32, 32}, ivec2{1, 8}, 0);
    ecs_component_add(&ecs, COMPONENT_ANIMATION, id);
    // The id has to be read before the deletion, because it is stored in a record that goes away
    // with the entity. The timer belongs to another entity and would outlive the sprite if the
    // deletion did not reach it.
    EntityID timerID = ecs_component_get<ComponentAnimation>(&ecs, id)->timerID;
    ecs_entity_delete(&ecs, id);
    EXPECT_FALSE(has(COMPONENT_TIMER, timerID));
}

} // namespace
} // namespace pondwick::test
