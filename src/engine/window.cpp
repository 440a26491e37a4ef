#include "engine/window.h"

#include "engine/log.h"
#include "engine/renderer.h"

#include <SDL2/SDL_syswm.h>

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

void window_minimum_size_set(Window* window, const ivec2* size)
{
    SDL_SetWindowMinimumSize(window->handle, (*size)[0], (*size)[1]);
}

// The size the X server really gave the window. SDL keeps the size it asked for: with no window
// manager, a full screen request leaves the window as it was while SDL takes it to have the
// desktop's size. Returns false on other window systems, which SDL follows itself. X has no
// scaling of its own, so this is the drawable's size as well.
static bool _window_system_size_get(const Window* window, ivec2* out)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window->handle, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes))
        return false;
    (*out)[0] = attributes.width;
    (*out)[1] = attributes.height;
    return true;
#else
    (void)window;
    (void)out;
    return false;
#endif
}

void window_size_get(const Window* window, ivec2* out)
{
    if (_window_system_size_get(window, out))
        return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window->handle, &width, &height);
    (*out)[0] = width;
    (*out)[1] = height;
}

void window_drawable_size_get(const Window* window, ivec2* out)
{
    if (_window_system_size_get(window, out))
        return;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window->handle, &width, &height);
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

// True once the window really has the size SDL gave it for full screen; waits a little for the
// window manager, which answers the request on its own time.
static bool _window_fullscreen_honoured_check(const Window* window)
{
    for (u32 i = 0; i < WINDOW_FULLSCREEN_WAIT_MS / 10; i++) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window->handle, &width, &height);
        ivec2 real;
        if (!_window_system_size_get(window, &real) || (real[0] == width && real[1] == height))
            return true;
        SDL_PumpEvents();
        SDL_Delay(10);
    }
    return false;
}

bool fullscreen_set(Window* window, Renderer* renderer)
{
    SDL_SetWindowSize(window->handle, window->size[0], window->size[1]);
    renderer_update(renderer);
    const bool isRefused = SDL_SetWindowFullscreen(window->handle, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!isRefused && _window_fullscreen_honoured_check(window))
        return true;
    // Back to the window SDL takes the game to be in, so the next request asks again.
    fullscreen_exit(window, renderer);
    return false;
}

void fullscreen_exit(Window* window, Renderer* renderer)
{
    SDL_SetWindowFullscreen(window->handle, 0);
    SDL_SetWindowSize(window->handle, window->size[0], window->size[1]);
    renderer_update(renderer);
}

} // namespace pondwick
