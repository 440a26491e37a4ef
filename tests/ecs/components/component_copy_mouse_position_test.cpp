// The on-screen cursor's pin to the mouse, in BUFFER_CURSOR units, from the step it is added.

#include "support/field_fixture.h"

#include "ecs/components/component_copy_mouse_position.h"
#include "ecs/components/component_game_object.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_texture_quad.h"

namespace pondwick::test {
namespace {

class CopyMousePositionTest : public FieldFixture { };

TEST_F(CopyMousePositionTest, FollowsTheMouseFromTheMomentItIsAddedAndKeepsItsDepth)
{
    mouse_set(640.0f, 360.0f);
    EntityID id = ecs_entity_add(&ecs);
    ecs_component_add(&ecs, COMPONENT_GAME_OBJECT, id);
    ecs_component_get<ComponentPhysics>(&ecs, id)->position[2] = 0.05f;
    ecs_component_add(&ecs, COMPONENT_COPY_MOUSE_POSITION, id);
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentPhysics>(&ecs, id)->position[0], 640.0f);
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentPhysics>(&ecs, id)->position[1], 360.0f);

    const f32 path[][2] = {{0.0f, 0.0f}, {1279.0f, 719.0f}, {100.0f, 600.0f}};
    for (const auto& p : path) {
        mouse_set(p[0], p[1]);
        step();
        const auto* physics = ecs_component_get<ComponentPhysics>(&ecs, id);
        EXPECT_FLOAT_EQ(physics->position[0], p[0]);
        EXPECT_FLOAT_EQ(physics->position[1], p[1]);
        EXPECT_FLOAT_EQ(physics->position[2], 0.05f);
        // The game object's copy comes later in the same pass.
        EXPECT_FLOAT_EQ(ecs_component_get<ComponentTextureQuad>(&ecs, id)->position[0], p[0]);
    }
}

} // namespace
} // namespace pondwick::test
