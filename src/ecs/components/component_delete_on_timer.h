#pragma once
// ComponentDeleteOnTimer: removes its own entity once its owned timer has run out.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentDeleteOnTimer {
    Component component;
    EntityID timerID; // owned timer entity, disabled until init
};
PONDWICK_COMPONENT_CHECK(ComponentDeleteOnTimer, COMPONENT_DELETE_ON_TIMER);

// Add callback: creates the owned timer with the placeholder start -1, disabled.
void component_delete_on_timer_add(Component* component, Ecs* ecs);
// Arms the timer with ticks and enables it; the entity goes in the (ticks + 1)-th tick pass.
void component_delete_on_timer_init(ComponentDeleteOnTimer* deleteOnTimer, Ecs* ecs, u32 ticks);
// Tick callback: deletes the own entity when the timer is finished.
void component_delete_on_timer_tick(Component* component, Ecs* ecs);
// Delete callback: deletes the owned timer entity.
void component_delete_on_timer_delete(Component* component, Ecs* ecs);

} // namespace pondwick
