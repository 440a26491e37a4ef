#include "ecs/components/component_take_food.h"

#include "ecs/ecs.h"
#include "ecs/components/component_circle_collider.h"
#include "ecs/components/component_food.h"

namespace pondwick {

// The whole load is taken on the first touch. The mistress's animation switches this component off
// while she gulps and burps, so nothing is taken during that time.
void component_take_food_tick(Component* component, Ecs* ecs)
{
    ComponentTakeFood* takeFood = (ComponentTakeFood*)component;
    EntityID id = takeFood->component.id;
    takeFood->hasTaken = false;

    ecs->isLog = false;

    const ComponentCircleCollider* collider = (const ComponentCircleCollider*)ecs_component_get(ecs, COMPONENT_CIRCLE_COLLIDER, id);
    ComponentFood* food = (ComponentFood*)ecs_component_get(ecs, COMPONENT_FOOD, id);
    if (collider && food) {
        for (s32 i = 0; i < (s32)collider->collisions.length; i++) {
            EntityID otherID = *(const EntityID*)vector_get(&collider->collisions, i);
            ComponentFood* other = (ComponentFood*)ecs_component_get(ecs, COMPONENT_FOOD, otherID);
            if (!other || other->count <= 0)
                continue;
            food->count += other->count * food->increment;
            other->count = 0;
            takeFood->hasTaken = true;
        }
    }

    ecs->isLog = true;
}

} // namespace pondwick
