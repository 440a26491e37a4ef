#pragma once
// Vertex array objects: a bare GL name.

#include "base/types.h"

namespace pondwick {

void vao_init(u32* vao);
void vao_bind(const u32* vao);
void vao_unbind();
// Deletes the vertex array and sets the name to 0.
void vao_free(u32* vao);

} // namespace pondwick
