/*
 * Loads or frees one font record, with the same id picking the record, its path and its size, and
 * logs the outcome.
 */
#include "engine/resource_font.h"

#include "engine/log.h"
#include "engine/resource_paths.h"

namespace pondwick {

bool resource_font_init(Resources* resources, u32 id)
{
    if (!font_init(&resources->fonts[id], FONT_PATHS[id], FONT_SIZES[id])) {
        log_print("[ERROR] Unable to initialize font resource: %s\n", FONT_PATHS[id]);
        return false;
    }

    log_print("[INFO] Initialized font resource: %s\n", FONT_PATHS[id]);
    return true;
}

void resource_font_free(Resources* resources, u32 id)
{
    // resources_free passes every id even after a start-up that stopped early, so this flag must
    // read false in untouched records.
    if (!resources->fonts[id].isInitialized)
        return;

    font_free(&resources->fonts[id]);
    log_print("[INFO] Freed font resource: %s\n", FONT_PATHS[id]);
}

} // namespace pondwick
