#pragma once
// ComponentDeleteOnTimer: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentDeleteOnTimer {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentDeleteOnTimer);

void component_delete_on_timer_add(Component* component, Ecs* ecs);
void component_delete_on_timer_delete(Component* component, Ecs* ecs);
void component_delete_on_timer_tick(Component* component, Ecs* ecs);

} // namespace pondwick
