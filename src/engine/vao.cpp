/*
 * Passes vertex array names straight to GL; the caller owns each name, and `vao_init` must come
 * before binding.
 */
#include "engine/vao.h"

#include <GL/glew.h>

namespace pondwick {

void vao_init(u32* vao)
{
    glGenVertexArrays(1, vao);
}

void vao_bind(const u32* vao)
{
    glBindVertexArray(*vao);
}

void vao_unbind()
{
    glBindVertexArray(0);
}

void vao_free(u32* vao)
{
    glDeleteVertexArrays(1, vao);
    *vao = 0;
}

} // namespace pondwick
