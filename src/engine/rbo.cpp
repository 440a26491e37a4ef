#include "engine/rbo.h"

#include <GL/glew.h>

namespace pondwick {

void rbo_init(u32* rbo)
{
    glGenRenderbuffers(1, rbo);
}

void rbo_bind(const u32* rbo)
{
    glBindRenderbuffer(GL_RENDERBUFFER, *rbo);
}

void rbo_unbind()
{
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

void rbo_storage_set(const u32* rbo, const ivec2* size)
{
    // Storage goes to the bound renderbuffer; `rbo` names the same one.
    (void)rbo;
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, (*size)[0], (*size)[1]);
}

void rbo_free(u32* rbo)
{
    glDeleteRenderbuffers(1, rbo);
    *rbo = 0;
}

} // namespace pondwick
