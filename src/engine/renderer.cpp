#include "engine/renderer.h"

#include "engine/fbo.h"
#include "engine/glew.h"
#include "engine/log.h"
#include "engine/rbo.h"
#include "engine/resources.h"
#include "engine/shader.h"
#include "engine/texture_quad.h"
#include "engine/vao.h"
#include "engine/window.h"

#include <GL/glew.h>

namespace pondwick {

void renderer_init(Renderer* renderer, Window* window, s32 cameraFlag, const ivec2* bufferSizes)
{
    *renderer = {};
    renderer->window = window;

    renderer->context = SDL_GL_CreateContext(window->handle);
    glew_init();
    // Measured with bench/renderer_bench: where the driver offers it, the in-place clear costs less
    // than a framebuffer clear; every GL 3.3 driver can do the latter.
    renderer->isTextureClear = renderer_texture_clear_check();
    log_print("[INFO] Render buffers are cleared with %s\n",
              renderer->isTextureClear ? "glClearTexImage" : "glClear (no GL 4.4 or ARB_clear_texture)");

    vao_init(&renderer->vao);
    vbo_init(&renderer->vbo, GL_ARRAY_BUFFER, true);
    vbo_init(&renderer->ebo, GL_ELEMENT_ARRAY_BUFFER, true);

    for (u32 i = 0; i < BUFFER_COUNT; i++) {
        renderer_buffer_init(renderer, i);

        renderer->bufferSizes[i][0] = bufferSizes[i][0];
        renderer->bufferSizes[i][1] = bufferSizes[i][1];

        if (cameraFlag == 1) {
            vec2 size = {(f32)bufferSizes[i][0], (f32)bufferSizes[i][1]};
            camera_orthographic_init(&renderer->cameras[i], &size);
        }
    }

    // Straight alpha: quads are blended over what their buffer already holds, buffers over the window.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    // Every vertex reaches GL depth 0 (the cameras flatten z) and the depth-stencil attachments are
    // never cleared, so a depth test could only hide quads at random. What covers what is decided by
    // drawing order alone, from the very first frame on.
    glDepthFunc(GL_LESS);
    glDisable(GL_DEPTH_TEST);
}

void renderer_free(Renderer* renderer)
{
    for (u32 i = 0; i < BUFFER_COUNT; i++)
        renderer_buffer_free(renderer, i);

    vao_free(&renderer->vao);
    vbo_free(&renderer->vbo);
    vbo_free(&renderer->ebo);

    SDL_GL_DeleteContext(renderer->context);

    *renderer = {};
}

void renderer_update(Renderer* renderer)
{
    ivec4 viewport;
    window_ivec4_get(renderer->window, &viewport);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void renderer_clear_color_set(Renderer* renderer, const vec4* color)
{
    (void)renderer;
    glClearColor((*color)[0], (*color)[1], (*color)[2], (*color)[3]);
}

void renderer_clear(Renderer* renderer)
{
    (void)renderer;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void renderer_present(Renderer* renderer)
{
    SDL_GL_SwapWindow(renderer->window->handle);
}

void renderer_buffer_use(Renderer* renderer, u32 buffer)
{
    fbo_bind(&renderer->fbos[buffer]);
}

void renderer_buffer_unbind()
{
    fbo_unbind();
}

void renderer_buffer_clear(Renderer* renderer, u32 buffer)
{
    if (renderer->isTextureClear) {
        texture_clear(&renderer->textures[buffer]);
        return;
    }
    // The clear colour belongs to the window's clear; it is put back for whoever clears next.
    f32 clearColor[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    fbo_bind(&renderer->fbos[buffer]);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    fbo_unbind();
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
}

bool renderer_texture_clear_check()
{
    return GLEW_VERSION_4_4 || GLEW_ARB_clear_texture;
}

void renderer_shader_use(Renderer* renderer, const Shader* shader)
{
    (void)renderer;
    shader_use(shader);
}

void renderer_buffer_position_from_window_position(const Renderer* renderer, u32 buffer, const vec2* windowPosition,
                                                   vec2* out)
{
    const Camera* camera = &renderer->cameras[buffer];

    ivec2 window;
    window_size_get(renderer->window, &window);

    for (u32 axis = 0; axis < 2; axis++) {
        f32 s = camera->size[axis];
        (*out)[axis] = ((*windowPosition)[axis] / (f32)window[axis]) * s + 0.5f * s * (1.0f - camera->zoom) +
                       camera->position[axis];
    }
}

void renderer_buffer_init(Renderer* renderer, u32 buffer)
{
    // Every colour texture has the window's size in pixels, whatever the buffer's coordinate size.
    ivec2 size;
    window_size_get(renderer->window, &size);

    fbo_init(&renderer->fbos[buffer]);
    fbo_bind(&renderer->fbos[buffer]);

    texture_init(&renderer->textures[buffer], &size, nullptr);
    texture_bind(&renderer->textures[buffer]);
    fbo_texture_set(&renderer->textures[buffer]);

    rbo_init(&renderer->rbos[buffer]);
    rbo_bind(&renderer->rbos[buffer]);
    rbo_storage_set(&renderer->rbos[buffer], &size);
    fbo_rbo_set(&renderer->rbos[buffer]);

    rbo_unbind();
    fbo_unbind();
}

void renderer_buffer_free(Renderer* renderer, u32 buffer)
{
    texture_free(&renderer->textures[buffer]);
    rbo_free(&renderer->rbos[buffer]);
    fbo_free(&renderer->fbos[buffer]);
}

void buffer_draw(Renderer* renderer, Resources* resources, u32 buffer, const Postprocessing* postprocessing)
{
    mat4 model;
    glm_mat4_identity(model);

    vec2 size = {(f32)renderer->bufferSizes[buffer][0], (f32)renderer->bufferSizes[buffer][1]};

    mat4 view;
    mat4 projection;
    camera_projection_get(&renderer->cameras[buffer], &projection);
    camera_view_get(&renderer->cameras[buffer], &view);

    glDisable(GL_DEPTH_TEST);

    // Rendered textures store their bottom row first; the vertical flip shows the buffer upright.
    texture_quad_draw(&renderer->textures[buffer], renderer, &resources->shaders[SHADER_TEXTURE_QUAD],
                      &TEXTURE_QUAD_UV_MIN_DEFAULT, &TEXTURE_QUAD_UV_MAX_DEFAULT, &model, &view, &projection, &size,
                      &postprocessing->color, &postprocessing->colorCover, TEXTURE_QUAD_FLIP_VERTICAL);
}

void postprocessing_init(Postprocessing* postprocessing, const vec4* color, const vec4* colorCover)
{
    glm_vec4_copy(*const_cast<vec4*>(color), postprocessing->color);
    glm_vec4_copy(*const_cast<vec4*>(colorCover), postprocessing->colorCover);
}

} // namespace pondwick
