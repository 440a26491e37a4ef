#include "ecs/components/component_homing.h"

#include "ecs/ecs.h"
#include "ecs/components/component_physics.h"

#include <cmath>

namespace pondwick {

void component_homing_init(ComponentHoming* homing, Ecs* ecs, EntityID targetID, f32 acceleration)
{
    (void)ecs;
    homing->targetID = targetID;
    homing->acceleration = acceleration;
    homing->isActive = true;
}

// Friction and the world object's velocity bound act on the result as on any body.
void component_homing_tick(Component* component, Ecs* ecs)
{
    ComponentHoming* homing = ecs_component_cast<ComponentHoming>(component);
    if (!homing->isActive)
        return;

    ComponentPhysics* physics = ecs_component_get<ComponentPhysics>(ecs, homing->component.id);
    // The target may be gone; that is not an error worth a line per tick.
    const ComponentPhysics* target = ecs_component_check<ComponentPhysics>(ecs, homing->targetID);
    if (!physics || !target)
        return;

    f32 dx = target->position[0] - physics->position[0];
    f32 dy = target->position[1] - physics->position[1];
    f32 angle = (f32)std::fmod(std::atan2((f64)dy, (f64)dx) + 2.0 * M_PI, 2.0 * M_PI);
    physics->velocity[0] = (f32)((f64)physics->velocity[0] + (f64)homing->acceleration * std::cos((f64)angle));
    physics->velocity[1] = (f32)((f64)physics->velocity[1] + (f64)homing->acceleration * std::sin((f64)angle));
}

} // namespace pondwick
