// The countdown before play: its length, the skip, the pause, and the tutorial lines it leaves.

#include "level_fixture.h"

#include "ecs/components/component_player_control.h"
#include "ecs/components/component_timer.h"

namespace pondwick {
namespace {


class CountdownTest : public LevelFixture {
protected:
    bool is_frozen()
    {
        const Component* control = ecs_component_get(ecs(), COMPONENT_PLAYER_CONTROL, level()->playerID);
        const auto* timer = ecs_component_get<ComponentTimer>(ecs(), level()->timerID);
        return control->isDisabled && timer->component.isDisabled;
    }
};

TEST_F(CountdownTest, HoldsTheCreatureAndClockForTwoRunsOfSeventyTicks)
{
    level_start(STATE_LEVEL_ONE);
    EXPECT_TRUE(is_frozen());
    EXPECT_EQ(queue_strings(),
              (std::vector<std::string>{"Need a break? Press P to pause.", "Press SPACE to skip countdown..."}));
    EXPECT_EQ(text_count("Ready..."), 1u);

    // Each run: the timer reads 0 after 70 tick passes and is finished after the 71st; the level
    // sees that at the start of the following step.
    game_fixture_step(71);
    EXPECT_EQ(level()->countdownStep, 0u);
    game_fixture_step(1);
    EXPECT_EQ(level()->countdownStep, 1u);
    EXPECT_EQ(text_count("Ready..."), 0u);

    game_fixture_step(70);
    EXPECT_FALSE(level()->isStarted);
    EXPECT_TRUE(is_frozen());
    game_fixture_step(1);
    EXPECT_TRUE(level()->isStarted);
    EXPECT_EQ(level()->countdownStep, 2u);
    EXPECT_FALSE(is_frozen());
    EXPECT_EQ(text_count("Feed!"), 1u);
    // The clock first runs in the tick pass of the step in which play begins.
    EXPECT_EQ(ecs_component_get<ComponentTimer>(ecs(), level()->timerID)->value, 7199);
}

TEST_F(CountdownTest, SpaceStartsPlayAtOnceWithTheTutorialLinesInOrder)
{
    level_start(STATE_LEVEL_ONE);
    game_fixture_step(5);
    countdown_skip();
    EXPECT_TRUE(level()->isStarted);
    EXPECT_FALSE(is_frozen());
    EXPECT_EQ(text_count("Feed!"), 1u);
    // Oldest (bottom) first: the food line, the lunge line, then the move line on top.
    EXPECT_EQ(queue_strings(), (std::vector<std::string>{TUTORIAL_FOOD, TUTORIAL_LUNGE, TUTORIAL_MOVE}));
    EXPECT_EQ(text_count("Press SPACE to skip countdown..."), 0u);
}

TEST_F(CountdownTest, TutorialLinesOfTheOtherLevels)
{
    struct Case {
        StateType level;
        std::vector<std::string> lines; // oldest first
    };
    const Case cases[] = {
        {STATE_LEVEL_TWO, {"Unexpected events may now occur. Be aware!"}},
        {STATE_LEVEL_THREE,
         {"The amulet grants you a new power! Press 1 to use some power to regain stamina.",
          "The amulet unlocks new powers within. Replenish it with the green pickups."}},
        {STATE_LEVEL_FOUR,
         {"The amulet grants you a new power! Press 4 to use some power to cancel the forthcoming event.",
          "The amulet grants you a new power! Press 3 to use some power to foresee the forthcoming event.",
          "The amulet grants you a new power! Press 2 to use some power to extend the current event."}},
        {STATE_LEVEL_FIVE, {"This is the final level! Good luck!"}},
    };
    for (const Case& c : cases) {
        level_start(c.level);
        countdown_skip();
        EXPECT_EQ(queue_strings(), c.lines) << "state " << c.level;
    }
}

TEST_F(CountdownTest, SpaceDoesNothingWhilePausedAndThePauseStopsTheCountdown)
{
    level_start(STATE_LEVEL_ONE);
    game_fixture_step(10);
    pause_press();
    ASSERT_TRUE(level()->isPaused);
    const s32 frozenValue = ecs_component_get<ComponentTimer>(ecs(), level()->countdownTimerID)->value;

    countdown_skip();
    game_fixture_step(200);
    EXPECT_FALSE(level()->isStarted);
    EXPECT_EQ(level()->countdownStep, 0u);
    EXPECT_EQ(ecs_component_get<ComponentTimer>(ecs(), level()->countdownTimerID)->value, frozenValue);

    pause_press();
    ASSERT_FALSE(level()->isPaused);
    EXPECT_FALSE(level()->isStarted);
    countdown_skip();
    EXPECT_TRUE(level()->isStarted);
}

} // namespace
} // namespace pondwick
