#include "ecs/components/component_scale_value.h"

namespace pondwick {

void component_scale_value_init(ComponentScaleValue* scaleValue, Ecs* ecs, const vec2* minSize, const vec2* maxSize, ComponentType componentType, EntityID valueID)
{
    (void)scaleValue;
    (void)ecs;
    (void)minSize;
    (void)maxSize;
    (void)componentType;
    (void)valueID;
}

void component_scale_value_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
