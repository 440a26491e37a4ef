#pragma once
// ComponentPhysics: a point on its buffer with a velocity that drifts and slows every tick.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentPhysics {
    Component component;
    vec3 position;    // x, y in the buffer's units; z the draw depth (larger is farther back)
    vec3 velocity;    // units per tick, added to position every tick
    vec3 velocityMax; // upper bound of each velocity component, applied after friction
    f32 friction;     // factor applied to the velocity every tick
    bool isMoving;    // velocity x or y was nonzero after the last tick
};
PONDWICK_COMPONENT_CHECK(ComponentPhysics, COMPONENT_PHYSICS);

// A body made by add alone keeps its velocity (friction 1) below a generous bound.
inline constexpr vec3 COMPONENT_PHYSICS_VELOCITY_MAX_DEFAULT = {1000.0f, 1000.0f, 1000.0f};
inline constexpr f32 COMPONENT_PHYSICS_FRICTION_DEFAULT = 1.0f;

// Add callback: velocityMax (1000, 1000, 1000), friction 1.
void component_physics_add(Component* component, Ecs* ecs);
// Copies position and velocityMax and stores friction; velocity and isMoving are kept.
void component_physics_init(ComponentPhysics* physics, Ecs* ecs, const vec3* position, const vec3* velocityMax, f32 friction);
// Tick callback: moves by the velocity, then applies friction and the upper-only bound.
void component_physics_tick(Component* component, Ecs* ecs);
// Writes (x + velocity x, y + velocity y).
void component_physics_next_position_get(const ComponentPhysics* physics, vec2* out);
// The planar speed: distance from (x, y) to the next position, square root taken in double.
f32 component_physics_next_position_distance_get(const ComponentPhysics* physics);

} // namespace pondwick
