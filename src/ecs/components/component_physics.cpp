/*
 * Moves bodies in steps of one tick: velocity is added to position first, then friction and the
 * upper bound act on the velocity. A velocity set between ticks therefore moves the body once at
 * full size before it is limited. Add supplies default limits; init replaces them along with the
 * position. The next-position functions predict the coming step without changing the body.
 */
#include "ecs/components/component_physics.h"

#include <cmath>

namespace pondwick {

void component_physics_add(Component* component, Ecs* ecs)
{
    (void)ecs;
    ComponentPhysics* physics = ecs_component_cast<ComponentPhysics>(component);
    for (u32 i = 0; i < 3; i++)
        physics->velocityMax[i] = COMPONENT_PHYSICS_VELOCITY_MAX_DEFAULT[i];
    physics->friction = COMPONENT_PHYSICS_FRICTION_DEFAULT;
}

void component_physics_init(ComponentPhysics* physics, Ecs* ecs, const vec3* position, const vec3* velocityMax, f32 friction)
{
    (void)ecs;
    for (u32 i = 0; i < 3; i++) {
        physics->position[i] = (*position)[i];
        physics->velocityMax[i] = (*velocityMax)[i];
    }
    physics->friction = friction;
}

void component_physics_tick(Component* component, Ecs* ecs)
{
    (void)ecs;
    ComponentPhysics* physics = ecs_component_cast<ComponentPhysics>(component);

    for (u32 i = 0; i < 3; i++)
        physics->position[i] += physics->velocity[i];

    // The bound is an upper one only: a negative component is scaled by friction and never cut,
    // so with velocityMax 0 a positive component stops at once while a negative one decays.
    for (u32 i = 0; i < 3; i++) {
        // Friction is the share of velocity kept: with friction 0.5 and bound 2, a velocity of 6
        // slows to 3 and is cut to 2, while -6 becomes -3.
        f32 slowed = physics->friction * physics->velocity[i];
        physics->velocity[i] = physics->velocityMax[i] < slowed ? physics->velocityMax[i] : slowed;
    }

    // Uses the velocity left for the next tick and ignores z, so a body stopped by this tick's
    // bound already counts as still.
    physics->isMoving = physics->velocity[0] != 0.0f || physics->velocity[1] != 0.0f;
}

void component_physics_next_position_get(const ComponentPhysics* physics, vec2* out)
{
    (*out)[0] = physics->position[0] + physics->velocity[0];
    (*out)[1] = physics->position[1] + physics->velocity[1];
}

f32 component_physics_next_position_distance_get(const ComponentPhysics* physics)
{
    vec2 next;
    component_physics_next_position_get(physics, &next);
    f32 dx = next[0] - physics->position[0];
    f32 dy = next[1] - physics->position[1];
    return (f32)std::sqrt((f64)dx * (f64)dx + (f64)dy * (f64)dy);
}

} // namespace pondwick
