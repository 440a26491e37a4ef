#include "ecs/components/component_power.h"

namespace pondwick {

void component_power_init(ComponentPower* power, Ecs* ecs, f32 max, f32 regeneration)
{
    (void)ecs;
    power->value = max;
    power->max = max;
    power->regeneration = regeneration;
}

// Spenders check the value before they subtract; pickups may push it past max until this tick.
void component_power_tick(Component* component, Ecs* ecs)
{
    (void)ecs;
    ComponentPower* power = ecs_component_cast<ComponentPower>(component);
    f32 value = power->value + power->regeneration;
    power->value = power->max < value ? power->max : value;
}

} // namespace pondwick
