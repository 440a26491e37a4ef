#pragma once
// ComponentPlaneObject: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentPlaneObject {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentPlaneObject);

void component_plane_object_add(Component* component, Ecs* ecs);
void component_plane_object_tick(Component* component, Ecs* ecs);

} // namespace pondwick
