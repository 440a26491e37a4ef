#pragma once
// The game's one SDL window.

#include "base/types.h"

#include <SDL2/SDL.h>

namespace pondwick {

struct Renderer;

// How long a full screen request waits for the window manager before it counts as not honoured.
inline constexpr u32 WINDOW_FULLSCREEN_WAIT_MS = 500;

struct Window {
    SDL_Window* handle; // null before window_init and after window_free
    ivec2 size;         // creation size, restored when leaving full screen
};

// Creates the window and hides the system cursor. Returns false after an error line with SDL's
// reason when the window cannot be created.
bool window_init(Window* window, const char* title, const ivec2* size, u32 flags);
// Destroys the window and zeroes the record.
void window_free(Window* window);
// Sets the smallest size the window can be given, by the player or by the game.
void window_minimum_size_set(Window* window, const ivec2* size);
// The window's current size in window coordinates (those of mouse events), as the window system
// really has it: after a full screen request that nothing honoured, the window's own size, not
// the desktop's that SDL assumes.
void window_size_get(const Window* window, ivec2* out);
// The size in pixels of what the window really shows: its drawable.
void window_drawable_size_get(const Window* window, ivec2* out);
// (0, 0, width, height) of the current size: the GL viewport rectangle.
void window_ivec4_get(const Window* window, ivec4* out);
// True while the window is in desktop full screen.
bool window_fullscreen_check(const Window* window);
// True while the window is minimised.
bool window_minimized_check(const Window* window);
// Restores the stored size, updates the viewport, then goes desktop full screen. When the window
// system refuses or ignores the request (no window manager), the window stays as it was and
// false is returned.
bool fullscreen_set(Window* window, Renderer* renderer);
// Leaves full screen, restores the stored size, then updates the viewport.
void fullscreen_exit(Window* window, Renderer* renderer);

} // namespace pondwick
