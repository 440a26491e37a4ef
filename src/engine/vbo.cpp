/*
 * Keeps a GL buffer's name, target and usage in one record, so binding and uploading need no
 * further arguments. Call `vbo_init`, then `vbo_bind`, before `vbo_buffer`, since GL uploads to
 * whatever is bound at the target.
 */
#include "engine/vbo.h"

#include <GL/glew.h>

namespace pondwick {

void vbo_init(VBO* vbo, u32 target, bool isDynamic)
{
    vbo->target = target;
    vbo->isDynamic = isDynamic;
    glGenBuffers(1, &vbo->id);
}

void vbo_bind(const VBO* vbo)
{
    glBindBuffer(vbo->target, vbo->id);
}

void vbo_buffer(const VBO* vbo, u64 size, const void* data)
{
    glBufferData(vbo->target, (GLsizeiptr)size, data, vbo_usage_get(vbo));
}

void vbo_free(VBO* vbo)
{
    glDeleteBuffers(1, &vbo->id);
    *vbo = {};
}

u32 vbo_usage_get(const VBO* vbo)
{
    return vbo->isDynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
}

void vertex_attribute_set(u32 index, s32 componentCount, u32 type, s32 stride, u64 offset)
{
    // GL takes the byte offset into the bound buffer in pointer form.
    const void* pointer = (const void*)(uintptr_t)offset;

    switch (type) {
    case GL_BYTE:
    case GL_UNSIGNED_BYTE:
    case GL_SHORT:
    case GL_UNSIGNED_SHORT:
    case GL_INT:
    case GL_UNSIGNED_INT:
    case GL_UNSIGNED_INT_2_10_10_10_REV:
    case GL_INT_2_10_10_10_REV:
        // Keeps values whole for integer shader inputs; the other call would convert them to
        // float.
        glVertexAttribIPointer(index, componentCount, type, stride, pointer);
        break;
    default:
        glVertexAttribPointer(index, componentCount, type, GL_FALSE, stride, pointer);
        break;
    }

    glEnableVertexAttribArray(index);
}

} // namespace pondwick
