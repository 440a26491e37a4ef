#include "ecs/components/component_player_control.h"

namespace pondwick {

void component_player_control_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_player_control_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
