#include "ecs/components/component_delete_on_timer.h"

#include "ecs/components/component_timer.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_timer.h"

namespace pondwick {

// Placeholder start of the owned timer until init; all bits set, read back as -1.
static constexpr u32 TIMER_PLACEHOLDER = 0xFFFFFFFFu;

void component_delete_on_timer_add(Component* component, Ecs* ecs)
{
    EntityID ownerID = component->id;
    // Creating the timer does not touch this list, but fetch the record again anyway by its owner.
    EntityID timerID = entity_timer_add(ecs, TIMER_PLACEHOLDER);
    ((ComponentTimer*)ecs_component_get(ecs, COMPONENT_TIMER, timerID))->component.isDisabled = true;
    ((ComponentDeleteOnTimer*)ecs_component_get(ecs, COMPONENT_DELETE_ON_TIMER, ownerID))->timerID = timerID;
}

void component_delete_on_timer_init(ComponentDeleteOnTimer* deleteOnTimer, Ecs* ecs, u32 ticks)
{
    ComponentTimer* timer = (ComponentTimer*)ecs_component_get(ecs, COMPONENT_TIMER, deleteOnTimer->timerID);
    component_timer_init(timer, ecs, ticks);
    timer->component.isDisabled = false;
}

void component_delete_on_timer_tick(Component* component, Ecs* ecs)
{
    ComponentDeleteOnTimer* deleteOnTimer = (ComponentDeleteOnTimer*)component;
    ComponentTimer* timer = (ComponentTimer*)ecs_component_get(ecs, COMPONENT_TIMER, deleteOnTimer->timerID);

    if (timer && timer->isFinished)
        ecs_entity_delete(ecs, component->id);
}

void component_delete_on_timer_delete(Component* component, Ecs* ecs)
{
    ecs_entity_delete(ecs, ((ComponentDeleteOnTimer*)component)->timerID);
}

} // namespace pondwick
