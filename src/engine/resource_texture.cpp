#include "engine/resource_texture.h"

#include "engine/file.h"
#include "engine/image_header.h"
#include "engine/log.h"
#include "engine/resource_paths.h"

#include <GL/glew.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace pondwick {

// The large pictures that only a level shows: they are uploaded only when the title is left.
static constexpr u32 RESOURCE_TEXTURE_BACKGROUND_IDS[] = {TEXTURE_GAME_BG,          TEXTURE_GAME_BG_AUTUMN,
                                                          TEXTURE_GAME_PLANE,       TEXTURE_GAME_PLANE_AUTUMN,
                                                          TEXTURE_GAME_PLANE_NIGHT, TEXTURE_TARGET, TEXTURE_SMOKE};

// The second thread's work: the pictures it decodes in order, and what it made of each (a surface,
// or the decoder's reason for none). It posts `decoded` once per picture; the main thread reads a
// picture's result only after waiting for its post.
struct ResourceTextureDecoder {
    SDL_Thread* thread;
    SDL_sem* decoded;
    u32 queue[TEXTURE_COUNT];
    u32 queueCount;
    u32 waitedCount; // posts the main thread has waited for
    bool isQueued[TEXTURE_COUNT];
    SDL_Surface* surfaces[TEXTURE_COUNT];
    char errors[TEXTURE_COUNT][LOG_ERROR_SIZE];
};

// One game, one decoder.
static ResourceTextureDecoder resourceTextureDecoder;

// Decodes one picture into its slot. The header is read first so that a forged size reserves
// nothing; the main thread checks it again against the driver's limit and logs any refusal.
static void _resource_texture_decode(ResourceTextureDecoder* decoder, u32 id)
{
    if (!file_regular_check(TEXTURE_PATHS[id])) {
        std::snprintf(decoder->errors[id], sizeof(decoder->errors[id]), "%s", FILE_NOT_REGULAR_REASON);
        return;
    }
    SDL_RWops* file = SDL_RWFromFile(TEXTURE_PATHS[id], "rb");
    u8 bytes[IMAGE_HEADER_BYTES] = {};
    const u64 count = file != nullptr ? SDL_RWread(file, bytes, 1, sizeof(bytes)) : 0;
    if (file != nullptr)
        SDL_RWclose(file);
    ivec2 size = {0, 0};
    if (!image_header_size_get(bytes, count, &size) || !image_size_check(&size, 0x7FFFFFFF)) {
        std::snprintf(decoder->errors[id], sizeof(decoder->errors[id]), "%s", "Not a picture the game can use");
        return;
    }
    decoder->surfaces[id] = IMG_Load(TEXTURE_PATHS[id]);
    if (decoder->surfaces[id] == nullptr)
        std::snprintf(decoder->errors[id], sizeof(decoder->errors[id]), "%s", SDL_GetError());
}

static int _resource_texture_decode_run(void* data)
{
    ResourceTextureDecoder* decoder = (ResourceTextureDecoder*)data;
    for (u32 i = 0; i < decoder->queueCount; i++) {
        _resource_texture_decode(decoder, decoder->queue[i]);
        SDL_SemPost(decoder->decoded);
    }
    return 0;
}

// Takes a queued picture's result off the decoder, waiting for the second thread to reach it (or
// decoding it here when no thread could be started). False when `id` is not queued.
static bool _resource_texture_decoded_take(u32 id, SDL_Surface** surface, const char** error)
{
    ResourceTextureDecoder* decoder = &resourceTextureDecoder;
    if (!decoder->isQueued[id])
        return false;
    if (decoder->thread == nullptr) {
        _resource_texture_decode(decoder, id);
    } else {
        u32 position = 0;
        while (decoder->queue[position] != id)
            position++;
        for (; decoder->waitedCount <= position; decoder->waitedCount++)
            SDL_SemWait(decoder->decoded);
    }
    decoder->isQueued[id] = false;
    *surface = decoder->surfaces[id];
    decoder->surfaces[id] = nullptr;
    *error = decoder->errors[id];
    return true;
}

bool resource_texture_background_check(u32 id)
{
    for (u32 background : RESOURCE_TEXTURE_BACKGROUND_IDS)
        if (id == background)
            return true;
    return false;
}

void resource_textures_decode_start()
{
    ResourceTextureDecoder* decoder = &resourceTextureDecoder;
    resource_textures_decode_end();
    // What the title needs first, the levels' large pictures last.
    for (u32 pass = 0; pass < 2; pass++)
        for (u32 id = 0; id < TEXTURE_COUNT; id++)
            if (!resource_texture_deferred_check(id) && resource_texture_background_check(id) == (pass == 1)) {
                decoder->queue[decoder->queueCount++] = id;
                decoder->isQueued[id] = true;
            }
    decoder->decoded = SDL_CreateSemaphore(0);
    if (decoder->decoded != nullptr)
        decoder->thread = SDL_CreateThread(_resource_texture_decode_run, "pictures", decoder);
}

bool resource_textures_decoded_upload(Resources* resources)
{
    bool isLoaded = true;
    for (u32 id : RESOURCE_TEXTURE_BACKGROUND_IDS) {
        SDL_Surface* surface = nullptr;
        const char* error = nullptr;
        if (!_resource_texture_decoded_take(id, &surface, &error))
            continue;
        Texture* texture = &resources->textures[id];
        // After a failure the rest is only freed: the game ends. A record that was never checked
        // (start-up ended before it) gets nothing.
        if (!isLoaded || !texture->isInitialized) {
            SDL_FreeSurface(surface);
            continue;
        }
        if (!texture_from_surface_loaded_init(texture, TEXTURE_PATHS[id], surface, error)) {
            log_print("[ERROR] Unable to initialize texture resource: %s\n", TEXTURE_PATHS[id]);
            // Still initialised: the quit path logs its free line like every other texture's.
            texture_from_path_check(texture, TEXTURE_PATHS[id]);
            isLoaded = false;
        }
    }
#ifdef __GLIBC__
    // The pictures were decoded into the second thread's own heap, which keeps freed memory
    // resident: that is given back now that the driver holds the pixels.
    malloc_trim(0);
#endif
    return isLoaded;
}

void resource_textures_decode_end()
{
    ResourceTextureDecoder* decoder = &resourceTextureDecoder;
    if (decoder->thread != nullptr)
        SDL_WaitThread(decoder->thread, nullptr);
    if (decoder->decoded != nullptr)
        SDL_DestroySemaphore(decoder->decoded);
    for (SDL_Surface* surface : decoder->surfaces)
        SDL_FreeSurface(surface);
    *decoder = {};
}

bool resource_texture_deferred_check(u32 id)
{
    return id >= TEXTURE_CUTSCENE_C01S01 && id < TEXTURE_COUNT;
}

// A picture queued for the second thread: its header is checked here, then what the thread
// decoded is uploaded (a level's large picture waits in the queue until the title is left).
static bool _resource_texture_queued_init(Texture* texture, u32 id)
{
    if (!texture_from_path_check(texture, TEXTURE_PATHS[id]))
        return false;
    if (resource_texture_background_check(id))
        return true;
    SDL_Surface* surface = nullptr;
    const char* error = nullptr;
    _resource_texture_decoded_take(id, &surface, &error);
    return texture_from_surface_loaded_init(texture, TEXTURE_PATHS[id], surface, error);
}

bool resource_texture_init(Resources* resources, u32 id)
{
    Texture* texture = &resources->textures[id];
    bool isLoaded = false;
    if (resource_texture_deferred_check(id))
        isLoaded = texture_from_path_check(texture, TEXTURE_PATHS[id]);
    else if (resourceTextureDecoder.isQueued[id])
        isLoaded = _resource_texture_queued_init(texture, id);
    else
        isLoaded = texture_from_path_init(texture, TEXTURE_PATHS[id]);
    if (!isLoaded) {
        log_print("[ERROR] Unable to initialize texture resource: %s\n", TEXTURE_PATHS[id]);
        return false;
    }

    log_print("[INFO] Initialized texture resource: %s\n", TEXTURE_PATHS[id]);
    return true;
}

void resource_texture_free(Resources* resources, u32 id)
{
    if (!resources->textures[id].isInitialized)
        return;

    texture_free(&resources->textures[id]);
    log_print("[INFO] Freed texture resource: %s\n", TEXTURE_PATHS[id]);
}

bool resource_texture_resident_set(Resources* resources, u32 id)
{
    Texture* texture = &resources->textures[id];
    const bool isBackground = resource_texture_background_check(id);
    if ((!resource_texture_deferred_check(id) && !isBackground) || !texture->isInitialized || texture->id != 0)
        return true;
    // Still queued for the second thread: it is uploaded with the rest of its kind.
    if (isBackground && resourceTextureDecoder.isQueued[id])
        return resource_textures_decoded_upload(resources);
    if (!texture_from_path_init(texture, TEXTURE_PATHS[id])) {
        log_print("[ERROR] Unable to initialize texture resource: %s\n", TEXTURE_PATHS[id]);
        // Still initialised: the quit path logs its free line like every other texture's.
        texture_from_path_check(texture, TEXTURE_PATHS[id]);
        return false;
    }
    return true;
}

void resource_texture_release(Resources* resources, u32 id)
{
    Texture* texture = &resources->textures[id];
    if (!resource_texture_deferred_check(id) || !texture->isInitialized || texture->id == 0)
        return;
    glDeleteTextures(1, &texture->id);
    texture->id = 0;
}

} // namespace pondwick
