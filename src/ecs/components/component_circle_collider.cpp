/*
 * Finds overlaps by testing each collider against the whole collider list, so the work per tick
 * grows with the square of their number. The add callback creates the id list, the tick refills
 * it, and the collide check only searches it, so callers read stored results instead of testing
 * circles again.
 */
#include "ecs/components/component_circle_collider.h"

#include "ecs/ecs.h"

namespace pondwick {

void component_circle_collider_add(Component* component, Ecs* ecs)
{
    (void)ecs;
    ComponentCircleCollider* collider = ecs_component_cast<ComponentCircleCollider>(component);
    vector_init(&collider->collisions, sizeof(EntityID));
}

void component_circle_collider_delete(Component* component, Ecs* ecs)
{
    (void)ecs;
    ComponentCircleCollider* collider = ecs_component_cast<ComponentCircleCollider>(component);
    vector_free(&collider->collisions);
}

// Leaves the collisions list alone, so after a call on a live collider it still holds the old
// circle's overlaps until the next tick.
void component_circle_collider_init(ComponentCircleCollider* collider, const vec3* position, f32 radius)
{
    collider->circle.position[0] = (*position)[0];
    collider->circle.position[1] = (*position)[1];
    collider->circle.radius = radius;
}

void component_circle_collider_tick(Component* component, Ecs* ecs)
{
    _component_circle_collider_collisions_tick(ecs_component_cast<ComponentCircleCollider>(component), ecs);
}

// Runs after physics but before the world and plane objects move the circles, so every list of a
// tick is built from the circles of the previous tick and the lists are mutual.
void _component_circle_collider_collisions_tick(ComponentCircleCollider* collider, Ecs* ecs)
{
    // Without this, past overlaps would stay listed and lasting ones would be added again every
    // tick.
    vector_clear(&collider->collisions);

    const ComponentList* list = &ecs->lists[COMPONENT_CIRCLE_COLLIDER];
    for (s32 i = 0; i < (s32)list->components.length; i++) {
        const ComponentCircleCollider* indexed =
            ecs_component_from_index_get<ComponentCircleCollider>(ecs, i);
        EntityID otherID = indexed->component.id;
        // A circle would match itself, so its own id is left out: with colliders 7, 3 and 9 all
        // overlapping, the list of 3 becomes 7, 9.
        if (otherID == collider->component.id)
            continue;

        const ComponentCircleCollider* other =
            ecs_component_get<ComponentCircleCollider>(ecs, otherID);
        if (circle_collide_check(&collider->circle, &other->circle))
            vector_push(&collider->collisions, &otherID);
    }
}

bool component_circle_collider_collide_check(const ComponentCircleCollider* collider, Ecs* ecs, EntityID id)
{
    (void)ecs;
    for (s32 i = 0; i < (s32)collider->collisions.length; i++)
        if (*(const EntityID*)vector_get(&collider->collisions, i) == id)
            return true;
    return false;
}

void component_circle_collider_release(Component* component, Ecs* ecs)
{
    (void)ecs;
    vector_free(&ecs_component_cast<ComponentCircleCollider>(component)->collisions);
}

} // namespace pondwick
