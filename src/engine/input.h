#pragma once
// Input: the keyboard, mouse and window-event samples, taken once per fixed step.

#include "engine/event.h"
#include "engine/keyboard.h"
#include "engine/mouse.h"

namespace pondwick {

struct Input {
    Keyboard keyboard;
    Mouse mouse;
    Event event;
};

// Keyboard, then mouse, then the event poll: the key and button states of a step
// are those left by the previous step's poll, each change of which shows in turn.
void input_tick(Input* input);

} // namespace pondwick
