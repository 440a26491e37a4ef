#include "ecs/components/component_stamina.h"

namespace pondwick {

void component_stamina_init(ComponentStamina* stamina, Ecs* ecs, f32 max, f32 regeneration)
{
    (void)ecs;
    stamina->value = max;
    stamina->max = max;
    stamina->regeneration = regeneration;
}

// Spenders check the value before they subtract; pickups may push it past max until this tick.
void component_stamina_tick(Component* component, Ecs* ecs)
{
    (void)ecs;
    ComponentStamina* stamina = ecs_component_cast<ComponentStamina>(component);
    f32 value = stamina->value + stamina->regeneration;
    stamina->value = stamina->max < value ? stamina->max : value;
}

} // namespace pondwick
