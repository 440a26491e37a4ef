/*
 * Checks that a key or button pressed and released between two input samples still acts, and acts
 * once, in the title, the cutscenes, the countdown, play, pause and the ending. The first test
 * walks a table: each row brings the game into a scene, proves that its condition does not hold
 * yet, sends one quick tap, steps the game and asks again. The other tests cover the opposite
 * risk, a tap that acts twice or a title click whose release carries over into the cutscene it
 * opened. The rows share one fixture object, so input is released before each row and the fixture
 * is torn down after it.
 */
#include <gtest/gtest.h>

#include "game/level/level_fixture.h"

#include "ecs/components/component_dialogue.h"
#include "ecs/components/component_player_control.h"
#include "ecs/components/component_pool.h"

#include <functional>

namespace pondwick {

namespace {

// Every key and button of every scene, tapped faster than a step: the tap goes down and up
// between two samples, so only the latch lets the game see it.
class QuickTapTest : public LevelFixture {
public:
    using LevelFixture::ecs;
    using LevelFixture::level;
    using LevelFixture::level_start;
    using LevelFixture::state;
    using LevelFixture::TearDown;

    // Only level 1 is open, with no attempt on record (-1, -1), and the records are written before
    // the title is entered. The single step lets the title run once before a test clicks on it.
    void title_open()
    {
        for (u32 i = 0; i < LEVEL_COUNT; i++)
            state()->levelData[i] = {i == 0 ? LEVEL_STATUS_UNLOCKED : LEVEL_STATUS_LOCKED, -1, -1};
        game_fixture_state_set(STATE_TITLE);
        game_fixture_step(1);
    }
    ComponentDialogue* dialogue()
    {
        return ecs_component_get<ComponentDialogue>(ecs(), state()->cutscene.dialogueID);
    }
    // The limit of 2000 steps turns a narration that never ends into a failure instead of a hang.
    // The ASSERT leaves only this helper, so the calling test still runs on after a failure here.
    void narration_wait()
    {
        for (u32 i = 0; i < 2000 && !dialogue()->isFinished; i++)
            game_fixture_step(1);
        ASSERT_TRUE(dialogue()->isFinished);
    }
    // A level in play, its lunge timer run out.
    void level_play(StateType type)
    {
        level_start(type);
        countdown_skip();
        game_fixture_step(20);
    }
    // Goes through level_play() first, so the pause falls in running play and not in the
    // countdown.
    void level_paused(StateType type)
    {
        level_play(type);
        pause_press();
        ASSERT_TRUE(level()->isPaused);
    }
};

// One row of the table. `setup` must stop just short of the effect, since `check` has to be false
// before the tap and true after it. Both take the fixture as an argument because the lambdas
// capture nothing and are not members, so the helpers they call have to be public.
struct QuickTapCase {
    const char* name;
    std::function<void(QuickTapTest*)> setup;
    bool isKey;
    u32 code; // scancode or mouse button
    std::function<bool(QuickTapTest*)> check;
};

} // namespace

TEST_F(QuickTapTest, ATapBetweenTwoSamplesActsInEveryScene)
{
    using T = QuickTapTest;
    const QuickTapCase cases[] = {
        {"title: a quick click on level 1's button opens its cutscene",
         [](T* t) {
             game_fixture_mouse_position_set(256, 500);
             t->title_open();
         },
         false, SDL_BUTTON_LEFT, [](T* t) { return t->state()->type == STATE_CUTSCENE_ONE; }},
        {"cutscene: a quick click completes the narration being typed",
         [](T*) {
             game_fixture_state_set(STATE_CUTSCENE_TWO);
             // Twelve steps leave the text partly typed. The check also wants scene 0, so a click
             // that finished the text and moved on as well would fail.
             game_fixture_step(12);
         },
         false, SDL_BUTTON_LEFT,
         [](T* t) { return t->dialogue()->isFinished && t->state()->cutscene.scene == 0; }},
        {"cutscene: a quick click on a complete narration shows the next scene",
         [](T* t) {
             game_fixture_state_set(STATE_CUTSCENE_TWO);
             t->narration_wait();
         },
         false, SDL_BUTTON_LEFT, [](T* t) { return t->state()->cutscene.scene == 1; }},
        {"cutscene: a quick SPACE skips it", [](T*) { game_fixture_state_set(STATE_CUTSCENE_THREE); }, true,
         SDL_SCANCODE_SPACE, [](T* t) { return t->state()->type == STATE_LEVEL_THREE; }},
        {"cutscene: a quick middle click skips it", [](T*) { game_fixture_state_set(STATE_CUTSCENE_FOUR); }, false,
         SDL_BUTTON_MIDDLE, [](T* t) { return t->state()->type == STATE_LEVEL_FOUR; }},
        {"countdown: a quick SPACE starts play", [](T* t) { t->level_start(STATE_LEVEL_ONE); }, true,
         SDL_SCANCODE_SPACE, [](T* t) { return t->level()->isStarted; }},
        {"level: a quick P pauses", [](T* t) { t->level_play(STATE_LEVEL_ONE); }, true, SDL_SCANCODE_P,
         [](T* t) { return t->level()->isPaused; }},
        {"paused: a quick P resumes", [](T* t) { t->level_paused(STATE_LEVEL_ONE); }, true, SDL_SCANCODE_P,
         [](T* t) { return !t->level()->isPaused && !t->ecs()->isFunctionDisabled[ECS_FUNCTION_TICK]; }},
        {"paused: a quick R retries", [](T* t) { t->level_paused(STATE_LEVEL_TWO); }, true, SDL_SCANCODE_R,
         [](T* t) {
             // The state type is the same before and after a retry, so it proves nothing alone; a
             // level that is neither started nor paused tells a restart from a mere resume.
             return t->state()->type == STATE_LEVEL_TWO && !t->level()->isStarted && !t->level()->isPaused;
         }},
        {"paused: a quick ESC leaves for the title", [](T* t) { t->level_paused(STATE_LEVEL_TWO); }, true,
         SDL_SCANCODE_ESCAPE, [](T* t) { return t->state()->type == STATE_TITLE; }},
        {"level: a quick right click lunges", [](T* t) { t->level_play(STATE_LEVEL_ONE); }, false, SDL_BUTTON_RIGHT,
         [](T* t) {
             // Half the cost is left as a margin: stamina regained during the steps after the tap
             // does not hide the lunge.
             const auto* stamina = ecs_component_get<ComponentStamina>(t->ecs(), t->level()->playerID);
             return stamina->value < stamina->max - COMPONENT_PLAYER_CONTROL_LUNGE_COST / 2;
         }},
        {"level 3: a quick 1 spends power on stamina",
         [](T* t) {
             t->level_play(STATE_LEVEL_THREE);
             // Stamina is emptied so that there is something to refill. Power starts at 30 and
             // must end below 10, so more than 20 has to be spent for the row to pass.
             ecs_component_get<ComponentStamina>(t->ecs(), t->level()->playerID)->value = 0.0f;
             ecs_component_get<ComponentPower>(t->ecs(), t->level()->playerID)->value = 30.0f;
         },
         true, SDL_SCANCODE_1,
         [](T* t) {
             const auto* power = ecs_component_get<ComponentPower>(t->ecs(), t->level()->playerID);
             return power->value < 10.0f;
         }},
        {"ending: a quick click returns to the title", [](T*) { game_fixture_state_set(STATE_ENDING_GOOD); }, false,
         SDL_BUTTON_LEFT, [](T* t) { return t->state()->type == STATE_TITLE; }},
    };
    for (const QuickTapCase& c : cases) {
        SCOPED_TRACE(c.name);
        game_fixture_input_release_all();
        c.setup(this);
        // Without this a row whose setup already produced the effect would pass with no tap at
        // all.
        ASSERT_FALSE(c.check(this)) << "already true before the tap";
        if (c.isKey)
            game_fixture_key_quick_tap(c.code);
        else
            game_fixture_mouse_quick_click(c.code);
        game_fixture_step(8);
        EXPECT_TRUE(c.check(this));
        // Called by hand so that the next row starts from a torn-down game; gtest calls it once
        // more after the last row, so it has to bear repeated calls.
        TearDown();
    }
}

// A tap acts once: a quick P pauses and stays paused, it does not pause and resume again.
TEST_F(QuickTapTest, AQuickTapActsExactlyOnce)
{
    level_play(STATE_LEVEL_ONE);
    game_fixture_key_quick_tap(SDL_SCANCODE_P);
    // Long enough for a second action to show: a tap counted twice would have resumed the level by
    // now.
    game_fixture_step(30);
    EXPECT_TRUE(level()->isPaused);
}

// The click that chose a level, held a while on the button: its release lands in the cutscene
// and must not complete the first narration, which types itself out.
TEST_F(QuickTapTest, TheReleaseOfTheTitleClickDoesNotActInTheCutscene)
{
    // Different hold times let the release fall at different moments after the press, from almost
    // at once to 40 steps later.
    for (u32 heldSteps : {2u, 3u, 10u, 40u}) {
        SCOPED_TRACE(heldSteps);
        game_fixture_mouse_position_set(256, 500);
        title_open();
        game_fixture_click(SDL_BUTTON_LEFT, heldSteps);
        ASSERT_EQ(state()->type, STATE_CUTSCENE_ONE);
        game_fixture_step(3);
        EXPECT_FALSE(dialogue()->isFinished);
        // A low index shows that the text is still near its start, not merely one letter short of
        // complete.
        EXPECT_LT(dialogue()->index, 20u);
        // The next click acts as usual.
        game_fixture_click(SDL_BUTTON_LEFT);
        game_fixture_step(3);
        EXPECT_TRUE(dialogue()->isFinished);
        EXPECT_EQ(state()->cutscene.scene, 0u);
    }
}

// A quick click chooses the level just the same, and its release does not reach the cutscene either.
TEST_F(QuickTapTest, AQuickTitleClickLeavesTheFirstNarrationTyping)
{
    game_fixture_mouse_position_set(256, 500);
    title_open();
    game_fixture_mouse_quick_click(SDL_BUTTON_LEFT);
    // Stops at the step that leaves the title, so the three steps below are counted from the start
    // of the cutscene. If six steps are not enough, the ASSERT reports it.
    for (u32 i = 0; i < 6 && state()->type == STATE_TITLE; i++)
        game_fixture_step(1);
    ASSERT_EQ(state()->type, STATE_CUTSCENE_ONE);
    game_fixture_step(3);
    EXPECT_FALSE(dialogue()->isFinished);
}

} // namespace pondwick
