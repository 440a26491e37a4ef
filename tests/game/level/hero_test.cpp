// The creature at a glance: the pin over it while the level opens, gone once play is under way.

#include "level_fixture.h"

#include "game/level/hero.h"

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

} // namespace
} // namespace pondwick
