#include "ecs/components/component_stamina.h"

namespace pondwick {

void component_stamina_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
