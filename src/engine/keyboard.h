#pragma once
// Keyboard sample of this step and the previous one, indexed by SDL scancode.

#include "base/types.h"
#include "engine/latch.h"

namespace pondwick {

// Only scancodes 0 to 254 are sampled; every key the game binds lies below 100.
inline constexpr u32 KEYBOARD_KEY_COUNT = 255;

struct Keyboard {
    bool current[KEYBOARD_KEY_COUNT];
    bool previous[KEYBOARD_KEY_COUNT];
    Latch latch[KEYBOARD_KEY_COUNT]; // key events of the polls since the last sample
};

// current -> previous, then samples into current: the oldest latched change of each key, or
// SDL's key state when none waits.
void keyboard_update(Keyboard* keyboard);
// Latches a key event taken off SDL's queue (scancodes from 255 up are ignored).
void keyboard_latch(Keyboard* keyboard, u32 key, bool isDown);
// Down in this step, up in the previous one.
bool keyboard_press(const Keyboard* keyboard, u32 key);
// Down in this step and the previous one.
bool keyboard_held(const Keyboard* keyboard, u32 key);
// Up in this step, down in the previous one.
bool keyboard_release(const Keyboard* keyboard, u32 key);

} // namespace pondwick
