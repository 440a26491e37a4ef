// Circle colliders and what reads their lists: the overlap lists, the mistress's solid shove and the
// sticky trap's slow with its sound.

#include "support/field_fixture.h"

#include "ecs/components/component_circle_collider.h"
#include "ecs/components/component_collide_slow.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_player_control.h"
#include "ecs/components/component_world_object.h"
#include "ecs/entities/entity_collectible.h"
#include "ecs/entities/entity_player.h"
#include "ecs/entities/entity_target.h"
#include "ecs/entities/entity_trap.h"

#include <algorithm>

namespace pondwick::test {
namespace {

// Puts bare circles, the mistress, traps and pickups on the field, runs whole steps and checks the
// overlap lists and what their readers do with them. The shove and the slow are tested through
// full entities; the creature's control is off, so its motion comes from the values a test sets
// and from the step itself. Lists lag a moved entity by one step, which decides where a sound is
// expected. The sound count covers the latest step, so it is read before stepping on.
class CircleColliderTest : public FieldFixture {
protected:
    EntityID collider_add(f32 x, f32 y, f32 radius)
    {
        EntityID id = ecs_entity_add(&ecs);
        auto* collider = ecs_component_add<ComponentCircleCollider>(&ecs, id);
        const vec3 position = {x, y, 0.0f};
        component_circle_collider_init(collider, &position, radius);
        return id;
    }

    // Copies the ids out of the collider's own vector, in its order, so the result can be compared
    // with == and outlives the next step. The entity must have a circle collider, as the pointer
    // is not checked.
    std::vector<EntityID> collisions(EntityID id)
    {
        const auto* collider = ecs_component_get<ComponentCircleCollider>(&ecs, id);
        std::vector<EntityID> ids;
        for (s32 i = 0; i < (s32)collider->collisions.length; i++)
            ids.push_back(*(const EntityID*)vector_get(&collider->collisions, i));
        return ids;
    }

    // The creature standing still where it is put: its control is off.
    EntityID player_add(f32 x, f32 y)
    {
        const vec3 position = {x, y, 0.0f};
        EntityID id = entity_player_add(&ecs, &position);
        ecs_component_get<ComponentPlayerControl>(&ecs, id)->component.isDisabled = true;
        return id;
    }

    ComponentPhysics* physics(EntityID id)
    {
        return ecs_component_get<ComponentPhysics>(&ecs, id);
    }
};

TEST_F(CircleColliderTest, CirclesOverlapOnlyWhenCloserThanTheirRadii)
{
    struct Case {
        f32 distance;
        bool isOverlapping;
    };
    // The radii add up to 128. Circles exactly 128 apart touch without counting as a collision,
    // 127.9 counts, and at 0 the centres coincide and the pair must still be found.
    const Case cases[] = {{128.0f, false}, {127.9f, true}, {0.0f, true}};
    for (const Case& c : cases) {
        EntityID a = collider_add(1000.0f, 1000.0f, 64.0f);
        EntityID b = collider_add(1000.0f + c.distance, 1000.0f, 64.0f);
        step();
        EXPECT_EQ(collisions(a) == std::vector<EntityID>{b}, c.isOverlapping) << "distance " << c.distance;
        EXPECT_EQ(collisions(b) == std::vector<EntityID>{a}, c.isOverlapping) << "distance " << c.distance;
        // A circle left behind at (1000, 1000) would enter the next round's lists and break the
        // one-id comparison.
        ecs_entity_delete(&ecs, a);
        ecs_entity_delete(&ecs, b);
    }
}

TEST_F(CircleColliderTest, ListsAreMutualInListOrderAndNeverHoldTheColliderItself)
{
    EntityID a = collider_add(0.0f, 0.0f, 100.0f);
    EntityID b = collider_add(50.0f, 0.0f, 100.0f);
    // Added between b and c, so the other lists must pass over it and keep their order. b and c
    // are 100 apart, under 200, and so list each other too.
    EntityID far = collider_add(5000.0f, 0.0f, 100.0f);
    EntityID c = collider_add(-50.0f, 0.0f, 100.0f);
    step();
    EXPECT_EQ(collisions(a), (std::vector<EntityID>{b, c}));
    EXPECT_EQ(collisions(b), (std::vector<EntityID>{a, c}));
    EXPECT_EQ(collisions(c), (std::vector<EntityID>{a, b}));
    EXPECT_TRUE(collisions(far).empty());
    EXPECT_TRUE(component_circle_collider_collide_check(ecs_component_get<ComponentCircleCollider>(&ecs, a), &ecs, c));
    EXPECT_FALSE(component_circle_collider_collide_check(ecs_component_get<ComponentCircleCollider>(&ecs, a), &ecs, far));
}

TEST_F(CircleColliderTest, MistressShovesTheCreatureBelowHerToTwiceTheRadiiAndKeepsItThere)
{
    const vec3 position = {3275.0f, 1625.0f, 0.0f};
    EntityID mistress = entity_target_add(&ecs, &position, 100, 0, 0);
    // Her circle is centred at y 2137 (feet of a 1024-high sprite); the creature's at its y + 128.
    EntityID player = player_add(3275.0f, 2109.0f);

    step();
    EXPECT_NEAR(physics(player)->position[0], 3275.0f, 1e-3f);
    // Her centre lies 512 below her position, the creature's 128 below its own. Centres 256 apart
    // therefore give y = 1625 + 512 + 256 - 128 = 2265, a shove of 156 from 2109.
    EXPECT_FLOAT_EQ(physics(player)->position[1], 1625.0f + 640.0f);
    EXPECT_FLOAT_EQ(physics(mistress)->position[0], 3275.0f);
    EXPECT_FLOAT_EQ(physics(mistress)->position[1], 1625.0f);

    // Still overlapping (centres 256 apart), so it is put back while it keeps pushing upwards.
    for (u32 i = 0; i < 5; i++) {
        physics(player)->velocity[1] = -20.0f;
        step();
        EXPECT_FLOAT_EQ(physics(player)->position[1], 2265.0f) << "step " << i;
        EXPECT_LT(physics(player)->velocity[1], 0.0f); // the shove leaves the velocity alone
    }
}

TEST_F(CircleColliderTest, TrapHalvesAGroundedCreatureAndSoundsOnEnteringAndLeaving)
{
    const vec3 trapPosition = {2000.0f, 2000.0f, 0.0f};
    EntityID trap = entity_trap_add(&ecs, &trapPosition);
    EntityID player = player_add(2000.0f, 2000.0f);

    physics(player)->velocity[0] = 4.0f;
    step();
    // Friction leaves 3.94 and the trap half of that, 1.97.
    EXPECT_FLOAT_EQ(physics(player)->velocity[0], 4.0f * 0.985f * 0.5f);
    EXPECT_EQ(played_count(SOUND_STICKY), 1);
    EXPECT_TRUE(ecs_component_get<ComponentCollideSlow>(&ecs, trap)->isColliding);

    for (u32 i = 0; i < 5; i++) {
        step();
        EXPECT_EQ(played_count(SOUND_STICKY), 0) << "step " << i;
    }

    // Carried off the trap: the lists of the next step still see the old circles.
    physics(player)->position[0] = 4000.0f;
    step();
    EXPECT_EQ(played_count(SOUND_STICKY), 0);
    // Now the circle has followed the creature, so its id is gone from the trap's list:
    // isColliding clears and the sound plays once for leaving.
    step();
    EXPECT_EQ(played_count(SOUND_STICKY), 1);
    EXPECT_FALSE(ecs_component_get<ComponentCollideSlow>(&ecs, trap)->isColliding);
    steps(3);
    EXPECT_EQ(played_count(SOUND_STICKY), 0);
}

TEST_F(CircleColliderTest, RisingOffTheTrapFreesTheCreatureWithOneSound)
{
    const vec3 trapPosition = {2000.0f, 2000.0f, 0.0f};
    entity_trap_add(&ecs, &trapPosition);
    EntityID player = player_add(2000.0f, 2000.0f);
    step();
    ASSERT_EQ(played_count(SOUND_STICKY), 1);

    auto* world = ecs_component_get<ComponentWorldObject>(&ecs, player);
    // The creature has not been moved sideways, so the circles still overlap; it is the height
    // that must end the slow.
    world->height = 10.0f;
    world->heightVelocity = 10.0f;
    physics(player)->velocity[0] = 30.0f;
    step();
    EXPECT_EQ(played_count(SOUND_STICKY), 1);
    EXPECT_FLOAT_EQ(physics(player)->velocity[0], 30.0f * 0.985f);
}

TEST_F(CircleColliderTest, TrapIgnoresLevitatingPickupsAndOtherTraps)
{
    const vec3 trapPosition = {2000.0f, 2000.0f, 0.0f};
    EntityID trap = entity_trap_add(&ecs, &trapPosition);
    EntityID otherTrap = entity_trap_add(&ecs, &trapPosition);
    const vec3 pickupPosition = {2000.0f, 2100.0f, 0.0f};
    EntityID pickup = entity_collectible_food_add(&ecs, &pickupPosition);
    // Given a speed so that a wrong slow would show: four steps of friction alone leave about
    // -3.765.
    physics(pickup)->velocity[0] = -4.0f;

    for (u32 i = 0; i < 4; i++) {
        step();
        EXPECT_EQ(played_count(SOUND_STICKY), 0);
    }
    // Both must really be in the trap's list, otherwise the silence and the clear flag would prove
    // nothing.
    auto list = collisions(trap);
    EXPECT_NE(std::find(list.begin(), list.end(), otherTrap), list.end());
    EXPECT_NE(std::find(list.begin(), list.end(), pickup), list.end());
    EXPECT_FALSE(ecs_component_get<ComponentCollideSlow>(&ecs, trap)->isColliding);
    EXPECT_NEAR(physics(pickup)->velocity[0], -4.0f * std::pow(0.985f, 4.0f), 1e-4f);
}

} // namespace
} // namespace pondwick::test
