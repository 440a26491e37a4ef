#pragma once
// ComponentDialogue: reveals a string typewriter-fashion on the entity's text, with a blip per step.

#include "ecs/ecs_component.h"

namespace pondwick {

inline constexpr s32 COMPONENT_DIALOGUE_STRING_MAX = 1024;
inline constexpr u32 COMPONENT_DIALOGUE_REVEAL_TIMER_START = 3; // placeholder until init
inline constexpr u32 COMPONENT_DIALOGUE_SKIP_TICKS = 1;         // a skip is blocked in the pass of an init or a skip

struct ComponentDialogue {
    Component component;
    char string[COMPONENT_DIALOGUE_STRING_MAX]; // the full string; zero-terminated
    u32 speed;                                  // start of the reveal timer: one more character every speed + 1 ticks
    u32 index;                                  // position of the last character shown
    u32 length;                                 // characters of string before its terminating zero
    bool isFinished;
    EntityID revealTimerID; // owned timer pacing the reveal
    EntityID skipTimerID;   // owned timer blocking a skip right after init or a skip
};
PONDWICK_COMPONENT_CHECK(ComponentDialogue, COMPONENT_DIALOGUE);

// Add callback: gives the entity a text and creates the two timers.
void component_dialogue_add(Component* component, Ecs* ecs);
// Starts revealing string (at most 1023 characters are kept) at `speed`; shows the first character at once.
void component_dialogue_init(ComponentDialogue* dialogue, Ecs* ecs, const char* string, u32 speed);
// Tick callback: reveal steps and the skip on a released left button.
void component_dialogue_tick(Component* component, Ecs* ecs);
// Delete callback: deletes the entity's text and both timer entities.
void component_dialogue_delete(Component* component, Ecs* ecs);

} // namespace pondwick
