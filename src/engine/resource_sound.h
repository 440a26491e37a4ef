#pragma once
// Loading and freeing of one sound of the resource catalogue by id, with the catalogue's log lines.

#include "engine/resources.h"

namespace pondwick {

// Loads sound `id` from its catalogue path; logs and returns false on failure.
bool resource_sound_init(Resources* resources, u32 id);
// Frees sound `id` and logs it; does nothing when it was never loaded.
void resource_sound_free(Resources* resources, u32 id);

} // namespace pondwick
