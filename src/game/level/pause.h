#pragma once
// Pausing a level: freezes the registry's passes and dims the field.

namespace pondwick {

struct Level;

// The level starts unpaused.
void level_pause_init(Level* level);
// Toggles the pause on P, in every phase of the level.
void level_pause_tick(Level* level);
// Shows the pause texts, stops the tick and update passes and dims buffers 0 to 3.
void level_pause(Level* level);
// Removes the pause texts (when paused), restarts the passes and restores the buffer colours.
void level_unpause(Level* level);

} // namespace pondwick
