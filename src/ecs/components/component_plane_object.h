#pragma once
// ComponentPlaneObject: a flat object lying on the ground, drawn behind every standing object.

#include "ecs/ecs_component.h"

namespace pondwick {

struct Texture;

struct ComponentPlaneObject {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentPlaneObject, COMPONENT_PLANE_OBJECT);

inline constexpr ComponentType COMPONENT_PLANE_OBJECT_DEPENDENCIES[] = {COMPONENT_GAME_OBJECT, COMPONENT_CIRCLE_COLLIDER};
// Positive velocity is cut to nothing; a plane object does not travel.
inline constexpr vec3 COMPONENT_PLANE_OBJECT_VELOCITY_MAX = {0.0f, 0.0f, 0.0f};
inline constexpr f32 COMPONENT_PLANE_OBJECT_FRICTION = 0.985f;
inline constexpr f32 COMPONENT_PLANE_OBJECT_BOUNDS_X_MIN = 250.0f;
inline constexpr f32 COMPONENT_PLANE_OBJECT_BOUNDS_X_MAX = 6300.0f;
inline constexpr f32 COMPONENT_PLANE_OBJECT_BOUNDS_Y_MIN = 250.0f;
inline constexpr f32 COMPONENT_PLANE_OBJECT_BOUNDS_Y_MAX = 3100.0f;

// Add callback: adds the game object and the circle collider.
void component_plane_object_add(Component* component, Ecs* ecs);
// Sprite in BUFFER_WORLD centred on position, collider of radius at its bottom edge.
void component_plane_object_init(ComponentPlaneObject* planeObject, Ecs* ecs, const Texture* texture, const vec2* size, const vec3* position, f32 radius);
// Tick callback: bounds, depth, collider, in that order.
void component_plane_object_tick(Component* component, Ecs* ecs);

// Keeps the physics position inside the plane rectangle.
void _component_plane_object_bounds_set(ComponentPlaneObject* planeObject, Ecs* ecs);
// Physics z behind every world object, lower is nearer.
void _component_plane_object_depth_set(ComponentPlaneObject* planeObject, Ecs* ecs);
// The collider's centre at the sprite's bottom edge.
void _component_plane_object_circle_collider_set(ComponentPlaneObject* planeObject, Ecs* ecs);

} // namespace pondwick
