#include "engine/resource_sound.h"

#include "engine/log.h"
#include "engine/resource_paths.h"

namespace pondwick {

bool resource_sound_init(Resources* resources, u32 id)
{
    if (!sound_init(&resources->sounds[id], SOUND_PATHS[id])) {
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
