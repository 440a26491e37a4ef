/*
 * Feeds hand-built input samples to control_tick and checks the controls, steering and prompt
 * device that come out. An edge is the difference between the current and the previous sample, so
 * tests of presses and releases keep one Control over several ticks, while tests of single
 * bindings start from a zeroed one for each case. The scene tests add an order within a step:
 * control_tick, then control_scene_start if a scene is built, then control_scene_settle. The last
 * test looks up prompt glyphs, which depend on the control and device passed in and not on any
 * input.
 */
#include <gtest/gtest.h>

#include "engine/control.h"
#include "engine/input.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace pondwick {

namespace {

// The bindings written out again, independently of the game's table.
const std::set<std::pair<u32, u32>> KEY_BINDINGS = {
    {SDL_SCANCODE_UP, CONTROL_UP},
    {SDL_SCANCODE_W, CONTROL_UP},
    {SDL_SCANCODE_DOWN, CONTROL_DOWN},
    {SDL_SCANCODE_S, CONTROL_DOWN},
    {SDL_SCANCODE_LEFT, CONTROL_LEFT},
    {SDL_SCANCODE_A, CONTROL_LEFT},
    {SDL_SCANCODE_RIGHT, CONTROL_RIGHT},
    {SDL_SCANCODE_D, CONTROL_RIGHT},
    {SDL_SCANCODE_SPACE, CONTROL_SKIP},
    {SDL_SCANCODE_1, CONTROL_POWER_ONE},
    {SDL_SCANCODE_2, CONTROL_POWER_TWO},
    {SDL_SCANCODE_3, CONTROL_POWER_THREE},
    {SDL_SCANCODE_4, CONTROL_POWER_FOUR},
    {SDL_SCANCODE_5, CONTROL_POWER_FIVE},
    {SDL_SCANCODE_P, CONTROL_PAUSE},
    {SDL_SCANCODE_R, CONTROL_RETRY},
    {SDL_SCANCODE_ESCAPE, CONTROL_EXIT},
    {SDL_SCANCODE_M, CONTROL_MUTE},
    // The keyboard alone.
    {SDL_SCANCODE_LSHIFT, CONTROL_LUNGE},
    {SDL_SCANCODE_RSHIFT, CONTROL_LUNGE},
    {SDL_SCANCODE_RETURN, CONTROL_ACCEPT},
    {SDL_SCANCODE_KP_ENTER, CONTROL_ACCEPT},
};
// SDL numbers mouse buttons from 1, so index 0 matches no pair here and must drive nothing.
const std::set<std::pair<u32, u32>> BUTTON_BINDINGS = {
    {SDL_BUTTON_LEFT, CONTROL_SELECT},
    {SDL_BUTTON_RIGHT, CONTROL_LUNGE},
    {SDL_BUTTON_MIDDLE, CONTROL_SKIP},
};

// The controller's buttons: the d-pad moves and holds four powers (no scene reads both), Y the
// fifth; the left shoulder mutes.
const std::set<std::pair<u32, u32>> PAD_BINDINGS = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, CONTROL_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, CONTROL_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, CONTROL_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, CONTROL_RIGHT},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, CONTROL_POWER_ONE},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, CONTROL_POWER_TWO},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, CONTROL_POWER_THREE},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, CONTROL_POWER_FOUR},
    {SDL_CONTROLLER_BUTTON_Y, CONTROL_POWER_FIVE},
    {SDL_CONTROLLER_BUTTON_A, CONTROL_ACCEPT},
    {SDL_CONTROLLER_BUTTON_A, CONTROL_LUNGE},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, CONTROL_LUNGE},
    {SDL_CONTROLLER_BUTTON_B, CONTROL_SKIP},
    {SDL_CONTROLLER_BUTTON_X, CONTROL_RETRY},
    {SDL_CONTROLLER_BUTTON_BACK, CONTROL_EXIT},
    {SDL_CONTROLLER_BUTTON_START, CONTROL_PAUSE},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, CONTROL_MUTE},
};

// The answers of the three queries as one value, so a single comparison checks them together. In
// the tables below the order is pressed, held, released, and {} means that none of them is true.
struct Edges {
    bool pressed, held, released;
    bool operator==(const Edges&) const = default;
};

Edges edges(const Control* control, ControlType type)
{
    return {control_pressed(control, type), control_held(control, type), control_released(control, type)};
}

} // namespace

TEST(Control, EveryKeyAndButtonDrivesExactlyItsBoundControls)
{
    // One key at a time on fresh, zeroed state, so a control that comes on can only come from this
    // key. The check runs over the full grid of keys and controls: a missing binding fails, and so
    // does an extra one.
    for (u32 key = 0; key < KEYBOARD_KEY_COUNT; key++) {
        Input input = {};
        input.keyboard.current[key] = true;
        Control control = {};
        control_tick(&control, &input);
        // The set holds each pair at most once, so a count of 1 simply means bound.
        for (u32 type = 0; type < CONTROL_COUNT; type++)
            ASSERT_EQ(control.current[type], KEY_BINDINGS.count({key, type}) == 1) << "key " << key << " control " << type;
    }
    for (u32 button = 0; button < MOUSE_BUTTON_COUNT; button++) {
        Input input = {};
        input.mouse.current[button] = true;
        Control control = {};
        control_tick(&control, &input);
        for (u32 type = 0; type < CONTROL_COUNT; type++)
            ASSERT_EQ(control.current[type], BUTTON_BINDINGS.count({button, type}) == 1) << "button " << button << " control " << type;
    }
}

TEST(Control, EveryControllerButtonDrivesExactlyItsBoundControls)
{
    // A d-pad arm and the A button stand in the table twice, so one press must turn on two
    // controls at once.
    for (u32 button = 0; button < PAD_BUTTON_COUNT; button++) {
        Input input = {};
        input.pad.current[button] = true;
        Control control = {};
        control_tick(&control, &input);
        for (u32 type = 0; type < CONTROL_COUNT; type++)
            ASSERT_EQ(control.current[type], PAD_BINDINGS.count({button, type}) == 1) << "button " << button << " control " << type;
    }
}

TEST(Control, AxesDriveTheirControlsPastHalfWay)
{
    struct Case {
        u32 axis;
        f32 value;
        ControlType type; // CONTROL_NONE: no control at all
    };
    // The stick cases lie on both sides of one half, 0.4 off and 0.6 on; the sign picks the
    // direction. The left trigger and the right stick's x axis do nothing even at full travel.
    const Case cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, -0.6f, CONTROL_LEFT},  {SDL_CONTROLLER_AXIS_LEFTX, 0.6f, CONTROL_RIGHT},
        {SDL_CONTROLLER_AXIS_LEFTY, -0.6f, CONTROL_UP},    {SDL_CONTROLLER_AXIS_LEFTY, 0.6f, CONTROL_DOWN},
        {SDL_CONTROLLER_AXIS_LEFTX, 0.4f, CONTROL_NONE},   {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.9f, CONTROL_LUNGE},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.3f, CONTROL_NONE}, {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1.0f, CONTROL_NONE},
        {SDL_CONTROLLER_AXIS_RIGHTX, 1.0f, CONTROL_NONE},
    };
    for (const Case& c : cases) {
        Input input = {};
        input.pad.axes[c.axis] = c.value;
        Control control = {};
        control_tick(&control, &input);
        // Starts at 1 to leave out CONTROL_NONE: in the cases that expect no control, type ==
        // c.type would otherwise demand that NONE itself is on.
        for (u32 type = 1; type < CONTROL_COUNT; type++)
            EXPECT_EQ(control.current[type], type == c.type) << "axis " << c.axis << " at " << c.value << " control " << type;
    }
}

// Steering without the pointer: the stick past its dead zone (rescaled), else the movement keys
// (length 1, diagonals too); the d-pad does not steer.
TEST(Control, SteeringComesFromTheStickElseTheMovementKeys)
{
    struct Case {
        f32 stickX, stickY;
        std::vector<u32> keys;
        u32 padButton; // held as well; PAD_BUTTON_COUNT for none
        f32 steerX, steerY;
        bool isSteering;
    };
    // About 0.7071, each part of a diagonal of length 1, so moving diagonally is no faster than
    // moving straight.
    const f32 diagonal = std::sqrt(0.5f);
    // The dead zone is a quarter of the travel: 0.625 gives (0.625 - 0.25) / 0.75 = 0.5, and 0.2
    // gives nothing. A stick at 0.8, 0.8 has length 1.13 and is cut back to 1, which leaves 0.7071
    // each way.
    const Case cases[] = {
        {0.0f, 0.0f, {}, PAD_BUTTON_COUNT, 0.0f, 0.0f, false},
        {0.2f, 0.0f, {}, PAD_BUTTON_COUNT, 0.0f, 0.0f, false},                  // inside the dead zone
        {1.0f, 0.0f, {}, PAD_BUTTON_COUNT, 1.0f, 0.0f, true},
        {0.0f, -0.625f, {}, PAD_BUTTON_COUNT, 0.0f, -0.5f, true},              // half of the travel past the dead zone
        {0.8f, 0.8f, {}, PAD_BUTTON_COUNT, diagonal, diagonal, true},           // past the edge: no more than full
        {0.0f, 0.0f, {SDL_SCANCODE_D}, PAD_BUTTON_COUNT, 1.0f, 0.0f, true},
        {0.0f, 0.0f, {SDL_SCANCODE_UP, SDL_SCANCODE_LEFT}, PAD_BUTTON_COUNT, -diagonal, -diagonal, true},
        {0.0f, 0.0f, {SDL_SCANCODE_A, SDL_SCANCODE_D}, PAD_BUTTON_COUNT, 0.0f, 0.0f, false}, // opposite keys cancel
        {0.0f, 1.0f, {SDL_SCANCODE_W}, PAD_BUTTON_COUNT, 0.0f, 1.0f, true},    // the stick wins
        {0.0f, 0.0f, {}, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        Input input = {};
        input.pad.axes[SDL_CONTROLLER_AXIS_LEFTX] = c.stickX;
        input.pad.axes[SDL_CONTROLLER_AXIS_LEFTY] = c.stickY;
        for (u32 key : c.keys)
            input.keyboard.current[key] = true;
        // PAD_BUTTON_COUNT means no button and lies one past the end of the array, so it must not
        // be used as an index.
        if (c.padButton < PAD_BUTTON_COUNT)
            input.pad.current[c.padButton] = true;
        Control control = {};
        control_tick(&control, &input);
        SCOPED_TRACE(testing::Message() << "stick " << c.stickX << "," << c.stickY << " keys " << c.keys.size());
        EXPECT_NEAR(control.steer[0], c.steerX, 1e-5f);
        EXPECT_NEAR(control.steer[1], c.steerY, 1e-5f);
        // Checked apart from the vector, because a steer of 0, 0 alone doesn't tell whether the
        // keys or the pointer are in charge.
        EXPECT_EQ(control.isSteering, c.isSteering);
    }
}

// The steering stays with the keys or stick until the mouse moves; the prompts follow whichever
// device was last pressed or moved.
TEST(Control, MovingTheMouseGivesSteeringBackToThePointer)
{
    Input input = {};
    Control control = {};
    // Takes in an idle sample with the mouse at 0, 0, so that the later ticks have something to
    // differ from.
    control_tick(&control, &input);
    input.keyboard.current[SDL_SCANCODE_W] = true;
    control_tick(&control, &input);
    input.keyboard.current[SDL_SCANCODE_W] = false;
    control_tick(&control, &input);
    EXPECT_TRUE(control.isSteering) << "let go, the keys still steer: the creature settles";
    EXPECT_EQ(control.device, INPUT_DEVICE_MOUSE_KEYBOARD);

    // B is bound to skip and steers nothing, so this step tests the prompt device apart from the
    // steering.
    input.pad.current[SDL_CONTROLLER_BUTTON_B] = true;
    control_tick(&control, &input);
    EXPECT_EQ(control.device, INPUT_DEVICE_PAD);
    input.pad.current[SDL_CONTROLLER_BUTTON_B] = false;
    control_tick(&control, &input);
    EXPECT_EQ(control.device, INPUT_DEVICE_PAD) << "nothing pressed keeps the last device";

    // Moving along one axis is enough, with no button pressed. It ends the steering and switches
    // the prompts back in the same tick.
    input.mouse.position[0] = 10;
    control_tick(&control, &input);
    EXPECT_FALSE(control.isSteering);
    EXPECT_EQ(control.device, INPUT_DEVICE_MOUSE_KEYBOARD);
}

TEST(Control, AltWithEnterIsTheWindowsNotAnAccept)
{
    for (u32 alt : {SDL_SCANCODE_LALT, SDL_SCANCODE_RALT}) {
        Input input = {};
        input.keyboard.current[alt] = true;
        // Enter goes down in the same sample as Alt. The binding table lists Enter as an accept,
        // so it is Alt, on either side, that has to hold it back.
        input.keyboard.current[SDL_SCANCODE_RETURN] = true;
        Control control = {};
        control_tick(&control, &input);
        EXPECT_FALSE(control.current[CONTROL_ACCEPT]) << alt;
    }
}

TEST(Control, AClickOrAnAcceptLetGoConfirms)
{
    for (bool isClick : {true, false}) {
        Input input = {};
        Control control = {};
        if (isClick)
            input.mouse.current[SDL_BUTTON_LEFT] = true;
        else
            input.keyboard.current[SDL_SCANCODE_RETURN] = true;
        control_tick(&control, &input);
        // The press alone confirms nothing; only the tick in which the button or key is let go
        // does.
        EXPECT_FALSE(control_confirm_released(&control));
        // An empty sample lets go of everything at once.
        input = {};
        control_tick(&control, &input);
        EXPECT_TRUE(control_confirm_released(&control)) << (isClick ? "click" : "enter");
    }
}

TEST(Control, SecondBindingOfAControlNeitherPressesNorReleasesIt)
{
    // Up arrow down, then W too, then the arrow up while W stays, then W up.
    struct Step {
        bool arrow, w;
        Edges up;
    };
    // A control is down while any of its keys is. In the third step the arrow goes up, but W still
    // holds the control, so there is no release; that comes only in the fourth, when the last key
    // is let go, and lasts for one step.
    const Step steps[] = {
        {true, false, {true, false, false}},
        {true, true, {false, true, false}},
        {false, true, {false, true, false}},
        {false, false, {false, false, true}},
        {false, false, {false, false, false}},
    };
    // Both live outside the loop: an edge needs the sample of the step before, which a fresh
    // Control would have lost.
    Input input = {};
    Control control = {};
    for (u32 i = 0; i < std::size(steps); i++) {
        input.keyboard.current[SDL_SCANCODE_UP] = steps[i].arrow;
        input.keyboard.current[SDL_SCANCODE_W] = steps[i].w;
        control_tick(&control, &input);
        EXPECT_EQ(edges(&control, CONTROL_UP), steps[i].up) << "step " << i + 1;
    }
}

TEST(Control, SpaceAndMiddleButtonShareSkip)
{
    Input input = {};
    Control control = {};
    input.keyboard.current[SDL_SCANCODE_SPACE] = true;
    // The same rule across devices: a key and a mouse button together make one press, and letting
    // go of the key alone is no release.
    input.mouse.current[SDL_BUTTON_MIDDLE] = true;
    control_tick(&control, &input);
    EXPECT_TRUE(control_pressed(&control, CONTROL_SKIP));
    input.keyboard.current[SDL_SCANCODE_SPACE] = false;
    control_tick(&control, &input);
    EXPECT_FALSE(control_released(&control, CONTROL_SKIP));
    input.mouse.current[SDL_BUTTON_MIDDLE] = false;
    control_tick(&control, &input);
    EXPECT_TRUE(control_released(&control, CONTROL_SKIP));
}

TEST(Control, HeldRightClickLungesOnlyInTheFirstStep)
{
    Input input = {};
    Control control = {};
    input.mouse.current[SDL_BUTTON_RIGHT] = true;
    for (int step = 0; step < 10; step++) {
        control_tick(&control, &input);
        // Pressed and held exclude each other: the first step counts as pressed and not as held,
        // and every later one the other way round.
        EXPECT_EQ(control_pressed(&control, CONTROL_LUNGE), step == 0) << step;
        EXPECT_EQ(control_held(&control, CONTROL_LUNGE), step > 0) << step;
    }
}

TEST(Control, NoneNeverReportsAnything)
{
    Input input = {};
    // Every key and mouse button is down at once, the hardest case for a control that must stay
    // silent.
    for (bool& key : input.keyboard.current)
        key = true;
    for (bool& button : input.mouse.current)
        button = true;
    Control control = {};
    for (int step = 0; step < 3; step++) {
        control_tick(&control, &input);
        EXPECT_EQ(edges(&control, CONTROL_NONE), (Edges{false, false, false}));
        // From the second step on nothing is down, so the release edge is put to the test as well
        // as the press.
        input = {};
    }
}

TEST(Control, ClearDropsBothSamples)
{
    Input input = {};
    input.keyboard.current[SDL_SCANCODE_M] = true;
    Control control = {};
    control_tick(&control, &input);
    // The second tick moves the key into the previous sample too. After only one tick that half
    // would be empty anyway and the test couldn't show that it is cleared.
    control_tick(&control, &input);
    control_clear(&control);
    for (u32 type = 0; type < CONTROL_COUNT; type++) {
        EXPECT_FALSE(control.current[type]);
        EXPECT_FALSE(control.previous[type]);
    }
}

} // namespace pondwick

namespace pondwick {

// A control held when a scene starts, step by step: the step that built the scene keeps its
// edges until the settle; from then on the held control reads as up, its release is never seen,
// and only a new press counts. The mute is no scene's control and keeps its edges.
TEST(ControlSceneStart, AControlHeldIntoANewSceneActsOnlyAfterANewPress)
{
    // The input of one step and the edges expected before and after the settle. The mute has a
    // single column because the settle must not change it.
    struct Step {
        bool isLeftDown;
        bool isMDown;
        bool isSceneStart; // a scene is built in this step (between control_tick and the settle)
        Edges select;
        Edges selectAfterSettle;
        Edges mute;
    };
    // The click begins in step 1 and is still down in step 2, where the scene starts: held before
    // the settle, nothing after it. Steps 3 and 4 hide the rest of the hold and its release, and
    // step 5 counts as a new press. M goes down in the very step of the scene start and still
    // gives all its edges.
    const Step steps[] = {
        {true, false, false, {true, false, false}, {true, false, false}, {}},
        {true, true, true, {false, true, false}, {}, {true, false, false}},
        {true, true, false, {}, {}, {false, true, false}},
        {false, false, false, {}, {}, {false, false, true}},
        {true, false, false, {true, false, false}, {true, false, false}, {}},
        {false, false, false, {false, false, true}, {false, false, true}, {}},
    };
    Control control = {};
    u32 index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(index++);
        Input input = {};
        input.mouse.current[SDL_BUTTON_LEFT] = step.isLeftDown;
        input.keyboard.current[SDL_SCANCODE_M] = step.isMDown;
        control_tick(&control, &input);
        EXPECT_EQ(edges(&control, CONTROL_SELECT), step.select);
        if (step.isSceneStart)
            control_scene_start(&control);
        // Called in every step, as only a scene start gives it something to do: in steps 1, 5 and
        // 6 the edges come through unchanged.
        control_scene_settle(&control);
        EXPECT_EQ(edges(&control, CONTROL_SELECT), step.selectAfterSettle);
        EXPECT_EQ(edges(&control, CONTROL_MUTE), step.mute);
    }
}

// The release that ended a scene must not reach the next one either: its edge is gone after the settle.
TEST(ControlSceneStart, AReleaseInTheStepOfTheSceneStartIsNotSeenByTheNewScene)
{
    Control control = {};
    Input input = {};
    input.keyboard.current[SDL_SCANCODE_SPACE] = true;
    control_tick(&control, &input);
    input.keyboard.current[SDL_SCANCODE_SPACE] = false;
    control_tick(&control, &input);
    // Makes sure there is a release to hide; without it the check after the settle would pass for
    // nothing.
    ASSERT_TRUE(control_released(&control, CONTROL_SKIP));
    control_scene_start(&control);
    EXPECT_TRUE(control_released(&control, CONTROL_SKIP)); // the old scene still reads it
    control_scene_settle(&control);
    EXPECT_FALSE(control_released(&control, CONTROL_SKIP));
    // The key is already up at the settle, so nothing has to be waited for and the very next press
    // counts.
    input.keyboard.current[SDL_SCANCODE_SPACE] = true;
    control_tick(&control, &input);
    EXPECT_TRUE(control_pressed(&control, CONTROL_SKIP));
}

// A scene built outside a step (at start-up) is settled by the next control tick.
TEST(ControlSceneStart, ASceneStartOutsideAStepIsSettledByTheNextTick)
{
    Control control = {};
    Input input = {};
    input.mouse.current[SDL_BUTTON_RIGHT] = true;
    control_tick(&control, &input);
    control_scene_start(&control);
    // No settle is called here. The tick does that work itself before its edges are read, so the
    // button still held from before the start reads as up.
    control_tick(&control, &input);
    EXPECT_EQ(edges(&control, CONTROL_LUNGE), (Edges{}));
    input.mouse.current[SDL_BUTTON_RIGHT] = false;
    control_tick(&control, &input);
    // The release belongs to the press made before the scene, so it stays hidden as well.
    EXPECT_EQ(edges(&control, CONTROL_LUNGE), (Edges{}));
}

// What a prompt shows for a control on each device: the key-cap's name or the icon.
TEST(ControlGlyph, EachDeviceShowsTheControlsFirstBoundKeyOrButton)
{
    // A control and device with the expected glyph. A null name with UI_ICON_COUNT means that
    // there is nothing to show.
    struct Case {
        ControlType type;
        InputDevice device;
        const char* keyName; // null: an icon
        UiIcon icon;
    };
    // Where several inputs drive one control, a single one is named: the right mouse button stands
    // for the lunge although both Shift keys do it too. A control without a binding on the device,
    // and a value past the last control, must give an empty glyph and not a read outside the
    // table.
    const Case cases[] = {
        {CONTROL_PAUSE, INPUT_DEVICE_MOUSE_KEYBOARD, "P", UI_ICON_COUNT},
        {CONTROL_EXIT, INPUT_DEVICE_MOUSE_KEYBOARD, "ESC", UI_ICON_COUNT},
        {CONTROL_SKIP, INPUT_DEVICE_MOUSE_KEYBOARD, "SPACE", UI_ICON_COUNT},
        {CONTROL_ACCEPT, INPUT_DEVICE_MOUSE_KEYBOARD, "ENTER", UI_ICON_COUNT},
        {CONTROL_POWER_ONE, INPUT_DEVICE_MOUSE_KEYBOARD, "1", UI_ICON_COUNT},
        {CONTROL_SELECT, INPUT_DEVICE_MOUSE_KEYBOARD, nullptr, UI_ICON_MOUSE_LEFT},
        {CONTROL_LUNGE, INPUT_DEVICE_MOUSE_KEYBOARD, nullptr, UI_ICON_MOUSE_RIGHT}, // the mouse before Shift
        {CONTROL_PAUSE, INPUT_DEVICE_PAD, nullptr, UI_ICON_PAD_START},
        {CONTROL_EXIT, INPUT_DEVICE_PAD, nullptr, UI_ICON_PAD_BACK},
        {CONTROL_RETRY, INPUT_DEVICE_PAD, nullptr, UI_ICON_PAD_X},
        {CONTROL_SKIP, INPUT_DEVICE_PAD, nullptr, UI_ICON_PAD_B},
        {CONTROL_LUNGE, INPUT_DEVICE_PAD, nullptr, UI_ICON_PAD_A}, // A before RB and the trigger
        {CONTROL_MUTE, INPUT_DEVICE_PAD, nullptr, UI_ICON_PAD_LB},
        {CONTROL_POWER_ONE, INPUT_DEVICE_PAD, nullptr, UI_ICON_PAD_DPAD_LEFT},
        {CONTROL_POWER_FOUR, INPUT_DEVICE_PAD, nullptr, UI_ICON_PAD_DPAD_DOWN},
        {CONTROL_POWER_FIVE, INPUT_DEVICE_PAD, nullptr, UI_ICON_PAD_Y},
        {CONTROL_SELECT, INPUT_DEVICE_PAD, nullptr, UI_ICON_COUNT}, // the pointer has no button
        {CONTROL_NONE, INPUT_DEVICE_PAD, nullptr, UI_ICON_COUNT},
        {CONTROL_COUNT, INPUT_DEVICE_MOUSE_KEYBOARD, nullptr, UI_ICON_COUNT}, // out of range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.type << " device " << c.device);
        const ControlGlyph glyph = control_glyph_get(c.type, c.device);
        // The name decides which half of the glyph counts, so the icon is compared only when no
        // name is expected.
        if (c.keyName != nullptr) {
            // Stops here on null, so that the comparison below, which goes by content and not by
            // pointer, has a string to read.
            ASSERT_NE(glyph.keyName, nullptr);
            EXPECT_STREQ(glyph.keyName, c.keyName);
        } else {
            EXPECT_EQ(glyph.keyName, nullptr);
            EXPECT_EQ(glyph.icon, c.icon);
        }
    }
}

} // namespace pondwick
