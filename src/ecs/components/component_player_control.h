#pragma once
// ComponentPlayerControl: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentPlayerControl {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentPlayerControl);

void component_player_control_add(Component* component, Ecs* ecs);
void component_player_control_tick(Component* component, Ecs* ecs);

} // namespace pondwick
