#pragma once
// The 17 game controls, derived from the input sample once per step.

#include "base/types.h"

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
    CONTROL_COUNT
};

// Up to two keys (SDL scancodes) and one mouse button per control; 0 marks an unused slot
// (scancode 0 is SDL_SCANCODE_UNKNOWN and button 0 does not exist).
struct ControlBinding {
    u32 keys[2];
    u32 button;
};

// The bindings the controls read; the tools that press keys for a player read them too.
extern const ControlBinding CONTROL_BINDINGS[CONTROL_COUNT];

struct Control {
    bool current[CONTROL_COUNT];
    bool previous[CONTROL_COUNT];
    // Down when a scene began: reads as up until all its keys and buttons are up again.
    bool isIgnored[CONTROL_COUNT];
    bool isSceneStarted; // a scene was built since the last settle
};

// current -> previous; a control is down while any of its keys or buttons is down (and it is
// not ignored). Settles a scene start made outside a step first.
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
// Every entry of both samples becomes false.
void control_clear(Control* control);

} // namespace pondwick
