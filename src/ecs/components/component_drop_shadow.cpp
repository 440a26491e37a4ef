#include "ecs/components/component_drop_shadow.h"

namespace pondwick {

void component_drop_shadow_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_drop_shadow_init(ComponentDropShadow* dropShadow, Ecs* ecs, const vec4* color, const vec2* offset)
{
    (void)dropShadow;
    (void)ecs;
    (void)color;
    (void)offset;
}

void component_drop_shadow_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_drop_shadow_delete(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
