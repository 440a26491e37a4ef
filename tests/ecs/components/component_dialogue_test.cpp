// Dialogue: typewriter reveal with one blip per step, and the skip on a released click.
// Needs a display: run under xvfb-run from the build directory.

#include "support/ecs_fixture.h"

#include "ecs/components/component_dialogue.h"
#include "ecs/components/component_text.h"
#include "ecs/entities/entity_dialogue.h"

#include <string>

namespace pondwick::test {
namespace {

// Runs dialogues tick by tick and checks the visible text, the finished flag and the blips. The
// init shows the first character at once; after that a character follows every speed + 1 passes. A
// released click moves the index to the last character, but the text changes only at a later
// reveal. Each step sets the button before the tick, so a release needs one step with the button
// down and one with it up.
constexpr vec3 POSITION = {40.0f, 600.0f, 0.1f};

class DialogueTest : public DisplayEcsFixture {
protected:
    EntityID dialogue_add(const char* string, u32 speed)
    {
        return entity_dialogue_add(&ecs, font(FONT_DEFAULT), BUFFER_INTERFACE, string, &POSITION, 1000, speed);
    }
    std::string shown(EntityID id)
    {
        return std::string(ecs_component_get<ComponentText>(&ecs, id)->string);
    }
    ComponentDialogue* dialogue(EntityID id)
    {
        return ecs_component_get<ComponentDialogue>(&ecs, id);
    }
    // One step: the left button's state for this step, then the tick pass.
    void step(bool isSelectDown = false)
    {
        select_set(isSelectDown);
        tick();
    }
};

TEST_F(DialogueTest, FiveCharactersAtSpeedTwoRevealEveryThirdTickWithOneBlipEach)
{
    sounds_count_start();
    EntityID id = dialogue_add("Hello", 2);
    EXPECT_EQ(shown(id), "H");
    EXPECT_EQ(sounds_playing(), 1);

    // Entry pass - 1 is the text after that pass. At speed 2 the reveals fall on passes 3, 6, 9
    // and 12, so with the init's blip the count is 1 + pass / 3 in whole numbers: 2 at pass 5, 5
    // at pass 12.
    const char* expected[] = {"H", "H", "He", "He", "He", "Hel", "Hel", "Hel", "Hell", "Hell", "Hell", "Hello"};
    for (u32 pass = 1; pass <= 12; pass++) {
        step();
        ASSERT_EQ(shown(id), expected[pass - 1]) << "pass " << pass;
        ASSERT_EQ(sounds_playing(), (s32)(1 + pass / 3)) << "pass " << pass;
        ASSERT_EQ(dialogue(id)->isFinished, pass == 12) << "pass " << pass;
    }
    for (u32 pass = 0; pass < 10; pass++)
        step();
    EXPECT_EQ(shown(id), "Hello");
    EXPECT_EQ(sounds_playing(), 5) << "no blip after the end";
}

TEST_F(DialogueTest, ReleasedClickShowsTheRestAtTheNextRevealStep)
{
    EntityID id = dialogue_add("Hello there", 2);
    step();
    step();
    step(true); // "He" shown, button down
    ASSERT_EQ(shown(id), "He");
    sounds_count_start();
    step(false); // released: skip
    EXPECT_EQ(shown(id), "He");
    EXPECT_FALSE(dialogue(id)->isFinished);
    // The release came on pass 4, and the rest appears on pass 7, three passes later. Pass 6,
    // where the next letter was due, still shows "He".
    step();
    step();
    EXPECT_EQ(shown(id), "He");
    step();
    EXPECT_EQ(shown(id), "Hello there");
    EXPECT_TRUE(dialogue(id)->isFinished);
    EXPECT_EQ(sounds_playing(), 1) << "the rest comes with one blip";
}

TEST_F(DialogueTest, ReleaseInTheStepOfTheInitDoesNotSkip)
{
    // The button goes up in the step whose state tick starts the dialogue.
    select_set(true);
    select_set(false);
    EntityID id = dialogue_add("Hello", 2);
    // A plain tick, because step() would set the button state a second time and the release would
    // no longer belong to this pass.
    tick();
    EXPECT_EQ(dialogue(id)->index, 0u);
    step();
    step();
    EXPECT_EQ(shown(id), "He");
    step();
    step();
    step();
    EXPECT_EQ(shown(id), "Hel") << "the string goes on at its pace";
}

TEST_F(DialogueTest, ReleaseOnTheFirstPassAfterInitDoesNotSkipButTheSecondDoes)
{
    EntityID id = dialogue_add("Hello", 2);
    select_set(true);
    step(false); // pass 1: the skip timer reads 0, not yet finished
    EXPECT_EQ(dialogue(id)->index, 0u);

    EntityID other = dialogue_add("Hello", 2);
    step(true);
    step(false); // pass 2 after init of `other`: skips
    // 4 is the last index of "Hello": the skip has moved the index, while the text waits for the
    // reveal.
    EXPECT_EQ(dialogue(other)->index, 4u);
}

TEST_F(DialogueTest, ReinitStartsANewString)
{
    // Speed 0 reveals one character on every pass, so "Hi" is complete after one and "Bye" after
    // two.
    EntityID id = dialogue_add("Hi", 0);
    step();
    EXPECT_TRUE(dialogue(id)->isFinished);
    component_dialogue_init(dialogue(id), &ecs, "Bye", 0);
    EXPECT_EQ(shown(id), "B");
    EXPECT_FALSE(dialogue(id)->isFinished);
    step();
    step();
    EXPECT_EQ(shown(id), "Bye");
    EXPECT_TRUE(dialogue(id)->isFinished);
}

TEST_F(DialogueTest, EmptyStringShowsNothingAndFinishesAtTheFirstRevealStep)
{
    EntityID id = dialogue_add("", 2);
    EXPECT_EQ(shown(id), "");
    // Even with nothing to reveal, the flag waits for pass 3, the first reveal at speed 2.
    step();
    step();
    EXPECT_FALSE(dialogue(id)->isFinished);
    step();
    EXPECT_TRUE(dialogue(id)->isFinished);
    EXPECT_EQ(ecs_component_get<ComponentText>(&ecs, id)->glyphs.length, 0u);
}

TEST_F(DialogueTest, DeletingTheDialogueRemovesGlyphsAndBothTimers)
{
    EntityID id = dialogue_add("Hello", 2);
    step();
    step();
    step();
    // Makes sure there are glyphs and timers to remove, so the zero counts below mean something.
    ASSERT_GT(count(COMPONENT_TEXTURE_QUAD), 0u);
    ASSERT_EQ(count(COMPONENT_TIMER), 2u);
    ecs_entity_delete(&ecs, id);
    EXPECT_EQ(count(COMPONENT_TEXTURE_QUAD), 0u);
    EXPECT_EQ(count(COMPONENT_DROP_SHADOW), 0u);
    EXPECT_EQ(count(COMPONENT_TIMER), 0u);
    EXPECT_EQ(count(COMPONENT_TEXT), 0u);
}

} // namespace
} // namespace pondwick::test
