#pragma once
// Mouse buttons and position of this step, with the previous step's buttons.

#include "core/types.h"

namespace pondwick {

struct Renderer;

// Indexed by SDL button number 1 to 5; entry 0 is never set.
inline constexpr u32 MOUSE_BUTTON_COUNT = 6;

struct Mouse {
    s32 position[2]; // window pixels, origin top-left, y down
    bool current[MOUSE_BUTTON_COUNT];
    bool previous[MOUSE_BUTTON_COUNT];
};

// current -> previous, then samples SDL's button state and the cursor position.
void mouse_update(Mouse* mouse);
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
