#pragma once
// ComponentPhysics: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentPhysics {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentPhysics);

void component_physics_tick(Component* component, Ecs* ecs);

} // namespace pondwick
