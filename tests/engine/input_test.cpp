#include <gtest/gtest.h>

#include "engine/input.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <string>
#include <vector>

namespace pondwick {

namespace {

// SDL keeps its key state in one array and hands out a pointer to it; writing it
// stands in for the key events SDL would have processed in the previous poll.
Uint8* sdl_key_state()
{
    return const_cast<Uint8*>(SDL_GetKeyboardState(nullptr));
}

void key_event_push(u32 scancode, bool isDown, bool isRepeat = false)
{
    SDL_Event event = {};
    event.type = isDown ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    event.key.repeat = isRepeat ? 1 : 0;
    SDL_PushEvent(&event);
}

void button_event_push(u32 button, bool isDown)
{
    SDL_Event event = {};
    event.type = isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = static_cast<Uint8>(button);
    SDL_PushEvent(&event);
}

struct KeyState {
    bool press, held, release;
};

KeyState key_state(const Keyboard* keyboard, u32 key)
{
    return {keyboard_press(keyboard, key), keyboard_held(keyboard, key), keyboard_release(keyboard, key)};
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        std::memset(sdl_key_state(), 0, SDL_NUM_SCANCODES);
    }
    void TearDown() override
    {
        std::memset(sdl_key_state(), 0, SDL_NUM_SCANCODES);
        SDL_Quit();
    }
};

} // namespace

TEST_F(InputTest, KeyHeldForThreeStepsThenReleased)
{
    Keyboard keyboard = {};
    const u32 key = SDL_SCANCODE_M;
    // down for steps 1 to 3, up in 4 and 5
    const bool down[] = {true, true, true, false, false};
    const KeyState expected[] = {
        {true, false, false},
        {false, true, false},
        {false, true, false},
        {false, false, true},
        {false, false, false},
    };
    for (u32 step = 0; step < 5; step++) {
        sdl_key_state()[key] = down[step];
        keyboard_update(&keyboard);
        KeyState got = key_state(&keyboard, key);
        EXPECT_EQ(got.press, expected[step].press) << "step " << step + 1;
        EXPECT_EQ(got.held, expected[step].held) << "step " << step + 1;
        EXPECT_EQ(got.release, expected[step].release) << "step " << step + 1;
    }
}

TEST_F(InputTest, OnlyTheFirst255ScancodesAreSampled)
{
    Keyboard keyboard = {};
    sdl_key_state()[254] = 1;
    sdl_key_state()[255] = 1;
    sdl_key_state()[SDL_SCANCODE_AUDIOPLAY] = 1; // above 255
    keyboard_update(&keyboard);
    EXPECT_TRUE(keyboard.current[254]);
    u32 down = 0;
    for (bool b : keyboard.current)
        down += b;
    EXPECT_EQ(down, 1u);
}

TEST_F(InputTest, KeyAlreadyDownAtStartReportsAPressInTheFirstStep)
{
    Input input = {};
    sdl_key_state()[SDL_SCANCODE_SPACE] = 1;
    input_tick(&input);
    EXPECT_TRUE(keyboard_press(&input.keyboard, SDL_SCANCODE_SPACE));
}

TEST_F(InputTest, QuitPressesInExactlyOneStepHoweverManyRequestsArrived)
{
    Event event = {};
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    SDL_PushEvent(&quit);
    SDL_PushEvent(&quit);
    event_update(&event, nullptr, nullptr);
    EXPECT_TRUE(event_press(&event, EVENT_QUIT));
    EXPECT_FALSE(event_held(&event, EVENT_QUIT));
    event_update(&event, nullptr, nullptr);
    EXPECT_FALSE(event_press(&event, EVENT_QUIT));
    EXPECT_TRUE(event_release(&event, EVENT_QUIT));
    event_update(&event, nullptr, nullptr);
    EXPECT_FALSE(event_release(&event, EVENT_QUIT));
}

TEST_F(InputTest, TheStepPollDrainsOtherEventsAndRecordsNothingForThem)
{
    Event event = {};
    SDL_Event key = {};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_M;
    SDL_PushEvent(&key);
    SDL_Event user = {};
    user.type = SDL_USEREVENT;
    SDL_PushEvent(&user);
    event_update(&event, nullptr, nullptr);
    EXPECT_FALSE(event.current[EVENT_QUIT]);
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0);
}

// The keyboard is sampled before the poll: a key state produced by events in one
// step's poll shows in the next step's sample.
TEST_F(InputTest, InputTickSamplesKeyboardBeforeThePoll)
{
    Input input = {};
    input_tick(&input);
    // Simulates the effect of a key event taken off the queue during this step's poll.
    sdl_key_state()[SDL_SCANCODE_P] = 1;
    EXPECT_FALSE(input.keyboard.current[SDL_SCANCODE_P]);
    input_tick(&input);
    EXPECT_TRUE(keyboard_press(&input.keyboard, SDL_SCANCODE_P));
}

TEST(MouseEdges, PressHeldReleaseFollowTheTwoSamples)
{
    struct Case {
        bool previous, current;
        bool press, held, release;
    };
    const Case cases[] = {
        {false, false, false, false, false},
        {false, true, true, false, false},
        {true, true, false, true, false},
        {true, false, false, false, true},
    };
    for (const Case& c : cases) {
        Mouse mouse = {};
        mouse.previous[SDL_BUTTON_RIGHT] = c.previous;
        mouse.current[SDL_BUTTON_RIGHT] = c.current;
        EXPECT_EQ(mouse_press(&mouse, SDL_BUTTON_RIGHT), c.press);
        EXPECT_EQ(mouse_held(&mouse, SDL_BUTTON_RIGHT), c.held);
        EXPECT_EQ(mouse_release(&mouse, SDL_BUTTON_RIGHT), c.release);
    }
}

TEST(MouseUpdate, ShiftsCurrentIntoPreviousAndNeverSetsEntryZero)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    Mouse mouse = {};
    mouse.current[SDL_BUTTON_LEFT] = true;
    mouse.current[0] = true;
    mouse_update(&mouse);
    EXPECT_TRUE(mouse.previous[SDL_BUTTON_LEFT]);
    EXPECT_FALSE(mouse.current[0]); // no window has focus: nothing is down
    EXPECT_TRUE(mouse_release(&mouse, SDL_BUTTON_LEFT));
    SDL_Quit();
}

namespace {

// One step's poll: 'd' a key down, 'u' a key up, 'r' an auto-repeat down, in the order they came.
// The key is seen by the sample of the next step.
struct KeyCase {
    const char* name;
    std::vector<std::string> polls; // one string per step
    const char* shown;              // '1' where the key is down in that step's sample
};

} // namespace

TEST_F(InputTest, KeyEventsBetweenSamplesShowInOrderOneChangePerStep)
{
    const KeyCase cases[] = {
        // A tap shorter than a step: unseen without the latch, now down for two steps.
        {"tap inside one step", {"du", "", "", "", ""}, "01100"},
        // Held across steps: exactly what the key state alone shows.
        {"held three steps", {"d", "", "", "u", "", ""}, "011100"},
        {"held one step", {"d", "u", "", "", ""}, "01100"},
        // Two taps in one poll (a stalled frame): two presses, one after the other.
        {"double tap in one poll", {"dudu", "", "", "", "", "", "", ""}, "01101100"},
        // Let go and pressed again between two samples while held: a release, then a new press.
        {"re-press while held", {"d", "", "", "ud", "", "", ""}, "0111011"},
        // Auto-repeat is no new press.
        {"auto-repeat", {"d", "r", "r", "u", ""}, "01110"},
        // A second down without an up between them changes nothing.
        {"doubled down", {"dd", "", "u", "", ""}, "01100"},
    };
    const u32 key = SDL_SCANCODE_P;
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Input input = {};
        std::string shown;
        for (const std::string& poll : c.polls) {
            bool isStateDown = sdl_key_state()[key] != 0;
            for (char e : poll) {
                key_event_push(key, e != 'u', e == 'r');
                isStateDown = e != 'u';
            }
            input_tick(&input);
            sdl_key_state()[key] = isStateDown;
            shown += input.keyboard.current[key] ? '1' : '0';
        }
        EXPECT_EQ(shown, c.shown);
        // Every press shows exactly once.
        u32 presses = 0;
        for (u64 i = 1; i < shown.size(); i++)
            presses += shown[i] == '1' && shown[i - 1] == '0';
        u32 taps = 0;
        for (const std::string& poll : c.polls) {
            for (u64 i = 0; i < poll.size(); i++)
                taps += poll[i] == 'd' && (i == 0 || poll[i - 1] == 'u');
        }
        EXPECT_EQ(presses, taps);
        sdl_key_state()[key] = 0;
    }
}

TEST_F(InputTest, AQuickClickOfEveryButtonShowsAsAClickOfTwoSteps)
{
    for (u32 button = SDL_BUTTON_LEFT; button <= SDL_BUTTON_X2; button++) {
        SCOPED_TRACE(button);
        Input input = {};
        button_event_push(button, true);
        button_event_push(button, false);
        input_tick(&input);
        EXPECT_FALSE(input.mouse.current[button]);
        input_tick(&input);
        EXPECT_TRUE(mouse_press(&input.mouse, button));
        input_tick(&input);
        EXPECT_TRUE(mouse_held(&input.mouse, button));
        input_tick(&input);
        EXPECT_TRUE(mouse_release(&input.mouse, button));
        input_tick(&input);
        EXPECT_FALSE(mouse_release(&input.mouse, button));
        for (u32 other = 0; other < MOUSE_BUTTON_COUNT; other++) {
            if (other != button) {
                EXPECT_FALSE(input.mouse.previous[other]) << other;
            }
        }
    }
}

TEST_F(InputTest, KeysAndButtonsOutsideTheSampledRangesAreDropped)
{
    Input input = {};
    key_event_push(SDL_SCANCODE_AUDIOPLAY, true); // above 255
    key_event_push(255, true);
    button_event_push(0, true);
    button_event_push(7, true);
    input_tick(&input);
    input_tick(&input);
    for (bool down : input.keyboard.current)
        EXPECT_FALSE(down);
    for (bool down : input.mouse.current)
        EXPECT_FALSE(down);
}

// A key hammered while the game stalls: the backlog is cut in pairs, so the key still ends up
// and shows at most a few presses.
TEST_F(InputTest, AHammeredKeyKeepsAShortBacklogAndEndsUp)
{
    Input input = {};
    for (u32 i = 0; i < 40; i++) {
        key_event_push(SDL_SCANCODE_1, true);
        key_event_push(SDL_SCANCODE_1, false);
    }
    input_tick(&input);
    u32 presses = 0;
    for (u32 step = 0; step < 20; step++) {
        input_tick(&input);
        presses += keyboard_press(&input.keyboard, SDL_SCANCODE_1);
    }
    EXPECT_GE(presses, 1u);
    EXPECT_LE(presses, static_cast<u32>(LATCH_PENDING_MAX / 2));
    EXPECT_FALSE(input.keyboard.current[SDL_SCANCODE_1]);
}

} // namespace pondwick
