#include "ecs/components/component_game_object.h"

#include "ecs/ecs.h"
#include "ecs/components/component_physics.h"

namespace pondwick {

void component_game_object_add(Component* component, Ecs* ecs)
{
    ecs_components_add(ecs, COMPONENT_GAME_OBJECT_DEPENDENCIES, component->id);
}

void component_game_object_init(ComponentGameObject* gameObject, Ecs* ecs, const Texture* texture, BufferType buffer, Origin origin, const vec2* size, const vec3* position)
{
    EntityID id = gameObject->component.id;
    ComponentPhysics* physics = ecs_component_get<ComponentPhysics>(ecs, id);
    ComponentTextureQuad* quad = ecs_component_get<ComponentTextureQuad>(ecs, id);

    component_texture_quad_init(quad, ecs, texture, TEXTURE_QUAD_FLIP_NONE, origin, buffer, 0.0f, size,
                                &COMPONENT_TEXTURE_QUAD_SCALE_DEFAULT, &TEXTURE_QUAD_UV_MIN_DEFAULT,
                                &TEXTURE_QUAD_UV_MAX_DEFAULT, position, &OPAQUE);

    for (u32 i = 0; i < 3; i++)
        physics->position[i] = (*position)[i];
}

// The physics list ticks before this one, so the quad shows the body's position of this tick.
void component_game_object_tick(Component* component, Ecs* ecs)
{
    const ComponentPhysics* physics = ecs_component_get<ComponentPhysics>(ecs, component->id);
    ComponentTextureQuad* quad = ecs_component_get<ComponentTextureQuad>(ecs, component->id);
    for (u32 i = 0; i < 3; i++)
        quad->position[i] = physics->position[i];
}

} // namespace pondwick
