#pragma once
// Loading and freeing of one shader of the resource catalogue by id, with the catalogue's log lines.

#include "engine/resources.h"

namespace pondwick {

// Loads shader `id` from its catalogue path; logs and returns false on failure.
bool resource_shader_init(Resources* resources, u32 id);
// Frees shader `id` and logs it; does nothing when it was never loaded.
void resource_shader_free(Resources* resources, u32 id);

} // namespace pondwick

namespace pondwick {

// The source slots of shader `id` (zero-terminated; empty when the file was missing).
const char* resource_shader_vertex_source_get(u32 id);
const char* resource_shader_fragment_source_get(u32 id);

} // namespace pondwick
