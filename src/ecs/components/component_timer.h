#pragma once
// ComponentTimer: counts ticks down and reports when it has run out.

#include "ecs/ecs_component.h"

namespace pondwick {

// value and max must stay the first two integers: value texts read them by position (checked where they read).
struct ComponentTimer {
    Component component;
    s32 value;       // ticks left
    s32 max;         // the start value given to the last init
    bool isFinished; // set on the tick after value reached 0; cleared only by init
};
PONDWICK_COMPONENT_CHECK(ComponentTimer, COMPONENT_TIMER);

// (Re)starts the timer: value = max = ticks (stored signed, so 0xFFFFFFFF reads -1), not finished.
void component_timer_init(ComponentTimer* timer, Ecs* ecs, u32 ticks);
// Tick callback: counts value down to 0, then marks the timer finished on the following tick.
void component_timer_tick(Component* component, Ecs* ecs);

} // namespace pondwick
