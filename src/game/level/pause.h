#pragma once
// Pausing a level: freezes the registry's passes and dims the field.

#include "base/types.h"

namespace pondwick {

struct Level;

// The level starts unpaused.
void level_pause_init(Level* level);
// Toggles the pause on P, in every phase of the level.
void level_pause_tick(Level* level);
// Shows the pause texts, stops the tick and update passes and dims buffers 0 to 3.
void level_pause(Level* level);
// Sets the field, the interface and the messages (buffers 0 to 4) to their colour in play times
// `factor`: the pause and the result panel dim what lies behind them.
void level_pause_dim_set(Level* level, f32 factor);
// Removes the pause texts (when paused), restarts the passes and restores the buffer colours.
void level_unpause(Level* level);

} // namespace pondwick
