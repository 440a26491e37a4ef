#pragma once
// ComponentScaleValue: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentScaleValue {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentScaleValue);

void component_scale_value_tick(Component* component, Ecs* ecs);

} // namespace pondwick
