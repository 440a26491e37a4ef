#pragma once
// ComponentDropShadow: keeps a tinted copy of the entity's quad just behind it.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentDropShadow {
    Component component;
    vec4 color;        // colour of the shadow quad
    vec2 offset;       // shadow displacement in x and y
    bool isCreated;    // the shadow sprite exists
    EntityID shadowID; // the shadow sprite entity (an empty id until created)
};
PONDWICK_COMPONENT_CHECK(ComponentDropShadow, COMPONENT_DROP_SHADOW);

// Add callback: reserves a fresh, still empty, entity id for the shadow.
void component_drop_shadow_add(Component* component, Ecs* ecs);
// Copies color and offset, then synchronises the shadow (creating its sprite the first time).
void component_drop_shadow_init(ComponentDropShadow* dropShadow, Ecs* ecs, const vec4* color, const vec2* offset);
// Tick callback: synchronises the shadow with the caster's quad.
void component_drop_shadow_tick(Component* component, Ecs* ecs);
// Delete callback: deletes the shadow entity.
void component_drop_shadow_delete(Component* component, Ecs* ecs);

} // namespace pondwick
