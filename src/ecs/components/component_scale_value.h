#pragma once
// ComponentScaleValue: sizes the quad in proportion to a value held by another entity (the meters).

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentScaleValue {
    Component component;
    vec2 minSize;
    vec2 maxSize;
    ComponentType componentType; // watched component; its record begins with a float value and a float maximum
    EntityID valueID;            // entity owning the watched component
};
PONDWICK_COMPONENT_CHECK(ComponentScaleValue, COMPONENT_SCALE_VALUE);

// Copies the settings, then sizes the quad at once.
void component_scale_value_init(ComponentScaleValue* scaleValue, Ecs* ecs, const vec2* minSize, const vec2* maxSize,
                                ComponentType componentType, EntityID valueID);
// Tick callback: quad size = min + (max - min) * value / maximum (min when the maximum is 0).
void component_scale_value_tick(Component* component, Ecs* ecs);

} // namespace pondwick
