/*
 * Keeps the mouse buttons of two successive samples and the cursor position, from which presses,
 * holds, releases and aiming angles are derived. Button events go into the latches through
 * mouse_latch, and mouse_update later draws on them for its sample. The query functions only read
 * the record, so the button answers hold until the next mouse_update.
 */
#include "engine/mouse.h"

#include "engine/renderer.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace pondwick {

void mouse_update(Mouse* mouse)
{
    // Must come first: latch_sample below is given each button's previous state, and the old
    // states are gone once current is overwritten.
    std::memcpy(mouse->previous, mouse->current, sizeof(mouse->current));
    mouse->current[0] = false;
    Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
    for (u32 button = 1; button < MOUSE_BUTTON_COUNT; button++)
        mouse->current[button] =
            latch_sample(&mouse->latch[button], mouse->previous[button], (buttons & SDL_BUTTON(button)) != 0);
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    mouse->position[0] = x;
    mouse->position[1] = y;
}

void mouse_latch(Mouse* mouse, u32 button, bool isDown)
{
    if (button >= 1 && button < MOUSE_BUTTON_COUNT)
        latch_change(&mouse->latch[button], isDown);
}

bool mouse_press(const Mouse* mouse, u32 button)
{
    return mouse->current[button] && !mouse->previous[button];
}

bool mouse_held(const Mouse* mouse, u32 button)
{
    return mouse->current[button] && mouse->previous[button];
}

bool mouse_release(const Mouse* mouse, u32 button)
{
    return !mouse->current[button] && mouse->previous[button];
}

void mouse_buffer_position_get(const Mouse* mouse, u32 buffer, const Renderer* renderer, vec2* out)
{
    vec2 windowPosition = {static_cast<f32>(mouse->position[0]), static_cast<f32>(mouse->position[1])};
    renderer_buffer_position_from_window_position(renderer, buffer, &windowPosition, out);
}

f32 mouse_angle_from_buffer_position_get(const Mouse* mouse, u32 buffer, const Renderer* renderer, const vec2* origin)
{
    vec2 position;
    mouse_buffer_position_get(mouse, buffer, renderer, &position);
    f32 dx = position[0] - (*origin)[0];
    f32 dy = position[1] - (*origin)[1];
    f64 angle = std::atan2(static_cast<f64>(dy), static_cast<f64>(dx));
    // atan2 gives -pi to pi; adding a full turn before fmod lifts the negative half, so -pi/2
    // (straight up) becomes 3pi/2 while pi/2 stays as it is.
    return static_cast<f32>(std::fmod(angle + 2.0 * std::numbers::pi, 2.0 * std::numbers::pi));
}

} // namespace pondwick
