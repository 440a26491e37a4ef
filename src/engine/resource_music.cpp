/*
 * Loads or frees one music record, with the same id picking the record and its path, and logs the
 * outcome.
 */
#include "engine/resource_music.h"

#include "engine/log.h"
#include "engine/resource_paths.h"

namespace pondwick {

bool resource_music_init(Resources* resources, u32 id)
{
    if (!music_init(&resources->musics[id], MUSIC_PATHS[id])) {
        log_print("[ERROR] Unable to initialize music resource: %s\n", MUSIC_PATHS[id]);
        return false;
    }

    log_print("[INFO] Initialized music resource: %s\n", MUSIC_PATHS[id]);
    return true;
}

void resource_music_free(Resources* resources, u32 id)
{
    // A start-up that failed at an earlier id leaves this record untouched, yet resources_free
    // still asks for it to be freed.
    if (!resources->musics[id].isInitialized)
        return;

    music_free(&resources->musics[id]);
    log_print("[INFO] Freed music resource: %s\n", MUSIC_PATHS[id]);
}

} // namespace pondwick
