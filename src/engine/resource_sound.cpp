#include "engine/resource_sound.h"

#include "engine/file.h"
#include "engine/log.h"
#include "engine/resource_paths.h"

#include <SDL.h>

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace pondwick {

// The second thread's work: every effect decoded in catalogue order, or the decoder's reason for
// none. The main thread reads the results only after joining it.
struct ResourceSoundDecoder {
    SDL_Thread* thread;
    bool isQueued[SOUND_COUNT];
    Mix_Chunk* chunks[SOUND_COUNT];
    char errors[SOUND_COUNT][LOG_ERROR_SIZE];
};

// One game, one decoder.
static ResourceSoundDecoder resourceSoundDecoder;

static void _resource_sound_decode(ResourceSoundDecoder* decoder, u32 id)
{
    if (!file_regular_check(SOUND_PATHS[id])) {
        std::snprintf(decoder->errors[id], sizeof(decoder->errors[id]), "%s", FILE_NOT_REGULAR_REASON);
        return;
    }
    decoder->chunks[id] = Mix_LoadWAV(SOUND_PATHS[id]);
    if (decoder->chunks[id] == nullptr)
        std::snprintf(decoder->errors[id], sizeof(decoder->errors[id]), "%s", SDL_GetError());
}

static int _resource_sound_decode_run(void* data)
{
    ResourceSoundDecoder* decoder = (ResourceSoundDecoder*)data;
    for (u32 id = 0; id < SOUND_COUNT; id++)
        _resource_sound_decode(decoder, id);
    return 0;
}

void resource_sounds_decode_start()
{
    ResourceSoundDecoder* decoder = &resourceSoundDecoder;
    resource_sounds_decode_end();
    for (bool& isQueued : decoder->isQueued)
        isQueued = true;
    decoder->thread = SDL_CreateThread(_resource_sound_decode_run, "sounds", decoder);
}

void resource_sounds_decode_end()
{
    ResourceSoundDecoder* decoder = &resourceSoundDecoder;
    if (decoder->thread != nullptr)
        SDL_WaitThread(decoder->thread, nullptr);
    for (Mix_Chunk* chunk : decoder->chunks)
        if (chunk != nullptr)
            Mix_FreeChunk(chunk);
    *decoder = {};
}

// Loads a queued effect from what the second thread decoded (waiting for it to end), or here when
// no thread could be started.
static bool _resource_sound_queued_init(Sound* sound, u32 id)
{
    ResourceSoundDecoder* decoder = &resourceSoundDecoder;
    if (decoder->thread != nullptr) {
        SDL_WaitThread(decoder->thread, nullptr);
        decoder->thread = nullptr;
#ifdef __GLIBC__
        // The decoder's scratch memory stays resident in the thread's own heap until given back.
        malloc_trim(0);
#endif
    } else if (decoder->chunks[id] == nullptr && decoder->errors[id][0] == 0) {
        _resource_sound_decode(decoder, id);
    }
    decoder->isQueued[id] = false;
    Mix_Chunk* chunk = decoder->chunks[id];
    decoder->chunks[id] = nullptr;
    return sound_from_chunk_loaded_init(sound, SOUND_PATHS[id], chunk, decoder->errors[id]);
}

bool resource_sound_init(Resources* resources, u32 id)
{
    Sound* sound = &resources->sounds[id];
    const bool isLoaded =
        resourceSoundDecoder.isQueued[id] ? _resource_sound_queued_init(sound, id) : sound_init(sound, SOUND_PATHS[id]);
    if (!isLoaded) {
        log_print("[ERROR] Unable to initialize sound resource: %s\n", SOUND_PATHS[id]);
        return false;
    }

    log_print("[INFO] Initialized sound resource: %s\n", SOUND_PATHS[id]);
    return true;
}

void resource_sound_free(Resources* resources, u32 id)
{
    if (!resources->sounds[id].isInitialized)
        return;

    sound_free(&resources->sounds[id]);
    log_print("[INFO] Freed sound resource: %s\n", SOUND_PATHS[id]);
}

} // namespace pondwick
