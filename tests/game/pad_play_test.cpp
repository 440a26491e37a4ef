// Playing with a game controller (SDL's virtual joystick, plugged into the running game) and with
// the keyboard alone: the title's focus, story scenes, steering, lunging, pausing and pulling out.

#include "level/level_fixture.h"

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_color_match.h"
#include "ecs/components/component_delete_on_timer.h"
#include "ecs/components/component_dialogue.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_pool.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_world_object.h"
#include "ecs/entities/entity_level_select_button.h"
#include "ecs/entities/entity_level_select_button_icon.h"
#include "engine/control.h"
#include "engine/font.h"
#include "engine/ui_kit_layout.h"
#include "game/cutscene.h" // cutscene_text_width_get
#include "game/title_layout.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace pondwick {
namespace {

class PadPlayTest : public LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        // Away from every button: the pointer takes no focus and steers nothing.
        game_fixture_mouse_position_set(1200, 40);
        ASSERT_TRUE(game_fixture_pad_attach());
        game_fixture_step(2);
        ASSERT_NE(g()->input.pad.controller, nullptr) << "the game did not open the virtual controller";
    }

    void TearDown() override
    {
        pad_release_all();
        game_fixture_step(1);
        LevelFixture::TearDown();
    }

    void pad_release_all()
    {
        for (u32 button = 0; button < SDL_CONTROLLER_BUTTON_MAX; button++)
            game_fixture_pad_button_set(button, false);
        for (u32 axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; axis++)
            game_fixture_pad_axis_set(axis, 0.0f);
    }

    // Progress with levels below `openCount` open (the last of them unplayed), the rest locked.
    void title_open(u32 openCount)
    {
        for (u32 i = 0; i < LEVEL_COUNT; i++) {
            LevelStatus status = i + 1 < openCount ? LEVEL_STATUS_BRONZE : LEVEL_STATUS_UNLOCKED;
            if (i >= openCount)
                status = LEVEL_STATUS_LOCKED;
            state()->levelData[i] = {status, -1, -1};
        }
        game_fixture_state_set(STATE_TITLE);
        game_fixture_step(1);
    }

    // The middle of the focus ring (a sprite centred on its position).
    f32 focus_frame_x()
    {
        const auto* ring = ecs_component_get<ComponentTextureQuad>(ecs(), state()->title.focusRingID);
        return ring != nullptr ? ring->position[0] : -1.0f;
    }

    // The pointer's alpha: 0 while hidden.
    f32 pointer_alpha(EntityID cursorID)
    {
        const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), cursorID);
        return quad != nullptr ? quad->color[3] : -1.0f;
    }

    bool steps_until(StateType type, u32 limit)
    {
        for (u32 i = 0; i < limit && state()->type != type; i++)
            game_fixture_step(1);
        return state()->type == type;
    }

    ComponentPhysics* player_physics()
    {
        return ecs_component_get<ComponentPhysics>(ecs(), level()->playerID);
    }

    f32 player_speed()
    {
        const ComponentPhysics* physics = player_physics();
        return std::hypot(physics->velocity[0], physics->velocity[1]);
    }

    // Level one built, its countdown skipped with B.
    void level_play()
    {
        level_start(STATE_LEVEL_ONE);
        game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_B);
        game_fixture_step(1);
        ASSERT_TRUE(level()->isStarted);
    }
};

TEST_F(PadPlayTest, TitleFocusStartsOnTheNewestOpenLevelAndMovesWithDpadAndStick)
{
    title_open(3);
    EXPECT_EQ(state()->title.focusIndex, 2u);
    EXPECT_FLOAT_EQ(focus_frame_x(), TITLE_BUTTON_X + 2.0f * TITLE_BUTTON_SPACING);

    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(state()->title.focusIndex, 1u);
    EXPECT_FLOAT_EQ(focus_frame_x(), TITLE_BUTTON_X + TITLE_BUTTON_SPACING);

    // A stick held over: one move, not one a step.
    game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTX, 1.0f);
    game_fixture_step(10);
    game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTX, 0.0f);
    game_fixture_step(2);
    EXPECT_EQ(state()->title.focusIndex, 2u);

    // The ends hold.
    for (u32 i = 0; i < LEVEL_COUNT + 2; i++)
        game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(state()->title.focusIndex, LEVEL_COUNT - 1);
    EXPECT_EQ(state()->type, STATE_TITLE);
}

// One hint row says how to choose a level and play it, on either device: after the mouse and
// keys the arrow keys "Choose", then ENTER "Play"; after a controller
// the d-pad and stick, then A. Nothing of the other device shows, the Play half goes while a
// locked level has the focus, and the play mark stays on the focused open card. The row stands
// centred under the cards, apart from the level plates above it and the credits below it.
TEST_F(PadPlayTest, OneHintRowSaysHowToChooseAndPlayOnEitherDevice)
{
    const auto quad_of = [this](EntityID id) { return ecs_component_get<ComponentTextureQuad>(ecs(), id); };
    const auto text_of = [this](EntityID id) { return ecs_component_get<ComponentText>(ecs(), id); };
    const auto shown = [this](EntityID id) {
        const auto* quad = ecs_component_check<ComponentTextureQuad>(ecs(), id);
        const auto* text = ecs_component_check<ComponentText>(ecs(), id);
        return (quad != nullptr && quad->color[3] > 0.0f) || (text != nullptr && text->color[3] > 0.0f);
    };
    const auto prompt_shown = [](const EntityPrompt& prompt) { return prompt.width > 0.0f && prompt.color[3] > 0.0f; };
    // Left and right edges of what shows on the row.
    struct Span {
        f32 left;
        f32 right;
    };
    const auto icon_span = [&](EntityID id) {
        const auto* quad = quad_of(id);
        return Span{quad->position[0] - quad->size[0] / 2.0f, quad->position[0] + quad->size[0] / 2.0f};
    };
    const auto text_span = [&](EntityID id) {
        const auto* text = text_of(id);
        return Span{text->position[0], text->position[0] + cutscene_text_width_get(text->font, text->string)};
    };
    const auto prompt_span = [](const EntityPrompt& prompt) {
        return Span{prompt.anchor[0], prompt.anchor[0] + prompt.width};
    };
    const Title* title = &state()->title;

    struct Step {
        const char* name;
        bool isPad; // a controller's button moves the focus, else a key
        u32 focus;
        bool isPlay; // an open level: the Play half shows
    };
    const Step steps[] = {
        {"keys: the newest open level", false, 2, true},
        {"keys: a locked level", false, 3, false},
        {"controller: a locked level", true, 4, false},
        {"controller: an open level with its medal", true, 1, true},
        {"keys again", false, 0, true},
    };
    game_fixture_mouse_position_set(1201, 40);
    title_open(3);
    game_fixture_step(1);
    ASSERT_EQ(g()->control.device, INPUT_DEVICE_MOUSE_KEYBOARD);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        while (title->focusIndex != step.focus) {
            const bool isLeft = title->focusIndex > step.focus;
            if (step.isPad)
                game_fixture_pad_button_tap(isLeft ? SDL_CONTROLLER_BUTTON_DPAD_LEFT : SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
            else
                game_fixture_key_tap(isLeft ? SDL_SCANCODE_LEFT : SDL_SCANCODE_RIGHT);
        }
        game_fixture_step(1);
        ASSERT_EQ(g()->control.device, step.isPad ? INPUT_DEVICE_PAD : INPUT_DEVICE_MOUSE_KEYBOARD);

        // Only the glyphs of the device last used.
        EXPECT_EQ(shown(title->moveIconID), step.isPad);
        EXPECT_EQ(icon_count(UI_ICON_PAD_STICK_LEFT), 0u) << "the d-pad alone stands for moving";
        for (const EntityPrompt& key : title->moveKeys)
            EXPECT_EQ(prompt_shown(key), !step.isPad);
        EXPECT_EQ(shown(title->acceptIconID), step.isPad && step.isPlay);
        EXPECT_EQ(icon_count(UI_ICON_PAD_A), step.isPad && step.isPlay ? 1u : 0u);
        EXPECT_EQ(icon_count(UI_ICON_MOUSE_LEFT), 0u) << "no bare mouse glyph on the row";
        EXPECT_EQ(prompt_shown(title->acceptKey), !step.isPad && step.isPlay);
        EXPECT_TRUE(shown(title->chooseTextID));
        EXPECT_EQ(shown(title->playTextID), step.isPlay);
        EXPECT_EQ(title->playMarkID != ENTITY_NONE, step.isPlay) << "the play mark stays on the card";
        const auto words = [&](EntityID id) {
            return std::string(text_of(id)->string, static_cast<size_t>(text_of(id)->length));
        };
        EXPECT_EQ(words(title->chooseTextID), "Choose");
        EXPECT_EQ(words(title->playTextID), "Play");

        // Left to right, none overlapping: what moves the focus, Choose, what plays, Play.
        std::vector<Span> row;
        if (step.isPad) {
            row.push_back(icon_span(title->moveIconID));
        } else {
            row.push_back(prompt_span(title->moveKeys[0]));
            row.push_back(prompt_span(title->moveKeys[1]));
        }
        const size_t choose = row.size();
        row.push_back(text_span(title->chooseTextID));
        if (step.isPlay && step.isPad)
            row.push_back(icon_span(title->acceptIconID));
        if (step.isPlay && !step.isPad)
            row.push_back(prompt_span(title->acceptKey));
        if (step.isPlay)
            row.push_back(text_span(title->playTextID));
        for (size_t i = 1; i < row.size(); i++)
            EXPECT_LE(row[i - 1].right, row[i].left) << "piece " << i;
        // The Play half stands clearly apart from Choose, further than any two pieces of a half.
        if (step.isPlay) {
            const f32 halfGap = row[choose + 1].left - row[choose].right;
            for (size_t i = 1; i < row.size(); i++) {
                if (i != choose + 1) {
                    EXPECT_GT(halfGap, 2.0f * (row[i].left - row[i - 1].right)) << "piece " << i;
                }
            }
        }

        // All on the row's plate, centred on the screen, with room round them.
        const f32 plateLeft = quad_of(title->hintPanel.pieces[3])->position[0];
        const auto* rightPiece = quad_of(title->hintPanel.pieces[5]);
        const f32 plateRight = rightPiece->position[0] + rightPiece->size[0];
        EXPECT_LE(plateLeft + 8.0f, row.front().left);
        EXPECT_LE(row.back().right + 8.0f, plateRight);
        EXPECT_NEAR((plateLeft + plateRight) / 2.0f, 640.0f, 1.0f);
        EXPECT_TRUE(shown(title->hintPanel.pieces[4]));
        const f32 plateTop = quad_of(title->hintPanel.pieces[1])->position[1];
        const auto* bottomPiece = quad_of(title->hintPanel.pieces[7]);
        const f32 plateBottom = bottomPiece->position[1] + bottomPiece->size[1];
        for (u32 i = 0; i < title->plates.length; i++) {
            const auto* plate = static_cast<const EntityPanel*>(vector_get(&title->plates, static_cast<s32>(i)));
            const auto* levelBottom = quad_of(plate->pieces[7]);
            EXPECT_GE(plateTop, levelBottom->position[1] + levelBottom->size[1] + 4.0f) << "under level plate " << i;
        }
        EXPECT_LE(plateBottom + 4.0f, text_of(title->creditsLabelID)->position[1]) << "above the credits";
    }
}

// The focus has a look of its own that goes with the focused level only: the light ring round
// it, and the button lifted above its row with its medal or padlock and its play mark. Every
// other button, and what stands on it, stays in the row.
TEST_F(PadPlayTest, TheFocusRingAndLiftFollowTheFocusedLevelOnly)
{
    const Title* title = &state()->title;
    title_open(3);
    // The y of every entity standing on button `index` (its picture and what takes its colours).
    const auto heights = [this, title](u32 index) {
        std::vector<f32> ys;
        const EntityID buttonID = *static_cast<EntityID*>(vector_get(&title->buttons, static_cast<s32>(index)));
        ys.push_back(ecs_component_get<ComponentTextureQuad>(ecs(), buttonID)->position[1]);
        for (const ComponentColorMatch& match : ecs_component_records_get<ComponentColorMatch>(ecs())) {
            if (match.targetID == buttonID)
                ys.push_back(ecs_component_get<ComponentTextureQuad>(ecs(), match.component.id)->position[1]);
        }
        return ys;
    };
    const auto check = [&](u32 focus) {
        SCOPED_TRACE(focus);
        ASSERT_EQ(title->focusIndex, focus);
        const auto* ring = ecs_component_get<ComponentTextureQuad>(ecs(), title->focusRingID);
        ASSERT_NE(ring, nullptr);
        EXPECT_FLOAT_EQ(ring->position[0], TITLE_BUTTON_X + TITLE_BUTTON_SPACING * static_cast<f32>(focus));
        EXPECT_FLOAT_EQ(ring->position[1], TITLE_BUTTON_Y - TITLE_FOCUS_LIFT);
        for (u32 i = 0; i < LEVEL_COUNT; i++) {
            const std::vector<f32> now = heights(i);
            EXPECT_FLOAT_EQ(now[0], TITLE_BUTTON_Y - (i == focus ? TITLE_FOCUS_LIFT : 0.0f)) << "button " << i;
            // The medal, padlock or play mark keeps its place on the button.
            for (size_t k = 1; k < now.size(); k++) {
                const f32 offset = now[k] - now[0];
                EXPECT_TRUE(offset == ENTITY_LEVEL_SELECT_BUTTON_ICON_OFFSET[1] || offset == ENTITY_LEVEL_SELECT_BUTTON_ICON_LOCKED_OFFSET[1])
                    << "button " << i << " icon " << k << " stands " << offset << " below its centre";
            }
            // Focused or not, the card shows its picture texel for texel on whole pixels: scaled or
            // off the pixel grid, two rasterisers pick different texels of it.
            const auto* card = ecs_component_get<ComponentTextureQuad>(
                ecs(), *static_cast<EntityID*>(vector_get(&title->buttons, static_cast<s32>(i))));
            EXPECT_FLOAT_EQ(card->size[0], (f32)ENTITY_LEVEL_SELECT_BUTTON_ATLAS_FRAME_SIZE[0]) << "button " << i;
            EXPECT_FLOAT_EQ(card->size[1], (f32)ENTITY_LEVEL_SELECT_BUTTON_ATLAS_FRAME_SIZE[1]) << "button " << i;
            for (s32 axis = 0; axis < 2; axis++) {
                const f32 corner = card->position[axis] - card->size[axis] / 2.0f;
                EXPECT_EQ(corner, std::round(corner)) << "button " << i << " axis " << axis;
            }
        }
    };
    // The build, the d-pad onto a medal, onto a locked level, and the pointer resting on level 1.
    check(2);
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    check(1);
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    check(3);
    game_fixture_mouse_position_set(static_cast<s32>(TITLE_BUTTON_X), static_cast<s32>(TITLE_BUTTON_Y));
    game_fixture_step(2);
    check(0);
}

TEST_F(PadPlayTest, AOnALockedLevelDoesNothingAndOnAnOpenOneOpensIt)
{
    title_open(1);
    EXPECT_EQ(state()->title.focusIndex, 0u);
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_A);
    game_fixture_step(3);
    EXPECT_EQ(state()->type, STATE_TITLE);

    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(steps_until(STATE_CUTSCENE_ONE, 5));
}

// On the title and on the pause panel the pointer stands for nothing after a controller or the
// steering keys were used: it hides, and comes back where the mouse is as soon as it moves.
TEST_F(PadPlayTest, ThePointerHidesAfterTheControllerOrArrowsAndReturnsWhenTheMouseMoves)
{
    title_open(2);
    struct Case {
        const char* name;
        void (*use)();
    };
    const Case cases[] = {
        {"d-pad", [] { game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT); }},
        {"Y, which does nothing here", [] { game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_Y); }},
        {"arrow key", [] { game_fixture_key_tap(SDL_SCANCODE_RIGHT); }},
    };
    s32 x = 1190;
    for (const Case& use : cases) {
        SCOPED_TRACE(use.name);
        game_fixture_mouse_position_set(x++, 40);
        game_fixture_step(1);
        EXPECT_EQ(pointer_alpha(state()->title.cursorID), 1.0f);
        use.use();
        game_fixture_step(1);
        EXPECT_EQ(pointer_alpha(state()->title.cursorID), 0.0f);
    }
    // Muting is not the keys driving the title: M twice leaves the pointer alone.
    game_fixture_mouse_position_set(x++, 40);
    game_fixture_step(1);
    game_fixture_key_tap(SDL_SCANCODE_M);
    game_fixture_key_tap(SDL_SCANCODE_M);
    EXPECT_EQ(pointer_alpha(state()->title.cursorID), 1.0f);

    // Paused with Start, while every component stands still.
    level_play();
    game_fixture_mouse_position_set(300, 300);
    game_fixture_step(1);
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(level()->isPaused);
    EXPECT_EQ(pointer_alpha(level()->cursorID), 0.0f);
    game_fixture_mouse_position_set(700, 420);
    game_fixture_step(1);
    ASSERT_TRUE(level()->isPaused);
    EXPECT_EQ(pointer_alpha(level()->cursorID), 1.0f);
    const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), level()->cursorID);
    ASSERT_NE(quad, nullptr);
    EXPECT_GT(quad->position[0], 500.0f) << "the pointer shows where the mouse is now, not where it was";
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(pointer_alpha(level()->cursorID), 0.0f);
}

// Back asks before quitting; Back or B closes the question, A answers it: the game closes.
TEST_F(PadPlayTest, TheQuitQuestionStaysWithBackOrBAndQuitsWithA)
{
    title_open(2);
    for (u32 stay : {SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_B}) {
        SCOPED_TRACE(stay);
        game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_BACK);
        ASSERT_TRUE(state()->title.isQuitAsked);
        game_fixture_pad_button_tap(stay);
        EXPECT_FALSE(state()->title.isQuitAsked);
        EXPECT_EQ(state()->type, STATE_TITLE);
    }
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_BACK);
    ASSERT_TRUE(state()->title.isQuitAsked);
    EXPECT_EQ(state()->title.focusIndex, 1u);
    game_fixture_pad_button_set(SDL_CONTROLLER_BUTTON_A, true);
    // The controller is read a step after the button goes down.
    bool isClosed = false;
    for (u32 i = 0; i < 3 && !isClosed; i++)
        isClosed = !game_fixture_step(1);
    EXPECT_TRUE(isClosed) << "a step reports the close";
    EXPECT_TRUE(state()->title.isQuit);
    EXPECT_EQ(state()->type, STATE_TITLE) << "A answered the question: no level opened";
}

// The question's answers name the keys or the buttons of the device last used, and change with it.
TEST_F(PadPlayTest, TheQuitQuestionsAnswersFollowTheDevice)
{
    title_open(1);
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_BACK);
    ASSERT_TRUE(state()->title.isQuitAsked);
    const EntityPrompt* quit = &state()->title.askQuit;
    const EntityPrompt* stay = &state()->title.askStay;
    EXPECT_EQ(quit->device, INPUT_DEVICE_PAD);
    EXPECT_EQ(pad_cap_count("BACK"), 2u) << "the corner's quit and the answer to stay";
    EXPECT_EQ(text_count("ENTER"), 0u);
    EXPECT_EQ(text_count("ESC"), 0u);
    const f32 padWidth = quit->width;

    game_fixture_key_tap(SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(quit->device, INPUT_DEVICE_MOUSE_KEYBOARD);
    EXPECT_EQ(stay->device, INPUT_DEVICE_MOUSE_KEYBOARD);
    EXPECT_EQ(text_count("ENTER"), 2u) << "the answer to quit and the hint row's Play";
    EXPECT_EQ(text_count("ESC"), 2u);
    EXPECT_EQ(text_count("BACK"), 0u);
    EXPECT_GT(quit->width, padWidth) << "the ENTER cap is wider than the A button";
    EXPECT_EQ(text_count("  Quit"), 1u);
    EXPECT_EQ(text_count("  Stay"), 1u);

    // Enter answers as A does.
    game_fixture_key_set(SDL_SCANCODE_RETURN, true);
    EXPECT_FALSE(game_fixture_step(1));
    game_fixture_key_set(SDL_SCANCODE_RETURN, false);
    EXPECT_TRUE(state()->title.isQuit);
}

TEST_F(PadPlayTest, ACutsceneAdvancesWithAAndIsSkippedWithB)
{
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_B);
    game_fixture_state_set(STATE_CUTSCENE_ONE);
    game_fixture_step(1);
    EXPECT_EQ(text_count("Press "), 1u);
    EXPECT_EQ(text_count(" to skip cutscene..."), 1u);
    EXPECT_EQ(icon_count(UI_ICON_PAD_B), 1u);
    EXPECT_EQ(text_count("SPACE"), 0u) << "no key-cap after a controller";
    // The first A completes the narration, the second shows the next scene.
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_A);
    game_fixture_step(5);
    const auto* dialogue = ecs_component_get<ComponentDialogue>(ecs(), state()->cutscene.dialogueID);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(dialogue->isFinished);
    EXPECT_EQ(state()->cutscene.scene, 0u);
    EXPECT_EQ(text_count(" to continue"), 1u);
    EXPECT_EQ(icon_count(UI_ICON_PAD_A), 1u);
    EXPECT_EQ(text_count("Click or press "), 0u);
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(state()->cutscene.scene, 1u);

    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(steps_until(STATE_LEVEL_ONE, 5));
}

// The story scene's skip hint and continue mark, and an ending's continue mark, change with the
// device while they are shown: the controller's buttons after it, the mouse and keys' words after
// a key or the mouse.
TEST_F(PadPlayTest, StoryPromptsFollowTheDeviceWhileShown)
{
    struct Case {
        const char* name;
        void (*back)();
    };
    const Case cases[] = {
        {"key", [] { game_fixture_key_tap(SDL_SCANCODE_LSHIFT); }},
        {"mouse", [] {
             game_fixture_mouse_position_set(1100, 60);
             game_fixture_step(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game_fixture_mouse_position_set(1200, 40);
        game_fixture_key_tap(SDL_SCANCODE_LSHIFT);
        game_fixture_state_set(STATE_CUTSCENE_ONE);
        game_fixture_step(1);
        ASSERT_EQ(g()->control.device, INPUT_DEVICE_MOUSE_KEYBOARD);
        EXPECT_EQ(text_count("SPACE"), 1u) << "the key's cap in the skip hint";
        EXPECT_EQ(text_count("ENTER"), 0u) << "no continue mark while the narration types";
        EXPECT_EQ(text_count(" to skip cutscene..."), 1u);
        EXPECT_EQ(icon_count(UI_ICON_PAD_B), 0u);
        // A click completes the narration: its mark says so, after the mouse's button.
        game_fixture_mouse_button_set(SDL_BUTTON_LEFT, true);
        game_fixture_step(1);
        game_fixture_mouse_button_set(SDL_BUTTON_LEFT, false);
        game_fixture_step(5);
        EXPECT_EQ(text_count("Click or press "), 1u);
        EXPECT_EQ(text_count("ENTER"), 1u) << "the key's cap in the continue mark";
        EXPECT_EQ(icon_count(UI_ICON_MOUSE_LEFT), 1u);
        EXPECT_EQ(icon_count(UI_ICON_CONTINUE), 1u);

        // The d-pad does nothing here, but it is the controller.
        game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        EXPECT_EQ(text_count("SPACE"), 0u);
        EXPECT_EQ(text_count(" to skip cutscene..."), 1u);
        EXPECT_EQ(icon_count(UI_ICON_PAD_B), 1u);
        EXPECT_EQ(text_count("Click or press "), 0u);
        EXPECT_EQ(text_count("ENTER"), 0u);
        EXPECT_EQ(icon_count(UI_ICON_MOUSE_LEFT), 0u);
        EXPECT_EQ(text_count(" to continue"), 1u);
        EXPECT_EQ(icon_count(UI_ICON_PAD_A), 1u);
        EXPECT_EQ(icon_count(UI_ICON_CONTINUE), 1u) << "the arrow stays, in the card's corner";
        EXPECT_EQ(state()->cutscene.scene, 0u);

        c.back();
        EXPECT_EQ(text_count("SPACE"), 1u);
        EXPECT_EQ(text_count(" to skip cutscene..."), 1u);
        EXPECT_EQ(icon_count(UI_ICON_PAD_B), 0u);
        EXPECT_EQ(text_count("Click or press "), 1u);
        EXPECT_EQ(icon_count(UI_ICON_MOUSE_LEFT), 1u);
        EXPECT_EQ(icon_count(UI_ICON_PAD_A), 0u);
        EXPECT_EQ(icon_count(UI_ICON_CONTINUE), 1u);
    }

    game_fixture_state_set(STATE_ENDING_OK);
    game_fixture_step(1);
    EXPECT_EQ(text_count("Click or press "), 1u);
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(text_count("Click or press "), 0u);
    EXPECT_EQ(icon_count(UI_ICON_PAD_A), 1u);
    EXPECT_EQ(state()->type, STATE_ENDING_OK);
    game_fixture_key_tap(SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(text_count("Click or press "), 1u);
    EXPECT_EQ(icon_count(UI_ICON_PAD_A), 0u);
}

TEST_F(PadPlayTest, TheStickSteersAndCentredLetsTheCreatureSettle)
{
    level_play();
    game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTX, 1.0f);
    game_fixture_step(40);
    const ComponentPhysics* physics = player_physics();
    EXPECT_GT(physics->velocity[0], 20.0f);
    // Heading right, within a few degrees: the field's solids may nudge the creature's line.
    EXPECT_LT(std::fabs(physics->velocity[1]), 0.1f * physics->velocity[0]);

    // Down the screen: the creature turns that way.
    game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTX, 0.0f);
    game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTY, 1.0f);
    game_fixture_step(60);
    physics = player_physics();
    EXPECT_GT(physics->velocity[1], 20.0f);
    EXPECT_NEAR(ecs_component_get<ComponentWorldObject>(ecs(), level()->playerID)->angle, M_PI / 2.0, 0.01);

    // A slight tilt within the dead zone is no tilt.
    game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTY, 0.2f);
    game_fixture_step(400);
    EXPECT_EQ(player_speed(), 0.0f);
    EXPECT_NEAR(ecs_component_get<ComponentWorldObject>(ecs(), level()->playerID)->angle, M_PI / 2.0, 0.01)
        << "a settled creature keeps facing where it went";
}

TEST_F(PadPlayTest, ALungesInTheSteeringDirectionOnce)
{
    level_play();
    game_fixture_step(20);
    game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTX, -1.0f);
    game_fixture_step(2);
    game_fixture_pad_button_set(SDL_CONTROLLER_BUTTON_A, true);
    const auto* world = ecs_component_get<ComponentWorldObject>(ecs(), level()->playerID);
    for (u32 i = 0; i < 4 && !world->isAirborne; i++) {
        game_fixture_step(1);
        world = ecs_component_get<ComponentWorldObject>(ecs(), level()->playerID);
    }
    ASSERT_TRUE(world->isAirborne);
    EXPECT_LT(player_physics()->velocity[0], -45.0f);
    EXPECT_NEAR(world->angle, M_PI, 0.01);
    const f32 stamina = ecs_component_get<ComponentStamina>(ecs(), level()->playerID)->value;

    // Held on past the landing: no second lunge.
    game_fixture_step(40);
    EXPECT_GE(ecs_component_get<ComponentStamina>(ecs(), level()->playerID)->value, stamina);
}

TEST_F(PadPlayTest, StartPausesAndResumes)
{
    level_play();
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(level()->isPaused);
    // The pause panel's keys are the controller's buttons: Start, X, Back, and LB for the music.
    EXPECT_EQ(icon_count(UI_ICON_PAD_X), 1u);
    for (const char* button : {"START", "BACK", "LB"})
        EXPECT_EQ(pad_cap_count(button), 1u) << button;
    for (const char* key : {"P", "R", "ESC", "M"})
        EXPECT_EQ(text_count(key), 0u) << key;
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(level()->isPaused);
    EXPECT_EQ(state()->type, STATE_LEVEL_ONE);
}

TEST_F(PadPlayTest, WhilePausedXRetriesAndBackLeaves)
{
    level_play();
    game_fixture_step(30);
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(level()->isPaused);
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(state()->type, STATE_LEVEL_ONE);
    EXPECT_FALSE(level()->isPaused);
    EXPECT_FALSE(level()->isStarted) << "a retried level counts down again";

    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(level()->isPaused);
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_EQ(state()->type, STATE_TITLE);
}

TEST_F(PadPlayTest, WhilePausedTheDpadAndStickMoveTheFocusAndAChoosesIt)
{
    level_play();
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(level()->isPaused);
    ASSERT_EQ(level()->pauseFocusRow, LEVEL_PAUSE_ROW_RESUME);
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(level()->pauseFocusRow, LEVEL_PAUSE_ROW_RETRY);
    game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTY, 1.0f);
    game_fixture_step(1);
    game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTY, 0.0f);
    game_fixture_step(1);
    EXPECT_EQ(level()->pauseFocusRow, LEVEL_PAUSE_ROW_TITLE);
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_EQ(level()->pauseFocusRow, LEVEL_PAUSE_ROW_RESUME);
    EXPECT_TRUE(level()->isPaused);
    // A chooses the focused row.
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(level()->isPaused);
    EXPECT_EQ(state()->type, STATE_LEVEL_ONE);
}

TEST_F(PadPlayTest, BackAndXDoNothingInPlay)
{
    level_play();
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_X);
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_EQ(state()->type, STATE_LEVEL_ONE);
    EXPECT_TRUE(level()->isStarted);
}

TEST_F(PadPlayTest, PullingTheControllerOutPausesTheLevel)
{
    level_play();
    game_fixture_pad_detach();
    game_fixture_step(2);
    EXPECT_EQ(g()->input.pad.controller, nullptr);
    EXPECT_TRUE(level()->isPaused);

    // Plugged in again it is heard again, and Start resumes.
    ASSERT_TRUE(game_fixture_pad_attach());
    game_fixture_step(2);
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(level()->isPaused);
}

TEST_F(PadPlayTest, PullingItOutOnTheTitleChangesNothing)
{
    title_open(1);
    game_fixture_pad_detach();
    game_fixture_step(2);
    EXPECT_EQ(state()->type, STATE_TITLE);
}

TEST_F(PadPlayTest, ThePromptsFollowTheDeviceLastUsed)
{
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(g()->control.device, INPUT_DEVICE_PAD);
    game_fixture_key_tap(SDL_SCANCODE_M);
    game_fixture_key_tap(SDL_SCANCODE_M);
    EXPECT_EQ(g()->control.device, INPUT_DEVICE_MOUSE_KEYBOARD);
    game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTY, -1.0f);
    game_fixture_step(2);
    EXPECT_EQ(g()->control.device, INPUT_DEVICE_PAD);
    game_fixture_mouse_position_set(900, 100);
    game_fixture_step(1);
    EXPECT_EQ(g()->control.device, INPUT_DEVICE_PAD) << "the stick is still held";
    game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTY, 0.0f);
    game_fixture_step(2);
    game_fixture_mouse_position_set(901, 100);
    game_fixture_step(1);
    EXPECT_EQ(g()->control.device, INPUT_DEVICE_MOUSE_KEYBOARD);
}

// The keys named on screen change with the device in the same scene: the title's corner and
// prompt, and the pause panel while everything else stands still.
TEST_F(PadPlayTest, PromptsChangeFromKeyCapsToButtonsAndBackMidScene)
{
    game_fixture_mouse_position_set(1201, 40);
    title_open(1);
    game_fixture_step(1);
    ASSERT_EQ(g()->control.device, INPUT_DEVICE_MOUSE_KEYBOARD);
    EXPECT_EQ(text_count("ESC"), 1u);
    EXPECT_EQ(text_count("M"), 1u);
    EXPECT_EQ(text_count("BACK"), 0u);
    EXPECT_EQ(icon_count(UI_ICON_PAD_A), 0u) << "the mouse clicks a level: no accept button beside the prompt";

    // The corner's plate keeps one place and width on either device and holds the widest key
    // shown with a margin.
    const auto plate_left = [this] {
        return ecs_component_get<ComponentTextureQuad>(ecs(), state()->title.cornerPanel.pieces[0])->position[0];
    };
    const auto corner_margin = [this, plate_left] {
        const Title* title = &state()->title;
        const auto* cap = ecs_component_get<ComponentTextureQuad>(ecs(), title->quitKey.keycap.panel.pieces[0]);
        return cap->position[0] - plate_left();
    };
    const f32 plateLeft = plate_left();
    EXPECT_GT(corner_margin(), 4.0f);
    // The corner reads as a table: the keys right-aligned in one column, each followed by its
    // word ("Music" before the speaker, "Quit") in the next, whichever device names the keys.
    const auto corner_columns_check = [this]() -> f32 {
        const Title* title = &state()->title;
        const auto* music = ecs_component_get<ComponentText>(ecs(), title->musicTextID);
        const auto* quit = ecs_component_get<ComponentText>(ecs(), title->quitTextID);
        const auto* speaker = ecs_component_get<ComponentTextureQuad>(ecs(), title->soundIconID);
        if (music == nullptr || quit == nullptr || speaker == nullptr) {
            ADD_FAILURE() << "the corner lost a piece";
            return -1.0f;
        }
        EXPECT_EQ(std::string(music->string, static_cast<size_t>(music->length)), "Music");
        EXPECT_FLOAT_EQ(music->position[0], quit->position[0]);
        EXPECT_FLOAT_EQ(title->soundKey.anchor[0], title->quitKey.anchor[0]);
        EXPECT_LT(title->quitKey.anchor[0], quit->position[0]);
        EXPECT_GT(speaker->position[0], music->position[0] + cutscene_text_width_get(music->font, "Music"));
        return quit->position[0];
    };
    const f32 wordsLeft = corner_columns_check();

    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_FLOAT_EQ(plate_left(), plateLeft) << "the plate keeps its width for BACK";
    EXPECT_GT(corner_margin(), 4.0f) << "BACK fits on the plate";
    EXPECT_FLOAT_EQ(corner_columns_check(), wordsLeft) << "the words keep their place";
    EXPECT_EQ(text_count("ESC"), 0u);
    EXPECT_EQ(text_count("M"), 0u);
    EXPECT_EQ(pad_cap_count("BACK"), 1u);
    EXPECT_EQ(pad_cap_count("LB"), 1u);
    EXPECT_EQ(icon_count(UI_ICON_PAD_A), 1u);

    game_fixture_mouse_position_set(1180, 40);
    game_fixture_step(1);
    EXPECT_FLOAT_EQ(plate_left(), plateLeft);
    EXPECT_EQ(text_count("ESC"), 1u);
    EXPECT_EQ(text_count("BACK"), 0u);
    EXPECT_EQ(icon_count(UI_ICON_PAD_A), 0u);

    level_start(STATE_LEVEL_ONE);
    game_fixture_key_tap(SDL_SCANCODE_SPACE);
    game_fixture_key_tap(SDL_SCANCODE_P);
    ASSERT_TRUE(level()->isPaused);
    for (const char* key : {"P", "R", "ESC", "M"})
        EXPECT_EQ(text_count(key), 1u) << key;
    // The stick does nothing while paused, but it is the controller: its buttons show.
    game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTY, 1.0f);
    game_fixture_step(2);
    game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTY, 0.0f);
    game_fixture_step(2);
    ASSERT_TRUE(level()->isPaused);
    EXPECT_EQ(icon_count(UI_ICON_PAD_X), 1u);
    for (const char* button : {"START", "BACK", "LB"})
        EXPECT_EQ(pad_cap_count(button), 1u) << button;
    for (const char* key : {"P", "R", "ESC", "M"})
        EXPECT_EQ(text_count(key), 0u) << key;
    game_fixture_key_tap(SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(text_count("P"), 1u);
    EXPECT_EQ(text_count("START"), 0u);
}

// On either device the pause's keys stand in one even column: the keyboard's caps all one width,
// their names centred; the controller's buttons, each its own shape, centred on one axis with the
// widest ending close to the words; the rows' words start on one edge that stays put when the
// device changes.
TEST_F(PadPlayTest, ThePauseKeysStandInOneColumnAndTheWordsOnOneEdge)
{
    level_start(STATE_LEVEL_ONE);
    game_fixture_key_tap(SDL_SCANCODE_SPACE);
    game_fixture_key_tap(SDL_SCANCODE_P);
    ASSERT_TRUE(level()->isPaused);
    const auto words_left = [this](const char* words) {
        for (const ComponentText& text : ecs_component_records_get<ComponentText>(ecs()))
            if (std::string(text.string, static_cast<size_t>(text.length)) == words)
                return text.position[0];
        return -1.0f;
    };
    const auto glyph_centre = [this](const EntityPrompt* prompt) {
        const auto* cap = ecs_component_get<ComponentTextureQuad>(ecs(), prompt->keycap.panel.pieces[0]);
        if (cap->color[3] > 0.0f)
            return cap->position[0] + prompt->keycap.width / 2.0f;
        return ecs_component_get<ComponentTextureQuad>(ecs(), prompt->iconID)->position[0];
    };
    const auto glyph_right = [this](const EntityPrompt* prompt) {
        const auto* cap = ecs_component_get<ComponentTextureQuad>(ecs(), prompt->keycap.panel.pieces[0]);
        if (cap->color[3] > 0.0f)
            return cap->position[0] + prompt->keycap.width;
        const auto* icon = ecs_component_get<ComponentTextureQuad>(ecs(), prompt->iconID);
        return icon->position[0] + icon->size[0] / 2.0f;
    };
    const f32 labelLeft = words_left("Resume");
    for (InputDevice device : {INPUT_DEVICE_MOUSE_KEYBOARD, INPUT_DEVICE_PAD}) {
        SCOPED_TRACE(device == INPUT_DEVICE_PAD ? "controller" : "keyboard");
        if (device == INPUT_DEVICE_PAD) {
            game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTY, 1.0f);
            game_fixture_step(2);
            game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTY, 0.0f);
            game_fixture_step(2);
        }
        ASSERT_EQ(g()->control.device, device);
        for (const char* words : {"Resume", "Retry", "Title Screen", "Music"})
            EXPECT_FLOAT_EQ(words_left(words), labelLeft) << words;
        const EntityPrompt* first = &level()->pausePrompts[0];
        f32 widestRight = 0.0f;
        for (const EntityPrompt& prompt : level()->pausePrompts) {
            EXPECT_NEAR(glyph_centre(&prompt), glyph_centre(first), 1.0f);
            EXPECT_LT(glyph_right(&prompt), labelLeft);
            widestRight = std::max(widestRight, glyph_right(&prompt));
            if (device == INPUT_DEVICE_MOUSE_KEYBOARD) {
                EXPECT_FLOAT_EQ(prompt.keycap.width, first->keycap.width);
                const auto* name = ecs_component_get<ComponentText>(ecs(), prompt.keycap.textID);
                const f32 nameWidth = font_text_width_get(name->font, name->string, std::strlen(name->string));
                EXPECT_NEAR(name->position[0] + nameWidth / 2.0f, glyph_centre(&prompt), 1.0f) << name->string;
            }
        }
        EXPECT_GT(widestRight, labelLeft - 24.0f) << "no wide gap before the words";
    }
}

// The pause's footer pictures the keys that move the focus for the device last used: the Up and
// Down keys after the keyboard, the one d-pad with both arms lit after a controller, "Choose"
// after them and the key that chooses after that, on one line.
TEST_F(PadPlayTest, ThePauseFooterShowsTheArrowKeysOrTheDpadBeforeChoose)
{
    level_start(STATE_LEVEL_ONE);
    game_fixture_key_tap(SDL_SCANCODE_SPACE);
    game_fixture_key_tap(SDL_SCANCODE_P);
    ASSERT_TRUE(level()->isPaused);
    struct Case {
        InputDevice device;
        UiIcon icons[2];
        bool isSecondShown;
    };
    const Case cases[] = {
        {INPUT_DEVICE_MOUSE_KEYBOARD, {UI_ICON_KEY_UP, UI_ICON_KEY_DOWN}, true},
        {INPUT_DEVICE_PAD, {UI_ICON_PAD_DPAD_UP_DOWN, UI_ICON_PAD_DPAD_UP_DOWN}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device == INPUT_DEVICE_PAD ? "controller" : "keyboard");
        if (c.device == INPUT_DEVICE_PAD) {
            game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTY, 1.0f);
            game_fixture_step(2);
            game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTY, 0.0f);
            game_fixture_step(2);
        }
        ASSERT_EQ(g()->control.device, c.device);
        f32 iconsRight = 0.0f;
        for (u32 i = 0; i < 2; i++) {
            const EntityID id = level()->pauseChooseIconIDs[i];
            const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), id);
            ASSERT_NE(quad, nullptr);
            const bool isShown = i == 0 || c.isSecondShown;
            EXPECT_EQ(quad->color[3] > 0.0f, isShown) << "icon " << i;
            if (!isShown)
                continue;
            EXPECT_EQ(ecs_component_get<ComponentAtlas>(ecs(), id)->frame, (u32)c.icons[i]) << "icon " << i;
            iconsRight = std::max(iconsRight, quad->position[0] + quad->size[0] / 2.0f);
        }
        const auto* choose = ecs_component_get<ComponentText>(ecs(), level()->pauseChooseTextID);
        ASSERT_NE(choose, nullptr);
        EXPECT_EQ(std::string(choose->string, static_cast<size_t>(choose->length)), "Choose");
        EXPECT_GT(choose->position[0], iconsRight - 1.0f);
        EXPECT_GT(level()->pauseFooterPrompts[0].anchor[0],
                  choose->position[0] + font_text_width_get(choose->font, "Choose", 6));
    }
}

// The result panel's continue words follow the device while it waits: the controller's A after
// a controller, the mouse and keys' words after the mouse moves.
TEST_F(PadPlayTest, TheResultPanelsContinueWordsFollowTheDevice)
{
    level_start(STATE_LEVEL_ONE);
    time_up();
    game_fixture_step(1600);
    ASSERT_NE(level()->resultContinueID, ENTITY_NONE);
    EXPECT_EQ(text_count("Click or press a key to continue"), 1u);
    EXPECT_EQ(icon_count(UI_ICON_PAD_A), 0u);

    // The d-pad does not leave the panel, but it is the controller.
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_FALSE(level()->isDone);
    EXPECT_EQ(text_count("Click or press a key to continue"), 0u);
    EXPECT_EQ(text_count(" to continue"), 1u);
    EXPECT_EQ(icon_count(UI_ICON_PAD_A), 1u);
    EXPECT_EQ(icon_count(UI_ICON_CONTINUE), 1u);

    game_fixture_mouse_position_set(1100, 60);
    game_fixture_step(1);
    EXPECT_FALSE(level()->isDone);
    EXPECT_EQ(text_count("Click or press a key to continue"), 1u);
    EXPECT_EQ(text_count(" to continue"), 0u);
    EXPECT_EQ(icon_count(UI_ICON_PAD_A), 0u);
}

// Messages that name a control (the countdown's hints, the tutorial lines) change their words with
// the device while they show; those waiting out of sight read, and come back, in the words of the
// device then.
TEST_F(PadPlayTest, MessagesNamingAControlFollowTheDeviceWhileShown)
{
    const auto shown = [this] {
        std::string string = text_string(queue_id(level()->textQueue.length - 1));
        std::replace(string.begin(), string.end(), '\n', ' ');
        return string;
    };
    game_fixture_key_tap(SDL_SCANCODE_LSHIFT);
    level_start(STATE_LEVEL_ONE);
    game_fixture_step(1);
    ASSERT_EQ(g()->control.device, INPUT_DEVICE_MOUSE_KEYBOARD);
    EXPECT_EQ(shown(), "Press SPACE to skip countdown...");
    // Back does nothing in the countdown, but it is the controller.
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_BACK);
    ASSERT_FALSE(level()->isStarted);
    EXPECT_EQ(shown(), "Press B to skip countdown...");
    EXPECT_EQ(queue_strings().front(), "Need a break? Press START to pause.");

    // Play begins with the keys: the tutorial lines came in their words.
    countdown_skip();
    ASSERT_EQ(g()->control.device, INPUT_DEVICE_MOUSE_KEYBOARD);
    EXPECT_EQ(shown(), TUTORIAL_MOVE);
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_EQ(shown(), "Move around with the left stick.");
    // The lunge line, wider in the controller's words than on the panel before, waits in them.
    const std::vector<std::string> waiting = queue_strings();
    ASSERT_GE(waiting.size(), 2u);
    EXPECT_EQ(waiting[waiting.size() - 2],
              "Press A to use stamina to lunge in a direction for a quick boost. Replenish it with the red pickups.");
    EXPECT_EQ(std::count(waiting.begin(), waiting.end(), TUTORIAL_FOOD), 1) << "a line naming no control keeps its words";

    // The move line runs out: the lunge line comes back in the controller's words, then follows the keys.
    const auto* expiry = ecs_component_get<ComponentDeleteOnTimer>(ecs(), queue_id(0));
    ASSERT_NE(expiry, nullptr);
    ecs_component_get<ComponentTimer>(ecs(), expiry->timerID)->value = 2;
    game_fixture_step(4);
    EXPECT_EQ(shown(),
              "Press A to use stamina to lunge in a direction for a quick boost. Replenish it with the red pickups.");
    game_fixture_key_tap(SDL_SCANCODE_M);
    game_fixture_key_tap(SDL_SCANCODE_M);
    EXPECT_EQ(shown(), TUTORIAL_LUNGE);
}

// The keyboard alone, from the title to a level, through its pause and back: no mouse at all.
class KeyboardPlayTest : public LevelFixture {};

TEST_F(KeyboardPlayTest, TitleToLevelToPauseToTitleWithKeysAlone)
{
    for (u32 i = 0; i < LEVEL_COUNT; i++)
        state()->levelData[i] = {i == 0 ? LEVEL_STATUS_UNLOCKED : LEVEL_STATUS_LOCKED, -1, -1};
    game_fixture_mouse_position_set(1200, 40);
    game_fixture_state_set(STATE_TITLE);
    game_fixture_step(2);
    game_fixture_key_tap(SDL_SCANCODE_RETURN);
    game_fixture_step(1);
    ASSERT_EQ(state()->type, STATE_CUTSCENE_ONE);
    game_fixture_key_tap(SDL_SCANCODE_SPACE);
    game_fixture_step(1);
    ASSERT_EQ(state()->type, STATE_LEVEL_ONE);
    game_fixture_key_tap(SDL_SCANCODE_SPACE);
    game_fixture_step(1);
    ASSERT_TRUE(level()->isStarted);

    // D and the arrows steer; Shift lunges.
    game_fixture_key_set(SDL_SCANCODE_D, true);
    game_fixture_step(40);
    const auto* physics = ecs_component_get<ComponentPhysics>(ecs(), level()->playerID);
    EXPECT_GT(physics->velocity[0], 20.0f);
    game_fixture_key_set(SDL_SCANCODE_D, false);
    game_fixture_key_set(SDL_SCANCODE_UP, true);
    game_fixture_step(2);
    game_fixture_key_tap(SDL_SCANCODE_LSHIFT);
    physics = ecs_component_get<ComponentPhysics>(ecs(), level()->playerID);
    EXPECT_TRUE(ecs_component_get<ComponentWorldObject>(ecs(), level()->playerID)->isAirborne);
    EXPECT_LT(physics->velocity[1], -40.0f);
    game_fixture_key_set(SDL_SCANCODE_UP, false);

    game_fixture_key_tap(SDL_SCANCODE_P);
    ASSERT_TRUE(level()->isPaused);
    for (const char* key : {"P", "R", "ESC"})
        EXPECT_EQ(text_count(key), 1u) << key;
    game_fixture_key_tap(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(state()->type, STATE_TITLE);
    for (bool isDown : g()->input.mouse.current)
        EXPECT_FALSE(isDown);
}

} // namespace
} // namespace pondwick
