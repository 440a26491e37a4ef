/*
 * Joins a physics body and a textured quad on one entity, with the body as the source of position.
 * Init writes both, and each tick copies body to quad, so a position written to the quad alone is
 * lost at the next tick. The field functions take an entity id and fetch its components again on
 * each call. The bounds, depth and collider functions work from the body's position at the time of
 * the call, so clamping has to come first for depth and collider to match the clamped place.
 */
#include "ecs/components/component_game_object.h"

#include "ecs/ecs.h"
#include "ecs/components/component_circle_collider.h"
#include "ecs/components/component_physics.h"

namespace pondwick {

// Init and tick use the body and the quad without a null check, so both must stay on the entity as
// long as the game object does.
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

void component_game_object_field_init(Ecs* ecs, EntityID id, const FieldRules* rules, const Texture* texture, const vec2* size, const vec3* position, f32 radius)
{
    ComponentGameObject* gameObject = ecs_component_get<ComponentGameObject>(ecs, id);
    component_game_object_init(gameObject, ecs, texture, BUFFER_WORLD, ORIGIN_CENTER, size, position);

    ComponentCircleCollider* collider = ecs_component_get<ComponentCircleCollider>(ecs, id);
    component_circle_collider_init(collider, position, radius);

    ComponentPhysics* physics = ecs_component_get<ComponentPhysics>(ecs, id);
    // Writes the same position again and adds the rules' limits; velocity is not reset, so an
    // object set up anew keeps its motion.
    component_physics_init(physics, ecs, position, &rules->velocityMax, rules->friction);
}

void component_game_object_field_bounds_set(Ecs* ecs, EntityID id, const FieldRules* rules)
{
    ComponentPhysics* physics = ecs_component_get<ComponentPhysics>(ecs, id);
    // Only the position is clamped, not the velocity: with boundsMax x 300, a body at 304 returns
    // to 300 but still pushes outwards next tick.
    physics->position[0] = glm_clamp(physics->position[0], rules->boundsMin[0], rules->boundsMax[0]);
    physics->position[1] = glm_clamp(physics->position[1], rules->boundsMin[1], rules->boundsMax[1]);
}

void component_game_object_field_depth_set(Ecs* ecs, EntityID id, const FieldRules* rules)
{
    ComponentPhysics* physics = ecs_component_get<ComponentPhysics>(ecs, id);
    const ComponentTextureQuad* quad = ecs_component_get<ComponentTextureQuad>(ecs, id);
    f32 bottom = physics->position[1] + quad->size[1];
    // Replaces z entirely. With depth {0.5, 100, 0.02}, a bottom of 50 gives 0.5 - 0.05 + 0.02 =
    // 0.47 and a bottom of 100 gives 0.42, which is nearer. depth[1] is a divisor and must not be
    // 0.
    physics->position[2] = (rules->depth[0] - (bottom / rules->depth[1]) * 0.1f) + rules->depth[2];
}

void component_game_object_field_collider_set(Ecs* ecs, EntityID id)
{
    const ComponentPhysics* physics = ecs_component_get<ComponentPhysics>(ecs, id);
    const ComponentTextureQuad* quad = ecs_component_get<ComponentTextureQuad>(ecs, id);
    ComponentCircleCollider* collider = ecs_component_get<ComponentCircleCollider>(ecs, id);
    collider->circle.position[0] = physics->position[0];
    // Half the height leads from the centred origin to the lower edge: y 40 with height 16 gives
    // 48. The radius is left as it was.
    collider->circle.position[1] = physics->position[1] + 0.5f * quad->size[1];
}

} // namespace pondwick
