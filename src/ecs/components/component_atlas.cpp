#include "ecs/components/component_atlas.h"

namespace pondwick {

void component_atlas_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
