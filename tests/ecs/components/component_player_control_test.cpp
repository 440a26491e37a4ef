// The creature's control: the pull towards the cursor with its stop rule, the lunge with its
// stamina cost, timer and airborne rules, and the stamina and power pools.

#include "support/field_fixture.h"

#include "ecs/components/component_physics.h"
#include "ecs/components/component_player_control.h"
#include "ecs/components/component_pool.h"
#include "ecs/components/component_world_object.h"
#include "ecs/entities/entity_player.h"

#include <cmath>

namespace pondwick::test {
namespace {

constexpr f32 X = 3275.0f;
constexpr f32 Y = 2400.0f;

class PlayerControlTest : public FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        const vec3 position = {X, Y, 0.0f};
        player = entity_player_add(&ecs, &position);
    }

    ComponentPhysics* physics()
    {
        return ecs_component_get<ComponentPhysics>(&ecs, player);
    }
    ComponentWorldObject* world()
    {
        return ecs_component_get<ComponentWorldObject>(&ecs, player);
    }
    ComponentStamina* stamina()
    {
        return ecs_component_get<ComponentStamina>(&ecs, player);
    }
    ComponentPlayerControl* control_component()
    {
        return ecs_component_get<ComponentPlayerControl>(&ecs, player);
    }

    // Lets the lunge timer of a new creature run out: a lunge is possible from the next step on.
    void timer_wait()
    {
        steps(10);
    }

    EntityID player = 0;
};

TEST_F(PlayerControlTest, LungeRefusedInTheTenthStepAfterCreation)
{
    cursor_set(X + 240.0f, Y + 320.0f);
    steps(9);
    step(true);
    EXPECT_FALSE(control_component()->isLunging);
    EXPECT_FALSE(world()->isAirborne);
    EXPECT_FLOAT_EQ(stamina()->value, 100.0f);
}

TEST_F(PlayerControlTest, LungeAcceptedInTheEleventhStepAfterCreation)
{
    cursor_set(X + 240.0f, Y + 320.0f);
    timer_wait();
    step(true);
    EXPECT_TRUE(control_component()->isLunging);
    EXPECT_TRUE(world()->isAirborne);
    EXPECT_FLOAT_EQ(stamina()->value, 75.0f);
}

TEST_F(PlayerControlTest, LungeSetsTheVelocityToFiftyTowardsTheCursor)
{
    cursor_set(X + 240.0f, Y + 320.0f); // 400 away: the resting creature stays put
    timer_wait();
    step(true);

    // The lunge runs after physics in the pass, so the velocity is seen before any friction. The
    // window-to-field mapping of the cursor is exact only to about 1e-4 units.
    EXPECT_NEAR(physics()->velocity[0], 30.0f, 1e-4f);
    EXPECT_NEAR(physics()->velocity[1], 40.0f, 1e-4f);
    EXPECT_NEAR(std::hypot(physics()->velocity[0], physics()->velocity[1]), 50.0, 1e-5);
    EXPECT_NEAR(world()->angle, std::atan2(320.0, 240.0), 1e-6);
    EXPECT_FLOAT_EQ(world()->height, 10.0f);
    EXPECT_FLOAT_EQ(world()->heightVelocity, 10.0f);
    step();
    EXPECT_FALSE(control_component()->isLunging); // true in the lunge's step only
}

TEST_F(PlayerControlTest, LungeReplacesWhateverVelocityThereWas)
{
    cursor_set(X - 1000.0f, Y + 2000.0f);
    timer_wait();
    physics()->velocity[0] = 60.0f;
    physics()->velocity[1] = -35.0f;
    step(true);

    f64 dx = (f64)(X - 1000.0f) - (f64)physics()->position[0];
    f64 dy = (f64)(Y + 2000.0f) - (f64)physics()->position[1];
    f64 angle = std::atan2(dy, dx);
    EXPECT_NEAR(physics()->velocity[0], 50.0 * std::cos(angle), 1e-4);
    EXPECT_NEAR(physics()->velocity[1], 50.0 * std::sin(angle), 1e-4);
    EXPECT_NEAR(std::hypot(physics()->velocity[0], physics()->velocity[1]), 50.0, 1e-4);
}

TEST_F(PlayerControlTest, HopRisesAndLandsOnTheTwentiethStepWithoutSteeringOrSecondLunge)
{
    cursor_set(X + 240.0f, Y + 320.0f);
    timer_wait();
    step(true);
    step(false);
    ASSERT_FLOAT_EQ(world()->height, 19.0f);

    // Cursor far behind the creature: while airborne it neither steers nor turns.
    cursor_set(X - 3000.0f, Y - 2000.0f);
    const f32 angle = world()->angle;
    const f32 expectedHeights[] = {27, 34, 40, 45, 49, 52, 54, 55, 55, 54, 52, 49, 45, 40, 34, 27, 19, 10};
    for (u32 i = 0; i < 18; i++) {
        f32 vx = physics()->velocity[0];
        f32 vy = physics()->velocity[1];
        f32 staminaBefore = stamina()->value;
        step(i % 2 == 0); // presses on every other step: all refused in the air
        EXPECT_FLOAT_EQ(world()->height, expectedHeights[i]) << "step " << i + 3;
        EXPECT_FLOAT_EQ(physics()->velocity[0], vx * 0.985f);
        EXPECT_FLOAT_EQ(physics()->velocity[1], vy * 0.985f);
        EXPECT_FLOAT_EQ(world()->angle, angle);
        EXPECT_FALSE(control_component()->isLunging);
        EXPECT_NEAR(stamina()->value, staminaBefore + 0.1f, 1e-4f);
    }

    // The twentieth step after the lunge: landed, so a new press is accepted.
    step(true);
    EXPECT_TRUE(control_component()->isLunging);
    EXPECT_TRUE(world()->isAirborne);
    EXPECT_FLOAT_EQ(world()->height, 10.0f);
}

TEST_F(PlayerControlTest, RefusedClickCostsNothingAndIsNotRetried)
{
    cursor_set(X + 240.0f, Y + 320.0f);
    timer_wait();
    stamina()->value = 24.8f; // 24.9 after this step's regeneration, before the control reads it
    step(true);
    EXPECT_FALSE(control_component()->isLunging);
    EXPECT_NEAR(stamina()->value, 24.9f, 1e-4f);

    // Held on while stamina passes 25: a held button is no new press.
    for (u32 i = 0; i < 3; i++) {
        step(true);
        EXPECT_FALSE(control_component()->isLunging);
        EXPECT_FALSE(world()->isAirborne);
    }
    EXPECT_GE(stamina()->value, 25.0f);
}

TEST_F(PlayerControlTest, HeldButtonLungesOnce)
{
    cursor_set(X + 240.0f, Y + 320.0f);
    timer_wait();
    step(true);
    ASSERT_TRUE(control_component()->isLunging);
    for (u32 i = 0; i < 30; i++)
        step(true);
    EXPECT_NEAR(stamina()->value, 75.0f + 3.0f, 1e-3f);
}

TEST_F(PlayerControlTest, RestingCreatureStaysWhenTheCursorIsWithinFiveHundred)
{
    cursor_set(X + 400.0f, Y);
    steps(20);
    EXPECT_FLOAT_EQ(physics()->position[0], X);
    EXPECT_FLOAT_EQ(physics()->position[1], Y);
    EXPECT_FLOAT_EQ(physics()->velocity[0], 0.0f);
    EXPECT_FLOAT_EQ(world()->angle, 0.0f);
}

TEST_F(PlayerControlTest, CursorFarAwayPullsByOnePerStep)
{
    cursor_set(X + 600.0f, Y);
    step();
    EXPECT_FLOAT_EQ(physics()->velocity[0], 1.0f);
    EXPECT_FLOAT_EQ(physics()->velocity[1], 0.0f);
    step();
    EXPECT_FLOAT_EQ(physics()->velocity[0], 1.985f);
    EXPECT_FLOAT_EQ(physics()->position[0], X + 1.0f);
}

TEST_F(PlayerControlTest, PullFadesWithDistanceAndSlowCreatureStopsDead)
{
    struct Case {
        f32 cursorDx;
        f32 velocity; // along +x before the step
        f32 expected; // velocity x after the step
    };
    const Case cases[] = {
        {500.0f, 0.0f, 1.0f},                   // at 500 the pull is full
        {400.0f, 10.0f, 10.0f * 0.985f + 0.8f}, // moving: pull d / 500
        {400.0f, 2.5f, 0.0f},                   // slower than 3 inside 500: stopped dead
    };
    for (const Case& c : cases) {
        physics()->position[0] = X;
        physics()->position[1] = Y;
        physics()->velocity[0] = c.velocity;
        physics()->velocity[1] = 0.0f;
        // The cursor is measured from where the body is after this step's physics.
        cursor_set(X + c.velocity + c.cursorDx, Y);
        step();
        EXPECT_NEAR(physics()->velocity[0], c.expected, 1e-5f) << "distance " << c.cursorDx << " speed " << c.velocity;
    }
}

TEST_F(PlayerControlTest, DisabledControlNeitherSteersNorLunges)
{
    control_component()->component.isDisabled = true;
    cursor_set(X + 2000.0f, Y);
    timer_wait();
    step(true);
    EXPECT_FLOAT_EQ(physics()->velocity[0], 0.0f);
    EXPECT_FALSE(world()->isAirborne);
}

TEST_F(PlayerControlTest, PoolsRefillUpToTheirMaximum)
{
    stamina()->value = 99.95f;
    auto* power = ecs_component_get<ComponentPower>(&ecs, player);
    power->value = 130.0f;
    step();
    EXPECT_FLOAT_EQ(stamina()->value, 100.0f);
    EXPECT_FLOAT_EQ(power->value, 100.0f);
    stamina()->value = -10.0f; // no lower bound
    step();
    EXPECT_FLOAT_EQ(stamina()->value, -9.9f);
}

} // namespace
} // namespace pondwick::test
