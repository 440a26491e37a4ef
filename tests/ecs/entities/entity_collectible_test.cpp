// The pickup prefab: its picture, its puff, its levitation from the first step, and that removing it
// (deleted or collected) leaves no shadow or counter behind.

#include "support/field_fixture.h"

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_collectible.h"
#include "ecs/components/component_counter.h"
#include "ecs/components/component_delete_on_timer.h"
#include "ecs/components/component_levitate.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_player_control.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_world_object.h"
#include "ecs/entities/entity_collectible.h"
#include "ecs/entities/entity_player.h"

#include <cmath>

namespace pondwick::test {
namespace {

class EntityCollectibleTest : public FieldFixture {
protected:
    // The position is a local that ends with this call. Its x of 2000 is what the puff test
    // expects back.
    EntityID pickup_add(CollectibleType type, f32 z = 0.0f)
    {
        const vec3 position = {2000.0f, 1500.0f, z};
        return entity_collectible_add(&ecs, &position, type);
    }
};

TEST_F(EntityCollectibleTest, PictureIsTheFrameOfItsType)
{
    EntityID id = pickup_add(COLLECTIBLE_TYPE_POWER);
    step();
    EXPECT_EQ(ecs_component_get<ComponentAtlas>(&ecs, id)->frame, 2u);
    const auto* quad = ecs_component_get<ComponentTextureQuad>(&ecs, id);
    // The atlas is a single row of six frames, so frame 2 spans u from 2/6 to 3/6 and the full
    // height in v.
    EXPECT_FLOAT_EQ(quad->uvMin[0], 2.0f / 6.0f);
    EXPECT_FLOAT_EQ(quad->uvMax[0], 3.0f / 6.0f);
    EXPECT_FLOAT_EQ(quad->uvMin[1], 0.0f);
    EXPECT_FLOAT_EQ(quad->uvMax[1], 1.0f);
    EXPECT_FLOAT_EQ(quad->size[0], 128.0f);
}

TEST_F(EntityCollectibleTest, WrappersFixTheType)
{
    const vec3 position = {2000.0f, 1500.0f, 0.0f};
    // Pairs each wrapper with the type it has to pass on, so a new wrapper needs just one more
    // row.
    struct Case {
        EntityID (*add)(Ecs*, const vec3*);
        CollectibleType type;
    };
    const Case cases[] = {
        {entity_collectible_food_add, COLLECTIBLE_TYPE_FOOD},
        {entity_collectible_stamina_add, COLLECTIBLE_TYPE_STAMINA},
        {entity_collectible_power_add, COLLECTIBLE_TYPE_POWER},
        {entity_collectible_amulet_add, COLLECTIBLE_TYPE_AMULET},
        {entity_collectible_rotten_food_add, COLLECTIBLE_TYPE_ROTTEN_FOOD},
    };
    for (const Case& c : cases) {
        EntityID id = c.add(&ecs, &position);
        EXPECT_EQ(ecs_component_get<ComponentCollectible>(&ecs, id)->type, c.type);
        // The enum value is used directly as the frame number, so the order of the types has to
        // match the order of the pictures in the atlas.
        EXPECT_EQ(ecs_component_get<ComponentAtlas>(&ecs, id)->frame, (u32)c.type);
    }
}

TEST_F(EntityCollectibleTest, PuffAppearsJustBehindThePickup)
{
    u32 quadsBefore = count(COMPONENT_TEXTURE_QUAD);
    EntityID id = pickup_add(COLLECTIBLE_TYPE_FOOD, 0.25f);
    // Pickup, shadow and puff.
    EXPECT_EQ(count(COMPONENT_TEXTURE_QUAD), quadsBefore + 3);
    EXPECT_EQ(count(COMPONENT_DELETE_ON_TIMER), 1u);
    // Index 0 is the puff because the count above shows a single record of this type.
    const auto* puff = ecs_component_from_index_get<ComponentDeleteOnTimer>(&ecs, 0);
    const auto* puffQuad = ecs_component_get<ComponentTextureQuad>(&ecs, puff->component.id);
    // Larger depth is farther back, so adding 0.01 draws the puff behind the pickup.
    EXPECT_FLOAT_EQ(puffQuad->position[2], ecs_component_get<ComponentPhysics>(&ecs, id)->position[2] + 0.01f);
    EXPECT_FLOAT_EQ(puffQuad->position[0], 2000.0f);
    EXPECT_FLOAT_EQ(puffQuad->size[0], 256.0f);
}

TEST_F(EntityCollectibleTest, PickupLevitatesFromTheFirstStepOnAndNeverLands)
{
    EntityID id = pickup_add(COLLECTIBLE_TYPE_FOOD);
    const auto* world = ecs_component_get<ComponentWorldObject>(&ecs, id);
    EXPECT_FLOAT_EQ(world->height, 999.0f);
    EXPECT_FALSE(world->hasGravity);

    // The lift is drawn from the starting height of 999, less 1, which gives the offset of -998.
    // Only afterwards does the levitation write its own height.
    step();
    // The world object lifts the sprite before the levitation sets this step's height.
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentTextureQuad>(&ecs, id)->offset[1], -998.0f);
    f32 height = ecs_component_get<ComponentWorldObject>(&ecs, id)->height;
    // A cosine around 32 with amplitude 16, taken at step 1 of a time scale of 10: 32 + 16 *
    // cos(0.1) is about 47.92.
    EXPECT_FLOAT_EQ(height, (f32)(32.0 + 16.0 * std::cos((f64)(1.0f / 10.0f))));

    for (u32 i = 0; i < 200; i++) {
        step();
        const auto* now = ecs_component_get<ComponentWorldObject>(&ecs, id);
        // The drawn lift is the previous step's levitation height minus the -1 left by the init.
        EXPECT_FLOAT_EQ(ecs_component_get<ComponentTextureQuad>(&ecs, id)->offset[1], -(height - 1.0f));
        EXPECT_TRUE(now->isAirborne);
        // The bounds are 32 - 16 and 32 + 16. The height never comes near 0, so the pickup stays
        // airborne.
        EXPECT_GE(now->height, 16.0f);
        EXPECT_LE(now->height, 48.0f);
        // Kept for the next round, because the drawn lift trails the height by one step: 47.92
        // here becomes an offset of about -46.92 there.
        height = now->height;
    }
}

TEST_F(EntityCollectibleTest, DeletingAPickupLeavesNoShadowOrCounter)
{
    EntityID id = pickup_add(COLLECTIBLE_TYPE_FOOD);
    // Both ids have to be read now, since the records that hold them disappear with the pickup.
    EntityID shadowID = ecs_component_get<ComponentWorldObject>(&ecs, id)->shadowID;
    EntityID counterID = ecs_component_get<ComponentLevitate>(&ecs, id)->counterID;
    // Proves that shadow and counter exist first; otherwise the checks after the delete would pass
    // without showing anything.
    ASSERT_TRUE(has(COMPONENT_TEXTURE_QUAD, shadowID));
    ASSERT_TRUE(has(COMPONENT_COUNTER, counterID));
    step();

    ecs_entity_delete(&ecs, id);

    EXPECT_FALSE(has(COMPONENT_TEXTURE_QUAD, shadowID));
    EXPECT_FALSE(has(COMPONENT_COUNTER, counterID));
    EXPECT_EQ(count(COMPONENT_COUNTER), 0u);
    EXPECT_EQ(count(COMPONENT_CIRCLE_COLLIDER), 0u);
    // Only the puff and its two timers are left, and they go by themselves.
    steps(46);
    EXPECT_EQ(entity_count(), 0u);
}

TEST_F(EntityCollectibleTest, CollectedPickupLeavesNothingBehind)
{
    const vec3 playerPosition = {2000.0f, 1400.0f, 0.0f};
    EntityID player = entity_player_add(&ecs, &playerPosition);
    // With the control off, input cannot move the player, so the pickup has to come within reach
    // without steering.
    ecs_component_get<ComponentPlayerControl>(&ecs, player)->component.isDisabled = true;
    // Taken after the player is added, so entities the player brings along are part of the
    // baseline.
    u32 entitiesWithPlayer = entity_count();
    pickup_add(COLLECTIBLE_TYPE_FOOD);
    // Fifty steps leave time for the pickup to be collected and for its puff to expire, which the
    // test above sees done after 47.
    steps(50);
    EXPECT_EQ(count(COMPONENT_COLLECTIBLE), 0u);
    EXPECT_EQ(entity_count(), entitiesWithPlayer);
}

} // namespace
} // namespace pondwick::test
