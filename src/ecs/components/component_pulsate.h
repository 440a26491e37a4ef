#pragma once
// ComponentPulsate: swings the quad's scale around 1 with a cosine of the tick count.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentPulsate {
    Component component;
    vec2 minScale;
    vec2 maxScale;
    f32 timeScale;      // the tick count is divided by this before the cosine
    EntityID counterID; // owned counter entity
};
PONDWICK_COMPONENT_CHECK(ComponentPulsate, COMPONENT_PULSATE);

// Add callback: creates the owned counter.
void component_pulsate_add(Component* component, Ecs* ecs);
// Copies the bounds and the time scale.
void component_pulsate_init(ComponentPulsate* pulsate, Ecs* ecs, const vec2* minScale, const vec2* maxScale, f32 timeScale);
// Tick callback: quad scale = 1 + (max - min) * 0.5 * cos(count / timeScale).
void component_pulsate_tick(Component* component, Ecs* ecs);
// Delete callback: deletes the owned counter entity.
void component_pulsate_delete(Component* component, Ecs* ecs);

} // namespace pondwick
