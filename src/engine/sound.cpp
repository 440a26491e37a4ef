#include "engine/sound.h"

#include <cstdio>

namespace pondwick {

bool sound_init(Sound* sound, const char* path)
{
    sound->handle = Mix_LoadWAV(path);
    if (!sound->handle) {
        printf("[ERROR] Unable to load sound: %s | %s\n", path, SDL_GetError());
        fflush(stdout);
        return false;
    }

    printf("[INFO] Loaded sound: %s\n", path);
    fflush(stdout);
    sound->isInitialized = true;
    return true;
}

void sound_free(Sound* sound)
{
    if (!sound->isInitialized)
        return;

    Mix_FreeChunk(sound->handle);
    sound->isInitialized = false;
}

void sound_play(const Sound* sound)
{
    Mix_PlayChannel(-1, sound->handle, 0);
}

void sound_channel_stop(s32 channel)
{
    Mix_HaltChannel(channel);
}

} // namespace pondwick
