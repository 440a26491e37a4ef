#include "engine/sdl.h"

#include "engine/limiter.h"
#include "engine/log.h"
#include "engine/music.h"
#include "engine/sound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

#include <cstring>

namespace pondwick {

// Audio device: 44 100 Hz, signed 16-bit little-endian, SDL_AUDIO_CHANNELS output channels,
// 2048-frame chunks.
static constexpr int SDL_AUDIO_FREQUENCY = 44100;
static constexpr int SDL_AUDIO_CHUNK_SIZE = 2048;

bool sdl_init()
{
    // Without video there is no window and without the timer no clock: nothing can run.
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        log_error("Unable to initialize SDL2 (Video) | %s", SDL_GetError());
        return false;
    }
    // With no display SDL falls back to drawing off screen, where nobody would see the game. Asked
    // for by name (SDL_VIDEODRIVER), the offscreen driver is the caller's choice and is kept.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") == 0 && !SDL_getenv("SDL_VIDEODRIVER")) {
        log_error("Unable to initialize SDL2 (Video) | %s", "no display found (set DISPLAY or WAYLAND_DISPLAY)");
        return false;
    }
    log_print("[INFO] Initialized SDL2 (Video)\n");
    if (SDL_InitSubSystem(SDL_INIT_TIMER) < 0) {
        log_error("Unable to initialize SDL2 (Timer) | %s", SDL_GetError());
        return false;
    }
    log_print("[INFO] Initialized SDL2 (Timer)\n");
    // Without it the game is played with the mouse and keyboard alone. Controllers plugged in now
    // arrive as added events with the first poll.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) < 0)
        log_error("Unable to initialize SDL2 (Game controller) | %s", SDL_GetError());

    if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) {
        log_error("Unable to initialize SDL_image: %s", SDL_GetError());
        return false;
    }
    log_print("[INFO] Initialized SDL_image\n");

    if (TTF_Init() < 0) {
        log_error("Unable to initialize SDL_ttf: %s", SDL_GetError());
        return false;
    }
    log_print("[INFO] Initialized SDL_ttf\n");

    if (Mix_OpenAudio(SDL_AUDIO_FREQUENCY, AUDIO_S16LSB, SDL_AUDIO_CHANNELS, SDL_AUDIO_CHUNK_SIZE) < 0) {
        log_error("Unable to initialize SDL_mixer: %s", SDL_GetError());
        return false;
    }
    log_print("[INFO] Initialized SDL_mixer\n");
    // Headroom per channel, and a limiter on what is left: the mix never passes -1 dBFS.
    Mix_Volume(-1, SOUND_VOLUME);
    Mix_VolumeMusic(MUSIC_VOLUME);
    limiter_mix_install();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    return true;
}

void sdl_quit()
{
    log_print("[INFO] Quitting SDL2\n");
    SDL_Quit();
}

} // namespace pondwick
