#include <gtest/gtest.h>

#include "engine/input.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace pondwick {

namespace {

// SDL keeps its key state in one array and hands out a pointer to it; writing it
// stands in for the key events SDL would have processed in the previous poll.
Uint8* sdl_key_state()
{
    return const_cast<Uint8*>(SDL_GetKeyboardState(nullptr));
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
    event_update(&event);
    EXPECT_TRUE(event_press(&event, EVENT_QUIT));
    EXPECT_FALSE(event_held(&event, EVENT_QUIT));
    event_update(&event);
    EXPECT_FALSE(event_press(&event, EVENT_QUIT));
    EXPECT_TRUE(event_release(&event, EVENT_QUIT));
    event_update(&event);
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
    event_update(&event);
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

} // namespace pondwick
