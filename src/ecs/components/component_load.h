#pragma once
// ComponentLoad: shows what the creature carries: a bundle of food on its back that grows
// with the count and is gone when the creature carries nothing.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentLoad {
    Component component;
    EntityID carrierID; // the creature: its food count, quad and facing are read every tick
    f32 minScale;       // the bundle's scale for one piece of food
    f32 maxScale;       // the bundle's scale at full capacity
};
PONDWICK_COMPONENT_CHECK(ComponentLoad, COMPONENT_LOAD);

// Stores the carrier and the bundle's smallest and largest scale.
void component_load_init(ComponentLoad* load, Ecs* ecs, EntityID carrierID, f32 minScale, f32 maxScale);
// Tick callback: puts the entity's quad on the carrier's back for its facing (in front of it,
// or behind it when it faces the viewer), scaled by count / capacity; hidden at count 0.
void component_load_tick(Component* component, Ecs* ecs);

} // namespace pondwick
