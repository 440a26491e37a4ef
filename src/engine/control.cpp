#include "engine/control.h"

#include "engine/input.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace pondwick {

const ControlBinding CONTROL_BINDINGS[CONTROL_COUNT] = {
    {{0, 0}, 0},                                  // CONTROL_NONE
    {{SDL_SCANCODE_UP, SDL_SCANCODE_W}, 0},       // CONTROL_UP
    {{SDL_SCANCODE_DOWN, SDL_SCANCODE_S}, 0},     // CONTROL_DOWN
    {{SDL_SCANCODE_LEFT, SDL_SCANCODE_A}, 0},     // CONTROL_LEFT
    {{SDL_SCANCODE_RIGHT, SDL_SCANCODE_D}, 0},    // CONTROL_RIGHT
    {{0, 0}, SDL_BUTTON_LEFT},                    // CONTROL_SELECT
    {{0, 0}, SDL_BUTTON_RIGHT},                   // CONTROL_LUNGE
    {{SDL_SCANCODE_SPACE, 0}, SDL_BUTTON_MIDDLE}, // CONTROL_SKIP
    {{SDL_SCANCODE_1, 0}, 0},                     // CONTROL_POWER_ONE
    {{SDL_SCANCODE_2, 0}, 0},                     // CONTROL_POWER_TWO
    {{SDL_SCANCODE_3, 0}, 0},                     // CONTROL_POWER_THREE
    {{SDL_SCANCODE_4, 0}, 0},                     // CONTROL_POWER_FOUR
    {{SDL_SCANCODE_5, 0}, 0},                     // CONTROL_POWER_FIVE
    {{SDL_SCANCODE_P, 0}, 0},                     // CONTROL_PAUSE
    {{SDL_SCANCODE_R, 0}, 0},                     // CONTROL_RETRY
    {{SDL_SCANCODE_ESCAPE, 0}, 0},                // CONTROL_EXIT
    {{SDL_SCANCODE_M, 0}, 0},                     // CONTROL_MUTE
};

static bool _control_binding_down(const ControlBinding* binding, const Input* input)
{
    for (u32 key : binding->keys) {
        if (key != 0 && input->keyboard.current[key])
            return true;
    }
    return binding->button != 0 && input->mouse.current[binding->button];
}

void control_tick(Control* control, const Input* input)
{
    control_scene_settle(control);
    std::memcpy(control->previous, control->current, sizeof(control->current));
    std::memset(control->current, 0, sizeof(control->current));
    for (u32 type = 0; type < CONTROL_COUNT; type++) {
        const bool isDown = _control_binding_down(&CONTROL_BINDINGS[type], input);
        if (control->isIgnored[type])
            control->isIgnored[type] = isDown;
        else
            control->current[type] = isDown;
    }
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

void control_clear(Control* control)
{
    std::memset(control, 0, sizeof(*control));
}

} // namespace pondwick
