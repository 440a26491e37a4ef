/*
 * Keeps two steps of key states for the queries to compare. keyboard_latch queues changes between
 * samples, and keyboard_update takes at most one per key.
 */
#include "engine/keyboard.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace pondwick {

void keyboard_update(Keyboard* keyboard)
{
    // This copy must come first: latch_sample below takes the previous state as its wasDown.
    std::memcpy(keyboard->previous, keyboard->current, sizeof(keyboard->current));
    // The state array covers SDL_NUM_SCANCODES (512) entries; only the first 255 are kept.
    const Uint8* state = SDL_GetKeyboardState(nullptr);
    for (u32 key = 0; key < KEYBOARD_KEY_COUNT; key++)
        keyboard->current[key] = latch_sample(&keyboard->latch[key], keyboard->previous[key], state[key] != 0);
}

void keyboard_latch(Keyboard* keyboard, u32 key, bool isDown)
{
    // SDL scancodes can exceed the array, so this bound prevents a write past latch.
    if (key < KEYBOARD_KEY_COUNT)
        latch_change(&keyboard->latch[key], isDown);
}

bool keyboard_press(const Keyboard* keyboard, u32 key)
{
    return keyboard->current[key] && !keyboard->previous[key];
}

bool keyboard_held(const Keyboard* keyboard, u32 key)
{
    return keyboard->current[key] && keyboard->previous[key];
}

bool keyboard_release(const Keyboard* keyboard, u32 key)
{
    return !keyboard->current[key] && keyboard->previous[key];
}

} // namespace pondwick
