// Pickups and the creature's load: reach and homing, the full-carrier rule, the effects with their
// sounds, and the food count's clamp with its full sound.

#include "support/field_fixture.h"

#include "ecs/components/component_collectible.h"
#include "ecs/components/component_color_change.h"
#include "ecs/components/component_food.h"
#include "ecs/components/component_homing.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_player_control.h"
#include "ecs/components/component_pool.h"
#include "ecs/entities/entity_collectible.h"
#include "ecs/entities/entity_player.h"

#include <cmath>

namespace pondwick::test {
namespace {

constexpr f32 X = 3275.0f;
constexpr f32 Y = 2400.0f;
// The creature's collider is centred at (X, Y + 128) with radius 128, its reach of 250 likewise;
// a pickup's collider sits at its y + 64 with radius 64.
constexpr f32 FEET_Y = Y + 128.0f;

class CollectibleTest : public FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        const vec3 position = {X, Y, 0.0f};
        player = entity_player_add(&ecs, &position);
        ecs_component_get<ComponentPlayerControl>(&ecs, player)->component.isDisabled = true;
        // The reach follows the collider from the first step on.
        step();
    }

    // A pickup whose collider centre lies dx, dy from the creature's.
    EntityID pickup_add(CollectibleType type, f32 dx, f32 dy)
    {
        const vec3 position = {X + dx, FEET_Y + dy - 64.0f, 0.0f};
        return entity_collectible_add(&ecs, &position, type);
    }

    bool exists(EntityID id)
    {
        return has(COMPONENT_COLLECTIBLE, id);
    }
    ComponentFood* food()
    {
        return ecs_component_get<ComponentFood>(&ecs, player);
    }
    ComponentHoming* homing(EntityID id)
    {
        return ecs_component_get<ComponentHoming>(&ecs, id);
    }
    ComponentPhysics* physics(EntityID id)
    {
        return ecs_component_get<ComponentPhysics>(&ecs, id);
    }

    EntityID player = 0;
};

TEST_F(CollectibleTest, FoodTouchingTheCreatureIsTakenWithItsSound)
{
    ASSERT_EQ(player, 0u); // the first id is a real collector, not "none"
    EntityID pickup = pickup_add(COLLECTIBLE_TYPE_FOOD, 50.0f, 0.0f);
    step();
    EXPECT_FALSE(exists(pickup));
    EXPECT_EQ(food()->count, 1);
    EXPECT_EQ(played(), std::vector<s32>{SOUND_FOOD_COLLECT});
}

TEST_F(CollectibleTest, PickupInReachFliesTowardsTheCreature)
{
    EntityID pickup = pickup_add(COLLECTIBLE_TYPE_FOOD, 280.0f, 0.0f); // in reach, not touching
    step();
    ASSERT_TRUE(exists(pickup));
    EXPECT_TRUE(homing(pickup)->isActive);
    EXPECT_EQ(homing(pickup)->targetID, player);
    EXPECT_FLOAT_EQ(homing(pickup)->acceleration, 3.0f);
    // Homing aims at the creature's body (sprite centre), 64 above the pickup's body here.
    const f64 angle = std::atan2(-64.0, -280.0);
    EXPECT_NEAR(physics(pickup)->velocity[0], 3.0 * std::cos(angle), 1e-5);
    EXPECT_NEAR(physics(pickup)->velocity[1], 3.0 * std::sin(angle), 1e-5);
    for (u32 i = 0; i < 20 && exists(pickup); i++)
        step();
    EXPECT_FALSE(exists(pickup));
    EXPECT_EQ(food()->count, 1);
}

TEST_F(CollectibleTest, PickupOutOfReachStaysPut)
{
    EntityID pickup = pickup_add(COLLECTIBLE_TYPE_FOOD, 330.0f, 0.0f); // reach 250 + radius 64 < 330
    steps(5);
    EXPECT_TRUE(exists(pickup));
    EXPECT_FALSE(homing(pickup)->isActive);
    EXPECT_FLOAT_EQ(physics(pickup)->velocity[0], 0.0f);
}

TEST_F(CollectibleTest, FullCarrierNeitherAttractsNorTakesFoodButOtherPickupsStillCome)
{
    food()->count = 25;
    step();
    EntityID touching = pickup_add(COLLECTIBLE_TYPE_FOOD, 50.0f, 0.0f);
    EntityID near = pickup_add(COLLECTIBLE_TYPE_FOOD, 0.0f, 280.0f);
    steps(5);
    EXPECT_TRUE(exists(touching));
    EXPECT_TRUE(exists(near));
    EXPECT_FALSE(homing(near)->isActive);
    EXPECT_FLOAT_EQ(physics(near)->velocity[1], 0.0f);
    EXPECT_EQ(food()->count, 25);

    EntityID stamina = pickup_add(COLLECTIBLE_TYPE_STAMINA, 0.0f, -280.0f);
    step();
    EXPECT_TRUE(homing(stamina)->isActive);
}

TEST_F(CollectibleTest, FoodInFlightStopsAcceleratingWhenTheCarrierFillsUp)
{
    EntityID pickup = pickup_add(COLLECTIBLE_TYPE_FOOD, 300.0f, 0.0f);
    step();
    ASSERT_TRUE(homing(pickup)->isActive);
    food()->count = 25;
    f32 velocity = physics(pickup)->velocity[0];
    step();
    EXPECT_FALSE(homing(pickup)->isActive);
    EXPECT_FLOAT_EQ(physics(pickup)->velocity[0], velocity * 0.985f); // friction alone
}

TEST_F(CollectibleTest, TwentyFourPlusOnePlaysTheFullSoundOnce)
{
    food()->count = 24;
    pickup_add(COLLECTIBLE_TYPE_FOOD, 50.0f, 0.0f);
    step();
    EXPECT_EQ(food()->count, 25);
    EXPECT_TRUE(food()->isFull);
    EXPECT_EQ(played_count(SOUND_FOOD_COLLECT), 1);
    EXPECT_EQ(played_count(SOUND_CANT_CARRY), 1);
    steps(3);
    EXPECT_EQ(played_count(SOUND_CANT_CARRY), 0);

    // Unloaded and filled again: the sound comes back once.
    food()->count = 10;
    step();
    EXPECT_FALSE(food()->isFull);
    food()->count = 30; // an increment larger than the room left
    step();
    EXPECT_EQ(food()->count, 25);
    EXPECT_EQ(played_count(SOUND_CANT_CARRY), 1);
}

TEST_F(CollectibleTest, RottenFoodNeverLeavesANegativeLoad)
{
    food()->count = 3;
    pickup_add(COLLECTIBLE_TYPE_ROTTEN_FOOD, -50.0f, 0.0f);
    step();
    EXPECT_EQ(food()->count, 0);
    EXPECT_FALSE(food()->isFull);
    EXPECT_EQ(played(), std::vector<s32>{SOUND_BLEH});
}

TEST_F(CollectibleTest, RottenFoodStillFliesToAFullCarrier)
{
    food()->count = 25;
    step();
    EntityID pickup = pickup_add(COLLECTIBLE_TYPE_ROTTEN_FOOD, 50.0f, 0.0f);
    step();
    EXPECT_FALSE(exists(pickup));
    EXPECT_EQ(food()->count, 20);
}

TEST_F(CollectibleTest, StaminaAndPowerPickupsRefillUpToTheMaximumAndFlash)
{
    auto* stamina = ecs_component_get<ComponentStamina>(&ecs, player);
    auto* power = ecs_component_get<ComponentPower>(&ecs, player);
    stamina->value = 80.0f;
    power->value = 50.0f;
    pickup_add(COLLECTIBLE_TYPE_STAMINA, 50.0f, 0.0f);
    step();
    EXPECT_FLOAT_EQ(stamina->value, 100.0f); // 130 within the step, cut by the stamina tick
    EXPECT_EQ(played(), std::vector<s32>{SOUND_STAMINA});
    const auto* flash = ecs_component_get<ComponentColorChange>(&ecs, player);
    EXPECT_FALSE(flash->component.isDisabled);
    EXPECT_TRUE(flash->isColorCover);
    EXPECT_FLOAT_EQ(flash->start[0], 1.0f);
    EXPECT_FLOAT_EQ(flash->start[1], 0.2f);

    pickup_add(COLLECTIBLE_TYPE_POWER, 50.0f, 0.0f);
    step();
    EXPECT_FLOAT_EQ(power->value, 50.0f + 0.01f + 10.0f + 0.01f);
    EXPECT_EQ(played(), std::vector<s32>{SOUND_POWER});
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentColorChange>(&ecs, player)->start[0], 0.6f);
}

TEST_F(CollectibleTest, AmuletIsTakenWithThePowerSound)
{
    EntityID amulet = pickup_add(COLLECTIBLE_TYPE_AMULET, 0.0f, 50.0f);
    step();
    EXPECT_FALSE(exists(amulet));
    EXPECT_EQ(count(COMPONENT_COLLECTIBLE), 0u);
    EXPECT_EQ(played(), std::vector<s32>{SOUND_POWER});
}

TEST_F(CollectibleTest, TwoPickupsTouchingInOneStepAreBothTakenWithTheirOwnSounds)
{
    // The registry does not visit the record that moves into a deleted one's place in the same
    // pass, so the two are kept apart in the list by a pickup out of reach.
    pickup_add(COLLECTIBLE_TYPE_FOOD, 50.0f, 0.0f);
    EntityID bystander = pickup_add(COLLECTIBLE_TYPE_FOOD, 2000.0f, 0.0f);
    pickup_add(COLLECTIBLE_TYPE_STAMINA, -50.0f, 0.0f);
    step();
    EXPECT_EQ(count(COMPONENT_COLLECTIBLE), 1u);
    EXPECT_TRUE(exists(bystander));
    EXPECT_EQ(food()->count, 1);
    EXPECT_EQ(played_count(SOUND_FOOD_COLLECT), 1);
    EXPECT_EQ(played_count(SOUND_STAMINA), 1);
}

TEST_F(CollectibleTest, PickupFollowingATakenOneInTheListIsTakenOneStepLater)
{
    pickup_add(COLLECTIBLE_TYPE_FOOD, 50.0f, 0.0f);
    pickup_add(COLLECTIBLE_TYPE_FOOD, -50.0f, 0.0f);
    step();
    EXPECT_EQ(count(COMPONENT_COLLECTIBLE), 1u);
    EXPECT_EQ(food()->count, 1);
    step();
    EXPECT_EQ(count(COMPONENT_COLLECTIBLE), 0u);
    EXPECT_EQ(food()->count, 2);
}

TEST_F(CollectibleTest, CollectorWithoutTheNamedComponentGetsNothingAndNoSound)
{
    food()->count = 5;
    ecs_component_delete(&ecs, COMPONENT_STAMINA, player);
    EntityID pickup = pickup_add(COLLECTIBLE_TYPE_STAMINA, 50.0f, 0.0f);
    step();
    EXPECT_FALSE(exists(pickup));
    EXPECT_TRUE(played().empty());
}

} // namespace
} // namespace pondwick::test
