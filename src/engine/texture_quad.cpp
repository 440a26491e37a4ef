#include "engine/texture_quad.h"

#include "engine/renderer.h"
#include "engine/shader.h"
#include "engine/texture.h"
#include "engine/vao.h"
#include "engine/vbo.h"

#include <GL/glew.h>

namespace pondwick {

// Corner that receives uvMin (x0, y0) and the one that receives uvMax (x1, y1), as fractions of
// the drawn size, by mirroring mode.
struct TextureQuadCorners {
    f32 x0;
    f32 y0;
    f32 x1;
    f32 y1;
};

static constexpr TextureQuadCorners TEXTURE_QUAD_FLIP_CORNERS[] = {
    {0.0f, 0.0f, 1.0f, 1.0f}, // TEXTURE_QUAD_FLIP_NONE
    {1.0f, 0.0f, 0.0f, 1.0f}, // TEXTURE_QUAD_FLIP_HORIZONTAL
    {1.0f, 1.0f, 0.0f, 0.0f}, // TEXTURE_QUAD_FLIP_BOTH
    {0.0f, 1.0f, 1.0f, 0.0f}, // TEXTURE_QUAD_FLIP_VERTICAL
};

static constexpr u32 TEXTURE_QUAD_FLIP_COUNT = sizeof(TEXTURE_QUAD_FLIP_CORNERS) / sizeof(TEXTURE_QUAD_FLIP_CORNERS[0]);

void texture_quad_vertices_get(const vec2* size, const vec2* uvMin, const vec2* uvMax, TextureQuadFlip flip,
                               f32 out[TEXTURE_QUAD_VERTEX_COUNT * TEXTURE_QUAD_VERTEX_FLOATS])
{
    // Unknown modes draw unmirrored.
    const TextureQuadCorners& c = TEXTURE_QUAD_FLIP_CORNERS[(u32)flip < TEXTURE_QUAD_FLIP_COUNT ? (u32)flip : 0];

    f32 x0 = c.x0 * (*size)[0];
    f32 y0 = c.y0 * (*size)[1];
    f32 x1 = c.x1 * (*size)[0];
    f32 y1 = c.y1 * (*size)[1];

    const f32 vertices[TEXTURE_QUAD_VERTEX_COUNT * TEXTURE_QUAD_VERTEX_FLOATS] = {
        x0, y0, 0.0f, (*uvMin)[0], (*uvMin)[1],
        x0, y1, 0.0f, (*uvMin)[0], (*uvMax)[1],
        x1, y1, 0.0f, (*uvMax)[0], (*uvMax)[1],
        x1, y0, 0.0f, (*uvMax)[0], (*uvMin)[1],
    };

    for (u32 i = 0; i < TEXTURE_QUAD_VERTEX_COUNT * TEXTURE_QUAD_VERTEX_FLOATS; i++)
        out[i] = vertices[i];
}

void texture_quad_draw(const Texture* texture, Renderer* renderer, const Shader* shader, const vec2* uvMin,
                       const vec2* uvMax, const mat4* model, const mat4* view, const mat4* projection,
                       const vec2* size, const vec4* color, const vec4* colorCover, TextureQuadFlip flip)
{
    f32 vertices[TEXTURE_QUAD_VERTEX_COUNT * TEXTURE_QUAD_VERTEX_FLOATS];
    texture_quad_vertices_get(size, uvMin, uvMax, flip, vertices);

    vao_bind(&renderer->vao);

    vbo_bind(&renderer->vbo);
    vbo_buffer(&renderer->vbo, sizeof(vertices), vertices);

    vbo_bind(&renderer->ebo);
    vbo_buffer(&renderer->ebo, sizeof(TEXTURE_QUAD_INDICES), TEXTURE_QUAD_INDICES);

    constexpr s32 stride = TEXTURE_QUAD_VERTEX_FLOATS * sizeof(f32);
    vertex_attribute_set(0, 3, GL_FLOAT, stride, 0);
    vertex_attribute_set(1, 2, GL_FLOAT, stride, 3 * sizeof(f32));

    renderer_shader_use(renderer, shader);

    shader_uniform_mat4_set(shader, "u_projection", projection);
    shader_uniform_mat4_set(shader, "u_view", view);
    shader_uniform_mat4_set(shader, "u_model", model);
    shader_uniform_vec2_set(shader, "u_size", size);
    shader_uniform_vec4_set(shader, "u_color", color);
    shader_uniform_vec4_set(shader, "u_colorCover", colorCover);
    shader_uniform_texture_set(shader, "u_texture", texture, 0);

    glDrawElements(GL_TRIANGLES, TEXTURE_QUAD_INDEX_COUNT, GL_UNSIGNED_INT, nullptr);

    vao_unbind();
}

} // namespace pondwick
