#include "ecs/components/component_take_food.h"

namespace pondwick {

void component_take_food_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
