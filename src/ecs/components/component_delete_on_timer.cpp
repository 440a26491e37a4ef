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
    ecs_component_get<ComponentTimer>(ecs, timerID)->component.isDisabled = true;
    ecs_component_get<ComponentDeleteOnTimer>(ecs, ownerID)->timerID = timerID;
}

void component_delete_on_timer_init(ComponentDeleteOnTimer* deleteOnTimer, Ecs* ecs, u32 ticks)
{
    ComponentTimer* timer = ecs_component_get<ComponentTimer>(ecs, deleteOnTimer->timerID);
    component_timer_init(timer, ecs, ticks);
    timer->component.isDisabled = false;
}

void component_delete_on_timer_tick(Component* component, Ecs* ecs)
{
    ComponentDeleteOnTimer* deleteOnTimer = ecs_component_cast<ComponentDeleteOnTimer>(component);
    ComponentTimer* timer = ecs_component_get<ComponentTimer>(ecs, deleteOnTimer->timerID);

    if (timer && timer->isFinished)
        ecs_entity_delete(ecs, component->id);
}

void component_delete_on_timer_delete(Component* component, Ecs* ecs)
{
    ecs_entity_delete(ecs, ecs_component_cast<ComponentDeleteOnTimer>(component)->timerID);
}

} // namespace pondwick
