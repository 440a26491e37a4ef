/*
 * Keeps one integer per entity: init overwrites it, and ticking leaves it unchanged.
 */
#include "ecs/components/component_threshold.h"

namespace pondwick {

void component_threshold_init(ComponentThreshold* threshold, Ecs* ecs, s32 value)
{
    (void)ecs;
    // Zero and negatives are stored as given.
    threshold->value = value;
}

// Others write the value.
void component_threshold_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
