#include "ecs/components/component_food.h"

namespace pondwick {

void component_food_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
