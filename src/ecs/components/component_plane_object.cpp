/*
 * Keeps flat ground objects in place by handing the work to the shared game-object field
 * functions, mostly with this type's own rules as an argument. The record holds nothing beyond its
 * header, so the entity id is what links the calls. Add attaches the needed components, init
 * places the object, and each tick then corrects position, depth and collider.
 */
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
    // Set here too, so the collider is in place before the first tick.
    _component_plane_object_circle_collider_set(planeObject, ecs);
}

void _component_plane_object_bounds_set(ComponentPlaneObject* planeObject, Ecs* ecs)
{
    component_game_object_field_bounds_set(ecs, planeObject->component.id, &COMPONENT_PLANE_OBJECT_RULES);
}

void _component_plane_object_depth_set(ComponentPlaneObject* planeObject, Ecs* ecs)
{
    component_game_object_field_depth_set(ecs, planeObject->component.id, &COMPONENT_PLANE_OBJECT_RULES);
}

void _component_plane_object_circle_collider_set(ComponentPlaneObject* planeObject, Ecs* ecs)
{
    component_game_object_field_collider_set(ecs, planeObject->component.id);
}

void component_plane_object_tick(Component* component, Ecs* ecs)
{
    ComponentPlaneObject* planeObject = ecs_component_cast<ComponentPlaneObject>(component);
    // Clamped first, so the depth is taken from where the object may lie.
    _component_plane_object_bounds_set(planeObject, ecs);
    _component_plane_object_depth_set(planeObject, ecs);
    // Comes after the clamp so that the circle follows the corrected position.
    _component_plane_object_circle_collider_set(planeObject, ecs);
}

} // namespace pondwick
