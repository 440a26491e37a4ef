#pragma once
// ComponentAnimationTarget: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentAnimationTarget {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentAnimationTarget);

void component_animation_target_tick(Component* component, Ecs* ecs);

} // namespace pondwick
