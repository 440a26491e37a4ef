#pragma once
// ComponentAtlas: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentAtlas {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentAtlas);

void component_atlas_tick(Component* component, Ecs* ecs);

} // namespace pondwick
