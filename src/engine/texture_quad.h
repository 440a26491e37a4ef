#pragma once
// The one drawing primitive: a textured rectangle, one draw call.

#include "base/types.h"

namespace pondwick {

struct Texture;
struct Renderer;
struct Shader;

// Mirroring of the image within the rectangle; any other value draws like NONE.
enum TextureQuadFlip : u32 {
    TEXTURE_QUAD_FLIP_NONE = 0,
    TEXTURE_QUAD_FLIP_HORIZONTAL,
    TEXTURE_QUAD_FLIP_BOTH,
    TEXTURE_QUAD_FLIP_VERTICAL
};

inline constexpr vec2 TEXTURE_QUAD_UV_MIN_DEFAULT = {0.0f, 0.0f};
inline constexpr vec2 TEXTURE_QUAD_UV_MAX_DEFAULT = {1.0f, 1.0f};

// Five floats per vertex: position x, y, z, then texture coordinate u, v.
inline constexpr u32 TEXTURE_QUAD_VERTEX_FLOATS = 5;
inline constexpr u32 TEXTURE_QUAD_VERTEX_COUNT = 4;
inline constexpr u32 TEXTURE_QUAD_INDEX_COUNT = 6;
// Triangles (1, 2, 3) and (0, 1, 3).
inline constexpr u32 TEXTURE_QUAD_INDICES[TEXTURE_QUAD_INDEX_COUNT] = {1, 2, 3, 0, 1, 3};

// Writes the four vertices of a quad of drawn size `size` with the given mirroring and uv range.
void texture_quad_vertices_get(const vec2* size, const vec2* uvMin, const vec2* uvMax, TextureQuadFlip flip,
                               f32 out[TEXTURE_QUAD_VERTEX_COUNT * TEXTURE_QUAD_VERTEX_FLOATS]);

struct RendererVertex;

// Writes the four corners of a quad placed by `model`, with its colours, ready to be drawn.
void texture_quad_corners_place(const vec2* size, const vec2* uvMin, const vec2* uvMax, TextureQuadFlip flip,
                                const mat4* model, const vec4* color, const vec4* colorCover,
                                RendererVertex out[TEXTURE_QUAD_VERTEX_COUNT]);

// Draws one textured quad into the bound framebuffer at once. Corners span (0, 0) to `size` in the quad's
// units; `model`, `view` and `projection` place them.
void texture_quad_draw(const Texture* texture, Renderer* renderer, const Shader* shader, const vec2* uvMin,
                       const vec2* uvMax, const mat4* model, const mat4* view, const mat4* projection,
                       const vec2* size, const vec4* color, const vec4* colorCover, TextureQuadFlip flip);

} // namespace pondwick
