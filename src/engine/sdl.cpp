#include "engine/sdl.h"

#include "engine/log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

#include <cstdlib>

namespace pondwick {

// Audio device: 44 100 Hz, signed 16-bit little-endian, 8 output channels, 2048-frame chunks.
static constexpr int SDL_AUDIO_FREQUENCY = 44100;
static constexpr int SDL_AUDIO_CHANNELS = 8;
static constexpr int SDL_AUDIO_CHUNK_SIZE = 2048;

void sdl_init()
{
    // Without video there is no window and without the timer no clock: nothing can run.
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        log_print("[ERROR] Unable to initialize SDL2 (Video) | %s\n", SDL_GetError());
        std::exit(1);
    }
    log_print("[INFO] Initialized SDL2 (Video)\n");
    if (SDL_InitSubSystem(SDL_INIT_TIMER) < 0) {
        log_print("[ERROR] Unable to initialize SDL2 (Timer) | %s\n", SDL_GetError());
        std::exit(1);
    }
    log_print("[INFO] Initialized SDL2 (Timer)\n");

    if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) {
        log_print("[ERROR] Unable to initialize SDL_image: %s\n", SDL_GetError());
        std::exit(1);
    }
    log_print("[INFO] Initialized SDL_image\n");

    if (TTF_Init() < 0) {
        log_print("[ERROR] Unable to initialize SDL_ttf: %s\n", SDL_GetError());
        std::exit(1);
    }
    log_print("[INFO] Initialized SDL_ttf\n");

    if (Mix_OpenAudio(SDL_AUDIO_FREQUENCY, AUDIO_S16LSB, SDL_AUDIO_CHANNELS, SDL_AUDIO_CHUNK_SIZE) < 0) {
        log_print("[ERROR] Unable to initialize SDL_mixer: %s\n", SDL_GetError());
        std::exit(1);
    }
    log_print("[INFO] Initialized SDL_mixer\n");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
}

void sdl_quit()
{
    log_print("[INFO] Quitting SDL2\n");
    SDL_Quit();
}

} // namespace pondwick
