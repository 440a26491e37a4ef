#include "ecs/components/component_game_object.h"

namespace pondwick {

void component_game_object_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_game_object_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
