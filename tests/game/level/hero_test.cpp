// The creature at a glance: the pin over it while the level opens, gone once play is under way.

#include "level_fixture.h"

#include "game/level/hero.h"

#include <cmath>

namespace pondwick {
namespace {

class HeroTest : public LevelFixture {
protected:
    const ComponentTextureQuad* marker()
    {
        return ecs_component_get<ComponentTextureQuad>(ecs(), level()->heroMarkerID);
    }

    bool marker_shown()
    {
        const ComponentTextureQuad* quad = marker();
        return quad != nullptr && quad->scale[0] > 0.0f && quad->color[3] > 0.0f;
    }
};

TEST_F(HeroTest, ThePinPointsOutTheCreatureThroughTheCountdownAndTheFirstSecondsOfPlayOnly)
{
    level_start(STATE_LEVEL_ONE);
    game_fixture_step(10);
    EXPECT_TRUE(marker_shown()) << "countdown";
    countdown_skip();
    game_fixture_step(240);
    EXPECT_TRUE(marker_shown()) << "four seconds into play";
    game_fixture_step(240);
    EXPECT_FALSE(marker_shown()) << "eight seconds into play";
}

TEST_F(HeroTest, ThePinBobsOverTheCreatureWhileTheCreatureStandsStill)
{
    level_start(STATE_LEVEL_ONE);
    game_fixture_step(2);
    std::vector<f32> heights;
    for (u32 i = 0; i < 60; i++) {
        game_fixture_step(1);
        heights.push_back(marker()->position[1]);
    }
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    EXPECT_GE(*high - *low, 4.0f);
    // Always above the creature's head, in screen units.
    vec4 player;
    component_texture_quad_rectangle_get(ecs_component_get<ComponentTextureQuad>(ecs(), level()->playerID), &player);
    EXPECT_LT(*high + 16.0f, player[1] / 5.0f);
}

TEST_F(HeroTest, ThePinStepsAsideForThePausePanel)
{
    level_start(STATE_LEVEL_ONE);
    game_fixture_step(10);
    pause_press();
    game_fixture_step(1);
    EXPECT_FALSE(marker_shown());
}

TEST_F(HeroTest, TheLightPoolStaysUnderTheCreatureAsItMovesAndShinesBrightestAtNight)
{
    f32 strength[2] = {};
    const StateType levels[2] = {STATE_LEVEL_ONE, STATE_LEVEL_FIVE};
    for (u32 i = 0; i < 2; i++) {
        level_start(levels[i]);
        countdown_skip();
        const auto* start = ecs_component_get<ComponentTextureQuad>(ecs(), level()->heroLightID);
        ASSERT_NE(start, nullptr);
        const f32 startX = start->position[0], startY = start->position[1];
        game_fixture_mouse_position_set(300, 200);
        game_fixture_step(90);
        // Quads are sorted every frame: look them up again.
        const auto* light = ecs_component_get<ComponentTextureQuad>(ecs(), level()->heroLightID);
        const auto* ring = ecs_component_get<ComponentTextureQuad>(ecs(), level()->heroRingID);
        vec4 body;
        component_texture_quad_rectangle_get(ecs_component_get<ComponentTextureQuad>(ecs(), level()->playerID), &body);
        // It has gone along with the creature, a long way from where it started...
        EXPECT_GT(std::hypot(light->position[0] - startX, light->position[1] - startY), 1000.0f);
        // ...and lies round its body, centred on the ring at its feet.
        EXPECT_GT(light->position[0], body[0]);
        EXPECT_LT(light->position[0], body[0] + body[2]);
        EXPECT_GT(light->position[1], body[1]);
        EXPECT_LT(light->position[1], body[1] + body[3]);
        EXPECT_FLOAT_EQ(light->position[0], ring->position[0]);
        EXPECT_FLOAT_EQ(light->position[1], ring->position[1]);
        // Drawn behind the ring and the figures, in front of the field's ground.
        EXPECT_GT(light->position[2], ring->position[2]);
        strength[i] = light->color[3];
    }
    EXPECT_GT(strength[1], 2.0f * strength[0]);
}

} // namespace
} // namespace pondwick
