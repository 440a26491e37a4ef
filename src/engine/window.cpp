#include "engine/window.h"

#include "engine/log.h"
#include "engine/renderer.h"

#include <cstring>

namespace pondwick {

bool window_init(Window* window, const char* title, const ivec2* size, u32 flags)
{
    std::memset(window, 0, sizeof(*window));
    window->size[0] = (*size)[0];
    window->size[1] = (*size)[1];
    window->handle = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, window->size[0], window->size[1], flags);
    if (!window->handle) {
        log_error("Unable to create window | %s", SDL_GetError());
        return false;
    }
    // The game draws its own cursor in the cursor buffer.
    SDL_ShowCursor(SDL_DISABLE);
    return true;
}

void window_free(Window* window)
{
    if (window->handle)
        SDL_DestroyWindow(window->handle);
    std::memset(window, 0, sizeof(*window));
}

void window_size_get(const Window* window, ivec2* out)
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window->handle, &width, &height);
    (*out)[0] = width;
    (*out)[1] = height;
}

void window_ivec4_get(const Window* window, ivec4* out)
{
    ivec2 size;
    window_size_get(window, &size);
    (*out)[0] = 0;
    (*out)[1] = 0;
    (*out)[2] = size[0];
    (*out)[3] = size[1];
}

bool window_fullscreen_check(const Window* window)
{
    return (SDL_GetWindowFlags(window->handle) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

bool window_minimized_check(const Window* window)
{
    return (SDL_GetWindowFlags(window->handle) & SDL_WINDOW_MINIMIZED) != 0;
}

void fullscreen_set(Window* window, Renderer* renderer)
{
    SDL_SetWindowSize(window->handle, window->size[0], window->size[1]);
    renderer_update(renderer);
    SDL_SetWindowFullscreen(window->handle, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void fullscreen_exit(Window* window, Renderer* renderer)
{
    SDL_SetWindowFullscreen(window->handle, 0);
    SDL_SetWindowSize(window->handle, window->size[0], window->size[1]);
    renderer_update(renderer);
}

} // namespace pondwick
