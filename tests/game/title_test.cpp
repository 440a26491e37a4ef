// The title screen inside the running game: level buttons, their icons and data texts, selection.

#include "support/death_save.h"
#include "support/game_fixture.h"

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_level_select_button.h"
#include "ecs/entities/entity_level_select_button_icon.h"
#include "engine/music.h"
#include "engine/resources.h"
#include "engine/ui_kit_layout.h"
#include "engine/vector.h"
#include "game/cutscene.h"
#include "game/save.h"
#include "game/state.h"
#include "game/title_layout.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace pondwick {
namespace {

constexpr const char* NOT_PLAYED_TEXT = "Not played yet";

class TitleTest : public GameFixture {
protected:
    // The start-up progress and a freshly built title screen, as after game_init.
    void fresh_start()
    {
        state_free(state());
        state_init(state(), &state()->context, STATE_TITLE);
    }

    EntityID button_id(u32 index)
    {
        return *static_cast<EntityID*>(vector_get(&state()->title.buttons, static_cast<s32>(index)));
    }

    // Frames of the status icons standing on level `index`'s button (the medal or padlock, and
    // the play mark), smallest first.
    std::vector<u32> icon_frames(u32 index)
    {
        std::vector<u32> frames;
        const Texture* icons = &g()->resources.textures[TEXTURE_LEVEL_SELECT_ICONS];
        const f32 centre = TITLE_BUTTON_X + TITLE_BUTTON_SPACING * static_cast<f32>(index);
        for (const ComponentAtlas& atlas : ecs_component_records_get<ComponentAtlas>(ecs())) {
            const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), atlas.component.id);
            if (quad != nullptr && quad->texture == icons && std::fabs(quad->position[0] - centre) < TITLE_BUTTON_SPACING / 2.0f)
                frames.push_back(atlas.frame);
        }
        std::sort(frames.begin(), frames.end());
        return frames;
    }

    // Where the play mark stands across, from its button's centre.
    f32 play_mark_offset_x(u32 index)
    {
        const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), state()->title.playMarkID);
        return quad != nullptr ? quad->position[0] - (TITLE_BUTTON_X + TITLE_BUTTON_SPACING * static_cast<f32>(index)) : 0.0f;
    }

    // Every level's data text on screen, in creation order (level order). Each line is a text
    // of its own, centred on its own: a score is joined here to the line before it.
    std::vector<std::string> data_texts()
    {
        std::vector<std::string> texts;
        for (const ComponentText& text : ecs_component_records_get<ComponentText>(ecs())) {
            const std::string string(text.string, static_cast<size_t>(text.length));
            if (string.rfind("Score:", 0) == 0 && !texts.empty() && texts.back().find('\n') == std::string::npos)
                texts.back() += "\n" + string;
            for (const char* start : {"Time:", "No medal yet", NOT_PLAYED_TEXT})
                if (string.rfind(start, 0) == 0)
                    texts.push_back(string);
        }
        return texts;
    }

    // The second line of every locked level's note on what opens it, in level order.
    std::vector<std::string> lock_texts()
    {
        std::vector<std::string> texts;
        for (const ComponentText& text : ecs_component_records_get<ComponentText>(ecs())) {
            const std::string string(text.string, static_cast<size_t>(text.length));
            if (string.rfind("on level ", 0) == 0)
                texts.push_back(string);
        }
        return texts;
    }

    // The colour of the first text on screen saying exactly `words` (all zero when none does).
    std::array<f32, 4> text_color(const char* words)
    {
        for (const ComponentText& text : ecs_component_records_get<ComponentText>(ecs()))
            if (std::string(text.string, static_cast<size_t>(text.length)) == words)
                return {text.color[0], text.color[1], text.color[2], text.color[3]};
        return {};
    }

    // How many texts on screen say exactly `words`.
    u32 texts_equal_count(const char* words)
    {
        u32 count = 0;
        for (const ComponentText& text : ecs_component_records_get<ComponentText>(ecs()))
            count += std::string(text.string, static_cast<size_t>(text.length)) == words;
        return count;
    }

    // The picture the title's speaker shows (UI_ICON_SPEAKER_ON or UI_ICON_SPEAKER_OFF).
    u32 speaker_frame()
    {
        const auto* atlas = ecs_component_get<ComponentAtlas>(ecs(), state()->title.soundIconID);
        return atlas ? atlas->frame : UI_ICON_COUNT;
    }

    std::string text_of(EntityID id)
    {
        const auto* text = ecs_component_get<ComponentText>(ecs(), id);
        return text ? std::string(text->string, static_cast<size_t>(text->length)) : std::string();
    }

    // Clicks the level button at index (window pixels equal interface units at 1280 x 720).
    void button_click(u32 index)
    {
        game_fixture_mouse_position_set(256 + 192 * static_cast<s32>(index), 500);
        game_fixture_step(1);
        game_fixture_click(SDL_BUTTON_LEFT, 2);
    }
};

TEST_F(TitleTest, FreshStartShowsLevelOneOpenAndTheRestLockedWithPlaceholders)
{
    fresh_start();
    ASSERT_EQ(state()->type, STATE_TITLE);
    ASSERT_EQ(state()->title.buttons.length, LEVEL_COUNT);
    game_fixture_step(1);

    EXPECT_EQ(icon_frames(0), std::vector<u32>{ENTITY_LEVEL_SELECT_BUTTON_ICON_PLAY_FRAME});
    for (u32 i = 1; i < LEVEL_COUNT; i++)
        EXPECT_EQ(icon_frames(i), std::vector<u32>{LEVEL_STATUS_LOCKED}) << "button " << i;
    for (u32 i = 0; i < LEVEL_COUNT; i++) {
        const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), button_id(i));
        ASSERT_NE(quad, nullptr);
        const f32 grey = i == 0 ? 1.0f : ENTITY_LEVEL_SELECT_BUTTON_LOCKED_COLOR[0];
        EXPECT_FLOAT_EQ(quad->color[0], grey) << "button " << i;
        EXPECT_FLOAT_EQ(quad->color[3], 1.0f) << "button " << i;
    }
    // Only the open level says it is not played yet; every locked level names the level whose
    // medal opens it, in the same two lines.
    EXPECT_EQ(data_texts(), std::vector<std::string>{NOT_PLAYED_TEXT});
    EXPECT_EQ(lock_texts(), (std::vector<std::string>{"on level 1", "on level 2", "on level 3", "on level 4"}));
    EXPECT_EQ(texts_equal_count("Earn a medal"), LEVEL_COUNT - 1);
}

// Whatever is open, each locked level says which medal opens it, and only the first of them (the
// next goal) stands out brighter than the ones beyond it.
TEST_F(TitleTest, EveryLockedLevelSaysWhatOpensItAndTheNextOneStandsOut)
{
    fresh_start();
    state()->levelData[0] = {LEVEL_STATUS_GOLD, 5010, 412};
    state()->levelData[1] = {LEVEL_STATUS_BRONZE, 9001, 200};
    state()->levelData[2] = {LEVEL_STATUS_UNLOCKED, -1, -1};
    game_fixture_state_set(STATE_TITLE);
    EXPECT_EQ(lock_texts(), (std::vector<std::string>{"on level 3", "on level 4"}));
    EXPECT_EQ(texts_equal_count("Earn a medal"), 2u);
    const std::array<f32, 4> next = text_color("on level 3");
    const std::array<f32, 4> far = text_color("on level 4");
    EXPECT_GT(next[0] + next[1] + next[2], far[0] + far[1] + far[2]);
    EXPECT_FLOAT_EQ(next[3], 1.0f);
    EXPECT_FLOAT_EQ(far[3], 1.0f);
    fresh_start();
}

// A click on a locked level does not open it: the prompt says what opens it, with a sound, and
// comes back after a while.
TEST_F(TitleTest, ClickingALockedLevelAnswersWithWhatOpensIt)
{
    const struct {
        u32 index;
        const char* answer;
    } cases[] = {
        {1, "Earn a medal on level 1 to open it"},
        {4, "Earn a medal on level 4 to open it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        fresh_start();
        game_fixture_step(1);
        EXPECT_EQ(text_of(state()->title.selectTextID), "Select level...");
        Mix_HaltChannel(-1);
        button_click(c.index);
        EXPECT_EQ(state()->type, STATE_TITLE);
        EXPECT_FALSE(state()->title.isSelected);
        EXPECT_EQ(text_of(state()->title.selectTextID), c.answer);
        EXPECT_GT(Mix_Playing(-1), 0);
        game_fixture_step(TITLE_ANSWER_TICKS);
        EXPECT_EQ(text_of(state()->title.selectTextID), "Select level...");
        EXPECT_EQ(state()->type, STATE_TITLE);
    }
}

// The prompt and the answer stand centred under the logo, clear of the queen on her lily pad.
TEST_F(TitleTest, ThePromptStaysCentredWhateverItSays)
{
    fresh_start();
    game_fixture_step(1);
    for (bool isAnswer : {false, true}) {
        SCOPED_TRACE(isAnswer);
        if (isAnswer)
            button_click(2);
        const auto* prompt = ecs_component_get<ComponentText>(ecs(), state()->title.selectTextID);
        ASSERT_NE(prompt, nullptr);
        const f32 width = cutscene_text_width_get(prompt->font, text_of(state()->title.selectTextID).c_str());
        EXPECT_NEAR(prompt->position[0] + width / 2.0f, 640.0f, 1.0f);
        // Her crown's tip stands at (928, 324) in the picture.
        const auto* panelRight = ecs_component_get<ComponentTextureQuad>(ecs(), state()->title.promptPanel.pieces[8]);
        ASSERT_NE(panelRight, nullptr);
        const bool isLeftOfCrown = panelRight->position[0] + panelRight->size[0] <= 928.0f;
        const bool isAboveCrown = panelRight->position[1] + panelRight->size[1] <= 324.0f;
        EXPECT_TRUE(isLeftOfCrown || isAboveCrown);
    }
    fresh_start();
}

TEST_F(TitleTest, ClickingLevelOnePlaysCutsceneOne)
{
    fresh_start();
    button_click(0);
    game_fixture_step(1);
    EXPECT_EQ(state()->type, STATE_CUTSCENE_ONE);
    EXPECT_EQ(state()->cutscene.info.scenes, CUTSCENE_ONE.scenes);
    game_fixture_state_set(STATE_TITLE);
}

TEST_F(TitleTest, DataTextsShowTheLastAttemptOrSayItIsNotPlayedYet)
{
    fresh_start();
    state()->levelData[0] = {LEVEL_STATUS_GOLD, 5010, 412};
    // Finished without medal: a score but no medal time.
    state()->levelData[1] = {LEVEL_STATUS_UNLOCKED, 0, 150};
    // Open, never played; the last two stay locked and show no text.
    state()->levelData[2] = {LEVEL_STATUS_UNLOCKED, -1, -1};
    game_fixture_state_set(STATE_TITLE);

    const std::vector<std::string> texts = data_texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Time: 1'23\"50\nScore: 412");
    EXPECT_EQ(texts[1], "No medal yet\nScore: 150");
    EXPECT_EQ(texts[2], NOT_PLAYED_TEXT);
    EXPECT_EQ(icon_frames(0), std::vector<u32>{LEVEL_STATUS_GOLD});
    EXPECT_TRUE(icon_frames(1).empty()) << "an open level shows the play mark only while it has the focus";
    EXPECT_EQ(icon_frames(2), std::vector<u32>{ENTITY_LEVEL_SELECT_BUTTON_ICON_PLAY_FRAME});
    fresh_start();
}

// Whatever a level's plate says (a time and score, a score alone, "Not played yet", what opens
// it), the plates stand in one even row: one size, one top, each centred under its button, and
// every one within its own column.
TEST_F(TitleTest, EveryLevelsPlateHasOneSizeInOneRow)
{
    fresh_start();
    state()->levelData[0] = {LEVEL_STATUS_GOLD, 5010, 412};
    state()->levelData[1] = {LEVEL_STATUS_UNLOCKED, 0, 150};
    state()->levelData[2] = {LEVEL_STATUS_UNLOCKED, -1, -1};
    game_fixture_state_set(STATE_TITLE);
    const Title* title = &state()->title;
    ASSERT_EQ(title->plates.length, LEVEL_COUNT);
    const auto rect = [this](const EntityPanel* panel) {
        const auto* first = ecs_component_get<ComponentTextureQuad>(ecs(), panel->pieces[0]);
        const auto* last = ecs_component_get<ComponentTextureQuad>(ecs(), panel->pieces[8]);
        return std::vector<f32>{first->position[0], first->position[1],
                                last->position[0] + last->size[0] - first->position[0],
                                last->position[1] + last->size[1] - first->position[1]};
    };
    const std::vector<f32> first = rect(static_cast<EntityPanel*>(vector_get(&title->plates, 0)));
    for (u32 i = 0; i < LEVEL_COUNT; i++) {
        SCOPED_TRACE(i);
        const std::vector<f32> plate = rect(static_cast<EntityPanel*>(vector_get(&title->plates, static_cast<s32>(i))));
        EXPECT_FLOAT_EQ(plate[1], first[1]);
        EXPECT_FLOAT_EQ(plate[2], first[2]);
        EXPECT_FLOAT_EQ(plate[3], first[3]);
        const f32 centre = TITLE_BUTTON_X + TITLE_BUTTON_SPACING * static_cast<f32>(i);
        EXPECT_NEAR(plate[0] + plate[2] / 2.0f, centre, 1.0f);
        EXPECT_LT(plate[2], TITLE_BUTTON_SPACING) << "a gap between neighbours";
    }
    fresh_start();
}

// Whatever a plate says, it says it in two lines of one font, the same on every plate, so no
// caption looks smaller or differently set than its neighbours.
TEST_F(TitleTest, EveryPlateSaysTwoLinesInOneFont)
{
    const struct {
        const char* name;
        LevelData levels[3];
    } cases[] = {
        {"fresh start", {{LEVEL_STATUS_UNLOCKED, -1, -1}, {LEVEL_STATUS_LOCKED, -1, -1}, {LEVEL_STATUS_LOCKED, -1, -1}}},
        {"medal, no medal, next locked",
         {{LEVEL_STATUS_GOLD, 5010, 412}, {LEVEL_STATUS_UNLOCKED, 0, 150}, {LEVEL_STATUS_LOCKED, -1, -1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_start();
        for (u32 i = 0; i < 3; i++)
            state()->levelData[i] = c.levels[i];
        game_fixture_state_set(STATE_TITLE);
        const Title* title = &state()->title;
        ASSERT_EQ(title->plates.length, LEVEL_COUNT);
        std::vector<std::vector<const ComponentText*>> lines(LEVEL_COUNT);
        for (u32 i = 0; i < LEVEL_COUNT; i++) {
            const auto* plate = static_cast<const EntityPanel*>(vector_get(&title->plates, static_cast<s32>(i)));
            const auto* first = ecs_component_get<ComponentTextureQuad>(ecs(), plate->pieces[0]);
            const auto* last = ecs_component_get<ComponentTextureQuad>(ecs(), plate->pieces[8]);
            for (const ComponentText& text : ecs_component_records_get<ComponentText>(ecs())) {
                const f32 width = cutscene_text_width_get(text.font, text.string);
                const bool isInside = text.position[0] >= first->position[0] &&
                                      text.position[0] + width <= last->position[0] + last->size[0] &&
                                      text.position[1] >= first->position[1] &&
                                      text.position[1] < last->position[1] + last->size[1];
                if (isInside && text.color[3] > 0.0f)
                    lines[i].push_back(&text);
            }
        }
        const Font* font = lines[0].empty() ? nullptr : lines[0][0]->font;
        for (u32 i = 0; i < LEVEL_COUNT; i++) {
            SCOPED_TRACE(i);
            ASSERT_EQ(lines[i].size(), 2u) << "two lines, each wholly on its plate";
            for (const ComponentText* text : lines[i])
                EXPECT_EQ(text->font, font);
            EXPECT_LT(lines[i][0]->position[1], lines[i][1]->position[1]);
        }
    }
    fresh_start();
}

// The focus ring and the play mark always name the same level, whatever moves the focus: the
// keys, the pointer resting on a button. The mark takes the same corner on every open card, clear of
// the medal a level keeps; a locked one shows neither.
TEST_F(TitleTest, ThePlayMarkGoesWithTheFocus)
{
    fresh_start();
    state()->levelData[0] = {LEVEL_STATUS_SILVER, 5010, 412};
    state()->levelData[1] = {LEVEL_STATUS_UNLOCKED, 0, 150};
    game_fixture_state_set(STATE_TITLE);
    game_fixture_mouse_position_set(1200, 300);
    game_fixture_step(1);
    ASSERT_EQ(state()->title.focusIndex, 1u);
    const u32 PLAY = ENTITY_LEVEL_SELECT_BUTTON_ICON_PLAY_FRAME;
    EXPECT_EQ(icon_frames(1), std::vector<u32>{PLAY});
    const f32 markWithoutMedal = play_mark_offset_x(1);

    game_fixture_key_tap(SDL_SCANCODE_LEFT);
    ASSERT_EQ(state()->title.focusIndex, 0u);
    EXPECT_EQ(icon_frames(0), (std::vector<u32>{PLAY, LEVEL_STATUS_SILVER}));
    EXPECT_LT(play_mark_offset_x(0), 0.0f) << "beside the medal, not over it";
    EXPECT_FLOAT_EQ(play_mark_offset_x(0), markWithoutMedal) << "the same corner with or without a medal";
    EXPECT_TRUE(icon_frames(1).empty());

    game_fixture_key_tap(SDL_SCANCODE_RIGHT);
    game_fixture_key_tap(SDL_SCANCODE_RIGHT);
    ASSERT_EQ(state()->title.focusIndex, 2u);
    EXPECT_EQ(icon_frames(2), std::vector<u32>{LEVEL_STATUS_LOCKED});
    EXPECT_EQ(state()->title.playMarkID, ENTITY_NONE);

    // The pointer resting on level 1 takes the focus, and the mark, with it.
    game_fixture_mouse_position_set(static_cast<s32>(TITLE_BUTTON_X + TITLE_BUTTON_SPACING), static_cast<s32>(TITLE_BUTTON_Y));
    game_fixture_step(2);
    EXPECT_EQ(state()->title.focusIndex, 1u);
    EXPECT_EQ(icon_frames(1), std::vector<u32>{PLAY});
    EXPECT_EQ(icon_frames(0), std::vector<u32>{LEVEL_STATUS_SILVER});
    fresh_start();
}

// The pointer that takes the focus lifts that level's button a little over its place; resting
// on the strip the button left, it still holds the button, which a click opens.
TEST_F(TitleTest, ThePointerThatLiftsALevelStillClicksItFromItsLowerEdge)
{
    fresh_start();
    state()->levelData[0] = {LEVEL_STATUS_SILVER, 5010, 412};
    state()->levelData[1] = {LEVEL_STATUS_UNLOCKED, -1, -1};
    game_fixture_state_set(STATE_TITLE);
    game_fixture_mouse_position_set(1200, 300);
    game_fixture_step(1);
    ASSERT_EQ(state()->title.focusIndex, 1u);
    const s32 lowerEdge = static_cast<s32>(TITLE_BUTTON_Y + ENTITY_LEVEL_SELECT_BUTTON_SIZE[1] / 2.0f) - 2;
    game_fixture_mouse_position_set(static_cast<s32>(TITLE_BUTTON_X), lowerEdge);
    game_fixture_step(2);
    ASSERT_EQ(state()->title.focusIndex, 0u);
    const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), button_id(0));
    ASSERT_LT(quad->position[1] + quad->size[1] / 2.0f, static_cast<f32>(lowerEdge)) << "lifted above the pointer";
    game_fixture_click(SDL_BUTTON_LEFT, 2);
    game_fixture_step(1);
    EXPECT_EQ(state()->type, STATE_CUTSCENE_ONE);
    fresh_start();
}

// ESC on the title asks before quitting, and ESC again only closes the question; ENTER (or a
// click on its answer) closes the game through the quit path, which saves the progress, status 0.
TEST_F(TitleTest, QuittingFromTheTitleAsksFirstThenSavesAndExitsWithStatusZero)
{
    fresh_start();
    game_fixture_step(1);
    game_fixture_key_tap(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(state()->title.isQuitAsked);
    EXPECT_EQ(text_of(state()->title.askTextID), TITLE_ASK_TEXT);
    game_fixture_key_tap(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(state()->title.isQuitAsked);
    EXPECT_EQ(state()->type, STATE_TITLE);

    constexpr const char* FOLDER_VARIABLE = "PONDWICK_TEST_QUIT_DIR";
    const std::string folder = death_save_folder_get(FOLDER_VARIABLE);
    ASSERT_FALSE(folder.empty());
    const auto quit = [&] {
        setenv(SAVE_DATA_DIR_VARIABLE, folder.c_str(), 1);
        save_free(&g()->save);
        save_init(&g()->save);
        state()->levelData[0] = {LEVEL_STATUS_GOLD, 5010, 412};
        game_fixture_key_tap(SDL_SCANCODE_ESCAPE);
        game_fixture_key_set(SDL_SCANCODE_RETURN, true);
        if (!game_fixture_step(1))
            _game_quit(g()); // what the loop does when a step reports the close
        _exit(3);            // the answer did not close the game
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(quit(), ::testing::ExitedWithCode(0), "");
    SaveData saved;
    ASSERT_TRUE(death_save_take(folder, FOLDER_VARIABLE, &saved));
    EXPECT_EQ(saved.levelData[0].status, LEVEL_STATUS_GOLD);
    EXPECT_EQ(saved.levelData[0].time, 5010);
    EXPECT_EQ(saved.levelData[0].score, 412);
}

// ESC leaves a paused level for the title; a second ESC there only asks, and nothing ends the game.
TEST_F(TitleTest, DoubleEscFromAPausedLevelNeverQuits)
{
    fresh_start();
    game_fixture_state_set(STATE_LEVEL_ONE);
    game_fixture_step(2);
    game_fixture_key_tap(SDL_SCANCODE_P);
    ASSERT_TRUE(state()->level.isPaused);
    for (u32 heldSteps : {1u, 2u}) {
        SCOPED_TRACE(heldSteps);
        game_fixture_key_set(SDL_SCANCODE_ESCAPE, true);
        EXPECT_TRUE(game_fixture_step(heldSteps));
        game_fixture_key_set(SDL_SCANCODE_ESCAPE, false);
        EXPECT_TRUE(game_fixture_step(1));
        EXPECT_EQ(state()->type, STATE_TITLE);
    }
    EXPECT_TRUE(state()->title.isQuitAsked);
    EXPECT_FALSE(state()->title.isQuit);
    EXPECT_TRUE(game_fixture_step(30));
    game_fixture_key_tap(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(state()->title.isQuitAsked);
    EXPECT_TRUE(game_fixture_step(1));
    fresh_start();
}

// The title shows whether the sound is on; M changes it at once, and the state holds across other
// scenes and across a restart, which builds the title from the saved setting.
TEST_F(TitleTest, TheSoundStateFollowsMAcrossScenesAndRestarts)
{
    music_mute_set(false);
    fresh_start();
    game_fixture_step(1);
    EXPECT_EQ(speaker_frame(), UI_ICON_SPEAKER_ON);
    game_fixture_key_tap(SDL_SCANCODE_M);
    game_fixture_step(1);
    EXPECT_EQ(speaker_frame(), UI_ICON_SPEAKER_OFF);

    game_fixture_state_set(STATE_CUTSCENE_ONE);
    game_fixture_step(2);
    game_fixture_state_set(STATE_TITLE);
    game_fixture_step(1);
    EXPECT_EQ(speaker_frame(), UI_ICON_SPEAKER_OFF);

    // A restart: the saved setting is read back and the title built afresh with it.
    state_progress_save(state());
    Save save;
    SaveData saved;
    ASSERT_TRUE(save_init(&save));
    ASSERT_TRUE(save_load(&save, &saved));
    save_free(&save);
    EXPECT_TRUE(saved.isMuted);
    music_mute_set(false);
    music_mute_set(saved.isMuted);
    fresh_start();
    game_fixture_step(1);
    EXPECT_EQ(speaker_frame(), UI_ICON_SPEAKER_OFF);

    game_fixture_key_tap(SDL_SCANCODE_M);
    game_fixture_step(1);
    EXPECT_EQ(speaker_frame(), UI_ICON_SPEAKER_ON);
    music_mute_set(false);
    fresh_start();
}

TEST_F(TitleTest, TheTitleKeepsItsOwnCopyOfTheProgress)
{
    fresh_start();
    state()->levelData[0].status = LEVEL_STATUS_SILVER;
    EXPECT_EQ(state()->title.levelData[0].status, LEVEL_STATUS_UNLOCKED);
    fresh_start();
}

} // namespace
} // namespace pondwick
