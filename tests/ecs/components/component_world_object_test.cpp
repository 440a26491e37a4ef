// World and plane objects: height under gravity, shadow, depth, bounds, facing and the collider at
// the feet; deleting a world object removes its shadow.

#include "support/ecs_fixture.h"

#include "ecs/components/component_circle_collider.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_plane_object.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_world_object.h"

#include <cmath>

namespace pondwick::test {
namespace {

// Objects are built through the real init call, then changed by writing to their fields between
// ticks. The helpers look records up anew on each call, so no test has to hold a pointer across a
// tick or a deletion.
class WorldObjectTest : public EcsFixture {
protected:
    // Deleting through the callbacks frees the colliders' lists, which clearing the registry would not.
    void TearDown() override
    {
        // Covers the ids below nextID. A test that picks a higher id by hand has to delete that
        // entity itself.
        for (EntityID id = 0; id < ecs.nextID; id++)
            ecs_entity_delete(&ecs, id);
        // Comes last, because the deletions above still need a working registry.
        EcsFixture::TearDown();
    }

    EntityID world_object_add(f32 x, f32 y, bool hasShadow = false, f32 spriteHeight = 256.0f)
    {
        EntityID id = ecs_entity_add(&ecs);
        auto* worldObject = ecs_component_add<ComponentWorldObject>(&ecs, id);
        // The position is the sprite's centre, so with the default height of 256 the bottom edge
        // lies 128 below y.
        const vec2 size = {384.0f, spriteHeight};
        const vec3 position = {x, y, 0.0f};
        component_world_object_init(worldObject, &ecs, &fakeTexture, &size, &position, 0.0f, 128.0f, hasShadow);
        return id;
    }

    ComponentWorldObject* world(EntityID id)
    {
        return ecs_component_get<ComponentWorldObject>(&ecs, id);
    }
    ComponentPhysics* physics(EntityID id)
    {
        return ecs_component_get<ComponentPhysics>(&ecs, id);
    }
    ComponentTextureQuad* quad(EntityID id)
    {
        return ecs_component_get<ComponentTextureQuad>(&ecs, id);
    }
};

TEST_F(WorldObjectTest, HopFromTenWithTenUpRisesToFiftyFiveAndLandsOnTheTwentiethTick)
{
    EntityID id = world_object_add(1000.0f, 1000.0f);
    world(id)->height = 10.0f;
    world(id)->heightVelocity = 10.0f;

    // Each tick lowers the velocity by 1 and then adds it to the height: 10 + 9 = 19, 19 + 8 = 27,
    // and so on. The velocity is 0 on the tenth tick, which is why 55 appears twice, and the way
    // down mirrors the way up.
    const f32 expected[] = {19, 27, 34, 40, 45, 49, 52, 54, 55, 55, 54, 52, 49, 45, 40, 34, 27, 19, 10};
    for (f32 height : expected) {
        tick();
        EXPECT_FLOAT_EQ(world(id)->height, height);
        EXPECT_TRUE(world(id)->isAirborne);
        // y grows downwards, so a negative offset lifts the sprite while the object's ground
        // position stays put.
        EXPECT_FLOAT_EQ(quad(id)->offset[1], -height);
    }

    // The velocity is now -10, which takes the height from 10 to exactly 0. Reaching 0 counts as
    // landing and clears the velocity.
    tick(); // the twentieth
    EXPECT_FLOAT_EQ(world(id)->height, 0.0f);
    EXPECT_FLOAT_EQ(world(id)->heightVelocity, 0.0f);
    EXPECT_FALSE(world(id)->isAirborne);
    // The offset is the negated height, so on the ground it is -0.0. A float comparison treats
    // that as equal to 0.0, hence the check of the sign bit.
    EXPECT_TRUE(std::signbit(quad(id)->offset[1]));
}

TEST_F(WorldObjectTest, HopFromTheGroundLandsOnTheNineteenthTick)
{
    EntityID id = world_object_add(1000.0f, 1000.0f);
    world(id)->heightVelocity = 10.0f;
    // From 0 the height after n ticks is 10n - n(n + 1) / 2: 180 - 171 = 9 after 18 ticks, still
    // in the air, and 190 - 190 = 0 after 19.
    tick(18);
    EXPECT_TRUE(world(id)->isAirborne);
    tick();
    EXPECT_FALSE(world(id)->isAirborne);
}

TEST_F(WorldObjectTest, ShadowSitsAtTheFeetAndShrinksWithHeight)
{
    EntityID id = world_object_add(1000.0f, 1000.0f, true);
    EntityID shadowID = world(id)->shadowID;

    struct Case {
        f32 height;
        f32 scale;
    };
    // The scale is 1 - height / 200, held at 0. Height 100 gives 0.5, and 350 would give -0.75
    // without the limit.
    const Case cases[] = {{0.0f, 1.0f}, {100.0f, 0.5f}, {200.0f, 0.0f}, {350.0f, 0.0f}};
    for (const Case& c : cases) {
        // Without this the tick would pull the object down and the scale would belong to a
        // different height.
        world(id)->hasGravity = false;
        world(id)->height = c.height;
        tick();
        const ComponentTextureQuad* shadow = quad(shadowID);
        EXPECT_FLOAT_EQ(shadow->scale[0], c.scale) << "height " << c.height;
        EXPECT_FLOAT_EQ(shadow->scale[1], c.scale) << "height " << c.height;
        // Wider than the collider's radius (128), a flat oval whose lower part reaches just past
        // the sprite's bottom edge (1128).
        EXPECT_FLOAT_EQ(shadow->size[0], 217.6f);
        // Height is 0.3 of the width: 217.6 * 0.3 = 65.28. The size stays the same at every
        // height; shrinking is done through the scale alone.
        EXPECT_FLOAT_EQ(shadow->size[1], 65.28f);
        EXPECT_FLOAT_EQ(shadow->position[0], 1000.0f);
        // The centre sits a quarter of the shadow's height above the bottom edge, at 1111.68. Half
        // the height is 32.64, so the unscaled oval ends at 1144.32.
        EXPECT_FLOAT_EQ(shadow->position[1], 1128.0f - 16.32f);
        // A larger depth is further back, so the small addition puts the shadow just behind its
        // own object.
        EXPECT_FLOAT_EQ(shadow->position[2], physics(id)->position[2] + 0.001f);
    }
}

TEST_F(WorldObjectTest, DeletingTheObjectDeletesItsShadow)
{
    EntityID id = world_object_add(1000.0f, 1000.0f, true);
    EntityID shadowID = world(id)->shadowID;
    // Makes sure the shadow exists first; otherwise the check after the deletion would pass
    // without proving anything.
    ASSERT_TRUE(has(COMPONENT_TEXTURE_QUAD, shadowID));
    ecs_entity_delete(&ecs, id);
    EXPECT_FALSE(has(COMPONENT_TEXTURE_QUAD, shadowID));
    EXPECT_EQ(count(COMPONENT_TEXTURE_QUAD), 0u);
}

// The shadow takes the first free id; here that is 0, which is a real entity and not "none".
TEST_F(WorldObjectTest, ShadowWithTheFirstIdFollowsAndGoesWithItsObject)
{
    const EntityID id = 7; // chosen by hand, so that the shadow gets id 0
    auto* worldObject = ecs_component_add<ComponentWorldObject>(&ecs, id);
    const vec2 size = {384.0f, 256.0f};
    const vec3 position = {1000.0f, 1000.0f, 0.0f};
    component_world_object_init(worldObject, &ecs, &fakeTexture, &size, &position, 0.0f, 128.0f, true);
    // The rest of the test means nothing unless the shadow really got id 0.
    ASSERT_EQ(world(id)->shadowID, 0u);

    // The physics position is the one to move; the tick carries it over to the shadow.
    physics(id)->position[0] = 1500.0f;
    tick();
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentTextureQuad>(&ecs, 0)->position[0], 1500.0f);
    ecs_entity_delete(&ecs, id);
    EXPECT_FALSE(has(COMPONENT_TEXTURE_QUAD, 0));
}

TEST_F(WorldObjectTest, ObjectWithoutShadowDeletesNoOtherEntity)
{
    EntityID bystander = world_object_add(500.0f, 500.0f);
    ASSERT_EQ(bystander, 0u); // the first id: a shadowless object must not take it for its shadow
    // ENTITY_NONE marks a missing shadow and differs from 0, so code must compare with it and not
    // test the id for being non-zero.
    ASSERT_EQ(world(bystander)->shadowID, ENTITY_NONE);
    EntityID id = world_object_add(1000.0f, 1000.0f);
    ecs_entity_delete(&ecs, id);
    EXPECT_TRUE(has(COMPONENT_WORLD_OBJECT, bystander));
    EXPECT_TRUE(has(COMPONENT_TEXTURE_QUAD, bystander));
}

TEST_F(WorldObjectTest, LowerObjectsAreDrawnInFront)
{
    EntityID top = world_object_add(1000.0f, 250.0f);
    EntityID bottom = world_object_add(1000.0f, 3200.0f);
    tick();
    // Depth falls as y grows: y 250 gives about 0.284 and y 3200 gives 0.192. The smaller value is
    // in front.
    EXPECT_FLOAT_EQ(physics(top)->position[2], (0.2f - ((250.0f + 256.0f) / 3200.0f) * 0.1f) + 0.1f);
    EXPECT_FLOAT_EQ(physics(bottom)->position[2], (0.2f - ((3200.0f + 256.0f) / 3200.0f) * 0.1f) + 0.1f);
    EXPECT_GT(physics(top)->position[2], physics(bottom)->position[2]);
}

TEST_F(WorldObjectTest, ClampedPositionReachesTheSpriteOneTickLater)
{
    EntityID id = world_object_add(6500.0f, 3300.0f);
    tick();
    EXPECT_FLOAT_EQ(physics(id)->position[0], 6150.0f);
    EXPECT_FLOAT_EQ(physics(id)->position[1], 3200.0f);
    // The sprite takes its position before the bounds are applied within a tick, so it shows the
    // unclamped 3300 for this one tick.
    EXPECT_FLOAT_EQ(quad(id)->position[1], 3300.0f);
    tick();
    EXPECT_FLOAT_EQ(quad(id)->position[1], 3200.0f);
}

TEST_F(WorldObjectTest, ColliderSitsAtTheSpritesBottomEdge)
{
    // No tick follows, so init itself must already place the collider at 1000 + 256 / 2 = 1128.
    EntityID id = world_object_add(1000.0f, 1000.0f);
    const auto* collider = ecs_component_get<ComponentCircleCollider>(&ecs, id);
    EXPECT_FLOAT_EQ(collider->circle.position[0], 1000.0f);
    EXPECT_FLOAT_EQ(collider->circle.position[1], 1128.0f);
    EXPECT_FLOAT_EQ(collider->circle.radius, 128.0f);
}

// The smallest float at or above a boundary given in double: the lower edge of each quarter belongs
// to it, and the angle is compared in double, so a float rounded below the edge is still outside.
f32 float_at_or_above(f64 boundary)
{
    // The cast rounds to the nearest float, which can fall on either side of the boundary. For pi
    // / 4 it lands just above, so the value is kept as it is.
    f32 value = (f32)boundary;
    if ((f64)value < boundary)
        value = std::nextafter(value, 10.0f);
    return value;
}

f32 float_below(f64 boundary)
{
    // One step down from the smallest float that is not below the boundary gives the largest float
    // that is below it.
    return std::nextafter(float_at_or_above(boundary), -10.0f);
}

// Each quarter is centred on an axis, and pi / 2 means down because y grows downwards. Right is
// split by the wrap at 2 pi: it covers 0 up to pi / 4 and 7 pi / 4 up to 2 pi.
TEST_F(WorldObjectTest, FacingFollowsTheAngleByQuarters)
{
    EntityID id = world_object_add(1000.0f, 1000.0f);
    struct Case {
        f32 angle;
        Direction direction;
    };
    // Kept in double so that the edges match the precision in which the angle is compared.
    const f64 pi = M_PI;
    const Case cases[] = {
        {0.0f, DIRECTION_RIGHT},
        {float_below(pi / 4.0), DIRECTION_RIGHT},
        {float_at_or_above(pi / 4.0), DIRECTION_DOWN},
        {(f32)(pi / 2.0), DIRECTION_DOWN},
        {float_below(3.0 * pi / 4.0), DIRECTION_DOWN},
        {float_at_or_above(3.0 * pi / 4.0), DIRECTION_LEFT},
        {(f32)pi, DIRECTION_LEFT},
        {float_below(5.0 * pi / 4.0), DIRECTION_LEFT},
        {float_at_or_above(5.0 * pi / 4.0), DIRECTION_UP},
        {(f32)(3.0 * pi / 2.0), DIRECTION_UP},
        {float_below(7.0 * pi / 4.0), DIRECTION_UP},
        {float_at_or_above(7.0 * pi / 4.0), DIRECTION_RIGHT},
        {float_below(2.0 * pi), DIRECTION_RIGHT},
    };
    for (const Case& c : cases) {
        world(id)->angle = c.angle;
        tick();
        EXPECT_EQ(world(id)->direction, c.direction) << "angle " << c.angle;
    }

    // Sets a known facing first, so that the angles below can be seen to leave it alone.
    world(id)->angle = (f32)M_PI;
    tick();
    // Angles outside 0 up to 2 pi are not wrapped; the last facing stays. Wrapped, 7 would be
    // about 0.72 and face right, and -1 would be about 5.28 and face up.
    for (f32 outside : {-1.0f, float_at_or_above(2.0 * pi), 7.0f}) {
        world(id)->angle = outside;
        tick();
        EXPECT_EQ(world(id)->direction, DIRECTION_LEFT) << "angle " << outside;
    }
}

TEST_F(WorldObjectTest, PlaneObjectsStayInTheirRectangleBehindEveryWorldObject)
{
    EntityID id = ecs_entity_add(&ecs);
    auto* planeObject = ecs_component_add<ComponentPlaneObject>(&ecs, id);
    const vec2 size = {256.0f, 256.0f};
    // Both coordinates lie outside the plane object's rectangle, so one tick has to pull x back by
    // 100 and y by 100.
    const vec3 position = {6400.0f, 3200.0f, 0.0f};
    component_plane_object_init(planeObject, &ecs, &fakeTexture, &size, &position, 128.0f);
    EntityID standing = world_object_add(1000.0f, 250.0f);

    tick();

    EXPECT_FLOAT_EQ(physics(id)->position[0], 6300.0f);
    EXPECT_FLOAT_EQ(physics(id)->position[1], 3100.0f);
    // Bounds run before depth in a plane object's tick.
    EXPECT_FLOAT_EQ(physics(id)->position[2], (0.4f - ((3100.0f + 256.0f) / 3100.0f) * 0.1f) + 0.3f);
    // At its lowest allowed y the plane object has a depth of about 0.592, still well behind the
    // 0.284 of the object standing at y 250.
    EXPECT_GT(physics(id)->position[2], physics(standing)->position[2]);
    const auto* collider = ecs_component_get<ComponentCircleCollider>(&ecs, id);
    // The collider uses the clamped y within the same tick: 3100 + 128 = 3228, where the starting
    // y would have given 3328.
    EXPECT_FLOAT_EQ(collider->circle.position[1], 3228.0f);
}

} // namespace
} // namespace pondwick::test
