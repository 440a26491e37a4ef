#include "ecs/entities/entity_sprite.h"

#include "ecs/ecs.h"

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

} // namespace pondwick
