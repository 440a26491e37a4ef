#pragma once
// ComponentCollectible: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentCollectible {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentCollectible);

void component_collectible_add(Component* component, Ecs* ecs);
void component_collectible_tick(Component* component, Ecs* ecs);

} // namespace pondwick
