#pragma once
// Loading and freeing of one font of the resource catalogue by id, with the catalogue's log lines.

#include "engine/resources.h"

namespace pondwick {

// Loads font `id` from its catalogue path; logs and returns false on failure.
bool resource_font_init(Resources* resources, u32 id);
// Frees font `id` and logs it; does nothing when it was never loaded.
void resource_font_free(Resources* resources, u32 id);

} // namespace pondwick
