#include "ecs/components/component_texture_quad.h"

#include "ecs/ecs.h"
#include "engine/renderer.h"
#include "engine/resources.h"

namespace pondwick {

// Half the drawn size when the position names the centre, (0, 0) when it names the top-left corner.
static void _component_texture_quad_half_get(const ComponentTextureQuad* quad, vec2 out)
{
    if (quad->origin == ORIGIN_CENTER) {
        out[0] = quad->size[0] * quad->scale[0] * 0.5f;
        out[1] = quad->size[1] * quad->scale[1] * 0.5f;
    } else {
        out[0] = 0.0f;
        out[1] = 0.0f;
    }
}

void component_texture_quad_init(ComponentTextureQuad* quad, Ecs* ecs, const Texture* texture, TextureQuadFlip flip,
                                 Origin origin, BufferType buffer, f32 rotation, const vec2* size, const vec2* scale,
                                 const vec2* uvMin, const vec2* uvMax, const vec3* position, const vec4* color)
{
    (void)ecs;

    quad->texture = texture;
    quad->flip = flip;
    quad->origin = origin;
    quad->buffer = buffer;
    quad->rotation = rotation;

    for (u32 i = 0; i < 2; i++) {
        quad->size[i] = (*size)[i];
        quad->scale[i] = (*scale)[i];
        quad->uvMin[i] = (*uvMin)[i];
        quad->uvMax[i] = (*uvMax)[i];
    }
    for (u32 i = 0; i < 3; i++) {
        quad->position[i] = (*position)[i];
        quad->offset[i] = COMPONENT_TEXTURE_QUAD_OFFSET_DEFAULT[i];
    }
    for (u32 i = 0; i < 4; i++) {
        quad->color[i] = (*color)[i];
        quad->colorCover[i] = COMPONENT_TEXTURE_QUAD_COLOR_COVER_DEFAULT[i];
    }
}

void component_texture_quad_draw(Component* component, Ecs* ecs)
{
    ComponentTextureQuad* quad = ecs_component_cast<ComponentTextureQuad>(component);
    Renderer* renderer = ecs->renderer;

    // A quad whose creator has not initialised it yet has nothing to show.
    if (!quad->texture)
        return;

    mat4 model;
    component_texture_quad_model_get(quad, &model);

    vec2 size;
    component_texture_quad_size_get(quad, &size);

    // Queued in drawing order; the renderer draws each buffer's quads at the end of the frame.
    renderer_quad_add(renderer, quad->buffer, quad->texture, &quad->uvMin, &quad->uvMax, &model, &size, &quad->color,
                      &quad->colorCover, quad->flip);
}

int component_texture_quad_sort(const void* a, const void* b)
{
    const ComponentTextureQuad* first = (const ComponentTextureQuad*)a;
    const ComponentTextureQuad* second = (const ComponentTextureQuad*)b;

    // Farthest back (largest z) first. Equal depths keep the order in which their entities were
    // made (ids only grow within a scene), so an unchanged scene draws the same frame every time
    // instead of swapping overlapping sprites of one depth from frame to frame.
    if (first->position[2] > second->position[2])
        return -1;
    if (first->position[2] < second->position[2])
        return 1;
    if (first->component.id != second->component.id)
        return first->component.id < second->component.id ? -1 : 1;
    return 0;
}

void component_texture_quad_model_get(const ComponentTextureQuad* quad, mat4* out)
{
    vec3 p = {quad->position[0] + quad->offset[0], quad->position[1] + quad->offset[1],
              quad->position[2] + quad->offset[2]};

    vec2 h;
    _component_texture_quad_half_get(quad, h);

    // Corners span (0, 0) to the drawn size: move the pivot to the origin, turn, then place at p.
    vec3 place = {p[0] - h[0], p[1] - h[1], p[2]};
    vec3 pivot = {h[0], h[1], 0.0f};
    vec3 pivotBack = {-h[0], -h[1], 0.0f};
    vec3 axis = {0.0f, 0.0f, 1.0f};

    glm_mat4_identity(*out);
    glm_translate(*out, place);
    glm_translate(*out, pivot);
    glm_rotate(*out, quad->rotation, axis);
    glm_translate(*out, pivotBack);
}

void component_texture_quad_size_get(const ComponentTextureQuad* quad, vec2* out)
{
    (*out)[0] = quad->size[0] * quad->scale[0];
    (*out)[1] = quad->size[1] * quad->scale[1];
}

void component_texture_quad_position_get(const ComponentTextureQuad* quad, vec3* out)
{
    vec2 h;
    _component_texture_quad_half_get(quad, h);

    (*out)[0] = quad->position[0] + quad->offset[0] - h[0];
    (*out)[1] = quad->position[1] + quad->offset[1] - h[1];
    (*out)[2] = quad->position[2] + quad->offset[2];
}

void component_texture_quad_origin_point_get(const ComponentTextureQuad* quad, vec3* out)
{
    vec2 h;
    _component_texture_quad_half_get(quad, h);

    (*out)[0] = h[0];
    (*out)[1] = h[1];
    (*out)[2] = 0.0f;
}

void component_texture_quad_rectangle_get(const ComponentTextureQuad* quad, vec4* out)
{
    vec2 size;
    component_texture_quad_size_get(quad, &size);

    (*out)[0] = quad->position[0] + quad->offset[0] - size[0] * 0.5f;
    (*out)[1] = quad->position[1] + quad->offset[1] - size[1] * 0.5f;
    (*out)[2] = size[0];
    (*out)[3] = size[1];
}

} // namespace pondwick
