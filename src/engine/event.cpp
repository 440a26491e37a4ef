#include "engine/event.h"

#include <SDL2/SDL.h>

namespace pondwick {

void event_update(Event* event)
{
    event->previous[EVENT_QUIT] = event->current[EVENT_QUIT];
    event->current[EVENT_QUIT] = false;
    // The only place that pumps SDL's queue: everything else is taken off and dropped.
    SDL_Event sdlEvent;
    while (SDL_PollEvent(&sdlEvent)) {
        if (sdlEvent.type == SDL_QUIT)
            event->current[EVENT_QUIT] = true;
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
