#pragma once
// SDL and its satellite libraries: start-up and shut-down.

namespace pondwick {

// Starts SDL (video, timer), SDL_image (PNG), SDL_ttf, SDL_mixer and requests a GL 3.3
// core context. Returns false after an error line (log_error) when any of them fails, or when
// SDL found no display and fell back to its offscreen driver by itself.
bool sdl_init();
// Logs and shuts SDL down.
void sdl_quit();

} // namespace pondwick
