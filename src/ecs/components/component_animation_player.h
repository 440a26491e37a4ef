#pragma once
// ComponentAnimationPlayer: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentAnimationPlayer {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentAnimationPlayer);

void component_animation_player_tick(Component* component, Ecs* ecs);

} // namespace pondwick
