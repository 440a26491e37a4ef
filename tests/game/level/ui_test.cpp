// The level interface's medal watch and food counter colour.

#include "level_fixture.h"

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_collectible.h"
#include "ecs/components/component_food.h"
#include "ecs/components/component_threshold.h"
#include "engine/font.h"
#include "engine/ui_kit_layout.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_timer.h"
#include "engine/resources.h"
#include "game/level/ui.h"

#include <algorithm>

namespace pondwick {
namespace {

// The three messages are compared whole with the queue's strings, so a change of wording in the
// level has to be made here too.
constexpr const char* BRONZE_MESSAGE = "You got the bronze medal! Level completed!";
constexpr const char* SILVER_MESSAGE = "You got the silver medal!";
constexpr const char* GOLD_MESSAGE = "You got the gold medal! Keep going for a high score!";

class UiTest : public LevelFixture {
protected:
    // Writing `count` through this pointer stands in for a delivery; the level reacts to it in the
    // next step, so each change is followed by game_fixture_step.
    ComponentFood* target_food()
    {
        return ecs_component_get<ComponentFood>(ecs(), level()->targetID);
    }
    s32 threshold()
    {
        return ecs_component_get<ComponentThreshold>(ecs(), level()->targetID)->value;
    }
    u32 medal_frame()
    {
        return ecs_component_get<ComponentAtlas>(ecs(), level()->medalID)->frame;
    }
    // Counts in queue_strings(), which holds the waiting messages as well as the one on screen, so
    // a message pushed out of sight by a newer one still counts.
    u32 message_count(const char* message)
    {
        const std::vector<std::string> lines = queue_strings();
        return static_cast<u32>(std::count(lines.begin(), lines.end(), std::string(message)));
    }
};

TEST_F(UiTest, ADeliveryPastSilverAndGoldAnnouncesGoldAlone)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    // 240 lies between bronze at 200 and silver at 250, so this step earns bronze alone and the
    // threshold moves on to 250.
    target_food()->count = 240;
    game_fixture_step(1);
    ASSERT_EQ(level()->medal, MEDAL_BRONZE);
    EXPECT_EQ(message_count(BRONZE_MESSAGE), 1u);
    EXPECT_EQ(threshold(), 250);
    EXPECT_EQ(medal_frame(), 1u);

    // From 240 to 300 in one step passes both 250 and 300; only the highest medal reached may be
    // announced.
    target_food()->count = 300;
    game_fixture_step(1);
    EXPECT_EQ(level()->medal, MEDAL_GOLD);
    // There is no medal after gold, so the next medal stays gold, with its threshold of 300 and
    // its frame 2.
    EXPECT_EQ(level()->nextMedal, MEDAL_GOLD);
    EXPECT_EQ(message_count(SILVER_MESSAGE), 0u);
    EXPECT_EQ(message_count(GOLD_MESSAGE), 1u);
    EXPECT_EQ(queue_strings().back(), GOLD_MESSAGE);
    EXPECT_EQ(threshold(), 300);
    EXPECT_EQ(medal_frame(), 2u);
    // The threshold's value is checked straight after the step that changed it, its text one step
    // later.
    game_fixture_step(1);
    EXPECT_EQ(text_string(level()->thresholdTextID), "300");

    // After gold nothing more is announced.
    const u32 lines = level()->textQueue.length;
    target_food()->count = 500;
    game_fixture_step(3);
    EXPECT_EQ(level()->textQueue.length, lines);
}

TEST_F(UiTest, TheBronzeScoreItselfEarnsBronzeAndRecordsTheElapsedTime)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    // 5010 ticks of the 7200 have passed.
    ecs_component_get<ComponentTimer>(ecs(), level()->timerID)->value = 7200 - 5010;
    // Exactly the bronze threshold: reaching it is enough, it need not be passed.
    target_food()->count = 200;
    game_fixture_step(1);
    EXPECT_EQ(level()->medal, MEDAL_BRONZE);
    // The timer holds the ticks left, 2190 here, so the time recorded is 7200 - 2190 = 5010, exact
    // to the tick.
    EXPECT_EQ(level()->medalTime, 5010);
    EXPECT_EQ(queue_strings().back(), BRONZE_MESSAGE);

    // One below the bronze threshold, so a medal worked out afresh from the count would be lost
    // here.
    target_food()->count = 199;
    game_fixture_step(1);
    // A medal, once reached, stays.
    EXPECT_EQ(level()->medal, MEDAL_BRONZE);
}

TEST_F(UiTest, TheFoodCounterIsRedExactlyWhileTheCreatureIsFull)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    auto* food = ecs_component_get<ComponentFood>(ecs(), level()->playerID);
    // Looks the text up anew at each call. Green and blue must be below one half because white
    // also has a full red channel.
    const auto red = [&] {
        const f32* color = ecs_component_get<ComponentText>(ecs(), level()->foodTextID)->color;
        return color[0] == 1.0f && color[1] < 0.5f && color[2] < 0.5f;
    };

    // The capacity stays as level one sets it: 24 is one short of full and 25 is full.
    food->count = 24;
    game_fixture_step(1);
    EXPECT_FALSE(red());
    food->count = 25;
    game_fixture_step(1);
    EXPECT_TRUE(red());
    // Back below full, the colour has to change back as well.
    food->count = 24;
    game_fixture_step(1);
    EXPECT_FALSE(red());
}

TEST_F(UiTest, TheCounterAndEachMeterShowThePickupTheyCount)
{
    // The carried-food counter has the food picture on its left, each meter its potion on its
    // left end; the power potion only where the level has power. Meters: 206 x 38 at (1056, y).
    struct Case {
        StateType level;
        bool hasPower;
    };
    const Case cases[] = {{STATE_LEVEL_ONE, false}, {STATE_LEVEL_THREE, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        level_start(c.level);
        game_fixture_step(1);
        const Texture* pickups = &g()->resources.textures[TEXTURE_COLLECTIBLE];
        vec4 icons[6];
        // Indexed by atlas frame, like `icons`. A rectangle in `icons` is set only where the count
        // here is above zero, so check the count before reading it.
        u32 found[6] = {};
        for (ComponentTextureQuad& quad : ecs_component_records_get<ComponentTextureQuad>(ecs())) {
            // The buffer test leaves out quads that use the same sheet but are drawn outside the
            // interface.
            if (quad.texture != pickups || quad.buffer != BUFFER_INTERFACE)
                continue;
            auto* atlas = ecs_component_get<ComponentAtlas>(ecs(), quad.component.id);
            ASSERT_NE(atlas, nullptr);
            // Guards the two arrays below: a failed ASSERT leaves the test before the frame is
            // used as an index.
            ASSERT_LT(atlas->frame, 6u);
            component_texture_quad_rectangle_get(&quad, &icons[atlas->frame]);
            found[atlas->frame]++;
        }
        const auto centre_y = [](const vec4 r) { return r[1] + r[3] / 2; };
        // The food is the kit's food icon, left of the counter and on its line.
        const Texture* kit = &g()->resources.textures[TEXTURE_UI_ICONS];
        u32 foodIcons = 0;
        const auto* counter = ecs_component_get<ComponentText>(ecs(), level()->foodTextID);
        for (ComponentTextureQuad& quad : ecs_component_records_get<ComponentTextureQuad>(ecs())) {
            const auto* atlas = quad.texture == kit ? ecs_component_get<ComponentAtlas>(ecs(), quad.component.id) : nullptr;
            if (atlas == nullptr || atlas->frame != UI_ICON_FOOD)
                continue;
            foodIcons++;
            vec4 r;
            component_texture_quad_rectangle_get(&quad, &r);
            EXPECT_GE(r[0], 0.0f);
            EXPECT_LE(r[0] + r[2], counter->position[0]) << "left of the counter";
            // The text's position is its top, so half the font's height is added to reach the
            // middle of the line.
            const f32 lineCentre = counter->position[1] + static_cast<f32>(font_height_get(counter->font)) / 2.0f;
            EXPECT_NEAR(centre_y(r), lineCentre, 4.0f) << "on the counter's line";
        }
        EXPECT_EQ(foodIcons, 1u);
        // The counter's picture comes from the kit's sheet, so the pickup sheet's food frame must
        // not appear in the interface.
        EXPECT_EQ(found[COLLECTIBLE_TYPE_FOOD], 0u);
        const struct {
            CollectibleType type;
            f32 meterY;
            bool isShown;
        } meters[] = {{COLLECTIBLE_TYPE_STAMINA, 671.0f, true}, {COLLECTIBLE_TYPE_POWER, 627.0f, c.hasPower}};
        for (const auto& m : meters) {
            SCOPED_TRACE(m.type);
            // In level one the power potion must be absent; its rectangle was then never filled
            // in, hence the `continue` below.
            ASSERT_EQ(found[m.type], m.isShown ? 1u : 0u);
            if (!m.isShown)
                continue;
            const f32* r = icons[m.type];
            // The icon straddles the meter's left edge at x = 1056, starting before it and ending
            // past it.
            EXPECT_LT(r[0], 1056.0f);
            EXPECT_GT(r[0] + r[2], 1056.0f) << "on the meter's left end";
            // Half the meter's height of 38 is 19, so the centres are expected at 671 + 19 = 690
            // and 627 + 19 = 646.
            EXPECT_NEAR(centre_y(r), m.meterY + 19.0f, 1.0f);
        }
    }
}

TEST_F(UiTest, TheMedalTrackFillsWithTheScoreUpToEachMedalAndMovesTheNextMedalOnOnceOneIsWon)
{
    // Level one: bronze at 200, silver at 250, gold at 300. The track is three equal steps, each
    // medal at the end of its own, so bronze stands a third of the way along though its score is
    // two thirds of gold's. Each step fills across its own stretch of scores: the fill reaches a
    // medal's centre just as its score is reached, takes the next medal's colour, and the larger
    // next medal with its score under it, named just before the score, moves on to the next place.
    struct Case {
        s32 score;
        f32 share; // of the full track
        Medal toward;
        s32 nextScore;        // the score shown under the next medal
        const char* nextName; // and the medal's name before it
    };
    const Case cases[] = {
        {0, 0.0f, MEDAL_BRONZE, 200, "Bronze at"},
        {100, 1.0f / 6.0f, MEDAL_BRONZE, 200, "Bronze at"},
        {199, 199.0f / 600.0f, MEDAL_BRONZE, 200, "Bronze at"},
        {200, 1.0f / 3.0f, MEDAL_SILVER, 250, "Silver at"},
        {225, 0.5f, MEDAL_SILVER, 250, "Silver at"},
        {260, 2.0f / 3.0f + 10.0f / 150.0f, MEDAL_GOLD, 300, "Gold at"},
        {300, 1.0f, MEDAL_GOLD, 300, "Gold at"},
        {450, 1.0f, MEDAL_GOLD, 300, "Gold at"},
    };
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    const auto quad = [&](EntityID id) { return ecs_component_get<ComponentTextureQuad>(ecs(), id); };
    const auto bar = [&] { return quad(level()->medalBarID); };
    ASSERT_NE(bar(), nullptr);
    ASSERT_EQ(bar()->buffer, BUFFER_INTERFACE);
    const f32 left = bar()->position[0];
    target_food()->count = 1000;
    game_fixture_step(1);
    const f32 full = bar()->size[0];
    ASSERT_GT(full, 100.0f);

    // One level, the score rising row by row as deliveries raise it.
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    const s32 medalScores[] = {200, 250, 300};
    const auto place = [&](u32 step) { return left + full * static_cast<f32>(step) / 3.0f; };
    std::vector<f32> colors[MEDAL_GOLD + 1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        target_food()->count = c.score;
        game_fixture_step(2);
        const ComponentTextureQuad* fill = bar();
        EXPECT_NEAR(fill->size[0], full * c.share, 1.0f);
        std::vector<f32> color(fill->color, fill->color + 4);
        if (colors[c.toward].empty())
            colors[c.toward] = color;
        EXPECT_EQ(color, colors[c.toward]) << "one colour per medal";

        // Each medal stands at the end of its step, where the fill ends at its score; those won are
        // lit, those ahead not.
        for (u32 m = 0; m < 3; m++) {
            SCOPED_TRACE(m);
            const ComponentTextureQuad* medal = quad(level()->medalTrackIDs[m]);
            ASSERT_NE(medal, nullptr);
            vec4 r;
            component_texture_quad_rectangle_get(medal, &r);
            EXPECT_NEAR(r[0] + r[2] / 2.0f, place(m + 1), 1.0f);
            const bool isWon = c.score >= medalScores[m];
            EXPECT_EQ(medal->color[0] == 1.0f, isWon) << "lit once won";
        }
        // The next medal, larger, stands over its place with its caption under it: the medal's
        // name, then its score, on one row in one colour, together spanning the medal's centre.
        vec4 next;
        component_texture_quad_rectangle_get(quad(level()->medalID), &next);
        const f32 nextX = place(c.toward);
        EXPECT_NEAR(next[0] + next[2] / 2.0f, nextX, 1.0f);
        EXPECT_EQ(text_string(level()->thresholdTextID), std::to_string(c.nextScore));
        EXPECT_EQ(text_string(level()->medalNameTextID), c.nextName);
        const auto* threshold = ecs_component_get<ComponentText>(ecs(), level()->thresholdTextID);
        const auto* name = ecs_component_get<ComponentText>(ecs(), level()->medalNameTextID);
        const f32 width = component_text_width_get(threshold);
        const f32 nameRight = name->position[0] + component_text_width_get(name);
        EXPECT_LE(name->position[0], nextX);
        EXPECT_GE(threshold->position[0] + width, nextX) << "under its medal";
        EXPECT_GT(threshold->position[1], next[1] + next[3] / 2.0f);
        EXPECT_EQ(name->position[1], threshold->position[1]);
        EXPECT_LT(nameRight, threshold->position[0]);
        EXPECT_GT(nameRight, threshold->position[0] - 12.0f);
        EXPECT_EQ(std::vector<f32>(name->color, name->color + 4), std::vector<f32>(threshold->color, threshold->color + 4));
        EXPECT_GE(name->position[0], LEVEL_UI_AREAS[2].rectangle.x);

        // The track stays on the score's plate: nothing on the field makes way for it.
        const SDL_FRect& area = LEVEL_UI_AREAS[2].rectangle;
        EXPECT_GE(fill->position[0], area.x);
        EXPECT_LE(fill->position[0] + full, area.x + area.w);
        EXPECT_GE(fill->position[1], area.y);
        EXPECT_LE(fill->position[1] + fill->size[1], area.y + area.h);
        EXPECT_LE(threshold->position[0] + width, area.x + area.w);
    }
    EXPECT_NE(colors[MEDAL_BRONZE], colors[MEDAL_SILVER]);
    EXPECT_NE(colors[MEDAL_SILVER], colors[MEDAL_GOLD]);
    EXPECT_NE(colors[MEDAL_BRONZE], colors[MEDAL_GOLD]);
}

} // namespace
} // namespace pondwick
