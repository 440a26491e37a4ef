#pragma once
// Loading and freeing of one texture of the resource catalogue by id, with the catalogue's log lines.

#include "engine/resources.h"

namespace pondwick {

// Loads texture `id` from its catalogue path; logs and returns false on failure.
bool resource_texture_init(Resources* resources, u32 id);
// Frees texture `id` and logs it; does nothing when it was never loaded.
void resource_texture_free(Resources* resources, u32 id);

// Story pictures (the cutscenes' and the endings') are large and shown one at a time: at start-up
// only their files are checked (a PNG with a readable size), and their pixels are decoded and
// uploaded when a scene shows them, then dropped again.
bool resource_texture_deferred_check(u32 id);
// Decodes and uploads a deferred picture if it is not in memory; logs and returns false when it
// cannot be loaded (the caller then ends the game as a failed start-up does).
bool resource_texture_resident_set(Resources* resources, u32 id);
// Drops a deferred picture's pixels; the record stays initialised for a later resident_set.
void resource_texture_release(Resources* resources, u32 id);

} // namespace pondwick
