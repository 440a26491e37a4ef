#include "engine/sound.h"

#include <cstdio>

namespace pondwick {

bool sound_init(Sound* sound, const char* path)
{
    return sound_from_chunk_loaded_init(sound, path, Mix_LoadWAV(path), SDL_GetError());
}

bool sound_from_chunk_loaded_init(Sound* sound, const char* path, Mix_Chunk* chunk, const char* error)
{
    sound->handle = chunk;
    if (!sound->handle) {
        printf("[ERROR] Unable to load sound: %s | %s\n", path, error);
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
