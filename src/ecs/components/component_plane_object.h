#pragma once
// ComponentPlaneObject: a flat object lying on the ground, drawn behind every standing object.

#include "ecs/ecs_component.h"
#include "ecs/components/component_game_object.h" // FieldRules

namespace pondwick {

struct Texture;

struct ComponentPlaneObject {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentPlaneObject, COMPONENT_PLANE_OBJECT);

inline constexpr ComponentType COMPONENT_PLANE_OBJECT_DEPENDENCIES[] = {COMPONENT_GAME_OBJECT, COMPONENT_CIRCLE_COLLIDER};
// Positive velocity is cut to nothing: a plane object does not travel. z runs from about 0.7 at the
// top of the field to about 0.59 at the bottom: behind every world object.
inline constexpr FieldRules COMPONENT_PLANE_OBJECT_RULES = {
    {0.0f, 0.0f, 0.0f}, 0.985f, {250.0f, 250.0f}, {6300.0f, 3100.0f}, {0.4f, 3100.0f, 0.3f}};

// Add callback: adds the game object and the circle collider.
void component_plane_object_add(Component* component, Ecs* ecs);
// Sprite in BUFFER_WORLD centred on position, collider of radius at its bottom edge.
void component_plane_object_init(ComponentPlaneObject* planeObject, Ecs* ecs, const Texture* texture, const vec2* size, const vec3* position, f32 radius);
// Tick callback: bounds, depth, collider (the field rules), in that order.
void component_plane_object_tick(Component* component, Ecs* ecs);

// Keeps the physics position inside the plane rectangle.
void _component_plane_object_bounds_set(ComponentPlaneObject* planeObject, Ecs* ecs);
// Physics z behind every world object, lower is nearer.
void _component_plane_object_depth_set(ComponentPlaneObject* planeObject, Ecs* ecs);
// The collider's centre at the sprite's bottom edge.
void _component_plane_object_circle_collider_set(ComponentPlaneObject* planeObject, Ecs* ecs);

} // namespace pondwick
