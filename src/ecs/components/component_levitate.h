#pragma once
// ComponentLevitate: bobs its world object above the ground instead of letting it fall.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentLevitate {
    Component component;
    f32 amplitude;      // mean height; the bob swings half of it up and down
    f32 timeScale;      // ticks per radian of the bobbing
    EntityID counterID; // owned counter entity: ticks since the pickup was made
};
PONDWICK_COMPONENT_CHECK(ComponentLevitate, COMPONENT_LEVITATE);

// Add callback: creates the owned counter entity.
void component_levitate_add(Component* component, Ecs* ecs);
// Delete callback: deletes the owned counter entity.
void component_levitate_delete(Component* component, Ecs* ecs);
// Stores both and switches the entity's world-object gravity off.
void component_levitate_init(ComponentLevitate* levitate, Ecs* ecs, f32 amplitude, f32 timeScale);
// Tick callback: height = amplitude + 0.5 x amplitude x cos(count / timeScale).
void component_levitate_tick(Component* component, Ecs* ecs);

} // namespace pondwick
