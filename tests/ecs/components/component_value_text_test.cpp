// Value texts: a number read from another component, formatted, rebuilt only when it changes.
// Needs a display: run under xvfb-run from the build directory.

#include "support/output_capture.h"
#include "support/ecs_fixture.h"

#include "ecs/components/component_food.h"
#include "ecs/components/component_pool.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_threshold.h"
#include "ecs/components/component_timer.h"
#include "ecs/components/component_value_text.h"
#include "ecs/entities/entity_timer.h"
#include "ecs/entities/entity_value_text.h"

#include <string>

namespace pondwick::test {
namespace {

// Shared by all the texts here. The add function takes a pointer to it, so it has to be an object
// with an address.
constexpr vec3 POSITION = {20.0f, 30.0f, 0.2f};

// Watched values are set by hand on records whose tick is switched off, so a text changes only
// when a test changes its source. Rebuilds are detected through the ids of the glyph entities.
class ValueTextTest : public DisplayEcsFixture {
protected:
    std::string shown(EntityID id)
    {
        // Returns a copy, so the result stays usable after a rebuild or after the text is deleted.
        return std::string(ecs_component_get<ComponentText>(&ecs, id)->string);
    }
    // Works as a rebuild marker: a rebuild makes new glyph entities, so the first id changes,
    // while an untouched text keeps it. The text must have at least one glyph.
    EntityID first_glyph(EntityID id)
    {
        return *(EntityID*)vector_get(&ecs_component_get<ComponentText>(&ecs, id)->glyphs, 0);
    }
    // A new entity's record T, whose tick never changes it.
    template <typename T>
    T* still_add(EntityID* id)
    {
        *id = ecs_entity_add(&ecs);
        T* record = ecs_component_add<T>(&ecs, *id);
        // Switches off the tick function alone; the component itself stays enabled, unlike with
        // isDisabled.
        record->component.isFunctionDisabled[ECS_FUNCTION_TICK] = true;
        return record;
    }
    // A food count that nothing else changes.
    EntityID food_add(s32 count, s32 capacity)
    {
        EntityID id;
        auto* food = still_add<ComponentFood>(&id);
        food->count = count;
        food->capacity = capacity;
        return id;
    }
    // A stamina pool that does not refill.
    EntityID pool_add(f32 value, f32 max)
    {
        EntityID id;
        auto* pool = still_add<ComponentStamina>(&id);
        pool->value = value;
        pool->max = max;
        return id;
    }
};

// No tick runs in this test, so each string must already be complete when entity_value_text_add
// returns.
TEST_F(ValueTextTest, FormatsEachKindOfValue)
{
    EntityID timerID = entity_timer_add(&ecs, 3600);
    ecs_component_get<ComponentTimer>(&ecs, timerID)->component.isDisabled = true;
    EntityID foodID = food_add(3, 10);
    EntityID thresholdID = ecs_entity_add(&ecs);
    ecs_component_add<ComponentThreshold>(&ecs, thresholdID)->value = 250;

    struct Case {
        ComponentType componentType;
        ValueTextType type;
        const char* format;
        // The entity that holds the watched component, not the entity of the text.
        EntityID valueID;
        const char* expected;
    };
    // The time type splits ticks at 60 a second: 3600 ticks are 60 seconds, shown as 1 minute, 00
    // and 00. For the percent type, 1 of 3 gives 33, -12 of 50 would be -24 and is held at 0, and
    // 80 of 50 would be 160 and is held at 100. A maximum of 0 gives 0 instead of a division by
    // zero.
    const Case cases[] = {
        {COMPONENT_TIMER, VALUE_TEXT_TYPE_TIME, "%i'%02i\"%02i", timerID, "1'00\"00"},
        {COMPONENT_TIMER, VALUE_TEXT_TYPE_TIME, "Event: %i'%02i\"%02i", timerID, "Event: 1'00\"00"},
        {COMPONENT_TIMER, VALUE_TEXT_TYPE_VALUE, "%i", timerID, "3600"},
        {COMPONENT_FOOD, VALUE_TEXT_TYPE_VALUE_MAX, "%i/%i", foodID, "3/10"},
        {COMPONENT_THRESHOLD, VALUE_TEXT_TYPE_VALUE, "%i", thresholdID, "250"},
        // A pool's floats as a rounded share of its size, held to 0 to 100.
        {COMPONENT_STAMINA, VALUE_TEXT_TYPE_PERCENT, "%i%%", pool_add(37.6f, 100.0f), "38%"},
        {COMPONENT_STAMINA, VALUE_TEXT_TYPE_PERCENT, "%i%%", pool_add(1.0f, 3.0f), "33%"},
        {COMPONENT_STAMINA, VALUE_TEXT_TYPE_PERCENT, "%i%%", pool_add(-12.0f, 50.0f), "0%"},
        {COMPONENT_STAMINA, VALUE_TEXT_TYPE_PERCENT, "%i%%", pool_add(80.0f, 50.0f), "100%"},
        {COMPONENT_STAMINA, VALUE_TEXT_TYPE_PERCENT, "%i%%", pool_add(5.0f, 0.0f), "0%"},
    };
    for (const Case& c : cases) {
        EntityID id = entity_value_text_add(&ecs, font(FONT_DEFAULT), BUFFER_INTERFACE, &POSITION, c.componentType,
                                            c.type, c.format, c.valueID);
        EXPECT_EQ(shown(id), c.expected);
        auto* text = ecs_component_get<ComponentText>(&ecs, id);
        // length counts the characters without the terminating null, so \"3/10\" has length 4.
        EXPECT_EQ(text->length, (s32)std::string(c.expected).size());
        EXPECT_EQ(text->wrapWidth, -1);
        EXPECT_EQ(text->buffer, BUFFER_INTERFACE);
        EXPECT_FLOAT_EQ(text->position[0], POSITION[0]);
        // Deletes just the text. The watched entities have to stay, since three of the cases share
        // timerID and two kinds of lookup would otherwise fail later in the loop.
        ecs_entity_delete(&ecs, id);
    }
}

TEST_F(ValueTextTest, RebuiltOnlyWhenTheValueChanges)
{
    EntityID foodID = food_add(3, 10);
    EntityID id = entity_value_text_add(&ecs, font(FONT_DEFAULT), BUFFER_INTERFACE, &POSITION, COMPONENT_FOOD,
                                        VALUE_TEXT_TYPE_VALUE_MAX, "%i/%i", foodID);
    // Taken before any tick, so that the later comparisons are against the glyphs of the first
    // build.
    EntityID glyph = first_glyph(id);
    tick(5);
    EXPECT_EQ(first_glyph(id), glyph) << "an unchanged value keeps its glyphs";

    // The maximum alone does not show until the value changes.
    ecs_component_get<ComponentFood>(&ecs, foodID)->capacity = 12;
    // Change is judged by the count alone, so a new capacity of 12 leaves \"3/10\" on show.
    tick();
    EXPECT_EQ(shown(id), "3/10");
    EXPECT_EQ(first_glyph(id), glyph);

    ecs_component_get<ComponentFood>(&ecs, foodID)->count = 4;
    tick();
    // The rebuild reads both numbers afresh, so the capacity set earlier appears together with the
    // new count.
    EXPECT_EQ(shown(id), "4/12");
    EXPECT_NE(first_glyph(id), glyph);
    auto* valueText = ecs_component_get<ComponentValueText>(&ecs, id);
    EXPECT_EQ(valueText->value, 4);
    // previousValue has caught up with value by the end of the tick; if it lagged behind, the next
    // tick would rebuild again.
    EXPECT_EQ(valueText->previousValue, 4);
}

TEST_F(ValueTextTest, RunningTimerRebuildsOnEveryChange)
{
    EntityID timerID = entity_timer_add(&ecs, 3);
    EntityID id = entity_value_text_add(&ecs, font(FONT_DEFAULT), BUFFER_INTERFACE, &POSITION, COMPONENT_TIMER,
                                        VALUE_TEXT_TYPE_VALUE, "%i", timerID);
    EXPECT_EQ(shown(id), "3");
    // The timer list ticks first: the text shows this tick's value.
    const char* expected[] = {"2", "1", "0", "0", "0"};
    // One marker per tick, compared after the loop to see which ticks made new glyphs.
    EntityID glyphs[5];
    for (u32 i = 0; i < 5; i++) {
        tick();
        EXPECT_EQ(shown(id), expected[i]);
        glyphs[i] = first_glyph(id);
    }
    EXPECT_NE(glyphs[1], glyphs[0]);
    EXPECT_NE(glyphs[2], glyphs[1]);
    // A finished timer stays at 0: no more rebuilds.
    EXPECT_EQ(glyphs[3], glyphs[2]);
    // The fourth tick marks the timer finished but leaves its value at 0. A rebuild depends on the
    // value, not on isFinished, so the glyphs stay the same.
    EXPECT_EQ(glyphs[4], glyphs[2]);
}

TEST_F(ValueTextTest, MissingWatchedComponentKeepsTheLastString)
{
    OutputCapture capture;
    EntityID foodID = food_add(7, 9);
    EntityID id = entity_value_text_add(&ecs, font(FONT_DEFAULT), BUFFER_INTERFACE, &POSITION, COMPONENT_FOOD,
                                        VALUE_TEXT_TYPE_VALUE, "%i", foodID);
    ecs_entity_delete(&ecs, foodID);
    // Capture starts after the setup and the deletion, so just the output of the two ticks is
    // compared.
    capture.start();
    tick(2);
    std::string out = capture.text_take();
    EXPECT_EQ(shown(id), "7");
    // A failed lookup leaves the stored value alone too; it does not fall back to 0.
    EXPECT_EQ(ecs_component_get<ComponentValueText>(&ecs, id)->value, 7);
    const std::string line =
        "[ERROR] ECS component get failed! Invalid entity ID! | Type: 15, ID: " + std::to_string(foodID) + "\n";
    // The lookup is tried again on each tick and reports each time, so two ticks give the same
    // line twice.
    EXPECT_EQ(out, line + line);
}

TEST_F(ValueTextTest, DeletingTheValueTextDeletesItsGlyphs)
{
    EntityID foodID = food_add(12345, 0);
    EntityID id = entity_value_text_add(&ecs, font(FONT_DEFAULT), BUFFER_INTERFACE, &POSITION, COMPONENT_FOOD,
                                        VALUE_TEXT_TYPE_VALUE, "%i", foodID);
    // Five digits make ten quads, two for each character. The count covers the whole registry, so
    // no other quads may exist at this point.
    EXPECT_EQ(count(COMPONENT_TEXTURE_QUAD), 10u);
    ecs_entity_delete(&ecs, id);
    // The glyphs are entities of their own, so deleting the text has to delete them as well or
    // they would stay in the registry.
    EXPECT_EQ(count(COMPONENT_TEXTURE_QUAD), 0u);
    EXPECT_EQ(count(COMPONENT_TEXT), 0u);
}

} // namespace
} // namespace pondwick::test
