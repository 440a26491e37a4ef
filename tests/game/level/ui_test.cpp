// The level interface's medal watch and food counter colour.

#include "level_fixture.h"

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_food.h"
#include "ecs/components/component_threshold.h"
#include "ecs/components/component_timer.h"

#include <algorithm>

namespace pondwick {
namespace {

constexpr const char* BRONZE_MESSAGE = "You got the bronze medal! Level completed!";
constexpr const char* SILVER_MESSAGE = "You got the silver medal!";
constexpr const char* GOLD_MESSAGE = "You got the gold medal! Keep going for a high score!";

class UiTest : public LevelFixture {
protected:
    ComponentFood* target_food() { return get<ComponentFood>(COMPONENT_FOOD, level()->targetID); }
    s32 threshold() { return get<ComponentThreshold>(COMPONENT_THRESHOLD, level()->targetID)->value; }
    u32 medal_frame() { return get<ComponentAtlas>(COMPONENT_ATLAS, level()->medalID)->frame; }
    u32 message_count(const char* message)
    {
        const std::vector<std::string> lines = queue_strings();
        return static_cast<u32>(std::count(lines.begin(), lines.end(), std::string(message)));
    }
};

TEST_F(UiTest, ADeliveryPastSilverAndGoldAnnouncesGoldAlone)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    target_food()->count = 240;
    game_fixture_step(1);
    ASSERT_EQ(level()->medal, MEDAL_BRONZE);
    EXPECT_EQ(message_count(BRONZE_MESSAGE), 1u);
    EXPECT_EQ(threshold(), 250);
    EXPECT_EQ(medal_frame(), 1u);

    target_food()->count = 300;
    game_fixture_step(1);
    EXPECT_EQ(level()->medal, MEDAL_GOLD);
    EXPECT_EQ(level()->nextMedal, MEDAL_GOLD);
    EXPECT_EQ(message_count(SILVER_MESSAGE), 0u);
    EXPECT_EQ(message_count(GOLD_MESSAGE), 1u);
    EXPECT_EQ(queue_strings().back(), GOLD_MESSAGE);
    EXPECT_EQ(threshold(), 300);
    EXPECT_EQ(medal_frame(), 2u);
    game_fixture_step(1);
    EXPECT_EQ(text_string(level()->thresholdTextID), "300");

    // After gold nothing more is announced.
    const u32 lines = level()->textQueue.length;
    target_food()->count = 500;
    game_fixture_step(3);
    EXPECT_EQ(level()->textQueue.length, lines);
}

TEST_F(UiTest, TheBronzeScoreItselfEarnsBronzeAndRecordsTheElapsedTime)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    // 5010 ticks of the 7200 have passed.
    get<ComponentTimer>(COMPONENT_TIMER, level()->timerID)->value = 7200 - 5010;
    target_food()->count = 200;
    game_fixture_step(1);
    EXPECT_EQ(level()->medal, MEDAL_BRONZE);
    EXPECT_EQ(level()->medalTime, 5010);
    EXPECT_EQ(queue_strings().back(), BRONZE_MESSAGE);

    target_food()->count = 199;
    game_fixture_step(1);
    // A medal, once reached, stays.
    EXPECT_EQ(level()->medal, MEDAL_BRONZE);
}

TEST_F(UiTest, TheFoodCounterIsRedExactlyWhileTheCreatureIsFull)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    auto* food = get<ComponentFood>(COMPONENT_FOOD, level()->playerID);
    const auto red = [&] { return get<ComponentText>(COMPONENT_TEXT, level()->foodTextID)->color[1] == 0.0f; };

    food->count = 24;
    game_fixture_step(1);
    EXPECT_FALSE(red());
    food->count = 25;
    game_fixture_step(1);
    EXPECT_TRUE(red());
    food->count = 24;
    game_fixture_step(1);
    EXPECT_FALSE(red());
}

} // namespace
} // namespace pondwick
