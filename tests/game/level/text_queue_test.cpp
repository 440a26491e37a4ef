// The message queue: stacking positions, expiry, moving down, clearing.

#include "level_fixture.h"

#include "engine/font.h"
#include "game/level/text_queue.h"

#include <algorithm>

namespace pondwick {
namespace {

class TextQueueTest : public LevelFixture {
protected:
    // Where message `index` stands above the ones before it: a point size (24) each, and a line
    // skip more for every further line of a wrapped one.
    f32 stacked_y(u32 index)
    {
        const f32 lineSkip = static_cast<f32>(font_line_skip_get(&g()->resources.fonts[FONT_SMALL]));
        f32 y = 675.0f;
        for (u32 j = 0; j <= index; j++) {
            const std::string string = text_string(queue_id(j));
            const f32 breaks = static_cast<f32>(std::count(string.begin(), string.end(), '\n'));
            y -= (j == 0 ? 0.0f : 24.0f) + breaks * lineSkip;
        }
        return y;
    }
    f32 line_y(u32 index)
    {
        return ecs_component_get<ComponentText>(ecs(), queue_id(index))->position[1];
    }
};

TEST_F(TextQueueTest, LinesStackUpwardFromTheBottomLine)
{
    level_start(STATE_LEVEL_ONE);
    // The countdown's two hints are already showing.
    ASSERT_EQ(level()->textQueue.length, 2u);
    level_text_queue_add(level(), "third");
    level_text_queue_add(level(), "fourth");
    level_text_queue_add(level(), "fifth");

    const f32 expected[] = {675.0f, 651.0f, 627.0f, 603.0f, 579.0f};
    ASSERT_EQ(level()->textQueue.length, 5u);
    for (u32 i = 0; i < 5; i++) {
        EXPECT_FLOAT_EQ(line_y(i), expected[i]) << "line " << i;
        EXPECT_FLOAT_EQ(ecs_component_get<ComponentText>(ecs(), queue_id(i))->position[0], 25.0f);
    }
}

TEST_F(TextQueueTest, LinesMoveDownInTheStepTheOldestExpires)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    // The three tutorial lines, then one newer line a little later.
    ASSERT_EQ(level()->textQueue.length, 3u);
    game_fixture_step(100);
    level_text_queue_add(level(), "newer");
    EXPECT_FLOAT_EQ(line_y(3), stacked_y(3));

    // The tutorial lines last 900 ticks. In every step the newer line stands one line above each
    // older line still queued, so it moves down in the very step an older one is dropped.
    u32 steps = 0;
    while (level()->textQueue.length > 1 && steps < 1000) {
        game_fixture_step(1);
        steps++;
        const u32 newest = level()->textQueue.length - 1;
        ASSERT_EQ(text_string(queue_id(newest)), "newer");
        // A line that expired in this step's tick pass leaves the queue in the next level step.
        bool isStale = false;
        for (u32 j = 0; j < newest; j++)
            isStale = isStale || !has(COMPONENT_TEXT, queue_id(j));
        if (!isStale) {
            EXPECT_FLOAT_EQ(line_y(newest), stacked_y(newest)) << "step " << steps;
        }
    }
    ASSERT_EQ(level()->textQueue.length, 1u);
    EXPECT_FLOAT_EQ(line_y(0), 675.0f);
    // They were created 101 steps before the newer line, so it stands alone about 800 steps later.
    EXPECT_GE(steps, 795u);
    EXPECT_LE(steps, 805u);
}

TEST_F(TextQueueTest, ClearDeletesEveryLine)
{
    level_start(STATE_LEVEL_ONE);
    const EntityID first = queue_id(0);
    level_text_queue_clear(level());
    EXPECT_EQ(level()->textQueue.length, 0u);
    EXPECT_FALSE(has(COMPONENT_TEXT, first));
    EXPECT_EQ(text_count("Need a break? Press P to pause."), 0u);
}

} // namespace
} // namespace pondwick
