#pragma once
// Framebuffer objects: a bare GL name, always bound at GL_FRAMEBUFFER.

#include "base/types.h"

namespace pondwick {

struct Texture;

void fbo_init(u32* fbo);
// Binds the framebuffer as both draw and read target.
void fbo_bind(const u32* fbo);
// Binds the window again.
void fbo_unbind();
// Attaches level 0 of the texture as colour attachment 0 of the bound framebuffer.
void fbo_texture_set(const Texture* texture);
// Attaches the renderbuffer as depth-stencil attachment of the bound framebuffer.
void fbo_rbo_set(const u32* rbo);
// Deletes the framebuffer and sets the name to 0.
void fbo_free(u32* fbo);

} // namespace pondwick
