#pragma once
// ComponentStamina: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentStamina {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentStamina);

void component_stamina_tick(Component* component, Ecs* ecs);

} // namespace pondwick
