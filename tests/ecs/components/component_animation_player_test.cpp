// The creature's animation: facing times pose, the run cycle cut to the speed, and the lunge pose
// held for the hop with one lunge sound.

#include "support/field_fixture.h"

#include "ecs/components/component_animation.h"
#include "ecs/components/component_animation_player.h"
#include "ecs/components/component_atlas.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_player_control.h"
#include "ecs/components/component_pool.h"
#include "ecs/components/component_timer.h"
#include "ecs/components/component_world_object.h"
#include "ecs/entities/entity_player.h"
#include "engine/random.h"

namespace pondwick::test {
namespace {

constexpr f32 X = 3275.0f;
constexpr f32 Y = 2400.0f;

class AnimationPlayerTest : public FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        random_seed_set(0);
        const vec3 position = {X, Y, 0.0f};
        player = entity_player_add(&ecs, &position);
    }

    void control_off()
    {
        ecs_component_get<ComponentPlayerControl>(&ecs, player)->component.isDisabled = true;
    }

    // Keeps the creature running at about `speed` along x: the velocity before friction.
    void run_step(f32 speed)
    {
        auto* physics = ecs_component_get<ComponentPhysics>(&ecs, player);
        physics->position[0] = X;
        physics->velocity[0] = speed / 0.985f;
        physics->velocity[1] = 0.0f;
        step();
    }

    s32 frame_timer()
    {
        const auto* animation = ecs_component_get<ComponentAnimation>(&ecs, player);
        return ecs_component_get<ComponentTimer>(&ecs, animation->timerID)->value;
    }

    ComponentAnimationPlayer* animator()
    {
        return ecs_component_get<ComponentAnimationPlayer>(&ecs, player);
    }
    u32 frame()
    {
        return ecs_component_get<ComponentAtlas>(&ecs, player)->frame;
    }
    ComponentWorldObject* world()
    {
        return ecs_component_get<ComponentWorldObject>(&ecs, player);
    }
    s32 lunge_sounds()
    {
        return played_count(SOUND_LUNGE) + played_count(SOUND_LUNGE2) + played_count(SOUND_LUNGE3);
    }

    EntityID player = 0;
};

TEST_F(AnimationPlayerTest, NewCreatureFacesDownWhateverTheCursor)
{
    EXPECT_EQ(animator()->index, 0); // zero-filled until the first tick
    cursor_set(100.0f, 100.0f);      // far up and to the left
    step();
    EXPECT_EQ(animator()->index, 9);
    EXPECT_EQ(frame(), 15u);
}

TEST_F(AnimationPlayerTest, RunFramesAreCutToTheSpeed)
{
    control_off();
    struct Case {
        f32 speed;
        s32 longest; // frame ticks left at most, once running
    };
    const Case cases[] = {{11.0f, 16}, {0.5f, 20}, {40.0f, 5}, {80.0f, 5}};
    for (const Case& c : cases) {
        animator()->index = -1; // the run row is handed over afresh for each case
        run_step(c.speed);
        ASSERT_EQ(animator()->state, ANIMATION_PLAYER_STATE_RUN);
        ASSERT_EQ(animator()->index, 10); // down, run
        s32 seen = 0;
        for (u32 i = 0; i < 60; i++) {
            run_step(c.speed);
            EXPECT_LE(frame_timer(), c.longest) << "speed " << c.speed << " step " << i;
            seen = std::max(seen, frame_timer());
        }
        EXPECT_EQ(seen, c.longest) << "speed " << c.speed; // cut, never lengthened
    }
}

TEST_F(AnimationPlayerTest, RunCycleStepsThroughItsThreeFrames)
{
    control_off();
    run_step(40.0f);
    EXPECT_EQ(frame(), 16u);
    std::vector<u32> frames;
    for (u32 i = 0; i < 24; i++) {
        run_step(40.0f);
        if (frames.empty() || frames.back() != frame())
            frames.push_back(frame());
    }
    // Each frame lasts 6 ticks at this speed: the cut to 5 plus the tick that reports finished.
    EXPECT_EQ(frames, (std::vector<u32>{16, 17, 18, 16}));
}

TEST_F(AnimationPlayerTest, TurningWhileRunningRestartsTheCycleInTheNewRow)
{
    control_off();
    world()->angle = 0.0f;
    for (u32 i = 0; i < 30; i++)
        run_step(20.0f);
    EXPECT_EQ(animator()->index, 4);
    world()->angle = (f32)M_PI;
    run_step(20.0f);
    EXPECT_EQ(animator()->index, 1);
    EXPECT_EQ(frame(), 1u);
}

TEST_F(AnimationPlayerTest, StoppingReturnsToIdle)
{
    control_off();
    run_step(20.0f);
    auto* physics = ecs_component_get<ComponentPhysics>(&ecs, player);
    physics->velocity[0] = 0.0f;
    step();
    EXPECT_EQ(animator()->state, ANIMATION_PLAYER_STATE_IDLE);
    EXPECT_EQ(animator()->index, 9);
    EXPECT_EQ(frame(), 15u);
}

TEST_F(AnimationPlayerTest, LungePoseHoldsForTheHopWithOneSound)
{
    cursor_set(X + 240.0f, Y + 320.0f); // below and to the right: facing down
    steps(10);
    step(true);
    EXPECT_EQ(animator()->state, ANIMATION_PLAYER_STATE_LUNGE);
    EXPECT_EQ(animator()->index, 11);
    EXPECT_EQ(frame(), 19u);
    EXPECT_EQ(lunge_sounds(), 1);

    for (u32 i = 0; i < 19; i++) {
        step();
        EXPECT_EQ(animator()->index, 11) << "step " << i + 1;
        EXPECT_EQ(lunge_sounds(), 0);
    }
    step(); // landed: running on in the same facing
    EXPECT_FALSE(world()->isAirborne);
    EXPECT_EQ(animator()->state, ANIMATION_PLAYER_STATE_RUN);
    EXPECT_EQ(animator()->index, 10);
}

// The control lifts the creature before the animation looks, so a lunge taken in the very step of
// landing finds the old lunge pose still airborne: it keeps that pose and plays no sound.
TEST_F(AnimationPlayerTest, LungeInTheStepOfLandingKeepsThePoseSilently)
{
    cursor_set(X + 240.0f, Y + 320.0f);
    steps(10);
    step(true);
    ASSERT_EQ(lunge_sounds(), 1);
    steps(19);
    step(true);
    EXPECT_TRUE(ecs_component_get<ComponentPlayerControl>(&ecs, player)->isLunging);
    EXPECT_EQ(animator()->state, ANIMATION_PLAYER_STATE_LUNGE);
    EXPECT_EQ(lunge_sounds(), 0);
}

TEST_F(AnimationPlayerTest, LungeSoundsAreTheFirstTwoOfTheFamilyOnly)
{
    cursor_set(X + 240.0f, Y + 320.0f);
    steps(10);
    s32 first = 0;
    s32 second = 0;
    for (u32 lunge = 0; lunge < 30; lunge++) {
        ecs_component_get<ComponentStamina>(&ecs, player)->value = 100.0f;
        step(true);
        ASSERT_TRUE(ecs_component_get<ComponentPlayerControl>(&ecs, player)->isLunging) << "lunge " << lunge;
        first += played_count(SOUND_LUNGE);
        second += played_count(SOUND_LUNGE2);
        EXPECT_EQ(played_count(SOUND_LUNGE3), 0);
        steps(20); // landed in the last of these
        // Keep the creature near the cursor so each lunge starts from the same place.
        auto* physics = ecs_component_get<ComponentPhysics>(&ecs, player);
        physics->position[0] = X;
        physics->position[1] = Y;
    }
    EXPECT_EQ(first + second, 30);
    EXPECT_GT(first, 5);
    EXPECT_GT(second, 5);
}

} // namespace
} // namespace pondwick::test
