#pragma once
// The game controls, derived from the input sample once per step, with the steering direction of
// the keyboard or game controller and the device last used.

#include "base/types.h"
#include "engine/ui_kit_layout.h" // UiIcon

namespace pondwick {

struct Input;

enum ControlType : u32 {
    CONTROL_NONE = 0,
    CONTROL_UP,
    CONTROL_DOWN,
    CONTROL_LEFT,
    CONTROL_RIGHT,
    CONTROL_SELECT,
    CONTROL_LUNGE,
    CONTROL_SKIP,
    CONTROL_POWER_ONE,
    CONTROL_POWER_TWO,
    CONTROL_POWER_THREE,
    CONTROL_POWER_FOUR,
    CONTROL_POWER_FIVE,
    CONTROL_PAUSE,
    CONTROL_RETRY,
    CONTROL_EXIT,
    CONTROL_MUTE,
    CONTROL_ACCEPT, // Enter or the controller's A: opens the focused level, advances a story scene
    CONTROL_COUNT
};

// A direction of a controller's axis that drives a control once pushed past half way.
enum PadAxisBinding : u32 {
    PAD_AXIS_NONE = 0,
    PAD_AXIS_LEFT_STICK_LEFT,
    PAD_AXIS_LEFT_STICK_RIGHT,
    PAD_AXIS_LEFT_STICK_UP,
    PAD_AXIS_LEFT_STICK_DOWN,
    PAD_AXIS_TRIGGER_RIGHT,
    PAD_AXIS_BINDING_COUNT
};

// Which devices last drove the game: the prompts show that device's keys or buttons.
enum InputDevice : u32 {
    INPUT_DEVICE_MOUSE_KEYBOARD = 0,
    INPUT_DEVICE_PAD,
};

inline constexpr u32 CONTROL_BINDING_KEY_COUNT = 3;

// Bit of a controller button (SDL_CONTROLLER_BUTTON_*) in ControlBinding::padButtons.
constexpr u32 control_pad_bit(u32 button)
{
    return 1u << button;
}

// Every device's bindings of one control: up to three keys (SDL scancodes) and one mouse button,
// 0 marking an unused slot (scancode 0 is SDL_SCANCODE_UNKNOWN and button 0 does not exist); the
// controller buttons as a set of control_pad_bit bits, and one controller axis direction.
struct ControlBinding {
    u32 keys[CONTROL_BINDING_KEY_COUNT];
    u32 button;
    u32 padButtons;
    u32 padAxis; // PadAxisBinding
};

// The bindings the controls read; the tools that press keys for a player and the prompts read them too.
extern const ControlBinding CONTROL_BINDINGS[CONTROL_COUNT];

// A tilt of the left stick below this is no tilt; beyond it the tilt is rescaled to 0 to 1.
inline constexpr f32 CONTROL_STICK_DEAD_ZONE = 0.25f;
// An axis bound to a control drives it past this.
inline constexpr f32 CONTROL_PAD_AXIS_THRESHOLD = 0.5f;

struct Control {
    bool current[CONTROL_COUNT];
    bool previous[CONTROL_COUNT];
    // Down when a scene began: reads as up until all its keys and buttons are up again.
    bool isIgnored[CONTROL_COUNT];
    bool isSceneStarted; // a scene was built since the last settle
    // Steering without the pointer: the left stick's tilt (length 0 to 1, y down), or else the held
    // movement keys (length 1, or 0 with none held).
    f32 steer[2];
    // The creature follows the steering direction rather than the pointer: set by tilting the stick
    // or pressing a movement key, cleared by moving the mouse.
    bool isSteering;
    // The pointer stands for nothing now and is not drawn: a controller was used or the keys
    // steer. Moving the mouse or pressing one of its buttons shows it again.
    bool isPointerHidden;
    s32 pointer[2];     // the mouse position of the last step, to see it move
    InputDevice device; // the device last used, for the prompts
};

// current -> previous; a control is down while any of its keys, buttons or axes is down (and it
// is not ignored). Settles a scene start made outside a step first. Then the steering and the
// device last used.
void control_tick(Control* control, const Input* input);
// A new scene was built: the controls held now must not act in it (the release of the click
// that chose a level would otherwise advance its cutscene). Takes effect at the next settle, so
// the rest of the step that built the scene still reads this step's edges.
void control_scene_start(Control* control);
// After a scene start: no edge of this step reaches the new scene, and every control still down
// reads as up until released. CONTROL_MUTE belongs to no scene and is left alone.
void control_scene_settle(Control* control);
// Down in this step, up in the previous one.
bool control_pressed(const Control* control, ControlType type);
// Down in this step and the previous one.
bool control_held(const Control* control, ControlType type);
// Up in this step, down in the previous one.
bool control_released(const Control* control, ControlType type);
// A left click or an accept (Enter, the controller's A) let go: what advances story scenes and
// narration, and closes an ending.
bool control_confirm_released(const Control* control);
// The words of a prompt for the device last used: `padText` after a controller, else `mouseKeyboardText`.
const char* control_prompt_get(const Control* control, const char* mouseKeyboardText, const char* padText);
// What stands for a control in a prompt on one device: a key-cap with `keyName` on it, or else
// the kit's icon `icon` (a mouse button, a controller button); neither (null, UI_ICON_COUNT) when
// nothing on that device drives the control.
struct ControlGlyph {
    const char* keyName;
    UiIcon icon;
};
// The glyph of `type` on `device`, from CONTROL_BINDINGS: after the mouse and keys the left or
// right mouse button when one is bound, else the first key; after a controller its first button
// (face buttons, then Back, Start, the shoulders, the d-pad), else its axis.
ControlGlyph control_glyph_get(ControlType type, InputDevice device);
// Every entry of both samples becomes false.
void control_clear(Control* control);

} // namespace pondwick
