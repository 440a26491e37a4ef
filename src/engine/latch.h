#pragma once
// Latch: the changes of one key or mouse button taken off SDL's event queue between two
// samples, so that a tap shorter than a step is still seen. Each change is shown for at
// least one step, in the order it happened; a press that showed is never shown again.

#include "base/types.h"

namespace pondwick {

// A latched press stays down this many steps: a button clicks on the second step of a
// press, so a tap shorter than that would never click one.
inline constexpr u8 LATCH_DOWN_STEPS_MIN = 2;
// Changes waiting beyond this many (a key hammered while the game stalls) drop in pairs,
// oldest first, so the backlog never delays the game's view of a key by more than a few steps.
inline constexpr u8 LATCH_PENDING_MAX = 6;

struct Latch {
    u8 pending;   // changes taken off the queue and not shown yet
    u8 downSteps; // steps the shown state has been down in a row
    bool isDown;  // the state after the last change taken off the queue
};

// Records a change taken off the queue; one that does not change the state (a second down) is dropped.
void latch_change(Latch* latch, bool isDown);
// The state to show in this sample: the oldest change not shown yet, held down for
// LATCH_DOWN_STEPS_MIN steps when it was a press; with nothing waiting, `isStateDown`
// (the device's state as SDL reports it), exactly as a sample without latch would show.
bool latch_sample(Latch* latch, bool wasDown, bool isStateDown);

} // namespace pondwick
