#include "ecs/components/component_plane_object.h"

#include "ecs/ecs.h"

namespace pondwick {

void component_plane_object_add(Component* component, Ecs* ecs)
{
    ecs_components_add(ecs, COMPONENT_PLANE_OBJECT_DEPENDENCIES, component->id);
}

void component_plane_object_init(ComponentPlaneObject* planeObject, Ecs* ecs, const Texture* texture, const vec2* size, const vec3* position, f32 radius)
{
    const EntityID id = planeObject->component.id;
    component_game_object_field_init(ecs, id, &COMPONENT_PLANE_OBJECT_RULES, texture, size, position, radius);
    component_game_object_field_collider_set(ecs, id);
}

void component_plane_object_tick(Component* component, Ecs* ecs)
{
    const EntityID id = component->id;
    component_game_object_field_bounds_set(ecs, id, &COMPONENT_PLANE_OBJECT_RULES);
    component_game_object_field_depth_set(ecs, id, &COMPONENT_PLANE_OBJECT_RULES);
    component_game_object_field_collider_set(ecs, id);
}

} // namespace pondwick
