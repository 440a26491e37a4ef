#pragma once
// ComponentWorldObject: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentWorldObject {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentWorldObject);

void component_world_object_add(Component* component, Ecs* ecs);
void component_world_object_delete(Component* component, Ecs* ecs);
void component_world_object_tick(Component* component, Ecs* ecs);

} // namespace pondwick
