#pragma once
// Keyboard sample of this step and the previous one, indexed by SDL scancode.

#include "core/types.h"

namespace pondwick {

// Only scancodes 0 to 254 are sampled; every key the game binds lies below 100.
inline constexpr u32 KEYBOARD_KEY_COUNT = 255;

struct Keyboard {
    bool current[KEYBOARD_KEY_COUNT];
    bool previous[KEYBOARD_KEY_COUNT];
};

// current -> previous, then samples SDL's key state into current.
void keyboard_update(Keyboard* keyboard);
// Down in this step, up in the previous one.
bool keyboard_press(const Keyboard* keyboard, u32 key);
// Down in this step and the previous one.
bool keyboard_held(const Keyboard* keyboard, u32 key);
// Up in this step, down in the previous one.
bool keyboard_release(const Keyboard* keyboard, u32 key);

} // namespace pondwick
