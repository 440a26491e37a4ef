// The mistress: taking the creature's whole load, pointing at a loaded creature nearby, gulping and
// burping with their sounds, and refusing food until she is done.

#include "support/field_fixture.h"

#include "ecs/components/component_animation.h"
#include "ecs/components/component_animation_target.h"
#include "ecs/components/component_atlas.h"
#include "ecs/components/component_circle_collider.h"
#include "ecs/components/component_food.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_player_control.h"
#include "ecs/components/component_stage.h"
#include "ecs/components/component_take_food.h"
#include "ecs/components/component_timer.h"
#include "ecs/entities/entity_player.h"
#include "ecs/entities/entity_target.h"
#include "engine/random.h"

namespace pondwick::test {
namespace {

// Puts a creature and the mistress into one field and checks how a load passes between them. On
// touch, her take-food component moves the creature's food count to hers and raises hasTaken; her
// animation, later in the same step, clears that flag, disables the taking and starts the gulp.
// Timers then lead on to the burp and back to idling or pointing, when taking is enabled again.
// The tests write loads and positions straight into the records and advance with step(), and the
// sound counts cover the latest step alone.
constexpr f32 TARGET_X = 3275.0f;
constexpr f32 TARGET_Y = 1625.0f;
// Where a creature stands touching her from below (the shove keeps it touching, at her y + 640).
constexpr f32 TOUCH_Y = 2109.0f;

class AnimationTargetTest : public FieldFixture {
protected:
    // The base set-up comes first because both entities go into its ecs. The creature is added
    // before the mistress, since entity_target_add takes the creature's id. The fixed seed makes
    // the random choice of sounds repeat from run to run.
    void SetUp() override
    {
        FieldFixture::SetUp();
        random_seed_set(0);
        const vec3 playerPosition = {TARGET_X, 3000.0f, 0.0f};
        player = entity_player_add(&ecs, &playerPosition);
        // With the control off, the cursor does not steer the creature, so it stays where a test
        // puts it.
        ecs_component_get<ComponentPlayerControl>(&ecs, player)->component.isDisabled = true;
        const vec3 position = {TARGET_X, TARGET_Y, 0.0f};
        mistress = entity_target_add(&ecs, &position, 100, 0, player);
    }

    // Puts the creature's body and its collider (which otherwise follows a step later) at once.
    void player_place(f32 x, f32 y)
    {
        auto* physics = ecs_component_get<ComponentPhysics>(&ecs, player);
        physics->position[0] = x;
        physics->position[1] = y;
        auto* collider = ecs_component_get<ComponentCircleCollider>(&ecs, player);
        // The collider's centre lies 128 further along y than the body: at TOUCH_Y it is 2109 +
        // 128 = 2237. Moving only the body would leave the next step testing the old place.
        collider->circle.position[0] = x;
        collider->circle.position[1] = y + 128.0f;
    }

    // One step with the creature touching her.
    void player_touch()
    {
        player_place(TARGET_X, TOUCH_Y);
        step();
    }

    // Counts the first two variants of a sound, which relies on their being neighbours in
    // SoundType. The third variant is left out, so tests check it separately.
    s32 family_count(SoundType first)
    {
        return played_count(first) + played_count((SoundType)(first + 1));
    }

    ComponentAnimationTarget* animator()
    {
        return ecs_component_get<ComponentAnimationTarget>(&ecs, mistress);
    }
    ComponentFood* her_food()
    {
        return ecs_component_get<ComponentFood>(&ecs, mistress);
    }
    // The same record type as her_food(), but on the creature: a delivery empties this count into
    // hers.
    ComponentFood* load()
    {
        return ecs_component_get<ComponentFood>(&ecs, player);
    }
    ComponentTakeFood* take_food()
    {
        return ecs_component_get<ComponentTakeFood>(&ecs, mistress);
    }

    EntityID player = 0;
    EntityID mistress = 0;
};

TEST_F(AnimationTargetTest, NewMistressStartsOnStageOneIdleWithoutASecondHandOver)
{
    // Row 0 is already the idle row of stage value 0, so the first step finds no change of row and
    // has no reason to restart the animation.
    EXPECT_EQ(animator()->index, 0);
    step();
    EXPECT_EQ(animator()->index, 0);
    EXPECT_EQ(animator()->state, ANIMATION_TARGET_STATE_IDLE);
    const auto* animation = ecs_component_get<ComponentAnimation>(&ecs, mistress);
    // Handed over once at creation with frameLength 30: one tick has run since.
    EXPECT_EQ(ecs_component_get<ComponentTimer>(&ecs, animation->timerID)->value, 29);
    EXPECT_EQ(ecs_component_get<ComponentAtlas>(&ecs, mistress)->frame, 0u);
}

TEST_F(AnimationTargetTest, StageSetByTheLevelShowsAtHerNextTick)
{
    step();
    ecs_component_get<ComponentStage>(&ecs, mistress)->value = 2;
    step();
    // Each stage has four rows, one per state, so stage value 2 while idle gives 2 * 4 + 0 = 8.
    EXPECT_EQ(animator()->index, 8);
    EXPECT_EQ(ecs_component_get<ComponentAtlas>(&ecs, mistress)->frame, 10u);
}

// Pointing needs both a load and a distance of at most 1500, with the limit itself included. The
// cases share one pair of entities, so the last one also shows her dropping back from pointing to
// idle.
TEST_F(AnimationTargetTest, PointsAtALoadedCreatureWithinFifteenHundred)
{
    struct Case {
        s32 load;
        f32 dx;
        AnimationTargetState state;
    };
    const Case cases[] = {
        {0, 600.0f, ANIMATION_TARGET_STATE_IDLE},
        {1, 600.0f, ANIMATION_TARGET_STATE_POINT},
        {1, 1500.0f, ANIMATION_TARGET_STATE_POINT},
        {1, 1501.0f, ANIMATION_TARGET_STATE_IDLE},
    };
    for (const Case& c : cases) {
        load()->count = c.load;
        // Both bodies are at TARGET_Y, which makes the distance exactly dx.
        player_place(TARGET_X + c.dx, TARGET_Y);
        step();
        EXPECT_EQ(animator()->state, c.state) << "load " << c.load << " at " << c.dx;
        // At stage value 0 the row number equals the state number.
        EXPECT_EQ(animator()->index, (s32)c.state);
    }
}

// One step covers the whole hand-over: the count moves, the flag is raised and cleared, and the
// gulp starts with one sound. This depends on her take-food ticking before her animation.
TEST_F(AnimationTargetTest, TakesTheWholeLoadOnTouchAndGulps)
{
    load()->count = 12;
    player_touch();
    EXPECT_EQ(her_food()->count, 12);
    EXPECT_EQ(load()->count, 0);
    EXPECT_EQ(animator()->state, ANIMATION_TARGET_STATE_GULP);
    EXPECT_EQ(animator()->index, 2);
    EXPECT_FALSE(take_food()->hasTaken); // consumed by the animation in the same step
    EXPECT_TRUE(take_food()->component.isDisabled);
    EXPECT_EQ(family_count(SOUND_GULP), 1);
    EXPECT_EQ(played_count(SOUND_GULP3), 0);
}

TEST_F(AnimationTargetTest, GluttonyDoublesEachDelivery)
{
    // The increment multiplies what is delivered: a load of 12 at increment 2 adds 24.
    her_food()->increment = 2;
    load()->count = 12;
    player_touch();
    EXPECT_EQ(her_food()->count, 24);
}

TEST_F(AnimationTargetTest, RefusesFoodWhileGulpingAndBurpingThenGurglesAndTakesAgain)
{
    load()->count = 12;
    player_touch();
    ASSERT_EQ(animator()->state, ANIMATION_TARGET_STATE_GULP);
    // Reloads the creature while it is still touching her, so only the disabled take-food
    // component keeps these 5 from being taken.
    load()->count = 5;

    // The gulp's one frame lasts 60 steps, and the step in which its timer reports finished.
    for (u32 i = 0; i < 60; i++) {
        step();
        ASSERT_EQ(animator()->state, ANIMATION_TARGET_STATE_GULP) << "step " << i;
        EXPECT_EQ(her_food()->count, 12);
        EXPECT_EQ(load()->count, 5);
    }
    // Step 61 after the touch: 60 steps of the frame, then the one in which the timer's end is
    // noticed and the burp begins.
    step();
    EXPECT_EQ(animator()->state, ANIMATION_TARGET_STATE_BURP);
    EXPECT_EQ(animator()->index, 3);
    EXPECT_EQ(family_count(SOUND_BURP), 1);

    for (u32 i = 0; i < 60; i++) {
        step();
        ASSERT_EQ(animator()->state, ANIMATION_TARGET_STATE_BURP) << "step " << i;
        EXPECT_EQ(load()->count, 5);
    }
    step();
    EXPECT_EQ(family_count(SOUND_GURGLE), 1);
    EXPECT_EQ(animator()->state, ANIMATION_TARGET_STATE_POINT); // loaded creature right there
    EXPECT_FALSE(take_food()->component.isDisabled);
    // Taking was enabled again in this step, but by the animation, which runs after take-food. The
    // load therefore stays at 5 until the next step, when 12 + 5 gives 17.
    EXPECT_EQ(load()->count, 5);

    step();
    EXPECT_EQ(her_food()->count, 17);
    EXPECT_EQ(load()->count, 0);
    EXPECT_EQ(animator()->state, ANIMATION_TARGET_STATE_GULP);
}

TEST_F(AnimationTargetTest, ScoreIsCappedAtHerCapacity)
{
    // 9990 + 25 = 10015 overshoots the cap of 9999, and taking the load does not clamp the sum
    // itself.
    her_food()->count = 9990;
    load()->count = 25;
    player_touch();
    // Her food count ticks before her take-food, so the cap applies in the next step.
    EXPECT_EQ(her_food()->count, 10015);
    step();
    EXPECT_EQ(her_food()->count, 9999);
}

TEST_F(AnimationTargetTest, SoundFamiliesUseOnlyTheirFirstTwoVariants)
{
    s32 first = 0;
    s32 second = 0;
    for (u32 i = 0; i < 20; i++) {
        load()->count = 1;
        player_touch();
        ASSERT_EQ(animator()->state, ANIMATION_TARGET_STATE_GULP);
        first += played_count(SOUND_GULP);
        second += played_count(SOUND_GULP2);
        EXPECT_EQ(played_count(SOUND_GULP3), 0);
        // Skip to the end of the burp.
        for (u32 j = 0; j < 122; j++) {
            step();
            EXPECT_EQ(played_count(SOUND_BURP3), 0);
            EXPECT_EQ(played_count(SOUND_GURGLE3), 0);
        }
    }
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    // A sum equal to the number of deliveries shows that each one played exactly one gulp from the
    // first two variants.
    EXPECT_EQ(first + second, 20);
}

} // namespace
} // namespace pondwick::test
