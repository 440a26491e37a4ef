#include "ecs/components/component_take_food.h"

#include "ecs/ecs.h"
#include "ecs/components/component_circle_collider.h"
#include "ecs/components/component_food.h"

namespace pondwick {

// The whole load is taken on the first touch. The mistress's animation switches this component off
// while she gulps and burps, so nothing is taken during that time.
void component_take_food_tick(Component* component, Ecs* ecs)
{
    ComponentTakeFood* takeFood = ecs_component_cast<ComponentTakeFood>(component);
    EntityID id = takeFood->component.id;
    takeFood->hasTaken = false;

    const bool wasLog = ecs_log_set(ecs, false);

    const ComponentCircleCollider* collider = ecs_component_get<ComponentCircleCollider>(ecs, id);
    ComponentFood* food = ecs_component_get<ComponentFood>(ecs, id);
    if (collider && food) {
        for (s32 i = 0; i < (s32)collider->collisions.length; i++) {
            EntityID otherID = *(const EntityID*)vector_get(&collider->collisions, i);
            ComponentFood* other = ecs_component_get<ComponentFood>(ecs, otherID);
            if (!other || other->count <= 0)
                continue;
            food->count += other->count * food->increment;
            other->count = 0;
            takeFood->hasTaken = true;
        }
    }

    ecs_log_set(ecs, wasLog);
}

} // namespace pondwick
