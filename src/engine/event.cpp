#include "engine/event.h"

#include <SDL2/SDL.h>

namespace pondwick {

void event_update(Event* event)
{
    for (u32 type = 0; type < EVENT_COUNT; type++) {
        event->previous[type] = event->current[type];
        event->current[type] = false;
    }
    // The only place that pumps SDL's queue: everything else is taken off and dropped.
    SDL_Event sdlEvent;
    while (SDL_PollEvent(&sdlEvent)) {
        if (sdlEvent.type == SDL_QUIT)
            event->current[EVENT_QUIT] = true;
        if (sdlEvent.type == SDL_WINDOWEVENT && (sdlEvent.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                                 sdlEvent.window.event == SDL_WINDOWEVENT_MINIMIZED))
            event->current[EVENT_FOCUS_LOST] = true;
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
