#include "ecs/components/component_collect.h"

#include "ecs/ecs.h"
#include "ecs/components/component_circle_collider.h"

namespace pondwick {

void component_collect_init(ComponentCollect* collect, Ecs* ecs, f32 radius)
{
    (void)ecs;
    collect->circle.radius = radius;
}

void component_collect_tick(Component* component, Ecs* ecs)
{
    _component_collect_circle_set(ecs_component_cast<ComponentCollect>(component), ecs);
}

// Pickups tick before this list, so they test against the circle placed in the previous tick.
void _component_collect_circle_set(ComponentCollect* collect, Ecs* ecs)
{
    const ComponentCircleCollider* collider = ecs_component_get<ComponentCircleCollider>(ecs, collect->component.id);
    if (!collider)
        return;
    collect->circle.position[0] = collider->circle.position[0];
    collect->circle.position[1] = collider->circle.position[1];
}

} // namespace pondwick
