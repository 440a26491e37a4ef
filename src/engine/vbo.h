#pragma once
// Vertex and index buffers, and the vertex attribute layout of the bound vertex array.

#include "base/types.h"

namespace pondwick {

struct VBO {
    u32 id;         // GL buffer name
    u32 target;     // GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER
    bool isDynamic; // uploads use GL_DYNAMIC_DRAW when true, GL_STATIC_DRAW otherwise
};

// Generates a buffer name; no storage is allocated yet.
void vbo_init(VBO* vbo, u32 target, bool isDynamic);
void vbo_bind(const VBO* vbo);
// Replaces the whole content of the buffer bound at the record's target with `size` bytes.
void vbo_buffer(const VBO* vbo, u64 size, const void* data);
// Deletes the buffer and zeroes the record.
void vbo_free(VBO* vbo);

// Usage hint vbo_buffer passes to GL for a buffer of this kind.
u32 vbo_usage_get(const VBO* vbo);

// Describes attribute `index` of the bound vertex array, reading from the bound GL_ARRAY_BUFFER;
// integer types use the integer attribute path, GL_FLOAT the float one. Enables the attribute.
void vertex_attribute_set(u32 index, s32 componentCount, u32 type, s32 stride, u64 offset);

} // namespace pondwick
