#pragma once
// Counter prefab: a stand-alone entity holding one counter.

#include "ecs/components/component_counter.h"

namespace pondwick {

inline constexpr ComponentType ENTITY_COUNTER_DEPENDENCIES[] = {COMPONENT_COUNTER};

// Adds a counter entity at count 0; returns its id.
EntityID entity_counter_add(Ecs* ecs);

} // namespace pondwick
