#pragma once
// ComponentColorMatch: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentColorMatch {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentColorMatch);

void component_color_match_tick(Component* component, Ecs* ecs);

} // namespace pondwick
