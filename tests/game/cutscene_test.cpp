// The story's narrations and pictures: what the six cutscene tables hold, and that every
// narration fits below its picture in the game's own font and line layout.

#include "game/cutscene.h"
#include "game/ending.h"

#include "support/game_fixture.h"
#include "support/output_capture.h"

#include "ecs/components/component_dialogue.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "engine/control.h"
#include "engine/font.h"
#include "engine/music.h"
#include "engine/resource_paths.h"
#include "engine/vector.h"
#include "game/state.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace pondwick {
namespace {

constexpr s32 SCREEN_WIDTH = 1280;
constexpr s32 SCREEN_HEIGHT = 720;
constexpr s32 NARRATION_POINT_SIZE = 32; // the default font
constexpr s32 TIP_POINT_SIZE = 24;       // the small font
constexpr s32 END_POINT_SIZE = 48;       // the large font
constexpr s32 STORY_POINT_SIZE = 28;     // the narration's font on the card
// Text glyphs cast a drop shadow this far below them (an eighth of the point size).
constexpr s32 shadow_offset(s32 pointSize)
{
    return pointSize / 8;
}

struct CutsceneCase {
    const char* name;
    const CutsceneInfo* info;
    u64 count;
    u32 firstTexture;
};

const CutsceneCase CUTSCENES[] = {
    {"one", &CUTSCENE_ONE, 4, TEXTURE_CUTSCENE_C01S01},
    {"two", &CUTSCENE_TWO, 5, TEXTURE_CUTSCENE_C02S01},
    {"three", &CUTSCENE_THREE, 6, TEXTURE_CUTSCENE_C03S01},
    {"four", &CUTSCENE_FOUR, 6, TEXTURE_CUTSCENE_C04S01},
    {"five", &CUTSCENE_FIVE, 6, TEXTURE_CUTSCENE_C05S01},
    {"final", &CUTSCENE_FINAL, 13, TEXTURE_CUTSCENE_C06S01},
};

TEST(CutsceneTable, EachCutsceneHasItsScenesWithItsOwnPicturesInOrder)
{
    for (const CutsceneCase& c : CUTSCENES) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.info->count, c.count);
        ASSERT_NE(c.info->scenes, nullptr);
        for (u64 i = 0; i < c.count; i++)
            EXPECT_EQ(c.info->scenes[i].texture, c.firstTexture + i) << "scene " << i;
    }
    // Together the six cutscenes use every scene picture exactly once: c01s01 up to c06s13.
    EXPECT_EQ(CUTSCENE_FINAL.scenes[12].texture, (u32)TEXTURE_CUTSCENE_C06S13);
}
static_assert(TEXTURE_CUTSCENE_C06S13 - TEXTURE_CUTSCENE_C01S01 + 1 == 40, "forty scene pictures, c01s01 to c06s13");

TEST(CutsceneTable, PictureFilesFollowTheSceneNaming)
{
    for (u32 c = 0; c < 6; c++) {
        for (u64 s = 0; s < CUTSCENES[c].count; s++) {
            char expected[64];
            std::snprintf(expected, sizeof(expected), "res/gfx/cutscene/c%02us%02u.png", c + 1, (u32)s + 1);
            EXPECT_STREQ(TEXTURE_PATHS[CUTSCENES[c].info->scenes[s].texture], expected);
        }
    }
}

TEST(CutsceneTable, EndingPicturesAreTheThreeEndingTextures)
{
    EXPECT_EQ(ending_texture_get(0), (u32)TEXTURE_CUTSCENE_ENDING);
    EXPECT_EQ(ending_texture_get(1), (u32)TEXTURE_CUTSCENE_ENDING2);
    EXPECT_EQ(ending_texture_get(2), (u32)TEXTURE_CUTSCENE_ENDING3);
}

// ---------------------------------------------------------------- narration texts

struct Scene {
    std::string name;
    const char* text;
    bool isFirst;
};

std::vector<Scene> all_scenes()
{
    std::vector<Scene> scenes;
    for (u32 c = 0; c < 6; c++)
        for (u64 s = 0; s < CUTSCENES[c].info->count; s++) {
            char name[16];
            std::snprintf(name, sizeof(name), "c%02us%02u", c + 1, (u32)s + 1);
            scenes.push_back({name, CUTSCENES[c].info->scenes[s].text, s == 0});
        }
    return scenes;
}

TEST(CutsceneText, FortyNarrationsOfPlainPrintableAscii)
{
    std::vector<Scene> scenes = all_scenes();
    ASSERT_EQ(scenes.size(), 40u);
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        ASSERT_NE(scene.text, nullptr);
        std::string text = scene.text;
        EXPECT_GE(text.size(), 10u);
        // The dialogue keeps at most 1023 characters; the story stays far shorter.
        EXPECT_LE(text.size(), 310u);
        for (char c : text)
            EXPECT_TRUE(c == '\n' || (c >= 32 && c <= 126)) << "character code " << (int)(unsigned char)c;
        // Breaks are single newlines between words: no blank lines, no break at either end,
        // no space next to a break (it would show as an indent or a hanging gap).
        EXPECT_EQ(text.find("\n\n"), std::string::npos);
        EXPECT_NE(text.front(), '\n');
        EXPECT_NE(text.back(), '\n');
        EXPECT_EQ(text.find(" \n"), std::string::npos);
        EXPECT_EQ(text.find("\n "), std::string::npos);
        EXPECT_EQ(text.find("  "), std::string::npos);
    }
}

TEST(CutsceneText, EveryNarrationIsItsOwn)
{
    std::vector<Scene> scenes = all_scenes();
    for (size_t i = 0; i < scenes.size(); i++)
        for (size_t j = i + 1; j < scenes.size(); j++)
            EXPECT_STRNE(scenes[i].text, scenes[j].text) << scenes[i].name << " and " << scenes[j].name;
}

// The real font at the game's sizes, opened straight through SDL_ttf (no window needed).
class FontFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        narration = TTF_OpenFont("res/font/default.ttf", NARRATION_POINT_SIZE);
        tip = TTF_OpenFont("res/font/default.ttf", TIP_POINT_SIZE);
        end = TTF_OpenFont("res/font/default.ttf", END_POINT_SIZE);
        ASSERT_NE(narration, nullptr) << "run from the build directory: " << TTF_GetError();
        ASSERT_NE(tip, nullptr);
        ASSERT_NE(end, nullptr);
    }
    static void TearDownTestSuite()
    {
        for (TTF_Font* font : {narration, tip, end})
            if (font)
                TTF_CloseFont(font);
        narration = tip = end = nullptr;
        TTF_Quit();
    }

    static s32 size_text_width(TTF_Font* font, const std::string& text)
    {
        int w = 0;
        int h = 0;
        EXPECT_EQ(TTF_SizeText(font, text.c_str(), &w, &h), 0);
        return w;
    }

    // Lays a text out the way the text component does: the pen moves by each glyph's advance
    // plus the kerning towards the next character; a newline starts a new line, and so does a
    // space once the line is already wider than the wrap width. Returns the lines without
    // their breaking character, and the widest pen run in `penWidth`.
    static std::vector<std::string> layout_lines(TTF_Font* font, const char* text, s32 wrapWidth, f32* penWidth)
    {
        std::vector<std::string> lines(1);
        f32 lineWidth = 0;
        *penWidth = 0;
        for (size_t i = 0; text[i] != 0; i++) {
            char c = text[i];
            int minx, maxx, miny, maxy, advance;
            TTF_GlyphMetrics(font, (Uint16)c, &minx, &maxx, &miny, &maxy, &advance);
            f32 step = (f32)advance;
            if (c == '\n' || (c == ' ' && wrapWidth != -1 && lineWidth > (f32)wrapWidth)) {
                lines.emplace_back();
                lineWidth = 0;
                step = 0;
            } else {
                lines.back() += c;
            }
            step += (f32)TTF_GetFontKerningSizeGlyphs(font, (Uint16)c, (Uint16)text[i + 1]);
            lineWidth += step;
            if (lineWidth > *penWidth)
                *penWidth = lineWidth;
        }
        return lines;
    }

    static inline TTF_Font* narration = nullptr;
    static inline TTF_Font* tip = nullptr;
    static inline TTF_Font* end = nullptr;
};

TEST_F(FontFixture, EndingTextsFitOnTheScreen)
{
    for (u32 i = 0; i < ENDING_COUNT; i++) {
        SCOPED_TRACE(STRING_ENDING_TIP_TEXT[i]);
        EXPECT_LE((f32)size_text_width(narration, STRING_ENDING_TIP_TEXT[i]) + 64.0f, (f32)SCREEN_WIDTH);
        EXPECT_EQ(std::string(STRING_ENDING_TIP_TEXT[i]).find('\n'), std::string::npos);
    }
    EXPECT_LE(ENDING_TEXT_POSITION[1] + (f32)(TTF_FontHeight(end) + shadow_offset(END_POINT_SIZE)),
              (f32)SCREEN_HEIGHT);
}

// ---------------------------------------------------------------- pictures

// Reads width, height, bit depth and colour type from a PNG file's header chunk.
bool png_header_read(const char* path, u32* width, u32* height, u8* depth, u8* colorType)
{
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    unsigned char header[26];
    size_t n = std::fread(header, 1, sizeof(header), file);
    std::fclose(file);
    if (n != sizeof(header) || header[1] != 'P' || header[2] != 'N' || header[3] != 'G')
        return false;
    *width = (u32)header[16] << 24 | (u32)header[17] << 16 | (u32)header[18] << 8 | header[19];
    *height = (u32)header[20] << 24 | (u32)header[21] << 16 | (u32)header[22] << 8 | header[23];
    *depth = header[24];
    *colorType = header[25];
    return true;
}

TEST(CutscenePictures, AllFortyThreeAreEightBitRgbaAtTheirSizes)
{
    for (u32 id = TEXTURE_CUTSCENE_C01S01; id <= TEXTURE_CUTSCENE_ENDING3; id++) {
        SCOPED_TRACE(TEXTURE_PATHS[id]);
        u32 width = 0, height = 0;
        u8 depth = 0, colorType = 0;
        ASSERT_TRUE(png_header_read(TEXTURE_PATHS[id], &width, &height, &depth, &colorType));
        bool isEnding = id >= TEXTURE_CUTSCENE_ENDING;
        // The scenes at the size the cutscene shows them.
        EXPECT_EQ(width, isEnding ? 1280u : (u32)CUTSCENE_SPRITE_SIZE[0]);
        EXPECT_EQ(height, isEnding ? 720u : (u32)CUTSCENE_PICTURE_HEIGHT);
        EXPECT_EQ(depth, 8);
        EXPECT_EQ(colorType, 6); // RGBA
    }
}

// ---------------------------------------------------------------- cutscenes in the running game

class CutsceneFlow : public GameFixture {
protected:
    Cutscene* cutscene()
    {
        return &state()->cutscene;
    }

    // The start-up progress and the title screen, as after game_init.
    void fresh_start()
    {
        state_free(state());
        state_init(state(), &state()->context, STATE_TITLE);
    }

    const Texture* picture()
    {
        return ecs_component_get<ComponentTextureQuad>(ecs(), cutscene()->spriteID)->texture;
    }
    const Texture* texture(u32 id)
    {
        return &g()->resources.textures[id];
    }
    ComponentDialogue* dialogue()
    {
        return ecs_component_get<ComponentDialogue>(ecs(), cutscene()->dialogueID);
    }
    std::string shown_text()
    {
        const auto* text = ecs_component_get<ComponentText>(ecs(), cutscene()->dialogueID);
        return std::string(text->string, (size_t)text->length);
    }

    // Steps until the narration is fully shown; a 310-character text types out in under 1000 steps.
    void narration_wait()
    {
        for (u32 i = 0; i < 2000 && !dialogue()->isFinished; i++)
            game_fixture_step(1);
        ASSERT_TRUE(dialogue()->isFinished);
    }

    // Whether a text entity currently shows exactly `string`.
    const ComponentText* text_find(const char* string)
    {
        for (const ComponentText& text : ecs_component_records_get<ComponentText>(ecs())) {
            if (std::string(text.string, (size_t)text.length) == string)
                return &text;
        }
        return nullptr;
    }

    bool text_shown_check(const char* string)
    {
        return text_find(string) != nullptr;
    }

    // The skip hint after the mouse and keys: its words with the SPACE key's cap between them.
    bool skip_hint_shown_check()
    {
        return text_shown_check("Press ") && text_shown_check("SPACE") && text_shown_check(" to skip cutscene...");
    }

    const Font* narration_font()
    {
        return &g()->resources.fonts[FONT_NARRATION];
    }
};

// A text's words with single spaces between them, whatever breaks it had.
std::string words_of(const std::string& text)
{
    std::string words;
    for (char c : text) {
        const char w = c == '\n' ? ' ' : c;
        if (w == ' ' && (words.empty() || words.back() == ' '))
            continue;
        words += w;
    }
    if (!words.empty() && words.back() == ' ')
        words.pop_back();
    return words;
}

TEST_F(CutsceneFlow, TextWrapBreaksOnlyBetweenWordsAndKeepsThemAll)
{
    const f32 wordWidth = font_text_width_get(narration_font(), "three", 5);
    const struct {
        const char* text;
        f32 width;
        u64 size;
        const char* expected;
        u32 lines;
    } cases[] = {
        {"one two three", 2000.0f, 64, "one two three", 1},
        {"one\ntwo\nthree", 2000.0f, 64, "one two three", 1},           // its own breaks count as spaces
        {"one two three", 0.0f, 64, "one\ntwo\nthree", 3},              // a word too wide stands alone
        {"one two three", wordWidth * 2.2f, 64, "one two\nthree", 2},
        {"  one  two \n three ", 2000.0f, 64, "one two three", 1},     // no stray spaces at the ends
        {"", 2000.0f, 64, "", 1},
        {"one two three", 2000.0f, 9, "one two", 1},                    // a short buffer keeps whole words
        {"one two three", 2000.0f, 4, "one", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        char out[80];
        std::memset(out, 'x', sizeof(out));
        EXPECT_EQ(cutscene_text_wrap(narration_font(), c.text, c.width, out, c.size), c.lines);
        EXPECT_STREQ(out, c.expected);
        EXPECT_EQ(out[c.size], 'x') << "wrote past the buffer";
    }
}

TEST_F(CutsceneFlow, EveryNarrationLaidOutFitsItsPlateInThreeLines)
{
    const Font* font = narration_font();
    // Three lines and their shadow end inside the card, above the prompts' line under it, and
    // the lines stay inside the card, clear of the arrow in its corner. The card lies over no
    // more of the picture than its last strip of grass.
    const f32 bottom = CUTSCENE_DIALOGUE_POSITION[1] +
                       (f32)(font_line_skip_get(font) * (s32)(CUTSCENE_DIALOGUE_LINES - 1) + font_height_get(font) +
                             shadow_offset(STORY_POINT_SIZE));
    EXPECT_LE(bottom, CUTSCENE_NARRATION_PANEL_BOTTOM);
    EXPECT_LE(CUTSCENE_NARRATION_PANEL_BOTTOM + ENTITY_PROMPT_GLYPH_HEIGHT / 2.0f, CUTSCENE_PROMPT_MIDDLE);
    EXPECT_LE(CUTSCENE_PROMPT_MIDDLE + ENTITY_PROMPT_GLYPH_HEIGHT / 2.0f, 720.0f);
    EXPECT_GT(CUTSCENE_NARRATION_PANEL_TOP, CUTSCENE_PICTURE_BOTTOM - CUTSCENE_SPRITE_SIZE[1] * 0.07f);
    EXPECT_LE(CUTSCENE_DIALOGUE_POSITION[0] + (f32)CUTSCENE_DIALOGUE_WRAP_WIDTH / 2.0f, CUTSCENE_CONTINUE_ARROW_X - 16.0f);
    EXPECT_GE(CUTSCENE_DIALOGUE_POSITION[0] - (f32)CUTSCENE_DIALOGUE_WRAP_WIDTH / 2.0f, CUTSCENE_NARRATION_PANEL_LEFT + 16.0f);
    for (const Scene& scene : all_scenes()) {
        SCOPED_TRACE(scene.name);
        char out[COMPONENT_DIALOGUE_STRING_MAX];
        const u32 lines = cutscene_text_wrap(font, scene.text, (f32)CUTSCENE_DIALOGUE_WRAP_WIDTH, out, sizeof(out));
        EXPECT_LE(lines, CUTSCENE_DIALOGUE_LINES);
        const std::string laid = out;
        for (const char* gap : {"  ", " \n", "\n ", "\n\n"})
            EXPECT_EQ(laid.find(gap), std::string::npos) << "a stray space or break";
        EXPECT_EQ(words_of(out), words_of(scene.text));
        for (const char* line = out; line;) {
            const char* end = std::strchr(line, '\n');
            const u64 count = end ? (u64)(end - line) : std::strlen(line);
            EXPECT_LE(font_text_width_get(font, line, count), (f32)CUTSCENE_DIALOGUE_WRAP_WIDTH);
            line = end ? end + 1 : nullptr;
        }
    }
}

TEST_F(CutsceneFlow, CentredNarrationLinesStandOnTheWidestLinesMiddleWithTheirWords)
{
    // Leading spaces centre each line: every line's middle lies within half a space of the
    // widest line's, the widest gets none, and no word is lost or split.
    const Font* font = narration_font();
    const f32 space = font_text_width_get(font, " ", 1);
    for (const Scene& scene : all_scenes()) {
        SCOPED_TRACE(scene.name);
        char wrapped[COMPONENT_DIALOGUE_STRING_MAX];
        char centred[COMPONENT_DIALOGUE_STRING_MAX];
        cutscene_text_wrap(font, scene.text, (f32)CUTSCENE_DIALOGUE_WRAP_WIDTH, wrapped, sizeof(wrapped));
        cutscene_text_centre(font, wrapped, centred, sizeof(centred));
        EXPECT_EQ(words_of(centred), words_of(scene.text));
        const f32 widest = cutscene_text_width_get(font, wrapped);
        EXPECT_FLOAT_EQ(cutscene_text_width_get(font, centred), widest) << "no line grows past the widest";
        for (const char* line = centred; line;) {
            const char* end = std::strchr(line, '\n');
            const u64 count = end ? (u64)(end - line) : std::strlen(line);
            u64 lead = 0;
            while (lead < count && line[lead] == ' ')
                lead++;
            const f32 words = font_text_width_get(font, line + lead, count - lead);
            const f32 middle = (f32)lead * space + words / 2.0f;
            EXPECT_LE(std::fabs(middle - widest / 2.0f), space / 2.0f + 0.5f) << std::string(line, count);
            line = end ? end + 1 : nullptr;
        }
    }
    char small[8];
    cutscene_text_centre(font, "a\nlonger line", small, sizeof(small));
    EXPECT_EQ(std::strlen(small), 7u) << "a short buffer is cut, not overrun";
}

TEST_F(CutsceneFlow, ClickingLevelOneOnTheTitlePlaysCutsceneOneFromItsFirstScene)
{
    fresh_start();
    game_fixture_mouse_position_set(256, 500); // level 1's button
    game_fixture_step(1);
    game_fixture_click(SDL_BUTTON_LEFT);
    ASSERT_EQ(state()->type, STATE_CUTSCENE_ONE);
    EXPECT_EQ(cutscene()->scene, 0u);
    EXPECT_EQ(picture(), texture(TEXTURE_CUTSCENE_C01S01));
    EXPECT_TRUE(skip_hint_shown_check());
    EXPECT_TRUE(music_is_playing_check());
    // The narration types itself out: the first characters only, at first.
    EXPECT_LT(shown_text().size(), 10u);
    EXPECT_EQ(words_of(CUTSCENE_ONE.scenes[0].text).rfind(words_of(shown_text()), 0), 0u);
}

TEST_F(CutsceneFlow, ClicksOnCompletedNarrationsShowTheScenesInOrderThenStartLevelOne)
{
    game_fixture_state_set(STATE_CUTSCENE_ONE);
    for (u32 scene = 0; scene < CUTSCENE_ONE.count; scene++) {
        SCOPED_TRACE(scene);
        ASSERT_EQ(state()->type, STATE_CUTSCENE_ONE);
        EXPECT_EQ(cutscene()->scene, scene);
        EXPECT_EQ(picture(), texture(TEXTURE_CUTSCENE_C01S01 + scene));
        narration_wait();
        EXPECT_EQ(words_of(shown_text()), words_of(CUTSCENE_ONE.scenes[scene].text));
        game_fixture_click(SDL_BUTTON_LEFT);
    }
    EXPECT_EQ(state()->type, STATE_LEVEL_ONE);
}

// The mark under a completed narration names a click and ENTER, and each of them, the keypad's
// Enter too, shows the next scene.
TEST_F(CutsceneFlow, EveryWayTheContinueMarkNamesShowsTheNextScene)
{
    const struct {
        const char* name;
        void (*press)();
    } cases[] = {
        {"click", [] { game_fixture_click(SDL_BUTTON_LEFT); }},
        {"enter", [] { game_fixture_key_tap(SDL_SCANCODE_RETURN); }},
        {"keypad enter", [] { game_fixture_key_tap(SDL_SCANCODE_KP_ENTER); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game_fixture_state_set(STATE_CUTSCENE_TWO);
        narration_wait();
        game_fixture_step(1);
        ASSERT_EQ(cutscene()->scene, 0u);
        EXPECT_TRUE(text_shown_check("Click or press "));
        EXPECT_TRUE(text_shown_check("ENTER"));
        EXPECT_TRUE(text_shown_check(" to continue"));
        c.press();
        EXPECT_EQ(cutscene()->scene, 1u);
        EXPECT_EQ(picture(), texture(TEXTURE_CUTSCENE_C02S02));
    }
    game_fixture_state_set(STATE_TITLE);
}

TEST_F(CutsceneFlow, OnlyThePictureOnScreenIsInMemory)
{
    // Story pictures are large: each is decoded when its scene shows it and dropped after, and
    // none stays once the cutscene or the ending is over.
    auto resident = [&]() {
        std::vector<u32> ids;
        for (u32 id = TEXTURE_CUTSCENE_C01S01; id < TEXTURE_COUNT; id++)
            if (texture(id)->id != 0)
                ids.push_back(id);
        return ids;
    };
    game_fixture_state_set(STATE_TITLE);
    EXPECT_EQ(resident(), std::vector<u32>{});

    game_fixture_state_set(STATE_CUTSCENE_TWO);
    for (u32 scene = 0; scene < 3; scene++) {
        SCOPED_TRACE(scene);
        EXPECT_EQ(resident(), std::vector<u32>{TEXTURE_CUTSCENE_C02S01 + scene});
        EXPECT_EQ(picture()->width, (s32)CUTSCENE_SPRITE_SIZE[0]);
        narration_wait();
        game_fixture_click(SDL_BUTTON_LEFT);
    }
    game_fixture_state_set(STATE_ENDING_GOOD);
    EXPECT_EQ(resident(), std::vector<u32>{TEXTURE_CUTSCENE_ENDING2});
    game_fixture_state_set(STATE_TITLE);
    EXPECT_EQ(resident(), std::vector<u32>{});
}

TEST_F(CutsceneFlow, AClickWhileTypingCompletesTheNarrationAndOnlyTheNextClickChangesThePicture)
{
    game_fixture_state_set(STATE_CUTSCENE_TWO);
    game_fixture_step(12);
    const std::string full = CUTSCENE_TWO.scenes[0].text;
    ASSERT_LT(shown_text().size(), full.size());

    game_fixture_click(SDL_BUTTON_LEFT);
    game_fixture_step(3); // the rest shows at the next reveal step
    EXPECT_TRUE(dialogue()->isFinished);
    EXPECT_EQ(words_of(shown_text()), words_of(full));
    EXPECT_EQ(cutscene()->scene, 0u);
    EXPECT_EQ(picture(), texture(TEXTURE_CUTSCENE_C02S01));

    game_fixture_click(SDL_BUTTON_LEFT);
    EXPECT_EQ(cutscene()->scene, 1u);
    EXPECT_EQ(picture(), texture(TEXTURE_CUTSCENE_C02S02));
    // The click that changed the scene does not also complete the new narration.
    game_fixture_step(1);
    EXPECT_FALSE(dialogue()->isFinished);
    EXPECT_LT(shown_text().size(), std::string(CUTSCENE_TWO.scenes[1].text).size());
}

TEST_F(CutsceneFlow, SpaceOnAnySceneSkipsToTheLevelOfTheSameNumber)
{
    const struct {
        StateType cutscene;
        StateType level;
        u32 clicks; // scenes to move on before skipping
    } cases[] = {
        {STATE_CUTSCENE_ONE, STATE_LEVEL_ONE, 0},
        {STATE_CUTSCENE_TWO, STATE_LEVEL_TWO, 1},
        {STATE_CUTSCENE_THREE, STATE_LEVEL_THREE, 5},
        {STATE_CUTSCENE_FOUR, STATE_LEVEL_FOUR, 2},
        {STATE_CUTSCENE_FIVE, STATE_LEVEL_FIVE, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cutscene);
        game_fixture_state_set(c.cutscene);
        for (u32 i = 0; i < c.clicks; i++) {
            narration_wait();
            game_fixture_click(SDL_BUTTON_LEFT);
        }
        ASSERT_EQ(state()->type, c.cutscene);
        ASSERT_EQ(cutscene()->scene, c.clicks);
        // The level starts without a complaint in the log (its event plate once looked up an icon
        // it had not made yet).
        test::OutputCapture capture;
        capture.start();
        game_fixture_key_tap(SDL_SCANCODE_SPACE);
        game_fixture_step(2);
        EXPECT_EQ(capture.text_take().find("[ERROR]"), std::string::npos);
        EXPECT_EQ(state()->type, c.level);
    }
}

TEST_F(CutsceneFlow, TheMiddleButtonSkipsToo)
{
    game_fixture_state_set(STATE_CUTSCENE_THREE);
    game_fixture_step(5);
    game_fixture_click(SDL_BUTTON_MIDDLE);
    EXPECT_EQ(state()->type, STATE_LEVEL_THREE);
}

// The hint with the key's cap in it reads, word for word, as the hint always has.
TEST(CutsceneSkipHint, TheKeysCapStandsForTheWordItReplaces)
{
    const ControlGlyph glyph = control_glyph_get(CONTROL_SKIP, INPUT_DEVICE_MOUSE_KEYBOARD);
    ASSERT_NE(glyph.keyName, nullptr);
    std::string words = CUTSCENE_SKIP_TEXT_KEYS;
    const size_t mark = words.find(ENTITY_PROMPT_GLYPH_MARK);
    ASSERT_NE(mark, std::string::npos);
    words.replace(mark, 1, glyph.keyName);
    EXPECT_EQ(words, CUTSCENE_SKIP_TEXT);
}

TEST_F(CutsceneFlow, TheSkipHintStaysSolidThenVanishesAfterThreeHundredTicks)
{
    game_fixture_state_set(STATE_CUTSCENE_FOUR);
    EXPECT_TRUE(skip_hint_shown_check());
    game_fixture_step(CUTSCENE_SKIP_TEXT_TICKS - 10);
    ASSERT_TRUE(skip_hint_shown_check());
    const ComponentText* hint = text_find(" to skip cutscene...");
    ASSERT_NE(hint, nullptr);
    EXPECT_FLOAT_EQ(hint->color[3], 1.0f) << "still fully readable near its end";
    // Gone with its time, the hint is not looked for again: no error line at each step after.
    test::OutputCapture capture;
    capture.start();
    game_fixture_step(20);
    EXPECT_EQ(capture.text_take().find("[ERROR]"), std::string::npos);
    EXPECT_FALSE(text_shown_check("Press "));
    EXPECT_FALSE(text_shown_check("SPACE"));
    EXPECT_FALSE(text_shown_check(" to skip cutscene..."));
    EXPECT_EQ(state()->type, STATE_CUTSCENE_FOUR);
}

// The skip hint and the continue mark read as one line under the card: their words are drawn in
// the same full cream, far brighter than the table they stand on.
TEST_F(CutsceneFlow, BothPromptsUnderTheCardStandInOneFullCreamOnTheTable)
{
    game_fixture_state_set(STATE_CUTSCENE_ONE);
    game_fixture_mouse_position_set(640, 200); // on the picture, away from the prompts
    // A click completes the narration at once, while the skip hint is still up.
    game_fixture_step(12);
    game_fixture_click(SDL_BUTTON_LEFT);
    game_fixture_step(8); // the rest shows at the next reveal step, and the mark comes with it
    ASSERT_TRUE(dialogue()->isFinished);
    ASSERT_TRUE(skip_hint_shown_check());
    ASSERT_TRUE(cutscene_continue_mark_check(&cutscene()->continueMark));
    game_fixture_frame_draw();
    const Font* small = &g()->resources.fonts[FONT_SMALL];
    // The brightest pixel of a word's box, and the table's colour just under the line.
    auto brightest = [&](const char* words) {
        std::array<s32, 3> best = {0, 0, 0};
        const ComponentText* text = text_find(words);
        EXPECT_NE(text, nullptr) << words;
        if (text == nullptr)
            return best;
        const s32 width = (s32)cutscene_text_width_get(small, words);
        const s32 height = font_height_get(small);
        for (s32 y = (s32)text->position[1]; y < (s32)text->position[1] + height; y++)
            for (s32 x = (s32)text->position[0]; x < (s32)text->position[0] + width; x++) {
                u8 pixel[4];
                game_fixture_pixel_get(x, y, pixel);
                if (pixel[0] + pixel[1] + pixel[2] > best[0] + best[1] + best[2])
                    best = {pixel[0], pixel[1], pixel[2]};
            }
        return best;
    };
    const std::array<s32, 3> skip = brightest(" to skip cutscene...");
    const std::array<s32, 3> next = brightest("Click or press ");
    for (int k = 0; k < 3; k++) {
        EXPECT_NEAR(skip[k], next[k], 6) << "channel " << k;
        EXPECT_NEAR(skip[k], (s32)std::lround(CUTSCENE_PROMPT_TEXT_COLOR[k] * 255.0f), 8) << "channel " << k;
    }
    u8 table[4];
    game_fixture_pixel_get(640, 712, table);
    EXPECT_GT(skip[0] + skip[1] + skip[2], (table[0] + table[1] + table[2]) * 4);
    game_fixture_state_set(STATE_TITLE);
}

// The picture hangs in a wooden frame on a dark table that is the same whatever the scene: the
// table stays well darker than any picture, the moulding stands out light against it, and the
// narration card is one paper.
TEST_F(CutsceneFlow, TheTableAndFrameStayTheSameWhateverTheSceneAndTheCardStaysOnePaper)
{
    struct Shown {
        u8 table[4][3];
        u8 picture[4][3]; // the picture's edge beside each table point
        u8 wood[2][3];    // the middle of the moulding's left and right sides
        u8 card[2][3];    // two points of the card clear of any text
    };
    // Table points clear of the frame, its shadow, the card and both prompts; the picture's
    // points are just inside the frame beside them.
    const s32 table[][2] = {{40, 120}, {1240, 120}, {40, 450}, {1240, 450}};
    const s32 picture[][2] = {{200, 120}, {1080, 120}, {200, 450}, {1080, 450}};
    const s32 woodMiddle = (s32)(CUTSCENE_WOOD_EDGE + CUTSCENE_WOOD_WIDTH) - 3; // clear of the groove and the bevels
    const s32 wood[][2] = {{(s32)CUTSCENE_WOOD_LEFT + woodMiddle, 300}, {(s32)CUTSCENE_WOOD_RIGHT - woodMiddle - 1, 300}};
    const s32 card[][2] = {{212, 600}, {1060, 600}};
    auto pixel_copy = [&](s32 x, s32 y, u8* out) {
        u8 pixel[4];
        game_fixture_pixel_get(x, y, pixel);
        std::memcpy(out, pixel, 3);
    };
    auto shown_get = [&](StateType type) {
        Shown out = {};
        game_fixture_state_set(type);
        game_fixture_step(2);
        game_fixture_frame_draw();
        for (u32 i = 0; i < 4; i++) {
            pixel_copy(table[i][0], table[i][1], out.table[i]);
            pixel_copy(picture[i][0], picture[i][1], out.picture[i]);
        }
        for (u32 i = 0; i < 2; i++) {
            pixel_copy(wood[i][0], wood[i][1], out.wood[i]);
            pixel_copy(card[i][0], card[i][1], out.card[i]);
        }
        return out;
    };
    auto sum = [](const u8* c) { return c[0] + c[1] + c[2]; };
    game_fixture_mouse_position_set(640, 200); // on the picture
    const Shown day = shown_get(STATE_CUTSCENE_ONE);  // a green summer field
    const Shown red = shown_get(STATE_CUTSCENE_FOUR); // the red sunrise
    for (const Shown* shown : {&day, &red})
        for (u32 i = 0; i < 4; i++) {
            SCOPED_TRACE(i);
            const u8* out = shown->table[i];
            EXPECT_LE(std::max({out[0], out[1], out[2]}), 110) << "the table is dark";
            EXPECT_LT(sum(out), sum(shown->picture[i]) * 2 / 3) << "darker than the picture beside it";
            EXPECT_GT(out[0], out[2]) << "warm wood, not a grey wall";
            EXPECT_GT(sum(shown->wood[i % 2]), sum(out) * 2) << "the moulding stands out on the table";
        }
    for (u32 i = 0; i < 4; i++)
        for (int k = 0; k < 3; k++)
            EXPECT_EQ(day.table[i][k], red.table[i][k]) << "table point " << i << " channel " << k;
    for (u32 i = 0; i < 2; i++)
        for (int k = 0; k < 3; k++) {
            EXPECT_EQ(day.wood[i][k], red.wood[i][k]) << "wood point " << i << " channel " << k;
            EXPECT_EQ(day.card[i][k], red.card[i][k]) << "card point " << i << " channel " << k;
            EXPECT_GE(day.card[i][k], 180) << "light paper";
        }
    game_fixture_state_set(STATE_TITLE);
}

TEST_F(CutsceneFlow, TheFinalCutsceneHasThirteenScenesAndLeadsToTheEndingOfTheMedals)
{
    LevelData saved[LEVEL_COUNT];
    std::memcpy(saved, state()->levelData, sizeof(saved));
    for (u32 i = 0; i < LEVEL_COUNT; i++)
        state()->levelData[i].status = i == 4 ? LEVEL_STATUS_SILVER : LEVEL_STATUS_GOLD; // 19: good

    game_fixture_state_set(STATE_CUTSCENE_FINAL);
    for (u32 scene = 0; scene < 13; scene++) {
        SCOPED_TRACE(scene);
        ASSERT_EQ(state()->type, STATE_CUTSCENE_FINAL);
        EXPECT_EQ(picture(), texture(TEXTURE_CUTSCENE_C06S01 + scene));
        narration_wait();
        game_fixture_click(SDL_BUTTON_LEFT);
    }
    EXPECT_EQ(state()->type, STATE_ENDING_GOOD);

    // Skipping the final cutscene chooses the same way.
    for (u32 i = 0; i < LEVEL_COUNT; i++)
        state()->levelData[i].status = LEVEL_STATUS_GOLD;
    game_fixture_state_set(STATE_CUTSCENE_FINAL);
    game_fixture_key_tap(SDL_SCANCODE_SPACE);
    EXPECT_EQ(state()->type, STATE_ENDING_BEST);

    std::memcpy(state()->levelData, saved, sizeof(saved));
    game_fixture_state_set(STATE_TITLE);
}

} // namespace
} // namespace pondwick
