#include "ecs/components/component_solid.h"

#include "ecs/ecs.h"
#include "ecs/components/component_circle_collider.h"
#include "ecs/components/component_physics.h"

#include <cmath>

namespace pondwick {

void component_solid_tick(Component* component, Ecs* ecs)
{
    _component_solid_collisions_tick(ecs_component_cast<ComponentSolid>(component), ecs);
}

// The other body goes to twice the sum of the radii from this body's centre: a shove well clear,
// not a gentle separation. Only its x and y change; its velocity is kept. The circles sit lower than
// the bodies, so one approaching from below may still overlap and is shoved again next tick.
void _component_solid_collisions_tick(ComponentSolid* solid, Ecs* ecs)
{
    EntityID id = solid->component.id;
    const ComponentCircleCollider* collider = ecs_component_get<ComponentCircleCollider>(ecs, id);
    const ComponentPhysics* physics = ecs_component_get<ComponentPhysics>(ecs, id);
    if (!collider || !physics)
        return;

    for (s32 i = 0; i < (s32)collider->collisions.length; i++) {
        EntityID otherID = *(const EntityID*)vector_get(&collider->collisions, i);
        ComponentPhysics* otherPhysics = ecs_component_get<ComponentPhysics>(ecs, otherID);
        const ComponentCircleCollider* otherCollider = ecs_component_get<ComponentCircleCollider>(ecs, otherID);
        if (!otherPhysics || !otherCollider)
            continue;

        f32 dx = otherPhysics->position[0] - physics->position[0];
        f32 dy = otherPhysics->position[1] - physics->position[1];
        f32 angle = (f32)std::fmod(std::atan2((f64)dy, (f64)dx) + 2.0 * M_PI, 2.0 * M_PI);
        f64 c = std::cos((f64)angle);
        f64 s = std::sin((f64)angle);

        f32 edgeX = (f32)((f64)physics->position[0] + 2.0 * (f64)collider->circle.radius * c);
        f32 edgeY = (f32)((f64)physics->position[1] + 2.0 * (f64)collider->circle.radius * s);
        otherPhysics->position[0] = (f32)((f64)edgeX + 2.0 * (f64)otherCollider->circle.radius * c);
        otherPhysics->position[1] = (f32)((f64)edgeY + 2.0 * (f64)otherCollider->circle.radius * s);
    }
}

} // namespace pondwick
