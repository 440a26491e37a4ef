#pragma once
// Input: the keyboard, mouse, game controller and window-event samples, taken once per fixed step.

#include "engine/event.h"
#include "engine/keyboard.h"
#include "engine/mouse.h"
#include "engine/pad.h"

namespace pondwick {

struct Input {
    Keyboard keyboard;
    Mouse mouse;
    Pad pad;
    Event event;
};

// Keyboard, mouse and controller, then the event poll: the key and button states of a step
// are those left by the previous step's poll, each change of which shows in turn.
void input_tick(Input* input);

} // namespace pondwick
