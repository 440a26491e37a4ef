#include "ecs/entities/entity_sprite.h"

#include "ecs/ecs.h"
#include "engine/resources.h"

namespace pondwick {

EntityID entity_sprite_add(Ecs* ecs, const Texture* texture, BufferType buffer, Origin origin, const vec2* size,
                           const vec3* position)
{
    EntityID id = ecs_entity_add(ecs);
    ecs_components_add(ecs, ENTITY_SPRITE_DEPENDENCIES, id);

    ComponentTextureQuad* quad = ecs_component_get<ComponentTextureQuad>(ecs, id);
    component_texture_quad_init(quad, ecs, texture, TEXTURE_QUAD_FLIP_NONE, origin, buffer, 0.0f, size,
                                &COMPONENT_TEXTURE_QUAD_SCALE_DEFAULT, &TEXTURE_QUAD_UV_MIN_DEFAULT,
                                &TEXTURE_QUAD_UV_MAX_DEFAULT, position, &OPAQUE);

    return id;
}

// Where a backing samples the default texture, on both axes: well inside its frame.
static constexpr f32 ENTITY_SPRITE_BACKING_UV = 0.5f;

EntityID entity_sprite_backing_add(Ecs* ecs, BufferType buffer, const vec4* rect, f32 z, const vec4* color)
{
    // The default texture is opaque but framed: stretched whole, its darker border shows as a band
    // 1/16 of the rectangle wide along every edge. Every corner samples the texture's middle
    // instead, so the tinted rectangle is one even colour at any size.
    const vec2 size = {(*rect)[2], (*rect)[3]};
    const vec3 position = {(*rect)[0], (*rect)[1], z};
    const EntityID id =
        entity_sprite_add(ecs, &ecs->resources->textures[TEXTURE_DEFAULT], buffer, ORIGIN_TOP_LEFT, &size, &position);
    ComponentTextureQuad* quad = ecs_component_get<ComponentTextureQuad>(ecs, id);
    if (quad) {
        glm_vec4_copy(const_cast<f32*>(*color), quad->color);
        quad->uvMin[0] = quad->uvMax[0] = ENTITY_SPRITE_BACKING_UV;
        quad->uvMin[1] = quad->uvMax[1] = ENTITY_SPRITE_BACKING_UV;
    }
    return id;
}

} // namespace pondwick
