#pragma once
// Timer prefab: a stand-alone entity holding one timer.

#include "ecs/components/component_timer.h"

namespace pondwick {

inline constexpr ComponentType ENTITY_TIMER_DEPENDENCIES[] = {COMPONENT_TIMER};

// Adds a timer entity started with ticks; returns its id.
EntityID entity_timer_add(Ecs* ecs, u32 ticks);

} // namespace pondwick
