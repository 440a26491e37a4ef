// The title's notice about saved progress: shown on a panel when the save module has one, taken
// away by the first click (which starts nothing), and not shown again.

#include "support/game_fixture.h"

#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_panel.h"
#include "engine/font.h"
#include "game/save.h"
#include "game/state.h"
#include "game/title_layout.h"
#include "game/title_notice.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <string>

namespace pondwick {
namespace {

constexpr const char* NOTICE = "Some saved progress could not be read; levels 1 and 2 were kept. The old file is kept "
                               "as progress.txt.bad.";

class TitleNoticeTest : public GameFixture {
protected:
    void TearDown() override
    {
        save_notice_clear(&g()->save);
        // Off the buttons again, for whatever runs next in this process.
        game_fixture_mouse_position_set(0, 0);
        game_fixture_step(1);
    }

    // The title as the game builds it after start-up, with `notice` waiting (null: none).
    void title_start(const char* notice)
    {
        std::snprintf(g()->save.notice, sizeof(g()->save.notice), "%s", notice != nullptr ? notice : "");
        game_fixture_state_set(STATE_TITLE);
        game_fixture_step(1);
    }

    // The notice's words as shown, its line breaks read as spaces.
    std::string notice_words()
    {
        const auto* text = ecs_component_get<ComponentText>(ecs(), state()->title.noticeTextID);
        if (text == nullptr)
            return "";
        std::string words(text->string, static_cast<size_t>(text->length));
        for (char& c : words)
            c = c == '\n' ? ' ' : c;
        return words;
    }

    void level_one_click()
    {
        game_fixture_mouse_position_set(static_cast<s32>(TITLE_BUTTON_X), static_cast<s32>(TITLE_BUTTON_Y));
        game_fixture_click(SDL_BUTTON_LEFT, 2);
        game_fixture_step(1);
    }
};

TEST_F(TitleNoticeTest, WithoutANoticeTheTitleShowsNone)
{
    title_start(nullptr);
    EXPECT_FALSE(title_notice_check(&state()->title));
    EXPECT_FALSE(entity_panel_check(&state()->title.noticePanel));
}

TEST_F(TitleNoticeTest, TheNoticeStandsOnAPanelThatHoldsItsText)
{
    title_start(NOTICE);
    ASSERT_TRUE(title_notice_check(&state()->title));
    EXPECT_EQ(notice_words(), NOTICE);
    const auto* text = ecs_component_get<ComponentText>(ecs(), state()->title.noticeTextID);
    const EntityPanel* pieces = &state()->title.noticePanel;
    ASSERT_TRUE(entity_panel_check(pieces));
    // The panel's top-left and bottom-right pieces.
    const auto* panel = ecs_component_get<ComponentTextureQuad>(ecs(), pieces->pieces[0]);
    const auto* corner = ecs_component_get<ComponentTextureQuad>(ecs(), pieces->pieces[ENTITY_PANEL_PIECE_COUNT - 1]);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(corner, nullptr);
    // Broken into lines that fit the screen, drawn over the title, the text in front of its panel.
    EXPECT_NE(std::string(text->string).find('\n'), std::string::npos);
    EXPECT_EQ(text->buffer, BUFFER_INTERFACE_TOP);
    EXPECT_EQ(panel->buffer, BUFFER_INTERFACE_TOP);
    EXPECT_LT(text->position[2], panel->position[2]);
    vec3 topLeft;
    vec3 bottomRightCorner;
    vec2 cornerSize;
    component_texture_quad_position_get(panel, &topLeft);
    component_texture_quad_position_get(corner, &bottomRightCorner);
    component_texture_quad_size_get(corner, &cornerSize);
    EXPECT_LT(topLeft[0], text->position[0]);
    EXPECT_LT(topLeft[1], text->position[1]);
    EXPECT_GT(topLeft[0], 0.0f);
    EXPECT_LT(bottomRightCorner[0] + cornerSize[0], 1280.0f);
    // Both lines of the text lie inside it.
    const f32 lineSkip = static_cast<f32>(font_line_skip_get(text->font));
    EXPECT_GT(bottomRightCorner[1] + cornerSize[1], text->position[1] + 2.0f * lineSkip);
}

TEST_F(TitleNoticeTest, TheFirstClickTakesTheNoticeAwayAndStartsNothing)
{
    title_start(NOTICE);
    ASSERT_TRUE(title_notice_check(&state()->title));
    // Right on level 1's button: the click is the notice's.
    level_one_click();
    EXPECT_EQ(state()->type, STATE_TITLE);
    EXPECT_FALSE(title_notice_check(&state()->title));
    EXPECT_EQ(save_notice_get(&g()->save), nullptr);

    // The next click is the title's again, and a later title has no notice.
    level_one_click();
    EXPECT_EQ(state()->type, STATE_CUTSCENE_ONE);
    game_fixture_state_set(STATE_TITLE);
    EXPECT_FALSE(title_notice_check(&state()->title));
}

} // namespace
} // namespace pondwick
