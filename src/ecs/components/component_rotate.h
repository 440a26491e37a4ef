#pragma once
// ComponentRotate: turns the quad by a fixed angle every tick.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentRotate {
    Component component;
    f32 speed; // radians added to the quad's rotation per tick
};
PONDWICK_COMPONENT_CHECK(ComponentRotate, COMPONENT_ROTATE);

// Stores speed.
void component_rotate_init(ComponentRotate* rotate, Ecs* ecs, f32 speed);
// Tick callback: quad rotation += speed.
void component_rotate_tick(Component* component, Ecs* ecs);

} // namespace pondwick
