#include "ecs/components/component_drop_shadow.h"

#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_sprite.h"

#include <cstring>

namespace pondwick {

// Lies just behind its caster.
static constexpr f32 SHADOW_DEPTH = 0.001f;

// Makes the shadow sprite a copy of the caster's quad, tinted and moved by the offset. The sprite is
// created on the first call; that adds a texture quad and moves the quad list, so quads are fetched
// only after it.
static void _component_drop_shadow_sync(ComponentDropShadow* dropShadow, Ecs* ecs)
{
    EntityID casterID = dropShadow->component.id;

    if (!dropShadow->isCreated) {
        ComponentTextureQuad* caster = ecs_component_get<ComponentTextureQuad>(ecs, casterID);

        if (!caster)
            return;

        const Texture* texture = caster->texture;
        BufferType buffer = caster->buffer;
        Origin origin = caster->origin;
        vec2 size = {caster->size[0], caster->size[1]};
        vec3 position = {caster->position[0], caster->position[1], caster->position[2]};

        dropShadow->shadowID = entity_sprite_add(ecs, texture, buffer, origin, &size, &position);
        dropShadow->isCreated = true;
    }

    ComponentTextureQuad* caster = ecs_component_get<ComponentTextureQuad>(ecs, casterID);
    ComponentTextureQuad* shadow =
        ecs_component_get<ComponentTextureQuad>(ecs, dropShadow->shadowID);

    if (!caster || !shadow)
        return;

    std::memcpy((void*)shadow, (const void*)caster, sizeof(ComponentTextureQuad));
    shadow->component.id = dropShadow->shadowID;

    glm_vec4_copy(dropShadow->color, shadow->color);
    shadow->position[0] += dropShadow->offset[0];
    shadow->position[1] += dropShadow->offset[1];
    shadow->position[2] += SHADOW_DEPTH;
}

// The id is reserved now; the sprite itself is made at the first synchronisation.
void component_drop_shadow_add(Component* component, Ecs* ecs)
{
    ecs_component_cast<ComponentDropShadow>(component)->shadowID = ecs_entity_add(ecs);
}

void component_drop_shadow_init(ComponentDropShadow* dropShadow, Ecs* ecs, const vec4* color, const vec2* offset)
{
    glm_vec4_copy((f32*)*color, dropShadow->color);
    dropShadow->offset[0] = (*offset)[0];
    dropShadow->offset[1] = (*offset)[1];
    _component_drop_shadow_sync(dropShadow, ecs);
}

void component_drop_shadow_tick(Component* component, Ecs* ecs)
{
    _component_drop_shadow_sync(ecs_component_cast<ComponentDropShadow>(component), ecs);
}

void component_drop_shadow_delete(Component* component, Ecs* ecs)
{
    ecs_entity_delete(ecs, ecs_component_cast<ComponentDropShadow>(component)->shadowID);
}

} // namespace pondwick
