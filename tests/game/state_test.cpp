// Progress rules and the ending choice of the state machine.

#include "game/state.h"

#include "game/progress.h"

#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"

#include "support/game_fixture.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace pondwick {
namespace {

// A state with the start-up progress, without building any scene.
State fresh_progress_state()
{
    State state;
    // Clears the whole struct first, so every field not set below reads as zero and no test
    // depends on what the stack held before.
    std::memset(static_cast<void*>(&state), 0, sizeof(state));
    // A time and score of -1 mean "never attempted". That differs from a failed attempt, which
    // stores time 0 and a real score, so the two must not be swapped.
    for (u32 i = 0; i < LEVEL_COUNT; i++)
        state.levelData[i] = {i == 0 ? LEVEL_STATUS_UNLOCKED : LEVEL_STATUS_LOCKED, -1, -1};
    return state;
}

// Builds a level as it stands once it has ended. The pass flag is derived from the medal, so the
// two cannot disagree: MEDAL_NONE gives a failed level, any other medal a passed one.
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

// One row of the record table. It spells out level 1 only; what should happen to level 2 follows
// from the medal and is worked out in the loop.
struct RecordCase {
    const char* name;
    LevelData record; // level 1 before the attempt
    Medal medal;      // the attempt
    s32 medalTime;
    s32 score;
    LevelData expected; // level 1 after it
    bool isNewBest;     // what the result tells the player
};

// Runs each attempt through both the "new best" check and the recording, so what the player is
// told and what is stored are held to the same rules. They can differ on failures: a first failure
// changes the record from -1, -1 to 0, 120 and is still no new best.
TEST(StateRecord, EachLevelKeepsItsBestAttempt)
{
    // The common starting record for the tie-break rows. Medal counts first, then score, then the
    // smaller medal time: 7000/270 replaces 6600/260 on score, 5000/255 loses although it is
    // earlier, and 6000/260 wins on time alone.
    const LevelData silver = {LEVEL_STATUS_SILVER, 6600, 260};
    const RecordCase cases[] = {
        {"first attempt, a medal", {LEVEL_STATUS_UNLOCKED, -1, -1}, MEDAL_BRONZE, 5000, 210, {LEVEL_STATUS_BRONZE, 5000, 210}, true},
        {"first attempt, failed", {LEVEL_STATUS_UNLOCKED, -1, -1}, MEDAL_NONE, 0, 120, {LEVEL_STATUS_UNLOCKED, 0, 120}, false},
        {"higher medal, though later and lower", {LEVEL_STATUS_BRONZE, 2000, 249}, MEDAL_SILVER, 7000, 250, {LEVEL_STATUS_SILVER, 7000, 250}, true},
        {"equal medal, higher score", silver, MEDAL_SILVER, 7000, 270, {LEVEL_STATUS_SILVER, 7000, 270}, true},
        {"equal medal, lower score, earlier", silver, MEDAL_SILVER, 5000, 255, silver, false},
        {"equal medal and score, earlier medal time", silver, MEDAL_SILVER, 6000, 260, {LEVEL_STATUS_SILVER, 6000, 260}, true},
        {"equal medal and score, later medal time", silver, MEDAL_SILVER, 6700, 260, silver, false},
        {"the same attempt again", silver, MEDAL_SILVER, 6600, 260, silver, false},
        {"lower medal", silver, MEDAL_BRONZE, 3000, 240, silver, false},
        {"failed after a medal", silver, MEDAL_NONE, 0, 0, silver, false},
        {"failed after a failure, higher score", {LEVEL_STATUS_UNLOCKED, 0, 120}, MEDAL_NONE, 0, 150, {LEVEL_STATUS_UNLOCKED, 0, 150}, false},
        // A status written into the file by hand, without an attempt, is never lowered.
        {"lower medal than a status without attempt", {LEVEL_STATUS_SILVER, -1, -1}, MEDAL_BRONZE, 3000, 240, {LEVEL_STATUS_SILVER, -1, -1}, false},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        State state = fresh_progress_state();
        // Only level 1 is replaced. Level 2 stays locked from the fresh state, which the last
        // check of the loop relies on.
        state.levelData[0] = c.record;
        const Level level = finished_level(c.medal, c.medalTime, c.score);
        const LevelData attempt = progress_attempt_make(c.medal, c.medalTime, c.score);
        // Has to come before the recording, which overwrites the record compared here. Asked
        // afterwards, a winning attempt would meet its own copy, and that counts as no new best,
        // as in "the same attempt again".
        EXPECT_EQ(progress_attempt_new_best_check(&state.levelData[0], &attempt), c.isNewBest);
        _state_level_record(&state, 0, &level);
        EXPECT_EQ(state.levelData[0].status, c.expected.status);
        EXPECT_EQ(state.levelData[0].time, c.expected.time);
        EXPECT_EQ(state.levelData[0].score, c.expected.score);
        // Levels open as before: any pass opens the next one, a failure opens nothing.
        EXPECT_EQ(state.levelData[1].status, c.medal != MEDAL_NONE ? LEVEL_STATUS_UNLOCKED : LEVEL_STATUS_LOCKED);
    }
}

// The endings count the best statuses: replays with lower medals, or failures, cost nothing.
TEST(StateRecord, EndingsAreChosenFromTheBestStatuses)
{
    // One finished level in a sequence of plays; the index counts from 0, so 4 is level 5.
    struct Attempt {
        u32 index;
        Medal medal;
    };
    struct Case {
        const char* name;
        std::vector<Attempt> attempts;
        StateType ending;
    };
    // Each row would end differently if a replay could lower a status. In the second row level 4
    // must stay gold after its bronze, for a sum of 19 with level 5's silver; in the third, five
    // silvers make 15, which just reaches the good ending, while five bronzes would make only 10.
    const Case cases[] = {
        {"five golds, then a bronze and a failure on replays",
         {{0, MEDAL_GOLD}, {1, MEDAL_GOLD}, {2, MEDAL_GOLD}, {3, MEDAL_GOLD}, {4, MEDAL_GOLD}, {2, MEDAL_BRONZE}, {4, MEDAL_NONE}},
         STATE_ENDING_BEST},
        {"silvers raised to gold one by one, one stays silver",
         {{0, MEDAL_SILVER}, {1, MEDAL_SILVER}, {2, MEDAL_SILVER}, {3, MEDAL_SILVER}, {4, MEDAL_SILVER}, {0, MEDAL_GOLD}, {1, MEDAL_GOLD}, {2, MEDAL_GOLD}, {3, MEDAL_GOLD}, {3, MEDAL_BRONZE}},
         STATE_ENDING_GOOD},
        {"all silver, then bronzes everywhere",
         {{0, MEDAL_SILVER}, {1, MEDAL_SILVER}, {2, MEDAL_SILVER}, {3, MEDAL_SILVER}, {4, MEDAL_SILVER}, {0, MEDAL_BRONZE}, {1, MEDAL_BRONZE}, {2, MEDAL_BRONZE}, {3, MEDAL_BRONZE}, {4, MEDAL_BRONZE}},
         STATE_ENDING_GOOD},
        {"bronzes only", {{0, MEDAL_BRONZE}, {1, MEDAL_BRONZE}, {2, MEDAL_BRONZE}, {3, MEDAL_BRONZE}, {4, MEDAL_BRONZE}}, STATE_ENDING_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        State state = fresh_progress_state();
        for (const Attempt& attempt : c.attempts) {
            // All medal attempts share one time and one score, so between them only the medal can
            // decide which is kept.
            const Level level = finished_level(attempt.medal, attempt.medal != MEDAL_NONE ? 5000 : 0, 100);
            _state_level_record(&state, attempt.index, &level);
        }
        EXPECT_EQ(_state_ending_type_get(state.levelData, LEVEL_COUNT), c.ending);
    }
}

// A failure is still recorded: the score goes from -1 to 50, while the status stays as it was and
// level 2 gets nothing.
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

    // Index 3 is level 4, so the level expected to open is index 4, the last one.
    _state_level_record(&state, 3, &bronze);
    EXPECT_EQ(state.levelData[4].status, LEVEL_STATUS_UNLOCKED);

    // Level 5 already carries a medal: passing level 4 again keeps it.
    state.levelData[4].status = LEVEL_STATUS_SILVER;
    // The same bronze again is no better than the stored record, but it is still a pass, so it
    // puts the unlocking to the test a second time. Opening level 5 without looking at its status
    // would wipe out the silver.
    _state_level_record(&state, 3, &bronze);
    EXPECT_EQ(state.levelData[4].status, LEVEL_STATUS_SILVER);
}

TEST(StateRecord, PassingTheLastLevelTouchesNoOtherLevel)
{
    State state = fresh_progress_state();
    const Level gold = finished_level(MEDAL_GOLD, 9000, 1300);
    // Index 4 has no level after it, so a pass here must not try to unlock index 5, which lies
    // past the end of the array.
    _state_level_record(&state, 4, &gold);
    EXPECT_EQ(state.levelData[4].status, LEVEL_STATUS_GOLD);
    // Starts at 1 because level 1 is open from the start, and stops before 4, the level just
    // passed.
    for (u32 i = 1; i < 4; i++)
        EXPECT_EQ(state.levelData[i].status, LEVEL_STATUS_LOCKED);
}

struct EndingCase {
    LevelStatus statuses[LEVEL_COUNT];
    StateType ending;
};

// The rows sit on both sides of each limit: 14 against 15 for the good ending, 19 against 20 for
// the best.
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
            // Time and score are the same in every slot, so the statuses alone can make the ending
            // differ.
            data[i] = {c.statuses[i], 100, 100};
            // Adds up the enum values themselves, only to name the sum when a check fails.
            sum += c.statuses[i];
        }
        EXPECT_EQ(_state_ending_type_get(data, LEVEL_COUNT), c.ending) << "status sum " << sum;
    }
}

// The transitions that run through state_tick in the real game.
class StateFlowTest : public GameFixture {
protected:
    // Writes the progress directly, past the best-attempt rules, so it can also lower a status.
    // Call it before switching state: the title takes its own copy of the progress when it is
    // built.
    void statuses_set(LevelStatus status)
    {
        for (u32 i = 0; i < LEVEL_COUNT; i++)
            state()->levelData[i] = {status, 1000, 500};
    }

    // Presses for one step and releases for another, so two steps pass and the key is up on
    // return. A tap in the next round of a loop is then a new press.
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
        // With five equal statuses the sums are 20, 15 and 10, one for each ending.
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
    // The title holds a copy, so this shows that it was rebuilt from the kept progress; level 3
    // stands for the rest.
    EXPECT_EQ(state()->title.levelData[2].status, LEVEL_STATUS_SILVER);
}

TEST_F(StateFlowTest, ACutsceneLeadsToTheLevelOfTheSameNumber)
{
    // The order matters: the position in this list is the index of the level expected to follow.
    const StateType cutscenes[] = {STATE_CUTSCENE_ONE, STATE_CUTSCENE_TWO, STATE_CUTSCENE_THREE, STATE_CUTSCENE_FOUR,
                                   STATE_CUTSCENE_FIVE};
    for (u32 i = 0; i < LEVEL_COUNT; i++) {
        game_fixture_state_set(cutscenes[i]);
        key_tap(SDL_SCANCODE_SPACE);
        // Relies on the level states being consecutive in the enum, in level order.
        EXPECT_EQ(state()->type, STATE_LEVEL_ONE + i);
        EXPECT_EQ(state()->level.index, i);
        EXPECT_EQ(state()->level.settings.bronze, LEVEL_SETTINGS[i].bronze);
    }
    game_fixture_state_set(STATE_TITLE);
}

// A level never shows the same place as the one before it: where two levels in a row share a
// field picture, one of them lies it mirrored, and never upside down (the log would lie under the
// event's plate); each level's field is drawn the way its settings say.
TEST_F(StateFlowTest, NoLevelShowsTheSameFieldAsTheOneBefore)
{
    for (u32 i = 0; i < LEVEL_COUNT; i++) {
        const TextureQuadFlip flip = LEVEL_SETTINGS[i].planeFlip;
        EXPECT_TRUE(flip == TEXTURE_QUAD_FLIP_NONE || flip == TEXTURE_QUAD_FLIP_HORIZONTAL) << "level " << i + 1;
        // The test for i > 0 must come first: i is unsigned, and i - 1 at level 1 would wrap round
        // to a huge index.
        if (i > 0 && LEVEL_SETTINGS[i].planeTexture == LEVEL_SETTINGS[i - 1].planeTexture) {
            // The message counts levels from 1, so i itself names the earlier level: i = 2
            // compares levels 2 and 3.
            EXPECT_NE(flip, LEVEL_SETTINGS[i - 1].planeFlip) << "levels " << i << " and " << i + 1;
        }
        game_fixture_state_set(static_cast<StateType>(STATE_LEVEL_ONE + i));
        // Looked up only after the switch, since the plane belongs to the level just built.
        const auto* plane = ecs_component_get<ComponentTextureQuad>(ecs(), state()->level.planeID);
        ASSERT_NE(plane, nullptr) << "level " << i + 1;
        EXPECT_EQ(plane->flip, flip) << "level " << i + 1;
    }
    game_fixture_state_set(STATE_TITLE);
}

TEST_F(StateFlowTest, EveryStateChangeResetsTheBufferColours)
{
    game_fixture_state_set(STATE_LEVEL_FOUR);
    // Makes sure the level really tinted the world buffer; without that, the checks below could
    // pass with nothing having been reset.
    ASSERT_FLOAT_EQ(game_fixture_game()->postprocessing[BUFFER_WORLD].color[0], LEVEL_WORLD_TINT_COLOR[0]);
    game_fixture_state_set(STATE_TITLE);
    for (u32 i = 0; i < BUFFER_COUNT; i++) {
        const Postprocessing* record = &game_fixture_game()->postprocessing[i];
        // Covers all four channels, alpha included: the colour returns to 1 and the cover colour
        // to 0 in every buffer, not just the tinted one.
        for (u32 c = 0; c < 4; c++) {
            EXPECT_FLOAT_EQ(record->color[c], 1.0f) << "buffer " << i;
            EXPECT_FLOAT_EQ(record->colorCover[c], 0.0f) << "buffer " << i;
        }
    }
}

} // namespace
} // namespace pondwick
