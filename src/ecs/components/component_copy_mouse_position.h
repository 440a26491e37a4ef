#pragma once
// ComponentCopyMousePosition: pins its entity's physics position to the mouse cursor.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentCopyMousePosition {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentCopyMousePosition, COMPONENT_COPY_MOUSE_POSITION);

// Add callback: copies the cursor position at once, so the entity never shows elsewhere.
void component_copy_mouse_position_add(Component* component, Ecs* ecs);
// Tick callback: physics x, y = the mouse in BUFFER_CURSOR coordinates; z is kept.
void component_copy_mouse_position_tick(Component* component, Ecs* ecs);

} // namespace pondwick
