#include "engine/keyboard.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace pondwick {

void keyboard_update(Keyboard* keyboard)
{
    std::memcpy(keyboard->previous, keyboard->current, sizeof(keyboard->current));
    std::memset(keyboard->current, 0, sizeof(keyboard->current));
    // The state array covers SDL_NUM_SCANCODES (512) entries; only the first 255 are kept.
    const Uint8* state = SDL_GetKeyboardState(nullptr);
    for (u32 key = 0; key < KEYBOARD_KEY_COUNT; key++)
        keyboard->current[key] = state[key] != 0;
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
