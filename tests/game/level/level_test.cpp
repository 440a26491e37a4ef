// A level from start to result: starting values, time up, the close, recording and leaving.

#include "level_fixture.h"

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_collectible.h"
#include "ecs/components/component_food.h"
#include "ecs/components/component_stage.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_timer.h"

#include "engine/font.h"
#include "game/level/result.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

namespace pondwick {
namespace {

class LevelTest : public LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        // The window's centre: the creature wanders towards the middle of the field, away from the amulet.
        game_fixture_mouse_position_set(640, 360);
    }

    ComponentFood* player_food()
    {
        return ecs_component_get<ComponentFood>(ecs(), level()->playerID);
    }
    ComponentFood* target_food()
    {
        return ecs_component_get<ComponentFood>(ecs(), level()->targetID);
    }
    ComponentTimer* clock()
    {
        return ecs_component_get<ComponentTimer>(ecs(), level()->timerID);
    }
    s32 stage()
    {
        return ecs_component_get<ComponentStage>(ecs(), level()->targetID)->value;
    }

    // Ids of every collectible of one type.
    std::vector<EntityID> collectibles(CollectibleType type)
    {
        std::vector<EntityID> ids;
        for (const ComponentCollectible& collectible : ecs_component_records_get<ComponentCollectible>(ecs())) {
            if (collectible.type == type)
                ids.push_back(collectible.component.id);
        }
        return ids;
    }

    // A click of the left button, down in one step and up in the next.
    void click()
    {
        game_fixture_mouse_button_set(SDL_BUTTON_LEFT, true);
        game_fixture_step(1);
        game_fixture_mouse_button_set(SDL_BUTTON_LEFT, false);
        game_fixture_step(1);
    }

    // Runs the clock out: the tick pass finishes the timer, and the next step closes play.
    void time_up()
    {
        clock()->value = 0;
        game_fixture_step(2);
        ASSERT_TRUE(level()->isFinished);
    }
};

TEST_F(LevelTest, LevelOneStartsEmptyHandedWithTheFullClockAndTheBronzeGoal)
{
    level_start(STATE_LEVEL_ONE);
    EXPECT_EQ(text_string(level()->foodTextID), "0/25");
    EXPECT_EQ(text_string(level()->scoreTextID), "0");
    EXPECT_EQ(text_string(level()->timerTextID), "2'00\"00");
    EXPECT_EQ(text_string(level()->thresholdTextID), "200");
    EXPECT_EQ(ecs_component_get<ComponentAtlas>(ecs(), level()->medalID)->frame, 0u);
    EXPECT_EQ(level()->nextMedal, MEDAL_BRONZE);
    EXPECT_EQ(stage(), 0);
    // Level 1 has neither the amulet's power nor events.
    EXPECT_EQ(level()->powerMeterID, ENTITY_NONE);
    EXPECT_EQ(level()->eventTimerTextID, ENTITY_NONE);
    EXPECT_EQ(level()->backgroundID, 0u); // a real entity, not "none"
}

TEST_F(LevelTest, LaterLevelsShowTheirMetersAndEventClock)
{
    level_start(STATE_LEVEL_TWO);
    EXPECT_EQ(level()->powerMeterID, ENTITY_NONE);
    EXPECT_NE(level()->eventTimerTextID, ENTITY_NONE);
    EXPECT_EQ(text_string(level()->eventTimerTextID), "0'30\"00");
    // No event runs yet: the plate counts down to the first one.
    EXPECT_EQ(text_string(level()->eventNameTextID), "Next event");
    EXPECT_EQ(text_string(level()->timerTextID), "3'00\"00");

    level_start(STATE_LEVEL_THREE);
    EXPECT_NE(level()->powerMeterID, ENTITY_NONE);
    EXPECT_EQ(stage(), 2);
}

TEST_F(LevelTest, TimeUpDropsTheLoadRecordsTheScoreGrowsTheMistressAndShowsTheResult)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    target_food()->count = 260;
    game_fixture_step(1);
    ASSERT_EQ(level()->medal, MEDAL_SILVER);
    // A medal time of 5010 ticks reads 1'23"50.
    level()->medalTime = 5010;
    player_food()->count = 10;

    time_up();
    EXPECT_EQ(player_food()->count, 0);
    EXPECT_EQ(level()->score, 260);
    EXPECT_TRUE(level()->isPassed);
    EXPECT_EQ(stage(), 1);
    // The result line's words stand in the result panel, one part to a row; the messages are gone.
    // Nothing was recorded before: the first medal is a new best.
    EXPECT_STREQ(level()->resultLine,
                 "Level complete! | Medal: Silver | Medal time: 1'23\"50 | Score: 260 | New best!");
    EXPECT_TRUE(queue_strings().empty());
    ASSERT_TRUE(level()->isResultShown);
    for (const char* part : {"Level complete!", "Medal: Silver", "Medal time: 1'23\"50", "Score: 260", "New best!"})
        EXPECT_EQ(text_count(part), 1u) << part;
    EXPECT_TRUE(collectibles(COLLECTIBLE_TYPE_FOOD).empty());
    EXPECT_EQ(text_count("FINISH!"), 1u);
    // The queen stands beside the panel's lower-left corner, undimmed, at the stage she has grown
    // to (her idle frame): her middle left of the panel's edge, on the field rather than on the
    // paper, and her frame's foot, where her feet are, level with the panel's.
    const Texture* queen = &g()->resources.textures[TEXTURE_TARGET];
    const Texture* paper = &g()->resources.textures[TEXTURE_UI_PANEL];
    f32 panelLeft = 1e9f, panelBottom = 0.0f;
    for (u32 i = 0; i < level()->resultOverlay.count; i++) {
        const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), level()->resultOverlay.ids[i]);
        // The panel's own paper, not its dark drop shadow cut from the same sheet. Its pieces are
        // placed by their top-left corners.
        if (quad == nullptr || quad->texture != paper || quad->color[0] < 0.5f)
            continue;
        panelLeft = std::min(panelLeft, quad->position[0]);
        panelBottom = std::max(panelBottom, quad->position[1] + quad->size[1]);
    }
    ASSERT_GT(panelBottom, 0.0f);
    u32 portraits = 0;
    for (const ComponentAtlas& atlas : ecs_component_records_get<ComponentAtlas>(ecs())) {
        auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), atlas.component.id);
        if (quad == nullptr || quad->texture != queen || quad->buffer != BUFFER_INTERFACE_TOP)
            continue;
        portraits++;
        EXPECT_EQ(atlas.frame, static_cast<u32>(stage()) * 5u);
        vec4 r;
        component_texture_quad_rectangle_get(quad, &r);
        EXPECT_LT(r[0] + r[2] / 2.0f, panelLeft) << "beside the panel, not on it";
        EXPECT_NEAR(r[1] + r[3], panelBottom, 4.0f) << "her feet level with the panel's foot";
    }
    EXPECT_EQ(portraits, 1u);
}

// The result's table checks each medal the score reached, and no other, and backs the row of the
// medal won (none without a medal) in warm gold; the medal time has its clock beside it, in the
// panel's buffer.
TEST_F(LevelTest, TheResultChecksTheMedalsTheScoreReached)
{
    const u32 foods[] = {150, 210, 260, 310};
    for (u32 food : foods) {
        SCOPED_TRACE(food);
        level_start(STATE_LEVEL_ONE);
        countdown_skip();
        target_food()->count = static_cast<s32>(food);
        game_fixture_step(1);
        time_up();
        ASSERT_TRUE(level()->isResultShown);
        u32 reached = 0;
        for (s32 goal : {level()->settings.bronze, level()->settings.silver, level()->settings.gold})
            reached += level()->score >= goal ? 1u : 0u;
        const Texture* pieces = &g()->resources.textures[TEXTURE_UI_PIECES];
        const Texture* icons = &g()->resources.textures[TEXTURE_UI_ICONS];
        u32 ticks = 0;
        u32 clocks = 0;
        for (const ComponentAtlas& atlas : ecs_component_records_get<ComponentAtlas>(ecs())) {
            const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), atlas.component.id);
            if (quad == nullptr || quad->color[3] <= 0.0f || quad->buffer != BUFFER_INTERFACE_TOP)
                continue;
            ticks += quad->texture == pieces && atlas.frame == UI_PIECE_TICK ? 1u : 0u;
            clocks += quad->texture == icons && atlas.frame == UI_ICON_CLOCK ? 1u : 0u;
        }
        EXPECT_EQ(ticks, reached) << "score " << level()->score;
        EXPECT_EQ(clocks, 1u);
        // Under the medal time, a note of what it is: the moment the medal won was reached.
        const char* notes[] = {"when Bronze was reached", "when Silver was reached", "when Gold was reached"};
        for (u32 i = 0; i < 3; i++)
            EXPECT_EQ(text_count(notes[i]), i + 1 == reached ? 1u : 0u) << notes[i];
        // The backing's pieces are the ones tinted the warm gold; the row they cover is the one
        // whose medal name stands at their middle.
        constexpr f32 WARM_GOLD[4] = {1.0f, 0.84f, 0.46f, 0.9f};
        f32 top = 1e9f;
        f32 bottom = -1e9f;
        for (const ComponentTextureQuad& quad : ecs_component_records_get<ComponentTextureQuad>(ecs())) {
            if (quad.buffer != BUFFER_INTERFACE_TOP || std::memcmp(quad.color, WARM_GOLD, sizeof(WARM_GOLD)) != 0)
                continue;
            top = std::min(top, quad.position[1]);
            bottom = std::max(bottom, quad.position[1] + quad.size[1]);
        }
        if (reached == 0) {
            EXPECT_GT(top, bottom) << "no backing without a medal";
            continue;
        }
        const char* names[] = {"Bronze", "Silver", "Gold"};
        for (u32 i = 0; i < 3; i++) {
            f32 middle = -1.0f;
            for (const ComponentText& text : ecs_component_records_get<ComponentText>(ecs()))
                if (std::string(text.string, static_cast<size_t>(text.length)) == names[i])
                    middle = text.position[1] + static_cast<f32>(font_height_get(text.font)) / 2.0f;
            EXPECT_EQ(middle > top && middle < bottom, i + 1 == reached) << names[i];
        }
    }
}

// The record is the level's best attempt; the result says so when this one beats it.
TEST_F(LevelTest, TheResultSaysWhenTheAttemptIsANewBest)
{
    struct Case {
        const char* name;
        LevelData record;
        bool isNewBest;
    };
    const Case cases[] = {
        {"a higher score on the same medal", {LEVEL_STATUS_SILVER, 5010, 250}, true},
        {"a lower medal on record", {LEVEL_STATUS_BRONZE, 3000, 240}, true},
        {"the same attempt on record", {LEVEL_STATUS_SILVER, 5010, 260}, false},
        {"a gold on record", {LEVEL_STATUS_GOLD, 6000, 300}, false},
    };
    const std::string result = "Level complete! | Medal: Silver | Medal time: 1'23\"50 | Score: 260";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level_start(STATE_LEVEL_ONE);
        state()->levelData[0] = c.record;
        countdown_skip();
        target_food()->count = 260;
        game_fixture_step(1);
        level()->medalTime = 5010;
        time_up();
        EXPECT_EQ(level()->isNewBest, c.isNewBest);
        EXPECT_EQ(std::string(level()->resultLine), c.isNewBest ? result + " | New best!" : result);
        EXPECT_EQ(text_count("New best!"), c.isNewBest ? 1u : 0u);
    }
}

// A passed level's result says quietly what it leads to; a failed one promises nothing.
TEST_F(LevelTest, TheResultNamesWhatAPassedLevelLeadsTo)
{
    struct Case {
        const char* name;
        StateType level;
        s32 score;
        const char* next; // nullptr: no such line
    };
    const Case cases[] = {
        {"first level passed", STATE_LEVEL_ONE, 200, "Level 2 unlocked!"},
        {"first level failed", STATE_LEVEL_ONE, 199, nullptr},
        {"last level passed", STATE_LEVEL_FIVE, 750, "The story continues..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level_start(c.level);
        countdown_skip();
        target_food()->count = c.score;
        game_fixture_step(1);
        time_up();
        ASSERT_TRUE(level()->isResultShown);
        EXPECT_EQ(text_count("Level 2 unlocked!"), std::string(c.next ? c.next : "") == "Level 2 unlocked!" ? 1u : 0u);
        EXPECT_EQ(text_count("The story continues..."),
                  std::string(c.next ? c.next : "") == "The story continues..." ? 1u : 0u);
    }
}

TEST_F(LevelTest, TimeUpBelowBronzeFailsAndLeavesTheMistressAsSheWas)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    target_food()->count = 199;
    time_up();
    EXPECT_FALSE(level()->isPassed);
    EXPECT_EQ(level()->medal, MEDAL_NONE);
    EXPECT_EQ(stage(), 0);
    EXPECT_STREQ(level()->resultLine, "Level failed... | Medal: None | Medal time: -'--\"-- | Score: 199");
    for (const char* part : {"Level failed...", "Medal: None", "Medal time: -'--\"--", "Score: 199"})
        EXPECT_EQ(text_count(part), 1u) << part;
}

TEST_F(LevelTest, TheMistressNeverGrowsPastTheLastStage)
{
    level_start(STATE_LEVEL_FIVE);
    countdown_skip();
    ASSERT_EQ(stage(), 4);
    target_food()->count = 1250;
    game_fixture_step(1);
    time_up();
    EXPECT_TRUE(level()->isPassed);
    EXPECT_EQ(stage(), 4);
}

TEST_F(LevelTest, TheResultWaitsForAClickAfterItsDelayThenIsRecordedAndTheTitleOpens)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    target_food()->count = 210;
    game_fixture_step(1);
    const s32 medalTime = level()->medalTime;
    EXPECT_GT(medalTime, 0);
    time_up();

    // A click during the delay does nothing, and no continue mark shows yet.
    game_fixture_step(100);
    click();
    EXPECT_EQ(state()->type, STATE_LEVEL_ONE);
    EXPECT_EQ(level()->resultContinueID, ENTITY_NONE);
    // After it the panel stays until a click, with the continue mark.
    game_fixture_step(1500);
    ASSERT_EQ(state()->type, STATE_LEVEL_ONE);
    EXPECT_FALSE(level()->isDone);
    EXPECT_NE(level()->resultContinueID, ENTITY_NONE);
    EXPECT_EQ(text_count("Click or press a key to continue"), 1u);
    // The mute key does not leave it (pressed twice: the mute stays as it was).
    for (u32 i = 0; i < 2; i++) {
        game_fixture_key_tap(SDL_SCANCODE_M);
        game_fixture_step(2);
        EXPECT_EQ(state()->type, STATE_LEVEL_ONE);
    }
    click();
    EXPECT_EQ(state()->type, STATE_TITLE);
    EXPECT_EQ(state()->levelData[0].status, LEVEL_STATUS_BRONZE);
    EXPECT_EQ(state()->levelData[0].time, medalTime);
    EXPECT_EQ(state()->levelData[0].score, 210);
    EXPECT_EQ(state()->levelData[1].status, LEVEL_STATUS_UNLOCKED);
}

TEST_F(LevelTest, PassingLevelFiveLeadsToTheFinalCutscene)
{
    level_start(STATE_LEVEL_FIVE);
    countdown_skip();
    target_food()->count = 800;
    game_fixture_step(1);
    time_up();
    game_fixture_step(610);
    game_fixture_key_tap(SDL_SCANCODE_RETURN);
    game_fixture_step(1);
    EXPECT_EQ(state()->type, STATE_CUTSCENE_FINAL);
    EXPECT_EQ(state()->levelData[4].status, LEVEL_STATUS_BRONZE);
}

TEST_F(LevelTest, LevelTwoWaitsForTheAmuletWithoutLimit)
{
    level_start(STATE_LEVEL_TWO);
    countdown_skip();
    target_food()->count = 50;
    time_up();
    ASSERT_TRUE(level()->isAmuletSpawned);
    const std::vector<EntityID> amulets = collectibles(COLLECTIBLE_TYPE_AMULET);
    ASSERT_EQ(amulets.size(), 1u);
    EXPECT_EQ(amulets[0], level()->amuletID);
    EXPECT_EQ(ecs()->lists[COMPONENT_COLLECTIBLE].components.length, 1u);

    game_fixture_step(1500);
    EXPECT_EQ(state()->type, STATE_LEVEL_TWO);
    EXPECT_FALSE(level()->isDone);

    // The creature picks it up: the collectible is gone, the result panel comes in the next step,
    // and a click after a short wait leaves.
    ecs_entity_delete(ecs(), level()->amuletID);
    game_fixture_step(1);
    EXPECT_TRUE(level()->isResultShown);
    game_fixture_step(LEVEL_RESULT_AMULET_WAIT_TICKS);
    click();
    EXPECT_EQ(state()->type, STATE_TITLE);
    EXPECT_EQ(state()->levelData[1].score, 50);
    EXPECT_EQ(state()->levelData[1].time, 0);
}

TEST_F(LevelTest, TakingTheLastFoodBringsANewWaveInTheNextStep)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    game_fixture_step(1);
    const u64 seed = level()->spawnSeed;
    ASSERT_FALSE(collectibles(COLLECTIBLE_TYPE_FOOD).empty());

    for (EntityID id : collectibles(COLLECTIBLE_TYPE_FOOD))
        ecs_entity_delete(ecs(), id);
    ASSERT_TRUE(collectibles(COLLECTIBLE_TYPE_FOOD).empty());

    game_fixture_step(1);
    EXPECT_FALSE(collectibles(COLLECTIBLE_TYPE_FOOD).empty());
    EXPECT_EQ(level()->spawnSeed, seed + 1);
}

TEST_F(LevelTest, TheClockTurnsRedForTheLastTenSeconds)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    const f32* color = ecs_component_get<ComponentText>(ecs(), level()->timerTextID)->color;
    EXPECT_FLOAT_EQ(color[1], 1.0f);
    clock()->value = 602;
    game_fixture_step(2);
    color = ecs_component_get<ComponentText>(ecs(), level()->timerTextID)->color;
    EXPECT_FLOAT_EQ(color[1], 1.0f);
    game_fixture_step(1);
    color = ecs_component_get<ComponentText>(ecs(), level()->timerTextID)->color;
    EXPECT_FLOAT_EQ(color[0], 1.0f);
    EXPECT_FLOAT_EQ(color[1], 0.0f);
    EXPECT_FLOAT_EQ(color[2], 0.0f);
}

TEST_F(LevelTest, ALowTimeTickSoundsOnceEvenWhenAPauseHoldsTheClockOnIt)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    clock()->value = 542;
    game_fixture_step(2);
    ASSERT_EQ(clock()->value, 540);
    // The step that pauses still sees 540 for the first time and ticks.
    game_fixture_key_set(SDL_SCANCODE_P, true);
    game_fixture_step(1);
    game_fixture_key_set(SDL_SCANCODE_P, false);
    ASSERT_TRUE(level()->isPaused);
    EXPECT_GT(Mix_Playing(-1), 0);
    Mix_HaltChannel(-1);

    // The clock stands on 540 while paused: no more ticks.
    game_fixture_step(40);
    EXPECT_EQ(clock()->value, 540);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

} // namespace
} // namespace pondwick
