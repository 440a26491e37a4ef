// Progress rules and the ending choice of the state machine.

#include "game/state.h"

#include "support/game_fixture.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstring>

namespace pondwick {
namespace {

// A state with the start-up progress, without building any scene.
State fresh_progress_state()
{
    State state;
    std::memset(static_cast<void*>(&state), 0, sizeof(state));
    for (u32 i = 0; i < LEVEL_COUNT; i++)
        state.levelData[i] = {i == 0 ? LEVEL_STATUS_UNLOCKED : LEVEL_STATUS_LOCKED, -1, -1};
    return state;
}

Level finished_level(Medal medal, s32 medalTime, s32 score)
{
    Level level;
    std::memset(static_cast<void*>(&level), 0, sizeof(level));
    level.medal = medal;
    level.medalTime = medalTime;
    level.score = score;
    level.isPassed = medal != MEDAL_NONE;
    level.isFinished = true;
    level.isDone = true;
    return level;
}

TEST(StateRecord, SilverThenBronzeLowersTheStatusAndKeepsTheSecondAttempt)
{
    State state = fresh_progress_state();
    const Level silver = finished_level(MEDAL_SILVER, 4000, 260);
    _state_level_record(&state, 0, &silver);
    EXPECT_EQ(state.levelData[0].status, LEVEL_STATUS_SILVER);

    const Level bronze = finished_level(MEDAL_BRONZE, 6000, 210);
    _state_level_record(&state, 0, &bronze);
    EXPECT_EQ(state.levelData[0].status, LEVEL_STATUS_BRONZE);
    EXPECT_EQ(state.levelData[0].time, 6000);
    EXPECT_EQ(state.levelData[0].score, 210);
}

TEST(StateRecord, FailureAfterAMedalKeepsTheStatusWithTimeZero)
{
    State state = fresh_progress_state();
    const Level gold = finished_level(MEDAL_GOLD, 5010, 412);
    _state_level_record(&state, 0, &gold);

    const Level failed = finished_level(MEDAL_NONE, 0, 120);
    _state_level_record(&state, 0, &failed);
    EXPECT_EQ(state.levelData[0].status, LEVEL_STATUS_GOLD);
    EXPECT_EQ(state.levelData[0].time, 0);
    EXPECT_EQ(state.levelData[0].score, 120);
    // A failure unlocks nothing, but the earlier pass already did.
    EXPECT_EQ(state.levelData[1].status, LEVEL_STATUS_UNLOCKED);
}

TEST(StateRecord, FirstFailureLeavesTheLevelOpenAndTheNextLocked)
{
    State state = fresh_progress_state();
    const Level failed = finished_level(MEDAL_NONE, 0, 50);
    _state_level_record(&state, 0, &failed);
    EXPECT_EQ(state.levelData[0].status, LEVEL_STATUS_UNLOCKED);
    EXPECT_EQ(state.levelData[0].score, 50);
    EXPECT_EQ(state.levelData[1].status, LEVEL_STATUS_LOCKED);
}

TEST(StateRecord, PassingUnlocksTheNextLevelOnlyWhenItIsLocked)
{
    State state = fresh_progress_state();
    const Level bronze = finished_level(MEDAL_BRONZE, 7000, 400);

    _state_level_record(&state, 3, &bronze);
    EXPECT_EQ(state.levelData[4].status, LEVEL_STATUS_UNLOCKED);

    // Level 5 already carries a medal: passing level 4 again keeps it.
    state.levelData[4].status = LEVEL_STATUS_SILVER;
    _state_level_record(&state, 3, &bronze);
    EXPECT_EQ(state.levelData[4].status, LEVEL_STATUS_SILVER);
}

TEST(StateRecord, PassingTheLastLevelTouchesNoOtherLevel)
{
    State state = fresh_progress_state();
    const Level gold = finished_level(MEDAL_GOLD, 9000, 1300);
    _state_level_record(&state, 4, &gold);
    EXPECT_EQ(state.levelData[4].status, LEVEL_STATUS_GOLD);
    for (u32 i = 1; i < 4; i++)
        EXPECT_EQ(state.levelData[i].status, LEVEL_STATUS_LOCKED);
}

struct EndingCase {
    LevelStatus statuses[LEVEL_COUNT];
    StateType ending;
};

TEST(StateEnding, ChosenByTheSumOfTheStatuses)
{
    const EndingCase cases[] = {
        // Sum 19: four golds and a silver.
        {{LEVEL_STATUS_GOLD, LEVEL_STATUS_GOLD, LEVEL_STATUS_GOLD, LEVEL_STATUS_GOLD, LEVEL_STATUS_SILVER},
         STATE_ENDING_GOOD},
        // Sum 20: all gold, the only way to the best ending.
        {{LEVEL_STATUS_GOLD, LEVEL_STATUS_GOLD, LEVEL_STATUS_GOLD, LEVEL_STATUS_GOLD, LEVEL_STATUS_GOLD},
         STATE_ENDING_BEST},
        // Sum 10: all bronze.
        {{LEVEL_STATUS_BRONZE, LEVEL_STATUS_BRONZE, LEVEL_STATUS_BRONZE, LEVEL_STATUS_BRONZE, LEVEL_STATUS_BRONZE},
         STATE_ENDING_OK},
        // Sum 15: all silver just reaches the good ending.
        {{LEVEL_STATUS_SILVER, LEVEL_STATUS_SILVER, LEVEL_STATUS_SILVER, LEVEL_STATUS_SILVER, LEVEL_STATUS_SILVER},
         STATE_ENDING_GOOD},
        // Sum 14.
        {{LEVEL_STATUS_GOLD, LEVEL_STATUS_GOLD, LEVEL_STATUS_GOLD, LEVEL_STATUS_BRONZE, LEVEL_STATUS_UNLOCKED},
         STATE_ENDING_OK},
    };
    for (const EndingCase& c : cases) {
        LevelData data[LEVEL_COUNT];
        u32 sum = 0;
        for (u32 i = 0; i < LEVEL_COUNT; i++) {
            data[i] = {c.statuses[i], 100, 100};
            sum += c.statuses[i];
        }
        EXPECT_EQ(_state_ending_type_get(data, LEVEL_COUNT), c.ending) << "status sum " << sum;
    }
}

// The transitions that run through state_tick in the real game.
class StateFlowTest : public GameFixture {
protected:
    void statuses_set(LevelStatus status)
    {
        for (u32 i = 0; i < LEVEL_COUNT; i++)
            state()->levelData[i] = {status, 1000, 500};
    }

    void key_tap(u32 scancode)
    {
        game_fixture_key_set(scancode, true);
        game_fixture_step(1);
        game_fixture_key_set(scancode, false);
        game_fixture_step(1);
    }
};

TEST_F(StateFlowTest, FinishingTheFinalCutsceneOpensTheEndingOfTheStatusSum)
{
    struct Case {
        LevelStatus status;
        StateType ending;
    };
    const Case cases[] = {
        {LEVEL_STATUS_GOLD, STATE_ENDING_BEST},
        {LEVEL_STATUS_SILVER, STATE_ENDING_GOOD},
        {LEVEL_STATUS_BRONZE, STATE_ENDING_OK},
    };
    for (const Case& c : cases) {
        statuses_set(c.status);
        game_fixture_state_set(STATE_CUTSCENE_FINAL);
        key_tap(SDL_SCANCODE_SPACE);
        EXPECT_EQ(state()->type, c.ending) << "status " << c.status;
    }
    game_fixture_state_set(STATE_TITLE);
}

TEST_F(StateFlowTest, AnEndingReturnsToTheTitleWithTheProgressUnchanged)
{
    statuses_set(LEVEL_STATUS_SILVER);
    game_fixture_state_set(STATE_ENDING_GOOD);
    game_fixture_click(SDL_BUTTON_LEFT, 1);
    game_fixture_step(1);
    EXPECT_EQ(state()->type, STATE_TITLE);
    for (u32 i = 0; i < LEVEL_COUNT; i++)
        EXPECT_EQ(state()->levelData[i].status, LEVEL_STATUS_SILVER);
    EXPECT_EQ(state()->title.levelData[2].status, LEVEL_STATUS_SILVER);
}

TEST_F(StateFlowTest, ACutsceneLeadsToTheLevelOfTheSameNumber)
{
    const StateType cutscenes[] = {STATE_CUTSCENE_ONE, STATE_CUTSCENE_TWO, STATE_CUTSCENE_THREE, STATE_CUTSCENE_FOUR,
                                   STATE_CUTSCENE_FIVE};
    for (u32 i = 0; i < LEVEL_COUNT; i++) {
        game_fixture_state_set(cutscenes[i]);
        key_tap(SDL_SCANCODE_SPACE);
        EXPECT_EQ(state()->type, STATE_LEVEL_ONE + i);
        EXPECT_EQ(state()->level.index, i);
        EXPECT_EQ(state()->level.settings.bronze, LEVEL_SETTINGS[i].bronze);
    }
    game_fixture_state_set(STATE_TITLE);
}

TEST_F(StateFlowTest, EveryStateChangeResetsTheBufferColours)
{
    game_fixture_state_set(STATE_LEVEL_FOUR);
    ASSERT_FLOAT_EQ(game_fixture_game()->postprocessing[BUFFER_WORLD].color[0], LEVEL_WORLD_TINT_COLOR[0]);
    game_fixture_state_set(STATE_TITLE);
    for (u32 i = 0; i < BUFFER_COUNT; i++) {
        const Postprocessing* record = &game_fixture_game()->postprocessing[i];
        for (u32 c = 0; c < 4; c++) {
            EXPECT_FLOAT_EQ(record->color[c], 1.0f) << "buffer " << i;
            EXPECT_FLOAT_EQ(record->colorCover[c], 0.0f) << "buffer " << i;
        }
    }
}

} // namespace
} // namespace pondwick
