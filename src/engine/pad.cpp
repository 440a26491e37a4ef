/*
 * Follows one game controller through SDL's events and turns its state into per-step buttons and
 * axes. pad_event_handle opens and closes the controller and latches its button changes;
 * pad_update then samples them, with the previous step kept for pad_press. The controller pointer
 * decides everything: while it is null, button events are dropped, and another device may be
 * opened.
 */
#include "engine/pad.h"

#include "engine/log.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace pondwick {

static f32 _pad_axis_value(s16 raw)
{
    // SDL reports -32768 to 32767; both ends read as a full tilt.
    const f32 value = static_cast<f32>(raw) / 32767.0f;
    // Only -32768 falls below -1 (about -1.00003); 32767 gives exactly 1.
    return value < -1.0f ? -1.0f : value;
}

static void _pad_open(Pad* pad, s32 deviceIndex)
{
    // A controller already in use is kept, so a second one plugged in is ignored until the first
    // is gone.
    if (pad->controller != nullptr || !SDL_IsGameController(deviceIndex))
        return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        log_error("Unable to open game controller | %s", SDL_GetError());
        return;
    }
    pad->controller = controller;
    pad->instanceID = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // Changes latched earlier must not show up as presses of the new controller.
    std::memset(pad->latch, 0, sizeof(pad->latch));
}

void pad_update(Pad* pad)
{
    std::memcpy(pad->previous, pad->current, sizeof(pad->current));
    SDL_GameController* controller = pad->controller;
    for (u32 button = 0; button < PAD_BUTTON_COUNT; button++) {
        const bool isStateDown = controller != nullptr &&
                                 SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(button)) != 0;
        pad->current[button] = latch_sample(&pad->latch[button], pad->previous[button], isStateDown);
    }
    for (u32 axis = 0; axis < PAD_AXIS_COUNT; axis++) {
        const s16 raw = controller != nullptr ? SDL_GameControllerGetAxis(controller, static_cast<SDL_GameControllerAxis>(axis)) : 0;
        pad->axes[axis] = _pad_axis_value(raw);
    }
}

bool pad_event_handle(Pad* pad, const SDL_Event* event)
{
    switch (event->type) {
    case SDL_CONTROLLERDEVICEADDED:
        // For this event `which` is a device index; for the removal and button events it is an
        // instance id, which is why those compare it with instanceID.
        _pad_open(pad, event->cdevice.which);
        return false;
    case SDL_CONTROLLERDEVICEREMOVED: {
        if (pad->controller == nullptr || event->cdevice.which != pad->instanceID)
            return false;
        SDL_GameControllerClose(pad->controller);
        // Must be null before the search below, as _pad_open does nothing while a controller is
        // set.
        pad->controller = nullptr;
        std::memset(pad->latch, 0, sizeof(pad->latch));
        // Another controller still plugged in takes over.
        const int count = SDL_NumJoysticks();
        for (int i = 0; i < count && pad->controller == nullptr; i++)
            _pad_open(pad, i);
        // True even when another controller has taken over, so the caller learns of the loss
        // either way.
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (pad->controller != nullptr && event->cbutton.which == pad->instanceID && event->cbutton.button < PAD_BUTTON_COUNT)
            latch_change(&pad->latch[event->cbutton.button], event->type == SDL_CONTROLLERBUTTONDOWN);
        return false;
    default:
        return false;
    }
}

void pad_free(Pad* pad)
{
    if (pad->controller != nullptr)
        SDL_GameControllerClose(pad->controller);
    std::memset(pad, 0, sizeof(*pad));
}

bool pad_press(const Pad* pad, u32 button)
{
    return pad->current[button] && !pad->previous[button];
}

} // namespace pondwick
