/*
 * Builds the four corners of a textured rectangle on the CPU and draws it. The size, uv range and
 * mirroring first give flat local corners; texture_quad_corners_place then moves them by the model
 * matrix and attaches both colours, and texture_quad_draw uploads the result and draws that one
 * quad. Since the model is already applied, only view and projection are passed on with the
 * shader.
 */
#include "engine/texture_quad.h"

#include "engine/renderer.h"
#include "engine/shader.h"
#include "engine/texture.h"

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

// Indexed by the value of TextureQuadFlip, so the rows must keep the enum's order, where BOTH
// comes before VERTICAL.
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

    // Mirroring swaps positions and leaves uv alone: a 32 by 16 quad flipped horizontally gets x0
    // = 32 and x1 = 0, so uvMin lands on the right edge.
    f32 x0 = c.x0 * (*size)[0];
    f32 y0 = c.y0 * (*size)[1];
    f32 x1 = c.x1 * (*size)[0];
    f32 y1 = c.y1 * (*size)[1];

    // clang-format off
    const f32 vertices[TEXTURE_QUAD_VERTEX_COUNT * TEXTURE_QUAD_VERTEX_FLOATS] = {
        x0, y0, 0.0f, (*uvMin)[0], (*uvMin)[1],
        x0, y1, 0.0f, (*uvMin)[0], (*uvMax)[1],
        x1, y1, 0.0f, (*uvMax)[0], (*uvMax)[1],
        x1, y0, 0.0f, (*uvMax)[0], (*uvMin)[1],
    };
    // clang-format on

    for (u32 i = 0; i < TEXTURE_QUAD_VERTEX_COUNT * TEXTURE_QUAD_VERTEX_FLOATS; i++)
        out[i] = vertices[i];
}

void texture_quad_corners_place(const vec2* size, const vec2* uvMin, const vec2* uvMax, TextureQuadFlip flip,
                                const mat4* model, const vec4* color, const vec4* colorCover,
                                RendererVertex out[TEXTURE_QUAD_VERTEX_COUNT])
{
    f32 corners[TEXTURE_QUAD_VERTEX_COUNT * TEXTURE_QUAD_VERTEX_FLOATS];
    texture_quad_vertices_get(size, uvMin, uvMax, flip, corners);

    // The matrix is indexed column first, so m[3] is the translation: with scale 2 and offset (10,
    // 5), corner (32, 16) lands at (74, 37).
    const mat4& m = *model;
    for (u32 i = 0; i < TEXTURE_QUAD_VERTEX_COUNT; i++) {
        const f32* corner = &corners[i * TEXTURE_QUAD_VERTEX_FLOATS];
        RendererVertex* vertex = &out[i];
        // Corners lie at z = 0, so the model's third column plays no part.
        vertex->position[0] = m[0][0] * corner[0] + m[1][0] * corner[1] + m[3][0];
        vertex->position[1] = m[0][1] * corner[0] + m[1][1] * corner[1] + m[3][1];
        vertex->uv[0] = corner[3];
        vertex->uv[1] = corner[4];
        // All four corners get the same two colours, so both stay constant across the quad.
        for (u32 c = 0; c < 4; c++) {
            vertex->color[c] = (*color)[c];
            vertex->colorCover[c] = (*colorCover)[c];
        }
    }
}

void texture_quad_draw(const Texture* texture, Renderer* renderer, const Shader* shader, const vec2* uvMin,
                       const vec2* uvMax, const mat4* model, const mat4* view, const mat4* projection,
                       const vec2* size, const vec4* color, const vec4* colorCover, TextureQuadFlip flip)
{
    RendererVertex vertices[TEXTURE_QUAD_VERTEX_COUNT];
    texture_quad_corners_place(size, uvMin, uvMax, flip, model, color, colorCover, vertices);

    // The draw reads the vertices uploaded here, so the upload must come first.
    renderer_vertices_upload(renderer, vertices, 1);
    renderer_shader_matrices_set(renderer, shader, view, projection);
    renderer_quads_draw(renderer, texture, 0, 1);
}

} // namespace pondwick
