#include "engine/resource_texture.h"

#include "engine/log.h"

namespace pondwick {

bool resource_texture_init(Resources* resources, u32 id)
{
    if (!texture_from_path_init(&resources->textures[id], TEXTURE_PATHS[id])) {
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

} // namespace pondwick
