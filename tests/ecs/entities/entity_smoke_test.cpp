// Smoke puffs, traps and foliage: the simple world prefabs.

#include "support/field_fixture.h"

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_collide_slow.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_plane_object.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/entities/entity_foliage.h"
#include "ecs/entities/entity_smoke.h"
#include "ecs/entities/entity_trap.h"

namespace pondwick::test {
namespace {

class EntitySmokeTest : public FieldFixture { };

TEST_F(EntitySmokeTest, PuffShowsAllEightFramesAndGoesInTheFortySixthStep)
{
    const vec3 position = {1000.0f, 1000.0f, 0.3f};
    EntityID id = entity_smoke_add(&ecs, &position);
    EXPECT_EQ(ecs_component_get<ComponentAtlas>(&ecs, id)->frame, 0u);
    const auto* quad = ecs_component_get<ComponentTextureQuad>(&ecs, id);
    EXPECT_FLOAT_EQ(quad->size[0], 256.0f);
    EXPECT_FLOAT_EQ(quad->position[2], 0.3f);
    EXPECT_EQ(quad->buffer, BUFFER_WORLD);
    EXPECT_EQ(quad->origin, ORIGIN_CENTER);

    for (u32 n = 1; n <= 45; n++) {
        step();
        // An assertion, not an expectation: the next check reads through the component's pointer,
        // which is null once the puff has gone.
        ASSERT_TRUE(has(COMPONENT_ATLAS, id)) << "step " << n;
        // Integer division gives each frame six steps: step 5 is still frame 0, step 6 is frame 1,
        // and steps 42 to 45 show frame 7, the last of the eight.
        u32 expected = n / 6 < 7 ? n / 6 : 7;
        EXPECT_EQ(ecs_component_get<ComponentAtlas>(&ecs, id)->frame, expected) << "step " << n;
    }
    // Step 46 removes the puff itself; the frame doesn't wrap round to 0.
    step();
    EXPECT_FALSE(has(COMPONENT_ATLAS, id));
    EXPECT_EQ(entity_count(), 0u);
}

TEST_F(EntitySmokeTest, BigPuffIsTwiceAsLarge)
{
    const vec3 position = {1000.0f, 1000.0f, 0.3f};
    EntityID id = entity_smoke_big_add(&ecs, &position);
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentTextureQuad>(&ecs, id)->size[0], 512.0f);
    // The big puff differs in size only as far as time goes: it too is gone after 46 steps.
    steps(46);
    EXPECT_EQ(entity_count(), 0u);
}

TEST_F(EntitySmokeTest, TrapLiesFlatWithoutShadow)
{
    const vec3 position = {2000.0f, 2000.0f, 0.0f};
    EntityID id = entity_trap_add(&ecs, &position);
    EXPECT_TRUE(has(COMPONENT_PLANE_OBJECT, id));
    EXPECT_TRUE(has(COMPONENT_COLLIDE_SLOW, id));
    EXPECT_FALSE(has(COMPONENT_WORLD_OBJECT, id));
    // A shadow would be a second quad, so exactly one proves there is none; the missing world
    // object is the other half, as that is what holds a shadow's id.
    EXPECT_EQ(count(COMPONENT_TEXTURE_QUAD), 1u);
    const auto* physics = ecs_component_get<ComponentPhysics>(&ecs, id);
    EXPECT_FLOAT_EQ(physics->velocityMax[0], 0.0f);
    EXPECT_FLOAT_EQ(physics->friction, 0.985f);
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentTextureQuad>(&ecs, id)->size[0], 256.0f);
    ecs_entity_delete(&ecs, id);
    EXPECT_EQ(entity_count(), 0u);
}

TEST_F(EntitySmokeTest, FoliageShowsTheRequestedFrame)
{
    const vec3 position = {500.0f, 500.0f, 0.5f};
    EntityID id = entity_foliage_add(&ecs, &position, 4);
    // One step has to run before the atlas frame shows up in the quad's texture coordinates.
    step();
    EXPECT_EQ(ecs_component_get<ComponentAtlas>(&ecs, id)->frame, 4u);
    const auto* quad = ecs_component_get<ComponentTextureQuad>(&ecs, id);
    // The sheet holds six frames side by side, 192 pixels at 32 each, so frame 4 begins at 4/6 of
    // its width.
    EXPECT_FLOAT_EQ(quad->uvMin[0], 4.0f / 6.0f);
    EXPECT_FLOAT_EQ(quad->size[0], 128.0f);
}

} // namespace
} // namespace pondwick::test
