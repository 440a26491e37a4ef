#include "support/game_driver.h"

#include "core/game_global.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace pondwick {

namespace {

// The input the next steps sample.
struct FixtureInput {
    bool keys[KEYBOARD_KEY_COUNT];
    bool buttons[MOUSE_BUTTON_COUNT];
    s32 position[2];
    bool isQuitRequested;
    bool isFocusLost;
};

FixtureInput fixtureInput;
bool isStarting = false;
bool isStarted = false;
// The fresh folder this process keeps its progress in (empty before the start).
char fixtureDataDir[4096];

// game_init ends the process through the quit path when a resource is missing; a
// test run must not pass silently in that case.
void fixture_exit_check()
{
    if (isStarting) {
        std::printf("[FIXTURE] game_init ended the process (missing res/ or failed start-up)\n");
        std::fflush(stdout);
        _exit(1);
    }
}

// What input_tick would leave in the record, with the fixture's values as SDL's state: changes
// latched by the quick taps below show first, as the game's own sample shows them.
void fixture_input_write(Input* input)
{
    Keyboard* keyboard = &input->keyboard;
    std::memcpy(keyboard->previous, keyboard->current, sizeof(keyboard->current));
    for (u32 key = 0; key < KEYBOARD_KEY_COUNT; key++)
        keyboard->current[key] = latch_sample(&keyboard->latch[key], keyboard->previous[key], fixtureInput.keys[key]);
    Mouse* mouse = &input->mouse;
    std::memcpy(mouse->previous, mouse->current, sizeof(mouse->current));
    mouse->current[0] = false;
    for (u32 button = 1; button < MOUSE_BUTTON_COUNT; button++)
        mouse->current[button] =
            latch_sample(&mouse->latch[button], mouse->previous[button], fixtureInput.buttons[button]);
    input->mouse.position[0] = fixtureInput.position[0];
    input->mouse.position[1] = fixtureInput.position[1];
    std::memcpy(input->event.previous, input->event.current, sizeof(input->event.current));
    std::memset(input->event.current, 0, sizeof(input->event.current));
    input->event.current[EVENT_QUIT] = fixtureInput.isQuitRequested;
    input->event.current[EVENT_FOCUS_LOST] = fixtureInput.isFocusLost;
    fixtureInput.isQuitRequested = false;
    fixtureInput.isFocusLost = false;
    // The controller is sampled from SDL as the game does: the fixture's virtual controller is a
    // real one to SDL, so its plugging in and out and its buttons come through the queue.
    pad_update(&input->pad);
    // Keep SDL's queue short; other real events (including SIGTERM's quit) are not the test's input.
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (pad_event_handle(&input->pad, &event))
            input->event.current[EVENT_PAD_REMOVED] = true;
    }
}

// The virtual controller the fixture plugs in, as the fixture opened it to set its buttons and axes.
SDL_Joystick* padJoystick = nullptr;

void fixture_data_dir_remove()
{
    std::error_code error;
    if (fixtureDataDir[0] != '\0')
        std::filesystem::remove_all(fixtureDataDir, error);
}

// A fresh, empty progress folder for this process, removed when it ends: whatever the
// caller's environment says, a test or a tool never reads or writes a player's progress.
void fixture_data_dir_make()
{
    const char* base = std::getenv("TMPDIR");
    if (base == nullptr || base[0] == '\0')
        base = "/tmp";
    std::snprintf(fixtureDataDir, sizeof(fixtureDataDir), "%s/pondwick-data-XXXXXX", base);
    if (mkdtemp(fixtureDataDir) == nullptr) {
        std::printf("[FIXTURE] Unable to make a progress folder in %s: %s\n", base, std::strerror(errno));
        std::fflush(stdout);
        _exit(1);
    }
    setenv(SAVE_DATA_DIR_VARIABLE, fixtureDataDir, 1);
    std::atexit(fixture_data_dir_remove);
}

} // namespace

bool game_fixture_start()
{
    if (isStarted)
        return true;
    std::atexit(fixture_exit_check);
    fixture_data_dir_make();
    // Under a virtual display the window may never hold the focus; the virtual controller must
    // still be heard.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    isStarting = true;
    game_init(&game);
    isStarting = false;
    isStarted = true;
    std::memset(&fixtureInput, 0, sizeof(fixtureInput));
    return true;
}

Game* game_fixture_game()
{
    return &game;
}

const char* game_fixture_data_dir_get()
{
    return fixtureDataDir;
}

void game_fixture_key_set(u32 scancode, bool isDown)
{
    fixtureInput.keys[scancode] = isDown;
}

void game_fixture_mouse_button_set(u32 button, bool isDown)
{
    fixtureInput.buttons[button] = isDown;
}

void game_fixture_mouse_position_set(s32 x, s32 y)
{
    fixtureInput.position[0] = x;
    fixtureInput.position[1] = y;
}

void game_fixture_quit_request()
{
    fixtureInput.isQuitRequested = true;
}

void game_fixture_focus_lose()
{
    fixtureInput.isFocusLost = true;
}

void game_fixture_input_release_all()
{
    std::memset(fixtureInput.keys, 0, sizeof(fixtureInput.keys));
    std::memset(fixtureInput.buttons, 0, sizeof(fixtureInput.buttons));
}

bool game_fixture_step(u32 count)
{
    for (u32 i = 0; i < count; i++) {
        fixture_input_write(&game.input);
        if (!game_step_sampled(&game))
            return false;
    }
    return true;
}

void game_fixture_key_tap(u32 scancode, u32 heldSteps)
{
    game_fixture_key_set(scancode, true);
    game_fixture_step(heldSteps);
    game_fixture_key_set(scancode, false);
    game_fixture_step(1);
}

void game_fixture_click(u32 button, u32 heldSteps)
{
    game_fixture_mouse_button_set(button, true);
    game_fixture_step(heldSteps);
    game_fixture_mouse_button_set(button, false);
    game_fixture_step(1);
}

void game_fixture_key_quick_tap(u32 scancode)
{
    keyboard_latch(&game.input.keyboard, scancode, true);
    keyboard_latch(&game.input.keyboard, scancode, false);
}

void game_fixture_mouse_quick_click(u32 button)
{
    mouse_latch(&game.input.mouse, button, true);
    mouse_latch(&game.input.mouse, button, false);
}

bool game_fixture_pad_attach()
{
    if (padJoystick != nullptr)
        return true;
    SDL_VirtualJoystickDesc desc = {};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Pondwick test controller";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        std::printf("[FIXTURE] Unable to attach a virtual controller | %s\n", SDL_GetError());
        return false;
    }
    padJoystick = SDL_JoystickOpen(index);
    if (padJoystick == nullptr) {
        std::printf("[FIXTURE] Unable to open the virtual controller | %s\n", SDL_GetError());
        SDL_JoystickDetachVirtual(index);
        return false;
    }
    // Triggers rest at their low end, sticks in the middle.
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; axis++)
        SDL_JoystickSetVirtualAxis(padJoystick, axis, 0);
    return true;
}

void game_fixture_pad_detach()
{
    if (padJoystick == nullptr)
        return;
    SDL_JoystickClose(padJoystick);
    padJoystick = nullptr;
    // Device indices move as devices come and go: ours is the one virtual joystick.
    for (int i = 0; i < SDL_NumJoysticks(); i++) {
        if (SDL_JoystickIsVirtual(i)) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    }
}

void game_fixture_pad_button_set(u32 button, bool isDown)
{
    if (padJoystick != nullptr)
        SDL_JoystickSetVirtualButton(padJoystick, static_cast<int>(button), isDown ? SDL_PRESSED : SDL_RELEASED);
}

void game_fixture_pad_axis_set(u32 axis, f32 value)
{
    if (padJoystick == nullptr)
        return;
    const f32 clamped = value < -1.0f ? -1.0f : (value > 1.0f ? 1.0f : value);
    SDL_JoystickSetVirtualAxis(padJoystick, static_cast<int>(axis), static_cast<Sint16>(clamped * 32767.0f));
}

void game_fixture_pad_button_tap(u32 button, u32 heldSteps)
{
    game_fixture_pad_button_set(button, true);
    game_fixture_step(heldSteps + 1);
    game_fixture_pad_button_set(button, false);
    game_fixture_step(2);
}

void game_fixture_state_set(StateType type)
{
    game_state_set(&game, type);
}

void game_fixture_frame_draw()
{
    game_frame_compose(&game);
    glFinish();
}

void game_fixture_pixel_get(s32 x, s32 y, u8 out[4])
{
    ivec2 size;
    window_size_get(&game.window, &size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL rows run bottom-up.
    glReadPixels(x, size[1] - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, out);
}

void game_fixture_present()
{
    renderer_present(&game.renderer);
}

} // namespace pondwick
