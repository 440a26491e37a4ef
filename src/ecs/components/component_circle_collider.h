#pragma once
// ComponentCircleCollider: a circle on the play field that lists, every tick, the colliders it overlaps.

#include "ecs/ecs_component.h"
#include "engine/circle.h"
#include "engine/vector.h"

namespace pondwick {

struct ComponentCircleCollider {
    Component component;
    Circle circle;     // play-field units; world and plane objects keep it at the sprite's feet
    Vector collisions; // EntityIDs overlapping in this tick, in collider-list order
};
PONDWICK_COMPONENT_CHECK(ComponentCircleCollider, COMPONENT_CIRCLE_COLLIDER);

// Add callback: an empty list of 4-byte entity ids.
void component_circle_collider_add(Component* component, Ecs* ecs);
// Delete callback: frees the list.
void component_circle_collider_delete(Component* component, Ecs* ecs);
// Centre = (x, y) of position (z ignored), radius stored.
void component_circle_collider_init(ComponentCircleCollider* collider, const vec3* position, f32 radius);
// Tick callback: rebuilds the list against every other collider.
void component_circle_collider_tick(Component* component, Ecs* ecs);
// The body of the tick.
void _component_circle_collider_collisions_tick(ComponentCircleCollider* collider, Ecs* ecs);
// True when id is in this tick's list.
bool component_circle_collider_collide_check(const ComponentCircleCollider* collider, Ecs* ecs, EntityID id);

// Release callback: frees the collisions list when the registry empties without deleting.
void component_circle_collider_release(Component* component, Ecs* ecs);

} // namespace pondwick
