#include "ecs/components/component_collide_slow.h"

#include "ecs/ecs.h"
#include "ecs/components/component_circle_collider.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_world_object.h"
#include "engine/resources.h"

namespace pondwick {

// Velocity factor per tick for a grounded object on the patch: against a pull of at most 1 it holds
// the creature to about 2 units per tick, slow enough for the stop rule to hold it dead.
static constexpr f32 COMPONENT_COLLIDE_SLOW_FACTOR = 0.5f;

void component_collide_slow_tick(Component* component, Ecs* ecs)
{
    _component_collide_slow_collisions_tick(ecs_component_cast<ComponentCollideSlow>(component), ecs);
}

void _component_collide_slow_collisions_tick(ComponentCollideSlow* collideSlow, Ecs* ecs)
{
    collideSlow->wasColliding = collideSlow->isColliding;
    collideSlow->isColliding = false;

    // Other traps and pickups have no world object or are airborne; their lookups must stay quiet.
    const bool wasLog = ecs_log_set(ecs, false);

    const ComponentCircleCollider* collider = ecs_component_get<ComponentCircleCollider>(ecs, collideSlow->component.id);
    if (collider) {
        for (s32 i = 0; i < (s32)collider->collisions.length; i++) {
            EntityID otherID = *(const EntityID*)vector_get(&collider->collisions, i);
            ComponentPhysics* physics = ecs_component_get<ComponentPhysics>(ecs, otherID);
            const ComponentWorldObject* worldObject = ecs_component_get<ComponentWorldObject>(ecs, otherID);
            if (!physics || !worldObject || worldObject->isAirborne)
                continue;
            physics->velocity[0] *= COMPONENT_COLLIDE_SLOW_FACTOR;
            physics->velocity[1] *= COMPONENT_COLLIDE_SLOW_FACTOR;
            collideSlow->isColliding = true;
        }
    }

    // One sound when something gets stuck, one when it comes free.
    if (collideSlow->wasColliding != collideSlow->isColliding)
        sound_play(&ecs->resources->sounds[SOUND_STICKY]);

    ecs_log_set(ecs, wasLog);
}

} // namespace pondwick
