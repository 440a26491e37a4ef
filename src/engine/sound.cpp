/*
 * Loads, plays and frees effects through SDL_mixer. A load passes a decoded chunk, or null with a
 * reason, to sound_from_chunk_loaded_init, the one place that stores the handle and sets
 * isInitialized, which sound_free checks.
 */
#include "engine/sound.h"

#include "engine/file.h"
#include "engine/log.h"

#include <cstdio>

namespace pondwick {

bool sound_init(Sound* sound, const char* path)
{
    if (!file_regular_check(path))
        return sound_from_chunk_loaded_init(sound, path, nullptr, FILE_NOT_REGULAR_REASON);
    // The decoder's reason is read only once it has failed.
    Mix_Chunk* chunk = Mix_LoadWAV(path);
    return sound_from_chunk_loaded_init(sound, path, chunk, chunk ? "" : SDL_GetError());
}

bool sound_from_chunk_loaded_init(Sound* sound, const char* path, Mix_Chunk* chunk, const char* error)
{
    sound->handle = chunk;
    // A failed load leaves isInitialized as the caller had it, so sound_free skips such a record
    // only if the flag was already false.
    if (!sound->handle) {
        log_error("Unable to load sound: %s | %s", path, error);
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
