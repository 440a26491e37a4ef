#pragma once
// ComponentCollect: the reach within which pickups start flying to this entity.

#include "ecs/ecs_component.h"
#include "engine/circle.h"

namespace pondwick {

struct ComponentCollect {
    Component component;
    Circle circle; // play-field units; follows the entity's collider centre
};
PONDWICK_COMPONENT_CHECK(ComponentCollect, COMPONENT_COLLECT);

// The reach's radius.
void component_collect_init(ComponentCollect* collect, Ecs* ecs, f32 radius);
// Tick callback: the circle's centre = the entity's collider centre.
void component_collect_tick(Component* component, Ecs* ecs);
// The body of the tick.
void _component_collect_circle_set(ComponentCollect* collect, Ecs* ecs);

} // namespace pondwick
