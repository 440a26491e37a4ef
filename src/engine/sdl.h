#pragma once
// SDL and its satellite libraries: start-up and shut-down.

namespace pondwick {

// Starts SDL (video, timer), SDL_image (PNG), SDL_ttf, SDL_mixer and requests a GL 3.3
// core context. Any failure logs an error line and ends the process with status 1.
void sdl_init();
// Logs and shuts SDL down.
void sdl_quit();

} // namespace pondwick
