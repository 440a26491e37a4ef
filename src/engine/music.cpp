#include "engine/music.h"

#include <cstdio>

namespace pondwick {

bool music_init(Music* music, const char* path)
{
    music->handle = Mix_LoadMUS(path);
    if (!music->handle) {
        printf("[ERROR] Unable to load music: %s | %s\n", path, SDL_GetError());
        fflush(stdout);
        return false;
    }

    printf("[INFO] Loaded music: %s\n", path);
    fflush(stdout);
    music->isInitialized = true;
    return true;
}

void music_free(Music* music)
{
    if (!music->isInitialized)
        return;

    Mix_FreeMusic(music->handle);
    music->isInitialized = false;
}

void music_play(const Music* music, bool isLoop)
{
    Mix_PlayMusic(music->handle, isLoop ? -1 : 0);
}

void music_pause()
{
    Mix_PauseMusic();
}

void music_resume()
{
    Mix_ResumeMusic();
}

void music_stop()
{
    Mix_HaltMusic();
}

bool music_is_playing_check()
{
    return Mix_PlayingMusic() != 0;
}

} // namespace pondwick
