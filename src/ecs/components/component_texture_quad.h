#pragma once
// ComponentTextureQuad: a textured rectangle drawn into one render buffer; the only component
// drawn by the registry's draw pass, farthest back (largest position z) first.

#include "ecs/ecs_component.h"
#include "engine/renderer.h"
#include "engine/texture.h"
#include "engine/texture_quad.h"

namespace pondwick {

// Which point of the quad `position` names; the quad also turns about that point.
enum Origin : u32 {
    ORIGIN_CENTER = 0,
    ORIGIN_TOP_LEFT = 1
};

inline constexpr vec2 COMPONENT_TEXTURE_QUAD_SCALE_DEFAULT = {1.0f, 1.0f};
inline constexpr vec3 COMPONENT_TEXTURE_QUAD_OFFSET_DEFAULT = {0.0f, 0.0f, 0.0f};
// Sprites start with this cover colour; only its red, green and blue are added, so it changes nothing.
inline constexpr vec4 COMPONENT_TEXTURE_QUAD_COLOR_COVER_DEFAULT = {0.0f, 0.0f, 0.0f, 1.0f};

struct ComponentTextureQuad {
    Component component;
    TextureQuadFlip flip;
    Origin origin;
    BufferType buffer;      // the render buffer drawn into
    const Texture* texture; // borrowed from the resources
    f32 rotation;           // radians about z, positive turns from +x towards +y
    vec2 scale;             // multiplies size
    vec2 size;              // buffer units, before scaling
    vec2 uvMax;             // texture coordinate at the bottom-right corner
    vec2 uvMin;             // texture coordinate at the top-left corner
    vec3 offset;            // added to position when drawing, not when sorting
    vec3 position;          // buffer units; z is the drawing depth, larger is farther back
    vec4 color;             // u_color: multiplies the texels
    vec4 colorCover;        // u_colorCover: its red, green and blue are added
};
PONDWICK_COMPONENT_CHECK(ComponentTextureQuad, COMPONENT_TEXTURE_QUAD);

// Fills the quad; every vector is copied. Resets offset to (0, 0, 0) and colorCover to (0, 0, 0, 1).
void component_texture_quad_init(ComponentTextureQuad* quad, Ecs* ecs, const Texture* texture, TextureQuadFlip flip,
                                 Origin origin, BufferType buffer, f32 rotation, const vec2* size, const vec2* scale,
                                 const vec2* uvMin, const vec2* uvMax, const vec3* position, const vec4* color);
// Draw callback: draws the quad into its render buffer with that buffer's camera.
void component_texture_quad_draw(Component* component, Ecs* ecs);
// Depth-sort comparator over two records: -1 when a is drawn first (its position z is larger, or
// the depths are equal and its entity is older), 1 when b is, 0 only for the same entity.
int component_texture_quad_sort(const void* a, const void* b);
// Model matrix: placed at position + offset, turned about the origin point.
void component_texture_quad_model_get(const ComponentTextureQuad* quad, mat4* out);
// Drawn size: size × scale.
void component_texture_quad_size_get(const ComponentTextureQuad* quad, vec2* out);
// Top-left corner of the unturned quad, offset included.
void component_texture_quad_position_get(const ComponentTextureQuad* quad, vec3* out);
// Pivot relative to the top-left corner: half the drawn size for centre origin, else (0, 0, 0).
void component_texture_quad_origin_point_get(const ComponentTextureQuad* quad, vec3* out);
// (left, top, width, height), always treating position as the centre.
void component_texture_quad_rectangle_get(const ComponentTextureQuad* quad, vec4* out);

} // namespace pondwick
