#pragma once
// ComponentPulsate: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentPulsate {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentPulsate);

void component_pulsate_add(Component* component, Ecs* ecs);
void component_pulsate_delete(Component* component, Ecs* ecs);
void component_pulsate_tick(Component* component, Ecs* ecs);

} // namespace pondwick
