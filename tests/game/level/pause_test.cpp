// Pausing a level: texts, frozen registry, dimmed field, and retry or exit through the state machine.

#include "level_fixture.h"

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "engine/font.h"
#include "game/level/result.h"
#include "ecs/components/component_timer.h"
#include "engine/music.h"
#include "engine/ui_kit_layout.h"
#include "engine/renderer.h"

#include <cstring>

namespace pondwick {
namespace {

class PauseTest : public LevelFixture {
protected:
    // Red, green, blue and alpha of a buffer's composite colour.
    std::vector<f32> buffer_color(u32 buffer)
    {
        // The four values are copied out, so a result keeps the colour of this moment while later
        // steps change the buffer, and two results compare by value with ==.
        const f32* color = g()->postprocessing[buffer].color;
        return {color[0], color[1], color[2], color[3]};
    }

    // Pieces of the interface kit's sheet showing `piece`.
    u32 piece_count(UiPiece piece)
    {
        const Texture* sheet = &g()->resources.textures[TEXTURE_UI_PIECES];
        u32 count = 0;
        for (const ComponentAtlas& atlas : ecs_component_records_get<ComponentAtlas>(ecs())) {
            const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), atlas.component.id);
            if (quad != nullptr && quad->texture == sheet && atlas.frame == piece && quad->color[3] > 0.0f)
                count++;
        }
        return count;
    }

    // Two steps pass in a call: one with the key down, one with it up. Checks after it therefore
    // see the game one step past the press, and a second call with the same key counts as a new
    // press.
    void key_release_step(u32 scancode)
    {
        game_fixture_key_set(scancode, true);
        game_fixture_step(1);
        game_fixture_key_set(scancode, false);
        game_fixture_step(1);
    }
};

TEST_F(PauseTest, PauseFreezesTheRegistryDimsEverythingAndShowsItsPanel)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    game_fixture_step(10);
    pause_press();

    ASSERT_TRUE(level()->isPaused);
    EXPECT_TRUE(ecs()->isFunctionDisabled[ECS_FUNCTION_TICK]);
    EXPECT_TRUE(ecs()->isFunctionDisabled[ECS_FUNCTION_UPDATE]);
    EXPECT_EQ(text_count("PAUSED"), 1u);
    // The three choices, each beside its key, and the music's key.
    for (const char* words : {"Resume", "Retry", "Title Screen", "Music", "P", "R", "ESC", "M"})
        EXPECT_EQ(text_count(words), 1u) << words;
    for (UiPiece sign : {UI_PIECE_ROW_RESUME, UI_PIECE_ROW_RETRY, UI_PIECE_ROW_HOME})
        EXPECT_EQ(piece_count(sign), 1u) << "each choice's sign at its row's end";
    // The field, the interface and the messages dim; the panel above them and the cursor do not.
    for (u32 buffer = BUFFER_BACKGROUND; buffer <= BUFFER_INTERFACE; buffer++)
        EXPECT_EQ(buffer_color(buffer), (std::vector<f32>{0.3f, 0.3f, 0.3f, 1.0f})) << "buffer " << buffer;
    EXPECT_EQ(buffer_color(BUFFER_INTERFACE_TOP), (std::vector<f32>{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(buffer_color(BUFFER_CURSOR), (std::vector<f32>{1.0f, 1.0f, 1.0f, 1.0f}));
    // Everything of the panel lies in the buffer above the dimmed ones.
    for (const ComponentText& text : ecs_component_records_get<ComponentText>(ecs())) {
        if (std::string(text.string) == "PAUSED" || std::string(text.string) == "Resume") {
            EXPECT_EQ(text.buffer, BUFFER_INTERFACE_TOP);
        }
    }

    const s32 clock = ecs_component_get<ComponentTimer>(ecs(), level()->timerID)->value;
    game_fixture_step(50);
    EXPECT_EQ(ecs_component_get<ComponentTimer>(ecs(), level()->timerID)->value, clock);
}

TEST_F(PauseTest, LosingTheWindowFocusPausesLikePAndComingBackDoesNotUnpause)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    game_fixture_focus_lose();
    game_fixture_step(1);

    ASSERT_TRUE(level()->isPaused);
    EXPECT_TRUE(ecs()->isFunctionDisabled[ECS_FUNCTION_TICK]);
    EXPECT_EQ(text_count("PAUSED"), 1u);
    EXPECT_EQ(buffer_color(BUFFER_WORLD), (std::vector<f32>{0.3f, 0.3f, 0.3f, 1.0f}));

    // Focus back: nothing arrives for the game, it stays paused; a second loss keeps one pause.
    game_fixture_step(20);
    game_fixture_focus_lose();
    game_fixture_step(1);
    EXPECT_TRUE(level()->isPaused);
    EXPECT_EQ(text_count("PAUSED"), 1u);

    // P still leaves the pause.
    pause_press();
    EXPECT_FALSE(level()->isPaused);
    EXPECT_EQ(text_count("PAUSED"), 0u);
}

TEST_F(PauseTest, FocusLostInTheStepOfAPressOfPLeavesTheLevelPaused)
{
    struct Case {
        const char* name;
        bool isPausedBefore;
    };
    // P alone would give opposite results from these two starts: it pauses the running level and
    // resumes the paused one. With the focus lost in the same step both must end paused.
    const Case cases[] = {{"running", false}, {"already paused", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level_start(STATE_LEVEL_ONE);
        countdown_skip();
        if (c.isPausedBefore)
            pause_press();
        game_fixture_key_set(SDL_SCANCODE_P, true);
        // No step may come between the key and the loss of focus, or the game would handle them
        // one after the other instead of together.
        game_fixture_focus_lose();
        game_fixture_step(1);
        game_fixture_key_set(SDL_SCANCODE_P, false);
        game_fixture_step(1);
        EXPECT_TRUE(level()->isPaused);
        EXPECT_EQ(text_count("PAUSED"), 1u);
    }
}

TEST_F(PauseTest, PausingTwiceLeavesNoTextAndFullColour)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    pause_press();
    pause_press();

    EXPECT_FALSE(level()->isPaused);
    EXPECT_FALSE(ecs()->isFunctionDisabled[ECS_FUNCTION_TICK]);
    EXPECT_FALSE(ecs()->isFunctionDisabled[ECS_FUNCTION_UPDATE]);
    EXPECT_EQ(text_count("PAUSED"), 0u);
    EXPECT_EQ(text_count("Resume"), 0u);
    EXPECT_EQ(text_count("ESC"), 0u);
    EXPECT_EQ(piece_count(UI_PIECE_ROW_RESUME), 0u) << "no row sign left behind";
    for (u32 buffer = BUFFER_BACKGROUND; buffer <= BUFFER_INTERFACE; buffer++)
        EXPECT_EQ(buffer_color(buffer), (std::vector<f32>{1.0f, 1.0f, 1.0f, 1.0f})) << "buffer " << buffer;
}

TEST_F(PauseTest, TheDuskLevelKeepsItsTintsAcrossAPause)
{
    level_start(STATE_LEVEL_FOUR);
    const f32* tint = LEVEL_SETTINGS[3].planeTint;
    const std::vector<f32> ground = {tint[0], tint[1], tint[2], 1.0f};
    const std::vector<f32> world = {LEVEL_WORLD_TINT_COLOR[0], LEVEL_WORLD_TINT_COLOR[1], LEVEL_WORLD_TINT_COLOR[2], 1.0f};
    EXPECT_EQ(buffer_color(BUFFER_WORLD), world);
    EXPECT_EQ(buffer_color(BUFFER_PLANE), ground);
    pause_press();
    // Dimmed like the other buffers: the tint times the dim, not black.
    for (u32 c = 0; c < 3; c++) {
        EXPECT_FLOAT_EQ(buffer_color(BUFFER_WORLD)[c], world[c] * 0.3f);
        EXPECT_FLOAT_EQ(buffer_color(BUFFER_PLANE)[c], ground[c] * 0.3f);
    }
    EXPECT_EQ(buffer_color(BUFFER_INTERFACE), (std::vector<f32>{0.3f, 0.3f, 0.3f, 1.0f}));
    pause_press();
    EXPECT_EQ(buffer_color(BUFFER_WORLD), world);
    EXPECT_EQ(buffer_color(BUFFER_PLANE), ground);
    EXPECT_EQ(buffer_color(BUFFER_INTERFACE), (std::vector<f32>{1.0f, 1.0f, 1.0f, 1.0f}));
}

// M mutes while paused too: the panel's music row and the interface's speaker follow it.
TEST_F(PauseTest, TheSpeakerFollowsTheMuteOnThePanelAndInTheInterface)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    const bool wasMuted = music_muted_check();
    pause_press();
    key_release_step(SDL_SCANCODE_M);
    ASSERT_NE(music_muted_check(), wasMuted);
    const UiIcon expected = music_muted_check() ? UI_ICON_SPEAKER_OFF : UI_ICON_SPEAKER_ON;
    EXPECT_EQ(ecs_component_get<ComponentAtlas>(ecs(), level()->pauseSpeakerID)->frame, (u32)expected);
    EXPECT_EQ(ecs_component_get<ComponentAtlas>(ecs(), level()->speakerIconID)->frame, (u32)expected);
    key_release_step(SDL_SCANCODE_M);
    EXPECT_EQ(music_muted_check(), wasMuted);
}

// The music row keeps its one word either way; its switch, after the speaker at the row's end,
// follows M, and both stand clear of the word and inside the panel.
TEST_F(PauseTest, TheMusicRowShowsTheMuteInItsSwitchAfterTheSpeaker)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    pause_press();
    for (u32 i = 0; i < 2; i++) {
        SCOPED_TRACE(music_muted_check() ? "muted" : "playing");
        const auto* label = ecs_component_get<ComponentText>(ecs(), level()->pauseMusicTextID);
        const auto* speaker = ecs_component_get<ComponentTextureQuad>(ecs(), level()->pauseSpeakerID);
        const auto* toggle = ecs_component_get<ComponentTextureQuad>(ecs(), level()->pauseMusicSwitchID);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(speaker, nullptr);
        ASSERT_NE(toggle, nullptr);
        EXPECT_STREQ(label->string, "Music");
        EXPECT_EQ(ecs_component_get<ComponentAtlas>(ecs(), level()->pauseMusicSwitchID)->frame,
                  (u32)(music_muted_check() ? UI_ICON_SWITCH_OFF : UI_ICON_SWITCH_ON));
        const f32 labelRight = label->position[0] + font_text_width_get(label->font, label->string, std::strlen(label->string));
        EXPECT_GT(speaker->position[0] - speaker->size[0] / 2.0f, labelRight) << "the speaker after the word";
        EXPECT_GT(toggle->position[0] - toggle->size[0] / 2.0f, speaker->position[0] + speaker->size[0] / 2.0f)
            << "the switch after the speaker";
        const auto* panel = ecs_component_get<ComponentTextureQuad>(ecs(), level()->pauseHighlight.pieces[8]);
        ASSERT_NE(panel, nullptr);
        EXPECT_LE(toggle->position[0] + toggle->size[0] / 2.0f, panel->position[0]) << "the switch inside the row's backing";
        key_release_step(SDL_SCANCODE_M);
    }
}

TEST_F(PauseTest, RetryRebuildsTheLevelWithoutCutsceneAndKeepsTheProgress)
{
    level_start(STATE_LEVEL_ONE);
    // This must follow level_start, which resets the progress of all levels and would wipe the
    // record.
    state()->levelData[0] = {LEVEL_STATUS_SILVER, 4000, 260};
    countdown_skip();
    game_fixture_step(30);
    pause_press();
    key_release_step(SDL_SCANCODE_R);

    EXPECT_EQ(state()->type, STATE_LEVEL_ONE);
    EXPECT_FALSE(level()->isPaused);
    // The state type is the same before and after a retry. The unstarted level and its countdown
    // at step 0 are what show that it was built again.
    EXPECT_FALSE(level()->isStarted);
    EXPECT_EQ(level()->countdownStep, 0u);
    // The pause disabled this pass; unless the retry enables it again, the new level would stand
    // frozen.
    EXPECT_FALSE(ecs()->isFunctionDisabled[ECS_FUNCTION_TICK]);
    EXPECT_EQ(text_count("PAUSED"), 0u);
    EXPECT_EQ(state()->levelData[0].status, LEVEL_STATUS_SILVER);
    EXPECT_EQ(state()->levelData[0].time, 4000);
    EXPECT_EQ(state()->levelData[0].score, 260);
}

TEST_F(PauseTest, EscapeLeavesForTheTitleWithTheRegistryRunning)
{
    // Level 4 tints its world and plane buffers, so leaving it has to clear the tints as well as
    // the dim. That is why all buffers are compared with white below.
    level_start(STATE_LEVEL_FOUR);
    countdown_skip();
    pause_press();
    key_release_step(SDL_SCANCODE_ESCAPE);

    EXPECT_EQ(state()->type, STATE_TITLE);
    EXPECT_FALSE(ecs()->isFunctionDisabled[ECS_FUNCTION_TICK]);
    EXPECT_FALSE(ecs()->isFunctionDisabled[ECS_FUNCTION_UPDATE]);
    for (u32 buffer = 0; buffer < BUFFER_COUNT; buffer++)
        EXPECT_EQ(buffer_color(buffer), (std::vector<f32>{1.0f, 1.0f, 1.0f, 1.0f})) << "buffer " << buffer;
    // Still the -1 that level_start wrote: leaving from the pause records no attempt.
    EXPECT_EQ(state()->levelData[3].score, -1);
}

TEST_F(PauseTest, RetryAndEscapeInTheSameStepEndOnTheTitle)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    pause_press();
    game_fixture_key_set(SDL_SCANCODE_R, true);
    game_fixture_key_set(SDL_SCANCODE_ESCAPE, true);
    // Both keys go down in one step. Were the retry to win, the state would be level 1 again
    // instead of the title.
    game_fixture_step(1);
    game_fixture_key_set(SDL_SCANCODE_R, false);
    game_fixture_key_set(SDL_SCANCODE_ESCAPE, false);
    game_fixture_step(1);
    EXPECT_EQ(state()->type, STATE_TITLE);
    EXPECT_FALSE(ecs()->isFunctionDisabled[ECS_FUNCTION_TICK]);
}

TEST_F(PauseTest, RetryAndEscapeDoNothingWhileNotPaused)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    game_fixture_step(20);
    key_release_step(SDL_SCANCODE_ESCAPE);
    key_release_step(SDL_SCANCODE_R);
    EXPECT_EQ(state()->type, STATE_LEVEL_ONE);
    // A retry would also end in level 1, so the state type alone cannot rule it out; a rebuilt
    // level would no longer be started.
    EXPECT_TRUE(level()->isStarted);
}


// The rows' centres on the window (the panel stands still in the middle of the screen).
constexpr s32 PAUSE_ROW_X = 640;
constexpr s32 PAUSE_ROW_Y[] = {282, 332, 382, 432};

// Pointer tests for the pause panel, built on a level that is paused shortly after play begins.
class PauseClickTest : public PauseTest {
protected:
    void paused_level_start()
    {
        level_start(STATE_LEVEL_ONE);
        countdown_skip();
        game_fixture_step(10);
        pause_press();
        ASSERT_TRUE(level()->isPaused);
    }

    f32 highlight_alpha()
    {
        // The -1 for a missing quad is neither above 0 nor equal to 0, so a highlight that is gone
        // fails the lit and the unlit check alike.
        const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), level()->pauseHighlight.pieces[4]);
        return quad == nullptr ? -1.0f : quad->color[3];
    }
};

// A left click on a row does what the row's key does; a right click, or a click beside the rows, does nothing.
TEST_F(PauseClickTest, AClickOnARowDoesWhatItsKeyDoes)
{
    enum Outcome { STILL_PAUSED, RESUMED, RETRIED, AT_TITLE, MUTE_TOGGLED };
    struct Case {
        const char* name;
        s32 x, y;
        u32 button;
        Outcome outcome;
    };
    const Case cases[] = {
        {"Resume", PAUSE_ROW_X, PAUSE_ROW_Y[0], SDL_BUTTON_LEFT, RESUMED},
        {"Retry", PAUSE_ROW_X, PAUSE_ROW_Y[1], SDL_BUTTON_LEFT, RETRIED},
        {"Title Screen", PAUSE_ROW_X, PAUSE_ROW_Y[2], SDL_BUTTON_LEFT, AT_TITLE},
        {"Music", PAUSE_ROW_X, PAUSE_ROW_Y[3], SDL_BUTTON_LEFT, MUTE_TOGGLED},
        {"right click on Resume", PAUSE_ROW_X, PAUSE_ROW_Y[0], SDL_BUTTON_RIGHT, STILL_PAUSED},
        {"under the rows", PAUSE_ROW_X, 600, SDL_BUTTON_LEFT, STILL_PAUSED},
        {"beside the panel", 200, PAUSE_ROW_Y[0], SDL_BUTTON_LEFT, STILL_PAUSED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paused_level_start();
        const bool wasMuted = music_muted_check();
        game_fixture_mouse_position_set(c.x, c.y);
        game_fixture_step(1);
        game_fixture_click(c.button);
        game_fixture_step(1);
        EXPECT_EQ(state()->type, c.outcome == AT_TITLE ? STATE_TITLE : STATE_LEVEL_ONE);
        if (c.outcome == AT_TITLE) {
            EXPECT_FALSE(ecs()->isFunctionDisabled[ECS_FUNCTION_TICK]);
            continue;
        }
        EXPECT_EQ(level()->isPaused, c.outcome == STILL_PAUSED || c.outcome == MUTE_TOGGLED);
        EXPECT_EQ(level()->isStarted, c.outcome != RETRIED) << "a retry starts over with the countdown";
        EXPECT_EQ(music_muted_check(), c.outcome == MUTE_TOGGLED ? !wasMuted : wasMuted);
        if (c.outcome == MUTE_TOGGLED) {
            EXPECT_EQ(ecs_component_get<ComponentAtlas>(ecs(), level()->pauseMusicSwitchID)->frame,
                      (u32)(music_muted_check() ? UI_ICON_SWITCH_OFF : UI_ICON_SWITCH_ON));
            music_mute_set(wasMuted);
        }
    }
}

// A click that goes down on one row and is let go on another chooses neither.
TEST_F(PauseClickTest, AClickDraggedOffItsRowChoosesNothing)
{
    paused_level_start();
    game_fixture_mouse_position_set(PAUSE_ROW_X, PAUSE_ROW_Y[2]);
    game_fixture_mouse_button_set(SDL_BUTTON_LEFT, true);
    // The press is seen on the title row before the pointer moves, and the release comes on the
    // resume row.
    game_fixture_step(2);
    game_fixture_mouse_position_set(PAUSE_ROW_X, PAUSE_ROW_Y[0]);
    game_fixture_step(1);
    game_fixture_mouse_button_set(SDL_BUTTON_LEFT, false);
    game_fixture_step(2);
    // Choosing the pressed row would have opened the title; choosing the row of the release would
    // have ended the pause, which the next check rules out.
    EXPECT_EQ(state()->type, STATE_LEVEL_ONE);
    EXPECT_TRUE(level()->isPaused);
}

// The focus follows the pointer to the row it goes over and stays there when the pointer leaves
// the rows or the keys hide it; the lit row is always the focused one.
TEST_F(PauseClickTest, TheFocusFollowsThePointerOverTheRowsAndStaysWhenItLeaves)
{
    paused_level_start();
    EXPECT_EQ(level()->pauseFocusRow, LEVEL_PAUSE_ROW_RESUME) << "the panel opens on Resume";
    EXPECT_GT(highlight_alpha(), 0.0f);
    for (u32 row = 0; row < LEVEL_PAUSE_ROW_NONE; row++) {
        SCOPED_TRACE(row);
        game_fixture_mouse_position_set(PAUSE_ROW_X + static_cast<s32>(row), PAUSE_ROW_Y[row]);
        game_fixture_step(1);
        EXPECT_EQ(level()->pauseHoverRow, static_cast<LevelPauseRow>(row));
        EXPECT_EQ(level()->pauseFocusRow, static_cast<LevelPauseRow>(row));
        const auto* corner = ecs_component_get<ComponentTextureQuad>(ecs(), level()->pauseHighlight.pieces[0]);
        ASSERT_NE(corner, nullptr);
        EXPECT_LT(corner->position[1], static_cast<f32>(PAUSE_ROW_Y[row]));
        EXPECT_GT(corner->position[1], static_cast<f32>(PAUSE_ROW_Y[row]) - 30.0f);
    }
    game_fixture_mouse_position_set(PAUSE_ROW_X, 600);
    game_fixture_step(1);
    EXPECT_EQ(level()->pauseHoverRow, LEVEL_PAUSE_ROW_NONE);
    EXPECT_EQ(level()->pauseFocusRow, LEVEL_PAUSE_ROW_MUSIC);
    EXPECT_GT(highlight_alpha(), 0.0f);

    // Over a row, then an arrow key steers: the pointer hides, the focus moves on from that row.
    game_fixture_mouse_position_set(PAUSE_ROW_X, PAUSE_ROW_Y[1]);
    game_fixture_step(1);
    ASSERT_EQ(level()->pauseFocusRow, LEVEL_PAUSE_ROW_RETRY);
    game_fixture_key_tap(SDL_SCANCODE_DOWN);
    ASSERT_TRUE(g()->control.isPointerHidden);
    EXPECT_EQ(level()->pauseHoverRow, LEVEL_PAUSE_ROW_NONE);
    EXPECT_EQ(level()->pauseFocusRow, LEVEL_PAUSE_ROW_TITLE);
    // A click there shows the pointer again and chooses the row under it, not the focused one.
    game_fixture_click(SDL_BUTTON_LEFT);
    game_fixture_step(1);
    EXPECT_EQ(state()->type, STATE_LEVEL_ONE);
    EXPECT_FALSE(level()->isStarted) << "retried";
}

// Up and Down (arrows or W and S) move the focus round the rows; Enter chooses the focused row as a
// click on it would.
TEST_F(PauseClickTest, TheKeysMoveTheFocusAndEnterChoosesIt)
{
    enum Outcome { RESUMED, RETRIED, AT_TITLE, MUTE_TOGGLED };
    struct Case {
        const char* name;
        std::vector<u32> keys;
        Outcome outcome;
    };
    const Case cases[] = {
        {"Enter at once", {}, RESUMED},
        {"Down", {SDL_SCANCODE_DOWN}, RETRIED},
        {"S twice", {SDL_SCANCODE_S, SDL_SCANCODE_S}, AT_TITLE},
        {"Up from the first row wraps to the last", {SDL_SCANCODE_UP}, MUTE_TOGGLED},
        {"W, then Down back", {SDL_SCANCODE_W, SDL_SCANCODE_DOWN}, RESUMED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game_fixture_mouse_position_set(200, 600);
        paused_level_start();
        const bool wasMuted = music_muted_check();
        for (u32 key : c.keys)
            game_fixture_key_tap(key);
        ASSERT_TRUE(level()->isPaused) << "moving the focus chooses nothing";
        game_fixture_key_tap(SDL_SCANCODE_RETURN);
        game_fixture_step(1);
        EXPECT_EQ(state()->type, c.outcome == AT_TITLE ? STATE_TITLE : STATE_LEVEL_ONE);
        if (c.outcome == AT_TITLE)
            continue;
        EXPECT_EQ(level()->isPaused, c.outcome == MUTE_TOGGLED);
        EXPECT_EQ(level()->isStarted, c.outcome != RETRIED);
        EXPECT_EQ(music_muted_check(), c.outcome == MUTE_TOGGLED ? !wasMuted : wasMuted);
        music_mute_set(wasMuted);
    }
}

// An Enter held down into the pause is not a choice when let go: only a press made while paused is.
TEST_F(PauseClickTest, AnEnterHeldIntoThePauseChoosesNothing)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    game_fixture_key_set(SDL_SCANCODE_RETURN, true);
    game_fixture_step(2);
    pause_press();
    game_fixture_key_set(SDL_SCANCODE_RETURN, false);
    game_fixture_step(2);
    EXPECT_TRUE(level()->isPaused);
}

// Resuming with a click lets nothing of the click reach the level: the result panel behind the
// pause, which a click leaves, stays.
TEST_F(PauseClickTest, AClickOnResumeDoesNotLeakIntoTheLevel)
{
    level_start(STATE_LEVEL_ONE);
    // The fixture's time_up skips the countdown itself, so it is not skipped here first.
    time_up();
    // A click during the result's delay is ignored anyway. Waiting past it makes sure that a
    // leaked click would really leave the result and be noticed.
    game_fixture_step(LEVEL_RESULT_WAIT_TICKS + 5);
    ASSERT_TRUE(level()->isResultShown);
    pause_press();
    ASSERT_TRUE(level()->isPaused);
    game_fixture_mouse_position_set(PAUSE_ROW_X, PAUSE_ROW_Y[0]);
    game_fixture_step(1);
    game_fixture_click(SDL_BUTTON_LEFT);
    // Several steps, so that a click reaching the level late would show as well.
    game_fixture_step(5);
    ASSERT_FALSE(level()->isPaused);
    EXPECT_FALSE(level()->isDone);
    EXPECT_EQ(state()->type, STATE_LEVEL_ONE);
    // The next click is the player's own: it leaves the result.
    game_fixture_click(SDL_BUTTON_LEFT);
    game_fixture_step(2);
    // Within these two steps the level may be marked done or the state may already have changed;
    // either one proves that the click was taken.
    EXPECT_TRUE(level()->isDone || state()->type != STATE_LEVEL_ONE);
}

} // namespace
} // namespace pondwick
