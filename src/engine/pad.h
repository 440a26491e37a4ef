#pragma once
// Game controller: SDL's game controller interface with its built-in mappings. One controller is
// used at a time, the first plugged in; when it is pulled out the next one still plugged in takes
// over. Buttons and axes of this step, with the previous step's buttons.

#include "base/types.h"
#include "engine/latch.h"

struct _SDL_GameController;
union SDL_Event;

namespace pondwick {

// SDL_CONTROLLER_BUTTON_A (0) to SDL_CONTROLLER_BUTTON_DPAD_RIGHT (14): the buttons every mapped
// controller has. The extra buttons of some pads (paddles, touchpad, share) are not sampled.
inline constexpr u32 PAD_BUTTON_COUNT = 15;
// SDL_CONTROLLER_AXIS_LEFTX (0) to SDL_CONTROLLER_AXIS_TRIGGERRIGHT (5).
inline constexpr u32 PAD_AXIS_COUNT = 6;

struct Pad {
    _SDL_GameController* controller; // the controller in use, or null
    s32 instanceID;                  // its joystick instance id (valid while controller is set)
    bool current[PAD_BUTTON_COUNT];
    bool previous[PAD_BUTTON_COUNT];
    Latch latch[PAD_BUTTON_COUNT]; // button events of the polls since the last sample
    f32 axes[PAD_AXIS_COUNT];      // sticks -1 to 1 (y down), triggers 0 to 1
};

// current -> previous, then samples into current the oldest latched change of each button, or the
// controller's state when none waits; then the axes. Everything reads up and centred without a controller.
void pad_update(Pad* pad);
// Handles a controller event taken off SDL's queue: opens a controller plugged in when none is in
// use, closes the one in use when it is pulled out (then opens another still plugged in), latches
// its button changes. Returns true when the controller in use was pulled out. Other events are ignored.
bool pad_event_handle(Pad* pad, const SDL_Event* event);
// Closes the controller in use and zeroes the record.
void pad_free(Pad* pad);
// Down in this step, up in the previous one.
bool pad_press(const Pad* pad, u32 button);

} // namespace pondwick
