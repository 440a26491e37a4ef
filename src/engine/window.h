#pragma once
// The game's one SDL window.

#include "base/types.h"

#include <SDL2/SDL.h>

namespace pondwick {

struct Renderer;

struct Window {
    SDL_Window* handle; // null before window_init and after window_free
    ivec2 size;         // creation size, restored when leaving full screen
};

// Creates the window and hides the system cursor. Returns false after an error line with SDL's
// reason when the window cannot be created.
bool window_init(Window* window, const char* title, const ivec2* size, u32 flags);
// Destroys the window and zeroes the record.
void window_free(Window* window);
// The window's current size in pixels.
void window_size_get(const Window* window, ivec2* out);
// (0, 0, width, height) of the current size: the GL viewport rectangle.
void window_ivec4_get(const Window* window, ivec4* out);
// True while the window is in desktop full screen.
bool window_fullscreen_check(const Window* window);
// True while the window is minimised.
bool window_minimized_check(const Window* window);
// Restores the stored size, updates the viewport, then goes desktop full screen.
void fullscreen_set(Window* window, Renderer* renderer);
// Leaves full screen, restores the stored size, then updates the viewport.
void fullscreen_exit(Window* window, Renderer* renderer);

} // namespace pondwick
