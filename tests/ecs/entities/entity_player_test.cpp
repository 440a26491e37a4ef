// The creature and mistress prefabs: their settings, and that deleting them leaves nothing behind.

#include "support/field_fixture.h"

#include "ecs/components/component_animation_target.h"
#include "ecs/components/component_collect.h"
#include "ecs/components/component_color_change.h"
#include "ecs/components/component_food.h"
#include "ecs/components/component_player_control.h"
#include "ecs/components/component_pool.h"
#include "ecs/components/component_stage.h"
#include "ecs/components/component_threshold.h"
#include "ecs/components/component_world_object.h"
#include "ecs/entities/entity_player.h"
#include "ecs/entities/entity_target.h"

namespace pondwick::test {
namespace {

class EntityPlayerTest : public FieldFixture { };

TEST_F(EntityPlayerTest, CreatureStartsFullFacingDownWithAnEmptyLoad)
{
    const vec3 position = {3275.0f, 2400.0f, 0.0f};
    EntityID id = entity_player_add(&ecs, &position);

    const auto* world = ecs_component_get<ComponentWorldObject>(&ecs, id);
    // A quarter turn, pi / 2: with y growing downwards this angle points down the screen, while
    // the mistress starts at 0.
    EXPECT_FLOAT_EQ(world->angle, 1.5707964f);
    // The shadow is an entity of its own, so deleting the creature has to take it along; the next
    // test counts on that.
    EXPECT_NE(world->shadowID, ENTITY_NONE);
    EXPECT_FLOAT_EQ(world->height, 0.0f);
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentStamina>(&ecs, id)->value, 100.0f);
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentStamina>(&ecs, id)->regeneration, 0.1f);
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentPower>(&ecs, id)->value, 100.0f);
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentPower>(&ecs, id)->regeneration, 0.01f);
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentCollect>(&ecs, id)->circle.radius, 250.0f);
    const auto* food = ecs_component_get<ComponentFood>(&ecs, id);
    EXPECT_EQ(food->count, 0);
    EXPECT_EQ(food->capacity, 25);
    EXPECT_EQ(food->increment, 1);
    EXPECT_TRUE(ecs_component_get<ComponentColorChange>(&ecs, id)->component.isDisabled);
}

TEST_F(EntityPlayerTest, DeletingTheCreatureLeavesNothingBehind)
{
    const vec3 position = {3275.0f, 2400.0f, 0.0f};
    EntityID id = entity_player_add(&ecs, &position);
    // Read the timer's id while the creature still exists: the component that holds it is gone
    // after the delete.
    EntityID lungeTimerID = ecs_component_get<ComponentPlayerControl>(&ecs, id)->lungeTimerID;
    // A few steps let the systems run on the creature first, so whatever they add to the world has
    // to be cleaned up too.
    steps(3);
    ecs_entity_delete(&ecs, id);
    // Looked up by its id besides the total count below, so that a timer left running is told
    // apart from other leftovers.
    EXPECT_FALSE(has(COMPONENT_TIMER, lungeTimerID));
    EXPECT_EQ(entity_count(), 0u);
}

TEST_F(EntityPlayerTest, MistressTakesTheCallersThresholdAndStage)
{
    const vec3 position = {3275.0f, 1625.0f, 0.0f};
    // Three different values, so arguments stored in each other's place would show. The test adds
    // no creature: 7 is only compared as a number.
    EntityID id = entity_target_add(&ecs, &position, 150, 3, 7);
    EXPECT_EQ(ecs_component_get<ComponentThreshold>(&ecs, id)->value, 150);
    EXPECT_EQ(ecs_component_get<ComponentStage>(&ecs, id)->value, 3);
    EXPECT_EQ(ecs_component_get<ComponentAnimationTarget>(&ecs, id)->playerID, 7u);
    const auto* food = ecs_component_get<ComponentFood>(&ecs, id);
    EXPECT_EQ(food->count, 0);
    EXPECT_EQ(food->capacity, 9999);
    EXPECT_EQ(food->increment, 1);
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentWorldObject>(&ecs, id)->angle, 0.0f);
    // The settings above hold as soon as the prefab returns; the frame index is read only after
    // one step has run.
    step();
    EXPECT_EQ(ecs_component_get<ComponentAnimationTarget>(&ecs, id)->index, 12);
}

TEST_F(EntityPlayerTest, DeletingTheMistressLeavesNothingBehind)
{
    const vec3 position = {3275.0f, 1625.0f, 0.0f};
    EntityID id = entity_target_add(&ecs, &position, 100, 0, 0);
    steps(3);
    ecs_entity_delete(&ecs, id);
    EXPECT_EQ(entity_count(), 0u);
}

} // namespace
} // namespace pondwick::test
