/*
 * Turns SDL's queue into one-step flags and input latches. event_update shifts the flags, then
 * empties the queue: quit and window events set flags here, while key, button and controller
 * events go to whichever device pointers are given. The three queries compare the two stored
 * steps, so they hold their answers until the next event_update.
 */
#include "engine/event.h"

#include "engine/keyboard.h"
#include "engine/mouse.h"
#include "engine/pad.h"

#include <SDL2/SDL.h>

namespace pondwick {

void event_update(Event* event, Keyboard* keyboard, Mouse* mouse, Pad* pad)
{
    // Clearing after the copy makes a flag last one step unless its event arrives again. With
    // SDL_QUIT in steps 5 and 6, event_press is true in 5, event_held in 6 and event_release in 7.
    for (u32 type = 0; type < EVENT_COUNT; type++) {
        event->previous[type] = event->current[type];
        event->current[type] = false;
    }
    // The only place that pumps SDL's queue. Key and button changes are latched, so a tap that
    // went down and up between two samples still shows; everything else is dropped.
    SDL_Event sdlEvent;
    while (SDL_PollEvent(&sdlEvent)) {
        switch (sdlEvent.type) {
        case SDL_QUIT:
            event->current[EVENT_QUIT] = true;
            break;
        case SDL_WINDOWEVENT:
            if (sdlEvent.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                sdlEvent.window.event == SDL_WINDOWEVENT_MINIMIZED)
                event->current[EVENT_FOCUS_LOST] = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is not a new press.
            if (keyboard != nullptr && sdlEvent.key.repeat == 0)
                keyboard_latch(keyboard, static_cast<u32>(sdlEvent.key.keysym.scancode),
                               sdlEvent.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (mouse != nullptr)
                mouse_latch(mouse, sdlEvent.button.button, sdlEvent.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // The null test must come first, since pad_event_handle receives the pointer; its true
            // result alone raises the flag.
            if (pad != nullptr && pad_event_handle(pad, &sdlEvent))
                event->current[EVENT_PAD_REMOVED] = true;
            break;
        default:
            break;
        }
    }
}

bool event_press(const Event* event, u32 type)
{
    return event->current[type] && !event->previous[type];
}

bool event_held(const Event* event, u32 type)
{
    return event->current[type] && event->previous[type];
}

bool event_release(const Event* event, u32 type)
{
    return !event->current[type] && event->previous[type];
}

} // namespace pondwick
