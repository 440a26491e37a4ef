#pragma once
// Loading and freeing of one texture of the resource catalogue by id, with the catalogue's log lines.

#include "engine/resources.h"

namespace pondwick {

// Loads texture `id` from its catalogue path; logs and returns false on failure.
bool resource_texture_init(Resources* resources, u32 id);
// Frees texture `id` and logs it; does nothing when it was never loaded.
void resource_texture_free(Resources* resources, u32 id);

} // namespace pondwick
