#pragma once
// ComponentColorMatch: copies another entity's quad colours onto the own quad every tick.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentColorMatch {
    Component component;
    EntityID targetID; // entity whose quad colours are copied
};
PONDWICK_COMPONENT_CHECK(ComponentColorMatch, COMPONENT_COLOR_MATCH);

// Stores targetID and copies the colours at once.
void component_color_match_init(ComponentColorMatch* colorMatch, Ecs* ecs, EntityID targetID);
// Tick callback: own quad color and colorCover = the target quad's (nothing when the target has no quad).
void component_color_match_tick(Component* component, Ecs* ecs);

} // namespace pondwick
