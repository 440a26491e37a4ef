#pragma once
// Loading and freeing of one music of the resource catalogue by id, with the catalogue's log lines.

#include "engine/resources.h"

namespace pondwick {

// Loads music `id` from its catalogue path; logs and returns false on failure.
bool resource_music_init(Resources* resources, u32 id);
// Frees music `id` and logs it; does nothing when it was never loaded.
void resource_music_free(Resources* resources, u32 id);

} // namespace pondwick
