#include "engine/control.h"

#include "engine/input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pondwick {

static constexpr u32 PAD_A = control_pad_bit(SDL_CONTROLLER_BUTTON_A);
static constexpr u32 PAD_B = control_pad_bit(SDL_CONTROLLER_BUTTON_B);
static constexpr u32 PAD_X = control_pad_bit(SDL_CONTROLLER_BUTTON_X);
static constexpr u32 PAD_Y = control_pad_bit(SDL_CONTROLLER_BUTTON_Y);
static constexpr u32 PAD_BACK = control_pad_bit(SDL_CONTROLLER_BUTTON_BACK);
static constexpr u32 PAD_START = control_pad_bit(SDL_CONTROLLER_BUTTON_START);
static constexpr u32 PAD_LEFT_SHOULDER = control_pad_bit(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
static constexpr u32 PAD_RIGHT_SHOULDER = control_pad_bit(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
static constexpr u32 PAD_DPAD_UP = control_pad_bit(SDL_CONTROLLER_BUTTON_DPAD_UP);
static constexpr u32 PAD_DPAD_DOWN = control_pad_bit(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
static constexpr u32 PAD_DPAD_LEFT = control_pad_bit(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
static constexpr u32 PAD_DPAD_RIGHT = control_pad_bit(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);

// Mouse and keys as they always were; the keyboard alone adds Enter to accept and Shift to lunge.
// On a controller the d-pad and stick move the title's focus, the stick steers in play (read
// apart from these controls), the d-pad and Y hold the powers, A accepts and lunges (as do the
// right shoulder and trigger), B skips, Start pauses and resumes, X retries, Back leaves and the
// left shoulder mutes the music.
// The d-pad drives both a direction and a power: no scene reads both.
const ControlBinding CONTROL_BINDINGS[CONTROL_COUNT] = {
    // keys                                              mouse              controller            axis
    {{0, 0, 0}, 0, 0, PAD_AXIS_NONE},                                                          // CONTROL_NONE
    {{SDL_SCANCODE_UP, SDL_SCANCODE_W, 0}, 0, PAD_DPAD_UP, PAD_AXIS_LEFT_STICK_UP},            // CONTROL_UP
    {{SDL_SCANCODE_DOWN, SDL_SCANCODE_S, 0}, 0, PAD_DPAD_DOWN, PAD_AXIS_LEFT_STICK_DOWN},      // CONTROL_DOWN
    {{SDL_SCANCODE_LEFT, SDL_SCANCODE_A, 0}, 0, PAD_DPAD_LEFT, PAD_AXIS_LEFT_STICK_LEFT},      // CONTROL_LEFT
    {{SDL_SCANCODE_RIGHT, SDL_SCANCODE_D, 0}, 0, PAD_DPAD_RIGHT, PAD_AXIS_LEFT_STICK_RIGHT},   // CONTROL_RIGHT
    {{0, 0, 0}, SDL_BUTTON_LEFT, 0, PAD_AXIS_NONE},                                            // CONTROL_SELECT
    {{SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT, 0}, SDL_BUTTON_RIGHT, PAD_A | PAD_RIGHT_SHOULDER,
     PAD_AXIS_TRIGGER_RIGHT},                                                                  // CONTROL_LUNGE
    {{SDL_SCANCODE_SPACE, 0, 0}, SDL_BUTTON_MIDDLE, PAD_B, PAD_AXIS_NONE},                     // CONTROL_SKIP
    {{SDL_SCANCODE_1, 0, 0}, 0, PAD_DPAD_LEFT, PAD_AXIS_NONE},                                 // CONTROL_POWER_ONE
    {{SDL_SCANCODE_2, 0, 0}, 0, PAD_DPAD_UP, PAD_AXIS_NONE},                                   // CONTROL_POWER_TWO
    {{SDL_SCANCODE_3, 0, 0}, 0, PAD_DPAD_RIGHT, PAD_AXIS_NONE},                                // CONTROL_POWER_THREE
    {{SDL_SCANCODE_4, 0, 0}, 0, PAD_DPAD_DOWN, PAD_AXIS_NONE},                                 // CONTROL_POWER_FOUR
    {{SDL_SCANCODE_5, 0, 0}, 0, PAD_Y, PAD_AXIS_NONE},                                         // CONTROL_POWER_FIVE
    {{SDL_SCANCODE_P, 0, 0}, 0, PAD_START, PAD_AXIS_NONE},                                     // CONTROL_PAUSE
    {{SDL_SCANCODE_R, 0, 0}, 0, PAD_X, PAD_AXIS_NONE},                                         // CONTROL_RETRY
    {{SDL_SCANCODE_ESCAPE, 0, 0}, 0, PAD_BACK, PAD_AXIS_NONE},                                 // CONTROL_EXIT
    {{SDL_SCANCODE_M, 0, 0}, 0, PAD_LEFT_SHOULDER, PAD_AXIS_NONE},                             // CONTROL_MUTE
    {{SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER, 0}, 0, PAD_A, PAD_AXIS_NONE},                // CONTROL_ACCEPT
};

static bool _control_pad_axis_down(const Pad* pad, u32 axisBinding)
{
    switch (axisBinding) {
    case PAD_AXIS_LEFT_STICK_LEFT:
        return pad->axes[SDL_CONTROLLER_AXIS_LEFTX] < -CONTROL_PAD_AXIS_THRESHOLD;
    case PAD_AXIS_LEFT_STICK_RIGHT:
        return pad->axes[SDL_CONTROLLER_AXIS_LEFTX] > CONTROL_PAD_AXIS_THRESHOLD;
    case PAD_AXIS_LEFT_STICK_UP:
        return pad->axes[SDL_CONTROLLER_AXIS_LEFTY] < -CONTROL_PAD_AXIS_THRESHOLD;
    case PAD_AXIS_LEFT_STICK_DOWN:
        return pad->axes[SDL_CONTROLLER_AXIS_LEFTY] > CONTROL_PAD_AXIS_THRESHOLD;
    case PAD_AXIS_TRIGGER_RIGHT:
        return pad->axes[SDL_CONTROLLER_AXIS_TRIGGERRIGHT] > CONTROL_PAD_AXIS_THRESHOLD;
    default:
        return false;
    }
}

static bool _control_pad_binding_down(const ControlBinding* binding, const Pad* pad)
{
    for (u32 button = 0; button < PAD_BUTTON_COUNT; button++) {
        if ((binding->padButtons & control_pad_bit(button)) != 0 && pad->current[button])
            return true;
    }
    return _control_pad_axis_down(pad, binding->padAxis);
}

// Alt with Enter turns the window to full screen and back: that Enter accepts nothing.
static bool _control_keys_ignored(u32 type, const Keyboard* keyboard)
{
    return type == CONTROL_ACCEPT && (keyboard->current[SDL_SCANCODE_LALT] || keyboard->current[SDL_SCANCODE_RALT]);
}

static bool _control_binding_down(u32 type, const Input* input)
{
    const ControlBinding* binding = &CONTROL_BINDINGS[type];
    for (u32 key : binding->keys) {
        if (key != 0 && input->keyboard.current[key] && !_control_keys_ignored(type, &input->keyboard))
            return true;
    }
    if (binding->button != 0 && input->mouse.current[binding->button])
        return true;
    return _control_pad_binding_down(binding, &input->pad);
}

static bool _control_keys_down(ControlType type, const Keyboard* keyboard)
{
    for (u32 key : CONTROL_BINDINGS[type].keys) {
        if (key != 0 && keyboard->current[key])
            return true;
    }
    return false;
}

// The stick when tilted past its dead zone, else the movement keys; the d-pad holds powers in
// play and does not steer.
static bool _control_steer_get(const Input* input, f32 out[2])
{
    const f32 x = input->pad.axes[SDL_CONTROLLER_AXIS_LEFTX];
    const f32 y = input->pad.axes[SDL_CONTROLLER_AXIS_LEFTY];
    const f32 tilt = std::sqrt(x * x + y * y);
    if (tilt > CONTROL_STICK_DEAD_ZONE) {
        const f32 length = std::min(1.0f, (tilt - CONTROL_STICK_DEAD_ZONE) / (1.0f - CONTROL_STICK_DEAD_ZONE));
        out[0] = x / tilt * length;
        out[1] = y / tilt * length;
        return true;
    }
    const Keyboard* keyboard = &input->keyboard;
    const f32 keyX = (_control_keys_down(CONTROL_RIGHT, keyboard) ? 1.0f : 0.0f) -
                     (_control_keys_down(CONTROL_LEFT, keyboard) ? 1.0f : 0.0f);
    const f32 keyY = (_control_keys_down(CONTROL_DOWN, keyboard) ? 1.0f : 0.0f) -
                     (_control_keys_down(CONTROL_UP, keyboard) ? 1.0f : 0.0f);
    const f32 keyLength = std::sqrt(keyX * keyX + keyY * keyY);
    out[0] = keyLength > 0.0f ? keyX / keyLength : 0.0f;
    out[1] = keyLength > 0.0f ? keyY / keyLength : 0.0f;
    return keyLength > 0.0f;
}

static bool _control_pad_used(const Pad* pad)
{
    for (bool isDown : pad->current) {
        if (isDown)
            return true;
    }
    for (u32 axis = 0; axis < PAD_AXIS_COUNT; axis++) {
        if (std::fabs(pad->axes[axis]) > CONTROL_PAD_AXIS_THRESHOLD)
            return true;
    }
    return false;
}

static bool _control_mouse_button_down(const Mouse* mouse)
{
    for (bool isDown : mouse->current) {
        if (isDown)
            return true;
    }
    return false;
}

static bool _control_mouse_keyboard_used(const Input* input, bool isPointerMoved)
{
    if (isPointerMoved || _control_mouse_button_down(&input->mouse))
        return true;
    for (bool isDown : input->keyboard.current) {
        if (isDown)
            return true;
    }
    return false;
}

// Moving the mouse gives the steering back to the pointer and shows it; tilting the stick or
// pressing a movement key takes it, and a controller's use hides the pointer. Pressing anything on
// a device makes its prompts show.
static void _control_steer_tick(Control* control, const Input* input)
{
    const bool isPointerMoved =
        input->mouse.position[0] != control->pointer[0] || input->mouse.position[1] != control->pointer[1];
    control->pointer[0] = input->mouse.position[0];
    control->pointer[1] = input->mouse.position[1];
    if (isPointerMoved)
        control->isSteering = false;
    if (isPointerMoved || _control_mouse_button_down(&input->mouse))
        control->isPointerHidden = false;
    if (_control_steer_get(input, control->steer)) {
        control->isSteering = true;
        control->isPointerHidden = true;
    }

    if (_control_pad_used(&input->pad)) {
        control->device = INPUT_DEVICE_PAD;
        control->isPointerHidden = true;
    } else if (_control_mouse_keyboard_used(input, isPointerMoved)) {
        control->device = INPUT_DEVICE_MOUSE_KEYBOARD;
    }
}

void control_tick(Control* control, const Input* input)
{
    control_scene_settle(control);
    std::memcpy(control->previous, control->current, sizeof(control->current));
    std::memset(control->current, 0, sizeof(control->current));
    for (u32 type = 0; type < CONTROL_COUNT; type++) {
        const bool isDown = _control_binding_down(type, input);
        if (control->isIgnored[type])
            control->isIgnored[type] = isDown;
        else
            control->current[type] = isDown;
    }
    _control_steer_tick(control, input);
}

void control_scene_start(Control* control)
{
    control->isSceneStarted = true;
}

void control_scene_settle(Control* control)
{
    if (!control->isSceneStarted)
        return;
    control->isSceneStarted = false;
    for (u32 type = 0; type < CONTROL_COUNT; type++) {
        if (type == CONTROL_MUTE)
            continue;
        if (control->current[type])
            control->isIgnored[type] = true;
        control->current[type] = false;
        control->previous[type] = false;
    }
}

bool control_pressed(const Control* control, ControlType type)
{
    return control->current[type] && !control->previous[type];
}

bool control_held(const Control* control, ControlType type)
{
    return control->current[type] && control->previous[type];
}

bool control_released(const Control* control, ControlType type)
{
    return !control->current[type] && control->previous[type];
}

bool control_confirm_released(const Control* control)
{
    return control_released(control, CONTROL_SELECT) || control_released(control, CONTROL_ACCEPT);
}

const char* control_prompt_get(const Control* control, const char* mouseKeyboardText, const char* padText)
{
    return control->device == INPUT_DEVICE_PAD ? padText : mouseKeyboardText;
}

// Names on the key-caps where SDL's own name of the key is too long or not in capitals.
struct ControlKeyName {
    u32 scancode;
    const char* name;
};
static constexpr ControlKeyName CONTROL_KEY_NAMES[] = {
    {SDL_SCANCODE_ESCAPE, "ESC"},     {SDL_SCANCODE_RETURN, "ENTER"},   {SDL_SCANCODE_KP_ENTER, "ENTER"},
    {SDL_SCANCODE_SPACE, "SPACE"},    {SDL_SCANCODE_LSHIFT, "SHIFT"},   {SDL_SCANCODE_RSHIFT, "SHIFT"},
    {SDL_SCANCODE_UP, "UP"},          {SDL_SCANCODE_DOWN, "DOWN"},      {SDL_SCANCODE_LEFT, "LEFT"},
    {SDL_SCANCODE_RIGHT, "RIGHT"},
};

// The controller's buttons as the kit draws them, by SDL_CONTROLLER_BUTTON_*; UI_ICON_COUNT for
// those without a glyph (Guide, the stick clicks). Bit order is the order buttons are preferred in.
static constexpr UiIcon CONTROL_PAD_GLYPHS[PAD_BUTTON_COUNT] = {
    UI_ICON_PAD_A,        UI_ICON_PAD_B,         UI_ICON_PAD_X,         UI_ICON_PAD_Y,
    UI_ICON_PAD_BACK,     UI_ICON_COUNT,         UI_ICON_PAD_START,     UI_ICON_COUNT,
    UI_ICON_COUNT,        UI_ICON_PAD_LB,        UI_ICON_PAD_RB,        UI_ICON_PAD_DPAD_UP,
    UI_ICON_PAD_DPAD_DOWN, UI_ICON_PAD_DPAD_LEFT, UI_ICON_PAD_DPAD_RIGHT,
};

static ControlGlyph _control_pad_glyph_get(const ControlBinding* binding)
{
    for (u32 button = 0; button < PAD_BUTTON_COUNT; button++) {
        if ((binding->padButtons & control_pad_bit(button)) != 0 && CONTROL_PAD_GLYPHS[button] != UI_ICON_COUNT)
            return {nullptr, CONTROL_PAD_GLYPHS[button]};
    }
    switch (binding->padAxis) {
    case PAD_AXIS_LEFT_STICK_LEFT:
    case PAD_AXIS_LEFT_STICK_RIGHT:
    case PAD_AXIS_LEFT_STICK_UP:
    case PAD_AXIS_LEFT_STICK_DOWN:
        return {nullptr, UI_ICON_PAD_STICK_LEFT};
    case PAD_AXIS_TRIGGER_RIGHT:
        return {nullptr, UI_ICON_PAD_RT};
    default:
        return {nullptr, UI_ICON_COUNT};
    }
}

static ControlGlyph _control_mouse_keyboard_glyph_get(const ControlBinding* binding)
{
    if (binding->button == SDL_BUTTON_LEFT)
        return {nullptr, UI_ICON_MOUSE_LEFT};
    if (binding->button == SDL_BUTTON_RIGHT)
        return {nullptr, UI_ICON_MOUSE_RIGHT};
    const u32 key = binding->keys[0];
    if (key == 0)
        return {nullptr, UI_ICON_COUNT};
    for (const ControlKeyName& name : CONTROL_KEY_NAMES) {
        if (name.scancode == key)
            return {name.name, UI_ICON_COUNT};
    }
    // Letters and digits: SDL names them by their capital or digit.
    return {SDL_GetScancodeName(static_cast<SDL_Scancode>(key)), UI_ICON_COUNT};
}

ControlGlyph control_glyph_get(ControlType type, InputDevice device)
{
    if (type >= CONTROL_COUNT)
        return {nullptr, UI_ICON_COUNT};
    const ControlBinding* binding = &CONTROL_BINDINGS[type];
    return device == INPUT_DEVICE_PAD ? _control_pad_glyph_get(binding) : _control_mouse_keyboard_glyph_get(binding);
}

void control_clear(Control* control)
{
    std::memset(control, 0, sizeof(*control));
}

} // namespace pondwick
