// Progress reaches the disk as soon as a level ends, through the real game's state machine,
// in the fixture's fresh progress folder.

#include "engine/music.h"
#include "game/save.h"

#include "support/game_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace pondwick {
namespace {

class ProgressTest : public GameFixture {
protected:
    // The progress file as the next start would read it.
    SaveParseResult saved_get(SaveData* data)
    {
        std::ifstream in(std::string(game_fixture_data_dir_get()) + "/" + SAVE_FILE_NAME, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string bytes = text.str();
        return save_parse(bytes.data(), bytes.size(), data, nullptr);
    }
};

TEST_F(ProgressTest, EveryLevelResultIsSavedBeforeTheTitleReturns)
{
    struct Case {
        Medal medal;
        s32 medalTime;
        s32 score;
        bool isMuted;
        LevelData expected;
    };
    // A silver, then a failure that leaves the silver's record as it was, then a better silver;
    // each with a mute setting.
    const Case cases[] = {
        {MEDAL_SILVER, 4000, 260, true, {LEVEL_STATUS_SILVER, 4000, 260}},
        {MEDAL_NONE, 0, 120, false, {LEVEL_STATUS_SILVER, 4000, 260}},
        {MEDAL_SILVER, 4500, 280, true, {LEVEL_STATUS_SILVER, 4500, 280}},
    };
    const bool wasMuted = music_muted_check();
    for (const Case& c : cases) {
        game_fixture_state_set(STATE_LEVEL_ONE);
        Level* level = &state()->level;
        level->medal = c.medal;
        level->medalTime = c.medalTime;
        level->score = c.score;
        level->isPassed = c.medal != MEDAL_NONE;
        level->isFinished = true;
        level->isDone = true;
        music_mute_set(c.isMuted);
        game_fixture_step(1);
        ASSERT_EQ(state()->type, STATE_TITLE);

        SaveData saved;
        ASSERT_EQ(saved_get(&saved), SAVE_PARSE_OK);
        EXPECT_EQ(saved.levelData[0].status, c.expected.status);
        EXPECT_EQ(saved.levelData[0].time, c.expected.time);
        EXPECT_EQ(saved.levelData[0].score, c.expected.score);
        EXPECT_EQ(saved.levelData[1].status, LEVEL_STATUS_UNLOCKED);
        EXPECT_EQ(saved.isMuted, c.isMuted);
        for (u32 i = 0; i < LEVEL_COUNT; i++)
            EXPECT_EQ(saved.levelData[i].status, state()->levelData[i].status) << "level " << i + 1;
    }
    music_mute_set(wasMuted);
}

TEST_F(ProgressTest, StartingWithSavedProgressShowsItOnTheTitle)
{
    LevelData progress[LEVEL_COUNT];
    SaveData fresh;
    save_data_fresh_set(&fresh);
    std::memcpy(progress, fresh.levelData, sizeof(progress));
    progress[0] = {LEVEL_STATUS_GOLD, 5010, 412};
    progress[1] = {LEVEL_STATUS_UNLOCKED, -1, -1};
    state_free(state());
    state_init(state(), &state()->context, STATE_TITLE, progress);
    EXPECT_EQ(state()->title.levelData[0].status, LEVEL_STATUS_GOLD);
    EXPECT_EQ(state()->title.levelData[0].time, 5010);
    EXPECT_EQ(state()->title.levelData[1].status, LEVEL_STATUS_UNLOCKED);
    EXPECT_EQ(state()->title.levelData[2].status, LEVEL_STATUS_LOCKED);
}

} // namespace
} // namespace pondwick
