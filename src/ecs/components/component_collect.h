#pragma once
// ComponentCollect: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentCollect {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentCollect);

void component_collect_tick(Component* component, Ecs* ecs);

} // namespace pondwick
