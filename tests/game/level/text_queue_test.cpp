// The message queue: panels stacked from the top, the newest first, expiry, the cap, clearing.

#include "level_fixture.h"

#include "ecs/components/component_texture_quad.h"
#include "ecs/entities/entity_panel.h"
#include "engine/font.h"
#include "game/level/text_queue.h"
#include "game/level/ui.h"

#include <algorithm>

namespace pondwick {
namespace {

class TextQueueTest : public LevelFixture {
protected:
    f32 line_y(u32 index)
    {
        return ecs_component_get<ComponentText>(ecs(), queue_id(index))->position[1];
    }
    // The drawn rectangle of message `index`'s panel: from its top-left piece to its bottom-right one.
    SDL_FRect panel_rect(u32 index)
    {
        const auto* panel = static_cast<const EntityPanel*>(vector_get(&level()->textQueuePanels, static_cast<s32>(index)));
        const auto* first = ecs_component_get<ComponentTextureQuad>(ecs(), panel->pieces[0]);
        const auto* last = ecs_component_get<ComponentTextureQuad>(ecs(), panel->pieces[ENTITY_PANEL_PIECE_COUNT - 1]);
        return {first->position[0], first->position[1], last->position[0] + last->size[0] - first->position[0],
                last->position[1] + last->size[1] - first->position[1]};
    }
    // Every message lies inside its own panel, and no two panels touch.
    void panels_check()
    {
        const u32 count = level()->textQueue.length;
        ASSERT_EQ(level()->textQueuePanels.length, count);
        for (u32 i = 0; i < count; i++) {
            const SDL_FRect r = panel_rect(i);
            const auto* text = ecs_component_get<ComponentText>(ecs(), queue_id(i));
            EXPECT_GE(text->position[0], r.x) << "message " << i;
            EXPECT_GE(text->position[1], r.y) << "message " << i;
            EXPECT_LE(text->position[1] + static_cast<f32>(font_height_get(text->font)), r.y + r.h) << "message " << i;
            for (u32 j = i + 1; j < count; j++) {
                const SDL_FRect o = panel_rect(j);
                EXPECT_TRUE(r.y + r.h < o.y || o.y + o.h < r.y) << "panels " << i << " and " << j;
            }
        }
    }
};

TEST_F(TextQueueTest, NewerMessagesStandAboveOlderOnesEachOnItsPanel)
{
    level_start(STATE_LEVEL_ONE);
    // The countdown's two hints are already showing.
    ASSERT_EQ(level()->textQueue.length, 2u);
    level_text_queue_add(level(), "third");
    ASSERT_EQ(level()->textQueue.length, 3u);
    EXPECT_LT(line_y(2), line_y(1));
    EXPECT_LT(line_y(1), line_y(0));
    panels_check();
    // Clear of the interface's areas at the top and of the meters: below the top areas, and
    // the whole stack ends well above the bottom edge.
    for (u32 i = 0; i < 3; i++) {
        const SDL_FRect r = panel_rect(i);
        EXPECT_GE(r.y, LEVEL_UI_AREAS[0].rectangle.y + LEVEL_UI_AREAS[0].rectangle.h);
        EXPECT_LT(r.y + r.h, 400.0f);
    }
}

TEST_F(TextQueueTest, AFourthMessageMakesTheOldestGiveWay)
{
    level_start(STATE_LEVEL_ONE);
    const EntityID oldest = queue_id(0);
    level_text_queue_add(level(), "third");
    level_text_queue_add(level(), "fourth");
    ASSERT_EQ(level()->textQueue.length, LEVEL_TEXT_QUEUE_MAX);
    EXPECT_FALSE(has(COMPONENT_TEXT, oldest));
    EXPECT_EQ(queue_strings(), (std::vector<std::string>{"Press SPACE to skip countdown...", "third", "fourth"}));
    panels_check();
}

TEST_F(TextQueueTest, LongMessagesWrapAndTheirPanelsGrow)
{
    level_start(STATE_LEVEL_ONE);
    level_text_queue_clear(level());
    level_text_queue_add(level(), "short");
    const f32 shortHeight = panel_rect(0).h;
    level_text_queue_add(level(), "Get all the food you can hold and return to your mistress to feed her. Collect all food to spawn more!");
    const std::string wrapped = text_string(queue_id(1));
    EXPECT_NE(wrapped.find('\n'), std::string::npos);
    EXPECT_GT(panel_rect(1).h, shortHeight);
    EXPECT_LE(panel_rect(1).w, level_text_queue_width_get() + 40.0f);
    panels_check();
}

TEST_F(TextQueueTest, MessagesMoveUpInTheStepTheNewerOneExpires)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    // The three tutorial lines; a newer line a little later stands on top of them.
    ASSERT_EQ(level()->textQueue.length, 3u);
    game_fixture_step(100);
    level_text_queue_add(level(), "newer");
    ASSERT_EQ(level()->textQueue.length, 3u); // the oldest tutorial line gave way
    const f32 top = line_y(2);

    // The tutorial lines expire together 900 ticks after they came; "newer" keeps the top.
    u32 steps = 0;
    while (level()->textQueue.length > 1 && steps < 1000) {
        game_fixture_step(1);
        steps++;
        ASSERT_EQ(text_string(queue_id(level()->textQueue.length - 1)), "newer");
        EXPECT_FLOAT_EQ(line_y(level()->textQueue.length - 1), top);
    }
    ASSERT_EQ(level()->textQueue.length, 1u);
    EXPECT_GE(steps, 795u);
    EXPECT_LE(steps, 805u);
    panels_check();
}

TEST_F(TextQueueTest, ClearDeletesEveryMessageAndPanel)
{
    level_start(STATE_LEVEL_ONE);
    const EntityID first = queue_id(0);
    const EntityID piece = static_cast<const EntityPanel*>(vector_get(&level()->textQueuePanels, 0))->pieces[4];
    level_text_queue_clear(level());
    EXPECT_EQ(level()->textQueue.length, 0u);
    EXPECT_EQ(level()->textQueuePanels.length, 0u);
    EXPECT_FALSE(has(COMPONENT_TEXT, first));
    EXPECT_FALSE(has(COMPONENT_TEXTURE_QUAD, piece));
    EXPECT_EQ(text_count("Need a break? Press P to pause."), 0u);
}

} // namespace
} // namespace pondwick
