#include "ecs/components/component_color_match.h"

namespace pondwick {

void component_color_match_init(ComponentColorMatch* colorMatch, Ecs* ecs, EntityID targetID)
{
    (void)colorMatch;
    (void)ecs;
    (void)targetID;
}

void component_color_match_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
