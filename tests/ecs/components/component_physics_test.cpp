// Physics bodies: movement, friction and the upper-only velocity bound, on bare bodies and on
// world and plane objects.

#include "support/ecs_fixture.h"

#include "ecs/components/component_physics.h"
#include "ecs/components/component_plane_object.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_world_object.h"
#include "ecs/components/component_game_object.h"

namespace pondwick::test {
namespace {

// Runs bodies through registry ticks and reads back their velocity, position and drawn place. The
// expected numbers pin the order within a step: the position takes the current velocity first,
// then friction scales that velocity, then the bound cuts it from above. Friction and bound depend
// on how the body was made: a bare body has 1 and 1000, a world object 0.985 and 100, a plane
// object 0.985 and 0. The helpers hand out ids, through which the tests fetch the components.
class PhysicsTest : public EcsFixture {
protected:
    // Deleting through the callbacks frees the colliders' lists, which clearing the registry would not.
    void TearDown() override
    {
        // Covers each id below nextID, so entities made by the helpers and those made inside a
        // test are deleted alike. It has to run while the registry is still up, before the base
        // class tears it down.
        for (EntityID id = 0; id < ecs.nextID; id++)
            ecs_entity_delete(&ecs, id);
        EcsFixture::TearDown();
    }

    EntityID world_object_add(f32 x, f32 y)
    {
        EntityID id = ecs_entity_add(&ecs);
        auto* worldObject = ecs_component_add<ComponentWorldObject>(&ecs, id);
        const vec2 size = {100.0f, 100.0f};
        const vec3 position = {x, y, 0.0f};
        component_world_object_init(worldObject, &ecs, &fakeTexture, &size, &position, 0.0f, 50.0f, false);
        return id;
    }

    EntityID plane_object_add(f32 x, f32 y)
    {
        EntityID id = ecs_entity_add(&ecs);
        auto* planeObject = ecs_component_add<ComponentPlaneObject>(&ecs, id);
        const vec2 size = {256.0f, 256.0f};
        const vec3 position = {x, y, 0.0f};
        component_plane_object_init(planeObject, &ecs, &fakeTexture, &size, &position, 128.0f);
        return id;
    }

    ComponentPhysics* physics(EntityID id)
    {
        return ecs_component_get<ComponentPhysics>(&ecs, id);
    }
};

TEST_F(PhysicsTest, BodyMadeByAddAloneKeepsItsVelocityBelowTheGenerousBound)
{
    EntityID id = ecs_entity_add(&ecs);
    auto* body = ecs_component_add<ComponentPhysics>(&ecs, id);
    EXPECT_FLOAT_EQ(body->friction, 1.0f);
    body->velocity[0] = 7.0f;
    body->velocity[1] = 1500.0f;
    body->velocity[2] = -2000.0f;

    tick(3);

    body = physics(id);
    EXPECT_FLOAT_EQ(body->velocity[0], 7.0f);
    EXPECT_FLOAT_EQ(body->velocity[1], 1000.0f);  // cut from above
    EXPECT_FLOAT_EQ(body->velocity[2], -2000.0f); // never cut from below
    EXPECT_FLOAT_EQ(body->position[0], 21.0f);
    // The first tick still moves by the full 1500, since the cut to 1000 comes after the move.
    EXPECT_FLOAT_EQ(body->position[1], 1500.0f + 1000.0f + 1000.0f);
    EXPECT_TRUE(body->isMoving);
}

TEST_F(PhysicsTest, WorldObjectMovingLeftShrinksByFrictionOnlyWhileRightIsCutToTheBound)
{
    EntityID left = world_object_add(3000.0f, 1000.0f);
    EntityID right = world_object_add(1000.0f, 1000.0f);
    physics(left)->velocity[0] = -200.0f;
    physics(right)->velocity[0] = 200.0f;

    tick();
    EXPECT_FLOAT_EQ(physics(left)->velocity[0], -197.0f);
    // The move uses the velocity from before friction: 3000 - 200 = 2800, and in the second tick
    // 2800 - 197 = 2603.
    EXPECT_FLOAT_EQ(physics(left)->position[0], 2800.0f);
    // Friction gives 197, which the bound cuts to 100; the second tick starts below the bound, so
    // friction alone gives 98.5.
    EXPECT_FLOAT_EQ(physics(right)->velocity[0], 100.0f);

    tick();
    EXPECT_FLOAT_EQ(physics(left)->velocity[0], -194.045f);
    EXPECT_FLOAT_EQ(physics(left)->position[0], 2603.0f);
    EXPECT_FLOAT_EQ(physics(right)->velocity[0], 98.5f);
}

TEST_F(PhysicsTest, PlaneObjectLosesPositiveVelocityAtOnceAndKeepsDecayingNegative)
{
    EntityID id = plane_object_add(2000.0f, 2000.0f);
    physics(id)->velocity[0] = 5.0f;
    physics(id)->velocity[1] = -5.0f;

    tick();

    // With a bound of 0, what friction leaves of the 5 is cut away in the same tick, while -5 lies
    // below the bound and only shrinks.
    EXPECT_FLOAT_EQ(physics(id)->velocity[0], 0.0f);
    EXPECT_FLOAT_EQ(physics(id)->velocity[1], -4.925f);
    EXPECT_TRUE(physics(id)->isMoving);
}

TEST_F(PhysicsTest, IsMovingIgnoresDepthVelocity)
{
    EntityID id = ecs_entity_add(&ecs);
    auto* body = ecs_component_add<ComponentPhysics>(&ecs, id);
    body->velocity[2] = 3.0f;
    tick();
    EXPECT_FALSE(physics(id)->isMoving);
}

TEST_F(PhysicsTest, NextPositionDistanceIsThePlanarSpeed)
{
    EntityID id = ecs_entity_add(&ecs);
    auto* body = ecs_component_add<ComponentPhysics>(&ecs, id);
    body->position[0] = 10.0f;
    body->velocity[0] = 3.0f;
    body->velocity[1] = -4.0f;
    body->velocity[2] = 100.0f;
    // The root of 3 * 3 + 4 * 4 is 5; neither the depth velocity of 100 nor the current position
    // of 10 enters.
    EXPECT_FLOAT_EQ(component_physics_next_position_distance_get(body), 5.0f);
}

TEST_F(PhysicsTest, GameObjectDrawsTheBodyWhereItMovedInTheSameTick)
{
    EntityID id = world_object_add(1000.0f, 1000.0f);
    physics(id)->velocity[0] = 10.0f;
    tick();
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentTextureQuad>(&ecs, id)->position[0], 1010.0f);
}

} // namespace
} // namespace pondwick::test
