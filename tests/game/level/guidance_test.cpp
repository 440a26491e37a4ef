// What the player is told: the amulet hunt, the continue mark, and messages kept
// clear of the meters.
#include <gtest/gtest.h>

#include "game/level/level_fixture.h"

#include "ecs/components/component_dialogue.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_timer.h"
#include "game/cutscene.h"
#include "game/level/text_queue.h"
#include "game/level/ui.h"

#include <algorithm>

namespace pondwick {

namespace {

class GuidanceTest : public LevelFixture {
protected:
    // The drawn extent of message `index`: the union of its glyphs.
    SDL_FRect message_extent_get(u32 index)
    {
        const auto* text = ecs_component_get<ComponentText>(ecs(), queue_id(index));
        f32 left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (u32 i = 0; i < text->glyphs.length; i++) {
            const EntityID glyph = *static_cast<const EntityID*>(vector_get(&text->glyphs, static_cast<s32>(i)));
            const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), glyph);
            vec3 corner;
            vec2 size;
            component_texture_quad_position_get(quad, &corner);
            component_texture_quad_size_get(quad, &size);
            left = std::min(left, corner[0]);
            top = std::min(top, corner[1]);
            right = std::max(right, corner[0] + size[0]);
            bottom = std::max(bottom, corner[1] + size[1]);
        }
        return {left, top, right - left, bottom - top};
    }
    // Every message ends left of the meters, and no two messages share a row.
    void messages_layout_check()
    {
        ASSERT_GT(level()->textQueue.length, 0u);
        f32 previousTop = 1e9f;
        for (u32 i = 0; i < level()->textQueue.length; i++) {
            SCOPED_TRACE(queue_strings()[i]);
            const SDL_FRect r = message_extent_get(i);
            EXPECT_LE(r.x + r.w, level_ui_meters_left_get());
            // Older messages stand lower; glyph boxes reach a few pixels below the 24-pixel rows.
            EXPECT_LE(r.y + r.h, previousTop + 6.0f);
            EXPECT_LT(r.y + r.h, 720.0f);
            previousTop = r.y;
        }
    }
};

constexpr const char* AMULET_HINT =
    "Time is up! Fetch the amulet from the bottom-right corner of the field to finish the level.";

} // namespace

// Level 2 waits for its amulet without a time limit: the player is told to fetch it, the amulet
// lies clear of the meters, and the stopped event clock is gone.
TEST_F(GuidanceTest, AtTimeUpLevelTwoSaysToFetchTheAmuletAndDropsTheFrozenEventClock)
{
    level_start(STATE_LEVEL_TWO);
    time_up();
    // The result waits for the amulet: the hint alone speaks until it is fetched.
    const std::vector<std::string> lines = queue_strings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], AMULET_HINT);
    EXPECT_EQ(std::string(level()->resultLine).rfind("Level failed...", 0), 0u);
    EXPECT_FALSE(level()->isResultShown);
    EXPECT_EQ(level()->eventTimerTextID, ENTITY_NONE);
    for (const ComponentText& text : ecs_component_records_get<ComponentText>(ecs())) {
        const std::string string(text.string, static_cast<size_t>(text.length));
        EXPECT_FALSE(string.size() > 7 && string.rfind("Event: ", 0) == 0 && std::isdigit(string[7])) << string;
    }
    const auto* amulet = ecs_component_get<ComponentPhysics>(ecs(), level()->amuletID);
    vec3 place = {amulet->position[0], amulet->position[1], amulet->position[2]};
    level_ui_field_position_clear(place);
    EXPECT_EQ(place[1], amulet->position[1]) << "the amulet lies under the interface";
    messages_layout_check();
}

// The longest lines of every level's start (tutorial and powers) and the results stay clear of
// the meters, wrapped onto rows of their own.
TEST_F(GuidanceTest, MessagesOfEveryLevelEndLeftOfTheMetersOnRowsOfTheirOwn)
{
    for (StateType type : {STATE_LEVEL_ONE, STATE_LEVEL_TWO, STATE_LEVEL_THREE, STATE_LEVEL_FOUR, STATE_LEVEL_FIVE}) {
        SCOPED_TRACE(type);
        level_start(type);
        countdown_skip();
        game_fixture_step(1);
        messages_layout_check();
        level_text_queue_add(level(), "The amulet grants you a new power! Press 5 to use some power to attract a lot "
                                      "of food close to you.");
        game_fixture_step(1);
        messages_layout_check();
    }
}

TEST_F(GuidanceTest, TheClickToContinueMarkShowsOnceANarrationIsCompleteAndOnEveryEnding)
{
    game_fixture_state_set(STATE_CUTSCENE_TWO);
    game_fixture_step(5);
    EXPECT_EQ(text_count("Click or press "), 0u);
    auto* dialogue = ecs_component_get<ComponentDialogue>(ecs(), state()->cutscene.dialogueID);
    for (u32 i = 0; i < 2000 && !dialogue->isFinished; i++) {
        game_fixture_step(1);
        dialogue = ecs_component_get<ComponentDialogue>(ecs(), state()->cutscene.dialogueID);
    }
    game_fixture_step(1);
    EXPECT_EQ(text_count("Click or press "), 1u);
    game_fixture_click(SDL_BUTTON_LEFT);
    game_fixture_step(1);
    ASSERT_EQ(state()->cutscene.scene, 1u);
    EXPECT_EQ(text_count("Click or press "), 0u);

    for (StateType ending : {STATE_ENDING_OK, STATE_ENDING_GOOD, STATE_ENDING_BEST}) {
        game_fixture_state_set(ending);
        game_fixture_step(1);
        EXPECT_EQ(text_count("Click or press "), 1u) << ending;
    }
}

} // namespace pondwick
