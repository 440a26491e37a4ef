/*
 * Wraps GL framebuffer calls that need a current context; both attach functions act on whatever is
 * bound, so fbo_bind must come first.
 */
#include "engine/fbo.h"

#include "engine/texture.h"

#include <GL/glew.h>

namespace pondwick {

void fbo_init(u32* fbo)
{
    glGenFramebuffers(1, fbo);
}

void fbo_bind(const u32* fbo)
{
    glBindFramebuffer(GL_FRAMEBUFFER, *fbo);
}

void fbo_unbind()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void fbo_texture_set(const Texture* texture)
{
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->id, 0);
}

void fbo_rbo_set(const u32* rbo)
{
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, *rbo);
}

// GL ignores name 0, so a repeated call does nothing.
void fbo_free(u32* fbo)
{
    glDeleteFramebuffers(1, fbo);
    *fbo = 0;
}

} // namespace pondwick
