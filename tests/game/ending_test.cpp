// The three endings in the running game: picture, "THE END", the tip, and the click back to the title.

#include "game/ending.h"

#include "support/game_fixture.h"

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "engine/music.h"
#include "engine/resources.h"
#include "engine/vector.h"
#include "engine/font.h"
#include "game/state.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace pondwick {
namespace {

class EndingFlow : public GameFixture {
protected:
    Ending* ending()
    {
        return &state()->ending;
    }

    std::string text_of(EntityID id)
    {
        // An entity without a text component yields a marker string, so a comparison fails with a
        // readable message instead of a null dereference. The stored length sets how much is
        // copied.
        const auto* text = ecs_component_get<ComponentText>(ecs(), id);
        return text ? std::string(text->string, (size_t)text->length) : std::string("<no text>");
    }

    // Plugs in a controller and presses it, so the game now shows the controller's buttons.
    bool pad_take_over()
    {
        if (!game_fixture_pad_attach())
            return false;
        game_fixture_step(2);
        game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        game_fixture_step(1);
        return g()->control.device == INPUT_DEVICE_PAD;
    }

    // The rows that `string`'s letters ink, from the highest to the lowest, when its line's top
    // is at `top`.
    struct InkRows {
        f32 top;
        f32 bottom;
    };
    static InkRows ink_rows_get(const Font* font, const char* string, f32 top)
    {
        s32 highest = 0, lowest = 0;
        for (const char* c = string; *c; c++) {
            GlyphMetrics metrics;
            font_glyph_metrics_init(font, &metrics, *c);
            highest = std::max(highest, metrics.maxy);
            lowest = std::min(lowest, metrics.miny);
        }
        const f32 baseline = top + (f32)TTF_FontAscent(font->handle);
        return {baseline - (f32)highest, baseline - (f32)lowest};
    }

    // Saves the last drawn frame as a PNG when PONDWICK_SCREENSHOT_DIR names a directory,
    // so the endings can be looked at without playing through five levels.
    void screenshot_save(const char* name)
    {
        const char* directory = std::getenv("PONDWICK_SCREENSHOT_DIR");
        if (!directory)
            return;
        // On a little-endian machine this format lays bytes out as R, G, B, A, the order
        // glReadPixels writes below, so rows can be copied without swapping channels.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(surface, nullptr);
        std::string pixels(1280 * 720 * 4, '\0');
        // Reads the window's own back buffer, so this has to run after a frame is drawn and before
        // another one replaces it.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 1280, 720, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // Row 0 of the surface comes from GL row 719, and row 719 from GL row 0. The target offset
        // uses the surface's pitch, since SDL may pad its rows, while the GL rows are packed at
        // 5120 bytes each.
        for (int y = 0; y < 720; y++) // GL rows run bottom-up
            std::memcpy((u8*)surface->pixels + (size_t)y * surface->pitch, pixels.data() + (size_t)(719 - y) * 1280 * 4,
                        1280 * 4);
        std::string path = std::string(directory) + "/" + name + ".png";
        EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }
};

TEST_F(EndingFlow, EachEndingShowsItsPictureTheEndAndItsTip)
{
    const struct {
        StateType type;
        u32 texture;
        const char* tip;
        const char* head; // the sentence that names the ending, on the line under "THE END"
        const char* rest; // the quieter line under it
        FontType restFont; // the hint smallest, the best ending's cheer a size up
    } cases[] = {
        {STATE_ENDING_OK, TEXTURE_CUTSCENE_ENDING, "OK ending! Earn better medals to get a better ending!", "OK ending!",
         "Earn better medals to get a better ending!", FONT_TINY},
        {STATE_ENDING_GOOD, TEXTURE_CUTSCENE_ENDING2, "Good ending! Earn better medals to get a better ending!",
         "Good ending!", "Earn better medals to get a better ending!", FONT_TINY},
        {STATE_ENDING_BEST, TEXTURE_CUTSCENE_ENDING3, "Best ending! Congratulations!", "Best ending!", "Congratulations!",
         FONT_SMALL},
    };
    f32 plateWidth = -1.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        game_fixture_state_set(c.type);
        ASSERT_EQ(state()->type, c.type);
        EXPECT_FALSE(ending()->isFinished);

        const auto* background = ecs_component_get<ComponentTextureQuad>(ecs(), ending()->backgroundID);
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->texture, &g()->resources.textures[c.texture]);
        EXPECT_EQ(background->buffer, BUFFER_BACKGROUND);
        EXPECT_EQ(background->origin, ORIGIN_TOP_LEFT);
        EXPECT_FLOAT_EQ(background->size[0], 1280.0f);
        EXPECT_FLOAT_EQ(background->size[1], 720.0f);

        // The tip's words, whole and in order, over its two lines.
        EXPECT_EQ(text_of(ending()->endTextID), "THE END");
        EXPECT_EQ(text_of(ending()->tipTextID), c.head);
        EXPECT_EQ(text_of(ending()->restTextID), c.rest);
        EXPECT_EQ(text_of(ending()->tipTextID) + " " + text_of(ending()->restTextID), c.tip);
        const auto* end = ecs_component_get<ComponentText>(ecs(), ending()->endTextID);
        const auto* tip = ecs_component_get<ComponentText>(ecs(), ending()->tipTextID);
        const auto* rest = ecs_component_get<ComponentText>(ecs(), ending()->restTextID);
        EXPECT_EQ(end->font, &g()->resources.fonts[FONT_LARGE]);
        EXPECT_EQ(tip->font, &g()->resources.fonts[FONT_DEFAULT]);
        EXPECT_EQ(rest->font, &g()->resources.fonts[c.restFont]);
        // One order of importance: the end over the ending's sentence over the rest, all centred on
        // the screen. The plate's lines stand close, so their boxes may overlap; their letters may not.
        EXPECT_LT(end->position[1] + (f32)font_height_get(end->font), tip->position[1] + 1.0f);
        EXPECT_LT(ink_rows_get(tip->font, c.head, tip->position[1]).bottom,
                  ink_rows_get(rest->font, c.rest, rest->position[1]).top);
        EXPECT_NEAR(end->position[0] + cutscene_text_width_get(end->font, "THE END") / 2.0f, 640.0f, 1.0f);
        EXPECT_NEAR(tip->position[0] + cutscene_text_width_get(tip->font, c.head) / 2.0f, 640.0f, 1.0f);
        // The rest stands centred together with the medal before it.
        const auto* medal = ecs_component_get<ComponentTextureQuad>(ecs(), ending()->medalID);
        ASSERT_NE(medal, nullptr);
        EXPECT_LT(medal->position[0] + medal->size[0] / 2.0f, rest->position[0]);
        EXPECT_NEAR((medal->position[0] - medal->size[0] / 2.0f + rest->position[0] +
                     cutscene_text_width_get(rest->font, c.rest)) / 2.0f,
                    640.0f, 1.0f);
        // Clear of the cursor's resting place in the top-left corner.
        EXPECT_GT(std::min({end->position[0], tip->position[0], rest->position[0]}), 64.0f);
        // The plate frames every ending alike.
        const auto* plate = ecs_component_get<ComponentTextureQuad>(ecs(), ending()->titlePanel.pieces[0]);
        const auto* plateRight = ecs_component_get<ComponentTextureQuad>(ecs(), ending()->titlePanel.pieces[2]);
        ASSERT_NE(plate, nullptr);
        ASSERT_NE(plateRight, nullptr);
        const f32 width = plateRight->position[0] + plateRight->size[0] - plate->position[0];
        if (plateWidth < 0.0f)
            plateWidth = width;
        EXPECT_FLOAT_EQ(width, plateWidth);
        // The continue mark comes last, under the rest, on the plate and centred on it.
        const EntityPrompt* words = &ending()->continueMark.prompt;
        const auto* mark = ecs_component_get<ComponentText>(ecs(), words->beforeID);
        const auto* arrow = ecs_component_get<ComponentTextureQuad>(ecs(), ending()->continueMark.iconID);
        const auto* bottom = ecs_component_get<ComponentTextureQuad>(ecs(), ending()->titlePanel.pieces[6]);
        ASSERT_NE(mark, nullptr);
        ASSERT_NE(arrow, nullptr);
        ASSERT_NE(bottom, nullptr);
        EXPECT_LT(ink_rows_get(rest->font, c.rest, rest->position[1]).bottom,
                  ink_rows_get(mark->font, "Click or press ", mark->position[1]).top);
        EXPECT_LT(mark->position[1] + (f32)font_height_get(mark->font), bottom->position[1] + bottom->size[1]);
        EXPECT_GT(arrow->position[0] - arrow->size[0] / 2.0f, plate->position[0]);
        EXPECT_LT(words->anchor[0] + words->width, plateRight->position[0] + plateRight->size[0]);
        EXPECT_NEAR((arrow->position[0] - arrow->size[0] / 2.0f + words->anchor[0] + words->width) / 2.0f, 640.0f, 1.0f);
        EXPECT_TRUE(music_is_playing_check());
    }
}

TEST_F(EndingFlow, ThePictureFillsTheWindow)
{
    const struct {
        StateType type;
        const char* path;
        const char* name;
    } cases[] = {
        {STATE_ENDING_OK, "res/gfx/cutscene/ending.png", "ending_ok"},
        {STATE_ENDING_GOOD, "res/gfx/cutscene/ending2.png", "ending_good"},
        {STATE_ENDING_BEST, "res/gfx/cutscene/ending3.png", "ending_best"},
    };
    // Points clear of the texts (top-left tip, bottom-left "THE END") and of the cursor.
    const int points[][2] = {{640, 360}, {1100, 200}, {900, 600}, {300, 300}};
    // Parks the mouse in the bottom-right corner, so the cursor does not cover a sampled point.
    game_fixture_mouse_position_set(1270, 710);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        SDL_Surface* loaded = IMG_Load(c.path);
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // Brings the file's pixels to four bytes each in R, G, B, A order, whatever the PNG held,
        // so they can be compared byte by byte with the frame.
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(picture, nullptr);

        game_fixture_state_set(c.type);
        game_fixture_step(2);
        game_fixture_frame_draw();
        for (const auto& p : points) {
            u8 shown[4];
            game_fixture_pixel_get(p[0], p[1], shown);
            // Point (640, 360) is found 360 pitches down and 2560 bytes along. The same
            // coordinates serve the screen and the file, so this holds only while the picture is
            // shown unscaled from the top-left corner.
            const u8* expected = (const u8*)picture->pixels + (size_t)p[1] * picture->pitch + (size_t)p[0] * 4;
            // Alpha is left out, and a difference of up to 3 per channel is accepted.
            for (int k = 0; k < 3; k++)
                EXPECT_NEAR(shown[k], expected[k], 3) << "pixel (" << p[0] << ", " << p[1] << ") channel " << k;
        }
        screenshot_save(c.name);
        SDL_FreeSurface(picture);
    }
}

// The continue mark sits centred on the plate on either device: the arrow, then the mouse's
// button and the words, or the controller's A and its words, laid out anew when the device changes.
TEST_F(EndingFlow, TheContinueMarkStaysCentredOnThePlateWithTheGlyphOfTheDeviceInUse)
{
    game_fixture_key_tap(SDL_SCANCODE_LSHIFT);
    game_fixture_state_set(STATE_ENDING_OK);
    game_fixture_step(1);
    ASSERT_EQ(g()->control.device, INPUT_DEVICE_MOUSE_KEYBOARD);
    const CutsceneContinueMark* mark = &ending()->continueMark;
    const auto left_of = [&](EntityID id) {
        const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), id);
        return quad != nullptr ? quad->position[0] - quad->size[0] / 2.0f : -1000.0f;
    };

    const auto* glyph = ecs_component_get<ComponentAtlas>(ecs(), mark->glyphID);
    ASSERT_NE(glyph, nullptr);
    ASSERT_GT(mark->prompt.width, 0.0f);
    EXPECT_EQ(glyph->frame, (u32)UI_ICON_MOUSE_LEFT);
    const f32 arrowLeft = left_of(mark->iconID);
    EXPECT_LT(arrowLeft + 28.0f, left_of(mark->glyphID) + 1.0f);
    EXPECT_LT(left_of(mark->glyphID) + ENTITY_PROMPT_GLYPH_HEIGHT, mark->prompt.anchor[0] + 1.0f);
    EXPECT_NEAR((arrowLeft + mark->prompt.anchor[0] + mark->prompt.width) / 2.0f, 640.0f, 1.0f);

    ASSERT_TRUE(pad_take_over());
    EXPECT_EQ(mark->glyphID, ENTITY_NONE);
    ASSERT_GT(mark->prompt.width, 0.0f);
    EXPECT_NEAR((left_of(mark->iconID) + mark->prompt.anchor[0] + mark->prompt.width) / 2.0f, 640.0f, 1.0f);
    EXPECT_LT(left_of(mark->iconID) + 28.0f, mark->prompt.anchor[0] + 1.0f);
    game_fixture_frame_draw();
    screenshot_save("ending_ok_pad");

    game_fixture_key_tap(SDL_SCANCODE_LSHIFT);
    ASSERT_EQ(g()->control.device, INPUT_DEVICE_MOUSE_KEYBOARD);
    EXPECT_NE(mark->glyphID, ENTITY_NONE);
    game_fixture_pad_detach();
    game_fixture_step(1);
    game_fixture_state_set(STATE_TITLE);
}

// The mark reads as one line, the arrow, the mouse's glyph, then the words with the Enter key's
// cap in them, each just after the one before, on the keyboard as after a controller; and ENTER
// does leave, as the words say.
TEST_F(EndingFlow, TheMarkNamesTheMouseAndEnterAndEnterLeavesToo)
{
    const auto texts_named = [&](const char* string) {
        u32 count = 0;
        for (const ComponentText& text : ecs_component_records_get<ComponentText>(ecs())) {
            if (std::string(text.string, (size_t)text.length) == string)
                count++;
        }
        return count;
    };
    const auto line_holds = [&](const CutsceneContinueMark* mark) {
        EXPECT_EQ(texts_named("ENTER"), 1u);
        EXPECT_EQ(texts_named("/"), 0u);
        const auto* arrow = ecs_component_get<ComponentTextureQuad>(ecs(), mark->iconID);
        const auto* glyph = ecs_component_get<ComponentTextureQuad>(ecs(), mark->glyphID);
        const auto* before = ecs_component_get<ComponentText>(ecs(), mark->prompt.beforeID);
        const auto* key = ecs_component_get<ComponentText>(ecs(), mark->prompt.keycap.textID);
        const auto* after = ecs_component_get<ComponentText>(ecs(), mark->prompt.afterID);
        ASSERT_NE(arrow, nullptr);
        ASSERT_NE(glyph, nullptr);
        ASSERT_NE(before, nullptr);
        ASSERT_NE(key, nullptr);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(text_of(mark->prompt.beforeID), "Click or press ");
        EXPECT_EQ(text_of(mark->prompt.keycap.textID), "ENTER");
        EXPECT_EQ(text_of(mark->prompt.afterID), " to continue");
        // Arrow, glyph, words, key and words, each just after the one before.
        const f32 arrowRight = arrow->position[0] + arrow->size[0] / 2.0f;
        const f32 glyphLeft = glyph->position[0] - glyph->size[0] / 2.0f;
        const f32 glyphRight = glyph->position[0] + glyph->size[0] / 2.0f;
        EXPECT_LT(arrowRight, glyphLeft + 1.0f);
        EXPECT_LT(glyphLeft - arrowRight, 12.0f);
        EXPECT_LT(glyphRight, before->position[0] + 1.0f);
        EXPECT_LT(before->position[0] - glyphRight, 12.0f);
        const f32 beforeRight = before->position[0] + cutscene_text_width_get(before->font, "Click or press ");
        EXPECT_LT(beforeRight, key->position[0] + 1.0f);
        EXPECT_LT(key->position[0] + cutscene_text_width_get(key->font, "ENTER"), after->position[0] + 1.0f);
        // Nothing but the cap stands between the two parts of the words.
        EXPECT_LT(after->position[0] - beforeRight,
                  entity_prompt_glyph_width_get(before->font, CONTROL_ACCEPT, INPUT_DEVICE_MOUSE_KEYBOARD) + 2.0f);
    };

    game_fixture_key_tap(SDL_SCANCODE_LSHIFT);
    game_fixture_state_set(STATE_ENDING_BEST);
    game_fixture_step(1);
    ASSERT_EQ(g()->control.device, INPUT_DEVICE_MOUSE_KEYBOARD);
    const CutsceneContinueMark* mark = &ending()->continueMark;
    line_holds(mark);

    ASSERT_TRUE(pad_take_over());
    EXPECT_EQ(mark->glyphID, ENTITY_NONE);
    EXPECT_EQ(texts_named("ENTER"), 0u);
    EXPECT_EQ(texts_named("Click or press "), 0u);
    EXPECT_GT(mark->prompt.width, 0.0f) << "the controller's words and button";
    game_fixture_key_tap(SDL_SCANCODE_LSHIFT);
    ASSERT_EQ(g()->control.device, INPUT_DEVICE_MOUSE_KEYBOARD);
    line_holds(mark);
    game_fixture_pad_detach();
    game_fixture_step(1);

    EXPECT_EQ(state()->type, STATE_ENDING_BEST);
    game_fixture_key_tap(SDL_SCANCODE_RETURN);
    EXPECT_EQ(state()->type, STATE_TITLE);
}

TEST_F(EndingFlow, OnlyAClickLeavesAndTheTitleKeepsTheProgress)
{
    LevelData saved[LEVEL_COUNT];
    std::memcpy(saved, state()->levelData, sizeof(saved));
    // No two rows are equal, so a reset, a shift or a swap of levels on the way to the title would
    // show in the comparison.
    const LevelData progress[LEVEL_COUNT] = {
        {LEVEL_STATUS_GOLD, 3000, 310},
        {LEVEL_STATUS_GOLD, 5000, 520},
        {LEVEL_STATUS_SILVER, 6000, 470},
        {LEVEL_STATUS_BRONZE, 9000, 410},
        {LEVEL_STATUS_GOLD, 15000, 1300},
    };
    std::memcpy(state()->levelData, progress, sizeof(progress));

    game_fixture_state_set(STATE_ENDING_GOOD);
    // No time limit, and SPACE or a right click do not leave an ending.
    game_fixture_step(600);
    game_fixture_key_tap(SDL_SCANCODE_SPACE);
    game_fixture_click(SDL_BUTTON_RIGHT);
    EXPECT_EQ(state()->type, STATE_ENDING_GOOD);

    game_fixture_click(SDL_BUTTON_LEFT);
    EXPECT_EQ(state()->type, STATE_TITLE);
    // A raw byte comparison works here because the array was filled by memcpy from the same
    // object, so even padding bytes match.
    EXPECT_EQ(std::memcmp(state()->levelData, progress, sizeof(progress)), 0);

    std::memcpy(state()->levelData, saved, sizeof(saved));
    game_fixture_state_set(STATE_TITLE);
}

} // namespace
} // namespace pondwick
