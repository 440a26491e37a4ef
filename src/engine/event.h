#pragma once
// Window events of this step: the quit request, the window losing the focus or being minimised, and
// the game controller in use being pulled out.

#include "base/types.h"

namespace pondwick {

struct Keyboard;
struct Mouse;
struct Pad;

enum EventType : u32 {
    EVENT_QUIT = 0,
    EVENT_FOCUS_LOST, // the window lost the keyboard focus or was minimised
    EVENT_PAD_REMOVED, // the game controller in use was pulled out
    EVENT_COUNT
};

struct Event {
    bool current[EVENT_COUNT];
    bool previous[EVENT_COUNT];
};

// current -> previous, then drains SDL's event queue: SDL_QUIT sets EVENT_QUIT, a window's focus
// loss or minimising sets EVENT_FOCUS_LOST; key and button events are latched into `keyboard` and
// `mouse` for their next sample (dropped where null); controller events go to `pad` (dropped where
// null), and the controller in use being pulled out sets EVENT_PAD_REMOVED.
void event_update(Event* event, Keyboard* keyboard, Mouse* mouse, Pad* pad = nullptr);
// Arrived in this step, not in the previous one.
bool event_press(const Event* event, u32 type);
// Arrived in this step and in the previous one.
bool event_held(const Event* event, u32 type);
// Not in this step, but in the previous one.
bool event_release(const Event* event, u32 type);

} // namespace pondwick
