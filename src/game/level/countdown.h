#pragma once
// The countdown that holds the creature and the clock still before play ("Ready...", "Feed!").

namespace pondwick {

struct Level;

// Freezes the creature and the clock and starts two runs of the countdown timer.
void level_countdown_init(Level* level);
// Advances the countdown; SPACE skips it unless the level is paused.
void level_countdown_tick(Level* level);
// Starts play: frees the creature and the clock, shows the tutorial, starts events and music.
void level_countdown_finish(Level* level);

} // namespace pondwick
