#pragma once
// ComponentColorChange: fades the colour (or cover colour) of the entity's quad, or else its text.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentColorChange {
    Component component;
    vec4 end;          // colour at the end of the change
    vec4 start;        // colour at the start of the change
    vec4 restore;      // the changed colour at init, put back at the end when isRestore
    vec4 step;         // (start - end) / ticks
    bool isColorCover; // change colorCover instead of color
    bool isRestore;
    bool isFinished;
    EntityID timerID; // owned timer entity
};
PONDWICK_COMPONENT_CHECK(ComponentColorChange, COMPONENT_COLOR_CHANGE);

// Add callback: creates the owned timer (placeholder start -1) and disables the component until init.
void component_color_change_add(Component* component, Ecs* ecs);
// Starts (or restarts) a change from start to end over ticks.
void component_color_change_init(ComponentColorChange* colorChange, Ecs* ecs, const vec4* start, const vec4* end,
                                 u32 ticks, bool isColorCover, bool isRestore);
// Tick callback: writes the colour for the timer's current value.
void component_color_change_tick(Component* component, Ecs* ecs);
// Delete callback: deletes the owned timer entity.
void component_color_change_delete(Component* component, Ecs* ecs);

} // namespace pondwick
