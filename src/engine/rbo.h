#pragma once
// Renderbuffer objects: a bare GL name, always bound at GL_RENDERBUFFER.

#include "base/types.h"

namespace pondwick {

void rbo_init(u32* rbo);
void rbo_bind(const u32* rbo);
void rbo_unbind();
// Allocates 24-bit depth and 8-bit stencil storage of `size` pixels for the bound renderbuffer.
void rbo_storage_set(const u32* rbo, const ivec2* size);
// Deletes the renderbuffer and sets the name to 0.
void rbo_free(u32* rbo);

} // namespace pondwick
