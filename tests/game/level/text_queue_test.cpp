// The message queue: one panel under the clock at a time while older messages wait out of sight,
// expiry, the waiting cap, clearing.

#include "level_fixture.h"

#include "ecs/components/component_texture_quad.h"
#include "ecs/entities/entity_panel.h"
#include "ecs/entities/entity_prompt.h"
#include "engine/font.h"
#include "game/level/text_queue.h"
#include "game/level/ui.h"

#include <algorithm>
#include <utility>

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
        const auto* plate = static_cast<const LevelPlate*>(vector_get(&level()->textQueuePanels, static_cast<s32>(index)));
        const auto* first = ecs_component_get<ComponentTextureQuad>(ecs(), plate->panel.pieces[0]);
        const auto* last = ecs_component_get<ComponentTextureQuad>(ecs(), plate->panel.pieces[ENTITY_PANEL_PIECE_COUNT - 1]);
        return {first->position[0], first->position[1], last->position[0] + last->size[0] - first->position[0],
                last->position[1] + last->size[1] - first->position[1]};
    }
    // The messages on screen, oldest first, their line breaks read as spaces.
    std::vector<std::string> shown_strings()
    {
        std::vector<std::string> strings;
        for (u32 i = 0; i < level()->textQueue.length; i++) {
            std::string string = text_string(queue_id(i));
            std::replace(string.begin(), string.end(), '\n', ' ');
            strings.push_back(string);
        }
        return strings;
    }
    // Shows `message` alone and returns it as drawn, with where its one line break stands:
    // the message must be on exactly two lines with every word kept (npos when not).
    std::pair<std::string, size_t> two_lines_show(const std::string& message)
    {
        level_text_queue_clear(level());
        level_text_queue_add(level(), message.c_str());
        const std::string wrapped = text_string(queue_id(0));
        const size_t lineBreak = wrapped.find('\n');
        EXPECT_NE(lineBreak, std::string::npos) << wrapped;
        EXPECT_EQ(wrapped.find('\n', lineBreak + 1), std::string::npos) << wrapped;
        std::string words = wrapped;
        std::replace(words.begin(), words.end(), '\n', ' ');
        EXPECT_EQ(words, message);
        return {wrapped, lineBreak};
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

TEST_F(TextQueueTest, OneShowsUnderTheClockAndTheOthersWait)
{
    level_start(STATE_LEVEL_ONE);
    // The countdown's two hints came: the newer shows, the other waits.
    EXPECT_EQ(shown_strings(), (std::vector<std::string>{"Press SPACE to skip countdown..."}));
    level_text_queue_add(level(), "third");
    ASSERT_EQ(level()->textQueue.length, LEVEL_TEXT_QUEUE_MAX);
    EXPECT_EQ(shown_strings(), (std::vector<std::string>{"third"}));
    EXPECT_EQ(queue_strings(), (std::vector<std::string>{"Need a break? Press P to pause.",
                                                         "Press SPACE to skip countdown...", "third"}));
    EXPECT_EQ(text_count("Need a break? Press P to pause."), 0u) << "waits out of sight";
    EXPECT_EQ(text_count("Press SPACE to skip countdown..."), 0u) << "waits out of sight";
    panels_check();
    // Under the clock's plate, centred on it, clear of the other areas at the top and of the
    // meters, a slim strip near the top of the field.
    const SDL_FRect& clock = LEVEL_UI_AREAS[1].rectangle;
    const SDL_FRect r = panel_rect(0);
    EXPECT_GE(r.y, 50.0f);
    EXPECT_NEAR(r.x + r.w / 2.0f, clock.x + clock.w / 2.0f, 1.0f);
    for (u32 a : {0u, 2u, 3u}) {
        const SDL_FRect& area = LEVEL_UI_AREAS[a].rectangle;
        EXPECT_TRUE(r.x + r.w <= area.x || area.x + area.w <= r.x || r.y + r.h <= area.y || area.y + area.h <= r.y)
            << "area " << a;
    }
    EXPECT_LT(r.y + r.h, 100.0f);
}

// The tutorial's three lines: the newest shows, the others wait; a newer message sends it back to
// wait; as the one on screen expires, the waiting ones come back newest first, each for its full
// time, in the same place.
TEST_F(TextQueueTest, WaitingMessagesComeBackNewestFirstAsTheOneOnScreenExpires)
{
    level_start(STATE_LEVEL_ONE);
    countdown_skip();
    ASSERT_EQ(shown_strings(), (std::vector<std::string>{TUTORIAL_MOVE}));
    game_fixture_step(100);
    level_text_queue_add(level(), "newer");
    ASSERT_EQ(shown_strings(), (std::vector<std::string>{"newer"}));
    const std::vector<std::string> waiting = queue_strings();
    ASSERT_GE(waiting.size(), 2u);
    EXPECT_EQ(waiting[waiting.size() - 2], TUTORIAL_MOVE);
    const f32 top = line_y(0);

    // "newer" expires 900 ticks after it came (its words go in the tick pass, its place in the
    // next level step); the move line takes its place then, for its full time.
    u32 steps = 0;
    while ((shown_strings().front() == "newer" || shown_strings().front() == "<no text>") && steps < 1000) {
        game_fixture_step(1);
        steps++;
        ASSERT_EQ(level()->textQueue.length, LEVEL_TEXT_QUEUE_MAX);
    }
    EXPECT_GE(steps, 895u);
    EXPECT_LE(steps, 905u);
    EXPECT_EQ(shown_strings(), (std::vector<std::string>{TUTORIAL_MOVE}));
    EXPECT_FLOAT_EQ(line_y(0), top);
    panels_check();
    game_fixture_step(800);
    EXPECT_EQ(shown_strings(), (std::vector<std::string>{TUTORIAL_MOVE})) << "shows its full time again";
    game_fixture_step(105);
    EXPECT_EQ(shown_strings(), (std::vector<std::string>{TUTORIAL_LUNGE}));
    game_fixture_step(905);
    EXPECT_EQ(shown_strings(), (std::vector<std::string>{TUTORIAL_FOOD}));
}

TEST_F(TextQueueTest, PastTheWaitingCapTheOldestWaitingMessageIsDropped)
{
    level_start(STATE_LEVEL_ONE);
    level_text_queue_clear(level());
    const std::vector<std::string> names = {"one", "two", "three", "four", "five", "six", "seven"};
    for (const std::string& name : names)
        level_text_queue_add(level(), name.c_str());
    ASSERT_EQ(level_text_queue_waiting_count_get(level()), LEVEL_TEXT_QUEUE_WAITING_MAX);
    EXPECT_EQ(queue_strings(), (std::vector<std::string>{"three", "four", "five", "six", "seven"}));
}

TEST_F(TextQueueTest, LongMessagesWrapAndTheirPanelsGrow)
{
    level_start(STATE_LEVEL_ONE);
    level_text_queue_clear(level());
    level_text_queue_add(level(), "short");
    const f32 shortHeight = panel_rect(0).h;
    level_text_queue_add(level(), "Get all the food you can hold and return to your mistress to feed her. Collect all food "
                                  "to spawn more! Then do it again, and again, until the time is up.");
    const std::string wrapped = text_string(queue_id(0));
    EXPECT_NE(wrapped.find('\n'), std::string::npos);
    EXPECT_GT(panel_rect(0).h, shortHeight);
    EXPECT_LE(panel_rect(0).w, level_text_queue_width_get() + 40.0f);
    panels_check();
}

// A message a little longer than one line splits into two lines of about the same length: no
// word left alone on the second line.
TEST_F(TextQueueTest, TwoLineMessagesBreakIntoLinesOfSimilarLength)
{
    level_start(STATE_LEVEL_ONE);
    const auto [wrapped, lineBreak] =
        two_lines_show("The amulet grants you a new power! Press 2 to use some power to extend the current event.");
    ASSERT_NE(lineBreak, std::string::npos);
    const Font* font = ecs_component_get<ComponentText>(ecs(), queue_id(0))->font;
    const f32 first = font_text_width_get(font, wrapped.c_str(), lineBreak);
    const f32 second = font_text_width_get(font, wrapped.c_str() + lineBreak + 1, wrapped.size() - lineBreak - 1);
    EXPECT_GT(second, 0.6f * first) << wrapped;
    panels_check();
}

// Two sentences on two lines split between the sentences, unless a sentence alone is too wide
// for a line; then the lines stay balanced and no sentence end is forced.
TEST_F(TextQueueTest, TwoLineMessagesOfTwoSentencesBreakBetweenThemWhenBothFit)
{
    level_start(STATE_LEVEL_ONE);
    const Font* font = &ecs()->resources->fonts[FONT_TINY];
    const std::string tooWide = "The queen keeps a long list of every bun, every cake and every berry tart you ever "
                                "brought her across the meadow.";
    ASSERT_GT(font_text_width_get(font, tooWide.c_str(), tooWide.size()), level_text_queue_width_get());
    struct Case {
        std::string message;
        std::string firstLine; // empty: anything but a break after the first sentence
    };
    const Case cases[] = {
        {"The amulet grants you a new power! Press 2 to use some power to extend the current event.",
         "The amulet grants you a new power!"},
        {"Well done. You fed the queen her whole breakfast today. Now find the berries for her tea in the meadow.",
         "Well done. You fed the queen her whole breakfast today."},
        {tooWide + " Go!", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto [wrapped, lineBreak] = two_lines_show(c.message);
        ASSERT_NE(lineBreak, std::string::npos);
        if (!c.firstLine.empty())
            EXPECT_EQ(wrapped.substr(0, lineBreak), c.firstLine);
        else
            EXPECT_NE(wrapped.substr(0, lineBreak), tooWide);
        const f32 widest = std::max(font_text_width_get(font, wrapped.c_str(), lineBreak),
                                    font_text_width_get(font, wrapped.c_str() + lineBreak + 1, wrapped.size() - lineBreak - 1));
        EXPECT_LE(widest, level_text_queue_width_get());
        panels_check();
    }
}

// A tip naming a power's key shows that key as a key-cap at its panel's left, the words (the
// table's, unchanged) after it; after a controller the cap gives way to the controller's button
// with the controller's words. A plain message has no cap.
TEST_F(TextQueueTest, APowersTipShowsItsKeyAsAKeyCapInsideItsPanelLeftOfTheWords)
{
    level_start(STATE_LEVEL_FOUR);
    countdown_skip();
    ASSERT_EQ(level()->textQueue.length, 1u);
    const auto prompt = [&] { return static_cast<const EntityPrompt*>(vector_get(&level()->textQueuePrompts, 0)); };
    const auto keyRect = [&] {
        const EntityKeycap& cap = prompt()->keycap;
        const auto* first = ecs_component_get<ComponentTextureQuad>(ecs(), cap.panel.pieces[0]);
        const auto* last = ecs_component_get<ComponentTextureQuad>(ecs(), cap.panel.pieces[ENTITY_PANEL_PIECE_COUNT - 1]);
        return SDL_FRect{first->position[0], first->position[1], last->position[0] + last->size[0] - first->position[0],
                         last->position[1] + last->size[1] - first->position[1]};
    };
    const auto inside = [](const SDL_FRect& inner, const SDL_FRect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
               inner.y + inner.h <= outer.y + outer.h;
    };
    EXPECT_EQ(shown_strings(), (std::vector<std::string>{
                                   "The amulet grants you a new power! Press 2 to use some power to extend the current event."}));
    ASSERT_GT(prompt()->width, 0.0f);
    EXPECT_EQ(text_string(prompt()->keycap.textID), "2");
    const SDL_FRect cap = keyRect();
    const SDL_FRect panel = panel_rect(0);
    EXPECT_TRUE(inside(cap, panel)) << "the cap stands on the message's panel";
    const auto* words = ecs_component_get<ComponentText>(ecs(), queue_id(0));
    EXPECT_LT(cap.x + cap.w, words->position[0]) << "left of the words";
    EXPECT_NEAR(cap.y + cap.h / 2.0f, panel.y + panel.h / 2.0f, 1.0f);
    panels_check();

    g()->control.device = INPUT_DEVICE_PAD;
    game_fixture_step(1);
    EXPECT_EQ(shown_strings(), (std::vector<std::string>{"The amulet grants you a new power! Press UP on the d-pad to use some "
                                                         "power to extend the current event."}));
    const auto* icon = ecs_component_get<ComponentTextureQuad>(ecs(), prompt()->iconID);
    ASSERT_NE(icon, nullptr);
    vec4 r;
    component_texture_quad_rectangle_get(icon, &r);
    EXPECT_GT(icon->color[3], 0.0f) << "the d-pad's button shows";
    EXPECT_TRUE(inside(SDL_FRect{r[0], r[1], r[2], r[3]}, panel_rect(0)));
    EXPECT_LT(r[0] + r[2], ecs_component_get<ComponentText>(ecs(), queue_id(0))->position[0]);
    panels_check();

    level_text_queue_add(level(), "plain");
    EXPECT_EQ(prompt()->width, 0.0f) << "a plain message has no cap";
}

TEST_F(TextQueueTest, ClearDeletesEveryMessageAndPanel)
{
    level_start(STATE_LEVEL_ONE);
    level_text_queue_add(level(), "third"); // the oldest hint waits
    const EntityID first = queue_id(0);
    const LevelPlate plate = *static_cast<const LevelPlate*>(vector_get(&level()->textQueuePanels, 0));
    level_text_queue_clear(level());
    EXPECT_EQ(level()->textQueue.length, 0u);
    EXPECT_EQ(level()->textQueuePanels.length, 0u);
    EXPECT_EQ(level_text_queue_waiting_count_get(level()), 0u);
    EXPECT_FALSE(has(COMPONENT_TEXT, first));
    for (EntityID piece : {plate.panel.pieces[0], plate.shadow[0], plate.shadow[2], plate.fill})
        EXPECT_FALSE(has(COMPONENT_TEXTURE_QUAD, piece)) << "the plate goes with its panel, fill and shadow";
    EXPECT_EQ(text_count("Need a break? Press P to pause."), 0u);
}

// Where events run, a message stands under the event's plate with room between them (it once sat
// on its edge), on a plate that lets nothing of the field through behind its words; the pause
// hides the whole plate, its fill and shadow with it, and brings it back.
TEST_F(TextQueueTest, AMessageStandsClearUnderTheEventPlateOnASolidPlateThePauseHidesWhole)
{
    level_start(STATE_LEVEL_FOUR);
    countdown_skip();
    level_text_queue_add(level(), "This is a long enough message to stand on a plate.");
    game_fixture_step(1);
    ASSERT_EQ(level()->textQueue.length, 1u);
    // Plates' pieces stand by their top-left corners.
    const auto rect = [&](EntityID id) {
        const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), id);
        vec3 p;
        vec2 size;
        component_texture_quad_position_get(quad, &p);
        component_texture_quad_size_get(quad, &size);
        return SDL_FRect{p[0], p[1], size[0], size[1]};
    };
    const SDL_FRect eventBottom = rect(level()->eventPanel.panel.pieces[ENTITY_PANEL_PIECE_COUNT - 1]);
    const SDL_FRect eventShadow = rect(level()->eventPanel.shadow[LEVEL_PLATE_SHADOW_COUNT - 1]);
    const LevelPlate* plate = static_cast<const LevelPlate*>(vector_get(&level()->textQueuePanels, 0));
    const SDL_FRect message = panel_rect(0);
    EXPECT_GE(message.y, eventBottom.y + eventBottom.h + 8.0f) << "room under the event's plate";
    EXPECT_GT(message.y, eventShadow.y + eventShadow.h) << "clear of its shadow too";
    panels_check();

    const auto* text = ecs_component_get<ComponentText>(ecs(), queue_id(0));
    const auto* fill = ecs_component_get<ComponentTextureQuad>(ecs(), plate->fill);
    ASSERT_NE(fill, nullptr);
    const SDL_FRect solid = rect(plate->fill);
    EXPECT_EQ(fill->color[3], 1.0f);
    EXPECT_LE(solid.x, text->position[0]);
    EXPECT_GE(solid.x + solid.w, text->position[0] + component_text_width_get(text));
    EXPECT_LE(solid.y, text->position[1]);
    EXPECT_GE(solid.y + solid.h, text->position[1] + static_cast<f32>(font_height_get(text->font)));
    EXPECT_LT(fill->position[2], ecs_component_get<ComponentTextureQuad>(ecs(), plate->panel.pieces[4])->position[2])
        << "in front of the glass, which alone would let the field through";
    EXPECT_GT(fill->position[2], text->position[2]) << "behind the words";

    const auto alphas = [&] {
        std::vector<f32> values;
        for (EntityID id : plate->panel.pieces)
            values.push_back(ecs_component_get<ComponentTextureQuad>(ecs(), id)->color[3]);
        for (EntityID id : plate->shadow)
            values.push_back(ecs_component_get<ComponentTextureQuad>(ecs(), id)->color[3]);
        values.push_back(ecs_component_get<ComponentTextureQuad>(ecs(), plate->fill)->color[3]);
        return values;
    };
    level_text_queue_alpha_set(level(), 0.0f);
    for (f32 alpha : alphas())
        EXPECT_EQ(alpha, 0.0f);
    level_text_queue_alpha_set(level(), 1.0f);
    for (f32 alpha : alphas())
        EXPECT_GT(alpha, 0.0f);
    EXPECT_EQ(ecs_component_get<ComponentTextureQuad>(ecs(), plate->fill)->color[3], 1.0f);
}

} // namespace
} // namespace pondwick
