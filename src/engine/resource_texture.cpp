#include "engine/resource_texture.h"

#include "engine/log.h"
#include "engine/resource_paths.h"

#include <GL/glew.h>

namespace pondwick {

bool resource_texture_deferred_check(u32 id)
{
    return id >= TEXTURE_CUTSCENE_C01S01 && id < TEXTURE_COUNT;
}

bool resource_texture_init(Resources* resources, u32 id)
{
    const bool isLoaded = resource_texture_deferred_check(id)
                              ? texture_from_path_check(&resources->textures[id], TEXTURE_PATHS[id])
                              : texture_from_path_init(&resources->textures[id], TEXTURE_PATHS[id]);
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
    if (!resource_texture_deferred_check(id) || !texture->isInitialized || texture->id != 0)
        return true;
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
