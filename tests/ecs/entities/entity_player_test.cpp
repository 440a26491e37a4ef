// The creature and mistress prefabs: their settings, and that deleting them leaves nothing behind.

#include "support/field_fixture.h"

#include "ecs/components/component_animation_target.h"
#include "ecs/components/component_collect.h"
#include "ecs/components/component_color_change.h"
#include "ecs/components/component_food.h"
#include "ecs/components/component_player_control.h"
#include "ecs/components/component_power.h"
#include "ecs/components/component_stage.h"
#include "ecs/components/component_stamina.h"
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

    const auto* world = get<ComponentWorldObject>(COMPONENT_WORLD_OBJECT, id);
    EXPECT_FLOAT_EQ(world->angle, 1.5707964f);
    EXPECT_TRUE(world->hasShadow);
    EXPECT_FLOAT_EQ(world->height, 0.0f);
    EXPECT_FLOAT_EQ(get<ComponentStamina>(COMPONENT_STAMINA, id)->value, 100.0f);
    EXPECT_FLOAT_EQ(get<ComponentStamina>(COMPONENT_STAMINA, id)->regeneration, 0.1f);
    EXPECT_FLOAT_EQ(get<ComponentPower>(COMPONENT_POWER, id)->value, 100.0f);
    EXPECT_FLOAT_EQ(get<ComponentPower>(COMPONENT_POWER, id)->regeneration, 0.01f);
    EXPECT_FLOAT_EQ(get<ComponentCollect>(COMPONENT_COLLECT, id)->circle.radius, 250.0f);
    const auto* food = get<ComponentFood>(COMPONENT_FOOD, id);
    EXPECT_EQ(food->count, 0);
    EXPECT_EQ(food->capacity, 25);
    EXPECT_EQ(food->increment, 1);
    EXPECT_TRUE(get<ComponentColorChange>(COMPONENT_COLOR_CHANGE, id)->component.isDisabled);
}

TEST_F(EntityPlayerTest, DeletingTheCreatureLeavesNothingBehind)
{
    const vec3 position = {3275.0f, 2400.0f, 0.0f};
    EntityID id = entity_player_add(&ecs, &position);
    EntityID lungeTimerID = get<ComponentPlayerControl>(COMPONENT_PLAYER_CONTROL, id)->lungeTimerID;
    steps(3);
    ecs_entity_delete(&ecs, id);
    EXPECT_FALSE(has(COMPONENT_TIMER, lungeTimerID));
    EXPECT_EQ(entity_count(), 0u);
}

TEST_F(EntityPlayerTest, MistressTakesTheCallersThresholdAndStage)
{
    const vec3 position = {3275.0f, 1625.0f, 0.0f};
    EntityID id = entity_target_add(&ecs, &position, 150, 3, 7);
    EXPECT_EQ(get<ComponentThreshold>(COMPONENT_THRESHOLD, id)->value, 150);
    EXPECT_EQ(get<ComponentStage>(COMPONENT_STAGE, id)->value, 3);
    EXPECT_EQ(get<ComponentAnimationTarget>(COMPONENT_ANIMATION_TARGET, id)->playerID, 7u);
    const auto* food = get<ComponentFood>(COMPONENT_FOOD, id);
    EXPECT_EQ(food->count, 0);
    EXPECT_EQ(food->capacity, 9999);
    EXPECT_EQ(food->increment, 1);
    EXPECT_FLOAT_EQ(get<ComponentWorldObject>(COMPONENT_WORLD_OBJECT, id)->angle, 0.0f);
    step();
    EXPECT_EQ(get<ComponentAnimationTarget>(COMPONENT_ANIMATION_TARGET, id)->index, 12);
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
