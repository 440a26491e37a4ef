#pragma once
// Mouse buttons and position of this step, with the previous step's buttons.

#include "base/types.h"
#include "engine/latch.h"

namespace pondwick {

struct Renderer;

// Indexed by SDL button number 1 to 5; entry 0 is never set.
inline constexpr u32 MOUSE_BUTTON_COUNT = 6;

struct Mouse {
    s32 position[2]; // window pixels, origin top-left, y down
    bool current[MOUSE_BUTTON_COUNT];
    bool previous[MOUSE_BUTTON_COUNT];
    Latch latch[MOUSE_BUTTON_COUNT]; // button events of the polls since the last sample
};

// current -> previous, then samples into current the oldest latched change of each button, or
// SDL's button state when none waits; then the cursor position.
void mouse_update(Mouse* mouse);
// Latches a button event taken off SDL's queue (buttons outside 1 to 5 are ignored).
void mouse_latch(Mouse* mouse, u32 button, bool isDown);
// Down in this step, up in the previous one.
bool mouse_press(const Mouse* mouse, u32 button);
// Down in this step and the previous one.
bool mouse_held(const Mouse* mouse, u32 button);
// Up in this step, down in the previous one.
bool mouse_release(const Mouse* mouse, u32 button);
// Cursor position in the coordinates of render buffer `buffer`.
void mouse_buffer_position_get(const Mouse* mouse, u32 buffer, const Renderer* renderer, vec2* out);
// Direction from origin (buffer coordinates) to the cursor, in [0, 2pi); pi/2 is down the screen.
f32 mouse_angle_from_buffer_position_get(const Mouse* mouse, u32 buffer, const Renderer* renderer, const vec2* origin);

} // namespace pondwick
