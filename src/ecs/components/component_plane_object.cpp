#include "ecs/components/component_plane_object.h"

#include "ecs/ecs.h"
#include "ecs/components/component_circle_collider.h"
#include "ecs/components/component_game_object.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_texture_quad.h"

namespace pondwick {

static ComponentPhysics* _physics_get(ComponentPlaneObject* planeObject, Ecs* ecs)
{
    return ecs_component_get<ComponentPhysics>(ecs, planeObject->component.id);
}

static ComponentTextureQuad* _quad_get(ComponentPlaneObject* planeObject, Ecs* ecs)
{
    return ecs_component_get<ComponentTextureQuad>(ecs, planeObject->component.id);
}

void component_plane_object_add(Component* component, Ecs* ecs)
{
    ecs_components_add(ecs, COMPONENT_PLANE_OBJECT_DEPENDENCIES, component->id);
}

void component_plane_object_init(ComponentPlaneObject* planeObject, Ecs* ecs, const Texture* texture, const vec2* size, const vec3* position, f32 radius)
{
    EntityID id = planeObject->component.id;

    ComponentGameObject* gameObject = ecs_component_get<ComponentGameObject>(ecs, id);
    component_game_object_init(gameObject, ecs, texture, BUFFER_WORLD, ORIGIN_CENTER, size, position);

    ComponentCircleCollider* collider = ecs_component_get<ComponentCircleCollider>(ecs, id);
    component_circle_collider_init(collider, position, radius);

    component_physics_init(_physics_get(planeObject, ecs), ecs, position, &COMPONENT_PLANE_OBJECT_VELOCITY_MAX, COMPONENT_PLANE_OBJECT_FRICTION);

    _component_plane_object_circle_collider_set(planeObject, ecs);
}

void component_plane_object_tick(Component* component, Ecs* ecs)
{
    ComponentPlaneObject* planeObject = ecs_component_cast<ComponentPlaneObject>(component);
    _component_plane_object_bounds_set(planeObject, ecs);
    _component_plane_object_depth_set(planeObject, ecs);
    _component_plane_object_circle_collider_set(planeObject, ecs);
}

void _component_plane_object_bounds_set(ComponentPlaneObject* planeObject, Ecs* ecs)
{
    ComponentPhysics* physics = _physics_get(planeObject, ecs);
    physics->position[0] = glm_clamp(physics->position[0], COMPONENT_PLANE_OBJECT_BOUNDS_X_MIN, COMPONENT_PLANE_OBJECT_BOUNDS_X_MAX);
    physics->position[1] = glm_clamp(physics->position[1], COMPONENT_PLANE_OBJECT_BOUNDS_Y_MIN, COMPONENT_PLANE_OBJECT_BOUNDS_Y_MAX);
}

// z runs from about 0.7 at the top of the field to about 0.59 at the bottom: behind every world object.
void _component_plane_object_depth_set(ComponentPlaneObject* planeObject, Ecs* ecs)
{
    ComponentPhysics* physics = _physics_get(planeObject, ecs);
    const ComponentTextureQuad* quad = _quad_get(planeObject, ecs);
    f32 bottom = physics->position[1] + quad->size[1];
    physics->position[2] = (0.4f - (bottom / 3100.0f) * 0.1f) + 0.3f;
}

void _component_plane_object_circle_collider_set(ComponentPlaneObject* planeObject, Ecs* ecs)
{
    const ComponentPhysics* physics = _physics_get(planeObject, ecs);
    const ComponentTextureQuad* quad = _quad_get(planeObject, ecs);
    ComponentCircleCollider* collider = ecs_component_get<ComponentCircleCollider>(ecs, planeObject->component.id);
    collider->circle.position[0] = physics->position[0];
    collider->circle.position[1] = physics->position[1] + 0.5f * quad->size[1];
}

} // namespace pondwick
