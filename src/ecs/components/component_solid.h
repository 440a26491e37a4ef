#pragma once
// ComponentSolid: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentSolid {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentSolid);

void component_solid_tick(Component* component, Ecs* ecs);

} // namespace pondwick
