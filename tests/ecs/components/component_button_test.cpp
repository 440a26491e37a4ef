// Buttons: hover and press tints, one click per press, the select sound.
// Needs a display: run under xvfb-run from the build directory.

#include "support/ecs_fixture.h"

#include "ecs/components/component_button.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/entities/entity_button.h"

namespace pondwick::test {
namespace {

// Centred at (640, 360), 100 x 50: covers x 590 to 690 and y 335 to 385.
constexpr vec2 SIZE = {100.0f, 50.0f};
constexpr vec3 POSITION = {640.0f, 360.0f, 0.5f};

// Each test gets a fresh button from SetUp, so no hover, press or click state carries over between
// tests. State changes only through step(), which sets the select button and then runs one tick;
// mouse_set() alone changes nothing the tests can see until the next step().
class ButtonTest : public DisplayEcsFixture {
protected:
    void SetUp() override
    {
        DisplayEcsFixture::SetUp();
        id = entity_button_add(&ecs, TEXTURE_LEVEL_SELECT_BUTTONS, &SIZE, &POSITION);
    }
    ComponentButton* button()
    {
        return ecs_component_get<ComponentButton>(&ecs, id);
    }
    // Reads the red channel alone, so a tint that changed only green or blue would go unnoticed
    // here.
    f32 grey()
    {
        return ecs_component_get<ComponentTextureQuad>(&ecs, id)->color[0];
    }
    // What the cover adds to the red: more than nothing brightens the button.
    f32 lift()
    {
        return ecs_component_get<ComponentTextureQuad>(&ecs, id)->colorCover[0];
    }
    // The select state must be set before the tick, since that tick is the one that has to see it.
    // One call stands for one step of holding or releasing.
    void step(bool isSelectDown)
    {
        select_set(isSelectDown);
        tick();
    }
    EntityID id = 0;
};

TEST_F(ButtonTest, PrefabMakesACentredInterfaceQuad)
{
    auto* quad = ecs_component_get<ComponentTextureQuad>(&ecs, id);
    EXPECT_EQ(quad->origin, ORIGIN_CENTER);
    EXPECT_EQ(quad->buffer, BUFFER_INTERFACE);
    // Compares addresses: the quad has to point at the shared entry in resources, not at a copy of
    // it.
    EXPECT_EQ(quad->texture, &resources->textures[TEXTURE_LEVEL_SELECT_BUTTONS]);
    EXPECT_FLOAT_EQ(quad->size[0], 100.0f);
    EXPECT_FLOAT_EQ(quad->position[1], 360.0f);
    EXPECT_TRUE(has(COMPONENT_GAME_OBJECT, id));
    EXPECT_TRUE(has(COMPONENT_PHYSICS, id));
}

TEST_F(ButtonTest, HoverBrightensWithoutClicking)
{
    mouse_set(640, 360);
    step(false);
    EXPECT_EQ(button()->state, BUTTON_STATE_HOVER);
    EXPECT_FLOAT_EQ(grey(), 1.0f);
    // Hovering shows in the cover while the base colour stays at 1. Only a lower bound is checked,
    // so the exact strength of the tint is free above 0.1.
    EXPECT_GT(lift(), 0.1f);
    EXPECT_FALSE(button()->isClicked);

    mouse_set(10, 10);
    step(false);
    EXPECT_EQ(button()->state, BUTTON_STATE_NONE);
    EXPECT_FLOAT_EQ(grey(), 1.0f);
    EXPECT_FLOAT_EQ(lift(), 0.0f);
}

// A button raised over its place (the title's focused level) still answers there, and no lower.
TEST_F(ButtonTest, ReachDownKeepsTheStripBelowTheQuad)
{
    // The quad's bottom edge is 360 + 25 = 385, so 388 misses it. A reachDown of 6 moves the limit
    // to 391: 388 now hits and 392 still misses.
    const struct {
        f32 reachDown;
        s32 y;
        ButtonState state;
    } cases[] = {
        {0.0f, 384, BUTTON_STATE_HOVER},
        {0.0f, 388, BUTTON_STATE_NONE},
        {6.0f, 388, BUTTON_STATE_HOVER},
        {6.0f, 392, BUTTON_STATE_NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reachDown << " at " << c.y);
        button()->reachDown = c.reachDown;
        mouse_set(640, c.y);
        step(false);
        EXPECT_EQ(button()->state, c.state);
    }
}

TEST_F(ButtonTest, ClickNeedsTheButtonHeldForTwoSteps)
{
    sounds_count_start();
    mouse_set(640, 360);
    step(false);
    step(true); // pressed, not yet held
    EXPECT_FALSE(button()->isClicked);
    EXPECT_EQ(button()->state, BUTTON_STATE_HOVER);
    step(false);
    EXPECT_FALSE(button()->isClicked);
    EXPECT_EQ(sounds_playing(), 0);
}

TEST_F(ButtonTest, HeldForTenStepsClicksOnceOnTheSecondStep)
{
    sounds_count_start();
    mouse_set(600, 340);
    for (u32 s = 1; s <= 10; s++) {
        step(true);
        // isClicked holds for step 2 alone and is false again from step 3, although the state
        // stays pressed until step 10. Code that acts on a click must therefore test the flag, not
        // the state.
        ASSERT_EQ(button()->isClicked, s == 2) << "step " << s;
        ASSERT_EQ(button()->state, s == 1 ? BUTTON_STATE_HOVER : BUTTON_STATE_PRESSED) << "step " << s;
        // Hovered, then pressed: a little darker.
        if (s == 1)
            ASSERT_FLOAT_EQ(grey(), 1.0f) << "step " << s;
        else
            ASSERT_LT(grey(), 0.9f) << "step " << s;
    }
    EXPECT_EQ(sounds_playing(), 1) << "select.ogg plays once";
}

// Unlike a continued hold, a release does not clear the flag, and neither does moving the mouse
// away afterwards. A reader that looks a step or two late still finds the click.
TEST_F(ButtonTest, ClickStaysSetWhenThePressEndsRightAfterIt)
{
    mouse_set(640, 360);
    step(true);
    step(true);
    ASSERT_TRUE(button()->isClicked);
    step(false);
    EXPECT_TRUE(button()->isClicked);
    mouse_set(0, 0);
    step(false);
    EXPECT_TRUE(button()->isClicked);
}

// The hold is counted wherever the mouse is. Two steps outside already make it a held button, so
// the first step over the quad clicks at once, without a press that began there.
TEST_F(ButtonTest, HeldButtonMovedOntoTheButtonClicks)
{
    mouse_set(100, 100);
    step(true);
    step(true);
    EXPECT_FALSE(button()->isClicked);
    mouse_set(640, 360);
    step(true);
    EXPECT_TRUE(button()->isClicked);
}

TEST_F(ButtonTest, LeftAndTopEdgesAreInsideRightAndBottomOutside)
{
    struct Case {
        f32 x, y;
        bool isInside;
    };
    // Centre 640, 360 less half the size gives 590 and 335, both inside; plus half gives 690 and
    // 385, both outside. Each outside row breaks one edge only, with the other axis at the centre,
    // so a failure names the edge.
    const Case cases[] = {
        {590, 335, true},
        {689, 384, true},
        {690, 360, false},
        {640, 385, false},
        {589, 360, false},
        {640, 334, false},
    };
    for (const Case& c : cases) {
        mouse_set(c.x, c.y);
        step(false);
        EXPECT_EQ(button()->state, c.isInside ? BUTTON_STATE_HOVER : BUTTON_STATE_NONE) << c.x << ", " << c.y;
    }
}

} // namespace
} // namespace pondwick::test
