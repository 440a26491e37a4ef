/*
 * Creates one entity per character, with a texture quad for the glyph and a drop shadow beside it,
 * both filled from the caller's values right after the components are added.
 */
#include "ecs/entities/entity_glyph.h"

#include "ecs/ecs.h"

namespace pondwick {

EntityID entity_glyph_add(Ecs* ecs, const Texture* texture, BufferType buffer, const vec2* size, const vec3* position,
                          const vec4* color, const vec4* shadowColor, const vec2* shadowOffset)
{
    EntityID id = ecs_entity_add(ecs);
    ecs_components_add(ecs, ENTITY_GLYPH_DEPENDENCIES, id);

    component_texture_quad_init(ecs_component_get<ComponentTextureQuad>(ecs, id), ecs,
                                texture, TEXTURE_QUAD_FLIP_NONE, ORIGIN_TOP_LEFT, buffer, 0.0f, size,
                                &COMPONENT_TEXTURE_QUAD_SCALE_DEFAULT, &TEXTURE_QUAD_UV_MIN_DEFAULT,
                                &TEXTURE_QUAD_UV_MAX_DEFAULT, position, color);
    // Only colour and offset are passed, so the shadow gets no texture, size or position of its
    // own here.
    component_drop_shadow_init(ecs_component_get<ComponentDropShadow>(ecs, id), ecs,
                               shadowColor, shadowOffset);
    return id;
}

} // namespace pondwick
