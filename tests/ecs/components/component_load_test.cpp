// The carried load: a bundle on the creature's back, hidden while it carries nothing, growing
// with the count, riding on the back for each facing and rising with the creature in a hop.

#include "support/ecs_fixture.h"

#include "ecs/components/component_food.h"
#include "ecs/components/component_load.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_world_object.h"

#include <cmath>

namespace pondwick::test {
namespace {

class LoadTest : public EcsFixture {
protected:
    void SetUp() override
    {
        EcsFixture::SetUp();
        carrierID = ecs_entity_add(&ecs);
        auto* worldObject = ecs_component_add<ComponentWorldObject>(&ecs, carrierID);
        const vec2 size = {384.0f, 256.0f};
        const vec3 position = {3000.0f, 2000.0f, 0.0f};
        component_world_object_init(worldObject, &ecs, &fakeTexture, &size, &position, 0.0f, 128.0f, false);
        component_food_init(ecs_component_add<ComponentFood>(&ecs, carrierID), &ecs, 0, 25, 1);
        const vec2 loadSize = {128.0f, 128.0f};
        const vec3 origin = {0.0f, 0.0f, 0.0f};
        loadID = sprite_add(192, 32, &loadSize, &origin);
        component_load_init(ecs_component_add<ComponentLoad>(&ecs, loadID), &ecs, carrierID, 0.5f, 1.2f);
    }
    void TearDown() override
    {
        for (EntityID id = 0; id < ecs.nextID; id++)
            ecs_entity_delete(&ecs, id);
        EcsFixture::TearDown();
    }

    ComponentTextureQuad* quad(EntityID id)
    {
        return ecs_component_get<ComponentTextureQuad>(&ecs, id);
    }
    void count_set(s32 count)
    {
        ecs_component_get<ComponentFood>(&ecs, carrierID)->count = count;
    }

    EntityID carrierID = 0;
    EntityID loadID = 0;
};

TEST_F(LoadTest, HiddenWithNothingToCarryAndGrowingWithTheCountUpToFull)
{
    tick();
    EXPECT_EQ(quad(loadID)->color[3], 0.0f);

    struct Case {
        s32 count;
        f32 scale;
    };
    // From half size for one piece to 1.2 at the capacity of 25; more than full stays full.
    const Case cases[] = {{1, 0.5f + 0.7f / 25.0f}, {12, 0.5f + 0.7f * 12.0f / 25.0f}, {25, 1.2f}, {30, 1.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        count_set(c.count);
        tick();
        EXPECT_EQ(quad(loadID)->color[3], 1.0f);
        EXPECT_NEAR(quad(loadID)->scale[0], c.scale, 1e-5f);
        EXPECT_NEAR(quad(loadID)->scale[1], c.scale, 1e-5f);
    }
    count_set(0);
    tick();
    EXPECT_EQ(quad(loadID)->color[3], 0.0f) << "hidden again once delivered";
}

TEST_F(LoadTest, RidesOnTheBackForEachFacingAndRisesWithAHop)
{
    count_set(10);
    struct Case {
        const char* facing;
        f32 angle;
        s32 side;      // -1: the bundle is left of the carrier's centre, 1: right, 0: on it
        bool isBehind; // drawn behind the carrier (it faces the viewer)
    };
    const Case cases[] = {
        {"right", 0.0f, -1, false},
        {"left", 3.14159f, 1, false},
        {"up", 4.71239f, 0, false},
        {"down", 1.5708f, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing);
        ecs_component_get<ComponentWorldObject>(&ecs, carrierID)->angle = c.angle;
        tick();
        const ComponentTextureQuad* carrier = quad(carrierID);
        const ComponentTextureQuad* load = quad(loadID);
        const f32 dx = load->position[0] - carrier->position[0];
        if (c.side == 0)
            EXPECT_NEAR(dx, 0.0f, 1.0f);
        else
            EXPECT_GT(dx * (f32)c.side, 20.0f);
        // It rests on the body: its bottom edge lies within the carrier's picture.
        vec2 size;
        component_texture_quad_size_get(load, &size);
        const f32 bottom = load->position[1] + size[1] / 2;
        EXPECT_GT(bottom, carrier->position[1] - 128.0f);
        EXPECT_LT(bottom, carrier->position[1] + 128.0f);
        EXPECT_EQ(load->position[2] > carrier->position[2], c.isBehind);
        EXPECT_LT(std::fabs(load->position[2] - carrier->position[2]), 0.0001f) << "nothing comes between them";
    }

    // A hop lifts the carrier's picture by its height; the bundle goes up with it in the same tick.
    const f32 groundY = quad(loadID)->position[1];
    ecs_component_get<ComponentWorldObject>(&ecs, carrierID)->height = 100.0f;
    tick();
    EXPECT_NEAR(quad(loadID)->position[1] - groundY, quad(carrierID)->offset[1], 2.0f);
    EXPECT_LT(quad(loadID)->position[1], groundY - 50.0f);
}

} // namespace
} // namespace pondwick::test
