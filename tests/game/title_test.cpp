// The title screen inside the running game: level buttons, their icons and data texts, selection.

#include "support/game_fixture.h"

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "engine/resources.h"
#include "engine/vector.h"
#include "game/state.h"

#include <SDL2/SDL.h>

#include <string>
#include <vector>

namespace pondwick {
namespace {

constexpr const char* PLACEHOLDER_TEXT = "Time: -'--\"--\nScore: ---";

class TitleTest : public GameFixture {
protected:
    // The start-up progress and a freshly built title screen, as after game_init.
    void fresh_start()
    {
        state_free(state());
        state_init(state(), g(), STATE_TITLE);
    }

    EntityID button_id(u32 index)
    {
        return *static_cast<EntityID*>(vector_get(&state()->title.buttons, static_cast<s32>(index)));
    }

    // Frames of the status icons, in the order the buttons were built.
    std::vector<u32> icon_frames()
    {
        std::vector<u32> frames;
        const Texture* icons = &g()->resources.textures[TEXTURE_LEVEL_SELECT_ICONS];
        for (const ComponentAtlas& atlas : ecs_component_records_get<ComponentAtlas>(ecs())) {
            const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), atlas.component.id);
            if (quad != nullptr && quad->texture == icons)
                frames.push_back(atlas.frame);
        }
        return frames;
    }

    // Every text string on screen that starts with "Time:", in creation order (level order).
    std::vector<std::string> data_texts()
    {
        std::vector<std::string> texts;
        for (const ComponentText& text : ecs_component_records_get<ComponentText>(ecs())) {
            const std::string string(text.string, static_cast<size_t>(text.length));
            if (string.rfind("Time:", 0) == 0)
                texts.push_back(string);
        }
        return texts;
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

    EXPECT_EQ(icon_frames(), (std::vector<u32>{LEVEL_STATUS_UNLOCKED, LEVEL_STATUS_LOCKED, LEVEL_STATUS_LOCKED,
                                               LEVEL_STATUS_LOCKED, LEVEL_STATUS_LOCKED}));
    for (u32 i = 0; i < LEVEL_COUNT; i++) {
        const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), button_id(i));
        ASSERT_NE(quad, nullptr);
        const f32 grey = i == 0 ? 1.0f : 0.5f;
        EXPECT_FLOAT_EQ(quad->color[0], grey) << "button " << i;
        EXPECT_FLOAT_EQ(quad->color[3], 1.0f) << "button " << i;
    }
    EXPECT_EQ(data_texts(), std::vector<std::string>(LEVEL_COUNT, PLACEHOLDER_TEXT));
}

TEST_F(TitleTest, ClickingALockedLevelDoesNothing)
{
    fresh_start();
    button_click(1);
    game_fixture_step(3);
    EXPECT_EQ(state()->type, STATE_TITLE);
    EXPECT_FALSE(state()->title.isSelected);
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

TEST_F(TitleTest, DataTextsShowTheLastAttemptOrThePlaceholder)
{
    fresh_start();
    state()->levelData[0] = {LEVEL_STATUS_GOLD, 5010, 412};
    // Finished without medal: a score but no medal time.
    state()->levelData[1] = {LEVEL_STATUS_UNLOCKED, 0, 150};
    game_fixture_state_set(STATE_TITLE);

    const std::vector<std::string> texts = data_texts();
    ASSERT_EQ(texts.size(), LEVEL_COUNT);
    EXPECT_EQ(texts[0], "Time: 1'23\"50\nScore: 412");
    EXPECT_EQ(texts[1], PLACEHOLDER_TEXT);
    EXPECT_EQ(icon_frames()[0], LEVEL_STATUS_GOLD);
    EXPECT_EQ(icon_frames()[1], LEVEL_STATUS_UNLOCKED);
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
