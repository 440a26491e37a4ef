#pragma once
// The level's interface: counters, clock, score, next medal, meters, and the medal watch.

#include "base/types.h"

#include <SDL2/SDL_rect.h>

namespace pondwick {

struct Level;

// The screen areas (BUFFER_INTERFACE units) the interface covers, with its icons and the widest
// values it shows. Areas at the top push what lies under them down, the meters push it up.
struct LevelUiArea {
    SDL_FRect rectangle;
    bool isBottom;
};
inline constexpr LevelUiArea LEVEL_UI_AREAS[] = {
    {{0.0f, 0.0f, 170.0f, 80.0f}, false},      // carried food with its icon, the speaker under it
    {{470.0f, 0.0f, 340.0f, 100.0f}, false},   // the clock and the running event's plate under it
    {{1040.0f, 0.0f, 240.0f, 115.0f}, false},  // score, its caption and the medal track
    {{1030.0f, 620.0f, 250.0f, 100.0f}, true}, // power and stamina meters with their potions
};
// A pickup on the field (128 units wide, a fifth of that on screen) also bobs above its place:
// its place keeps this far (screen units) from every area.
inline constexpr f32 LEVEL_UI_FIELD_CLEARANCE = 24.0f;

// Creates the cursor, texts, medal icon and meters of the level.
void level_ui_init(Level* level);
// (Re)creates the event timer display for the current event timer.
void level_ui_event_timer_init(Level* level);
// Removes the event's plate, name, hourglass and clock: no event comes once time is up.
void level_ui_event_hide(Level* level);
// The medal watch, the food counter's colour and the speaker, every level step.
void level_ui_tick(Level* level);
// The medal watch alone: announces a new medal and moves the goal on.
void _level_ui_threshold_tick(Level* level);
// Moves a place on the field (BUFFER_WORLD units) out from under the interface, straight down
// from a top area or up from the meters; a place clear of it stays. Draws no random number.
void level_ui_field_position_clear(vec3 position);
// Left edge of the meters' area on screen: messages keep to its left.
f32 level_ui_meters_left_get();

} // namespace pondwick
