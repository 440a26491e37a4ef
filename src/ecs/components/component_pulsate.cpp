#include "ecs/components/component_pulsate.h"

namespace pondwick {

void component_pulsate_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_pulsate_init(ComponentPulsate* pulsate, Ecs* ecs, const vec2* minScale, const vec2* maxScale, f32 timeScale)
{
    (void)pulsate;
    (void)ecs;
    (void)minScale;
    (void)maxScale;
    (void)timeScale;
}

void component_pulsate_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_pulsate_delete(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
