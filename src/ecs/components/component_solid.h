#pragma once
// ComponentSolid: shoves every object whose collider overlaps this entity's collider well clear.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentSolid {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentSolid, COMPONENT_SOLID);

// Tick callback: the shove of every entity listed by the own collider.
void component_solid_tick(Component* component, Ecs* ecs);
// Puts each overlapping body at twice the sum of both radii from this body, along the line between them.
void _component_solid_collisions_tick(ComponentSolid* solid, Ecs* ecs);

} // namespace pondwick
