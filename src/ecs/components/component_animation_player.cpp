#include "ecs/components/component_animation_player.h"

namespace pondwick {

void component_animation_player_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
