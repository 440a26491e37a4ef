#pragma once
// The level's interface: counters, clock, score, next medal, meters, and the medal watch.

namespace pondwick {

struct Level;

// Creates the cursor, texts, medal icon and meters of the level.
void level_ui_init(Level* level);
// (Re)creates the event timer display for the current event timer.
void level_ui_event_timer_init(Level* level);
// The medal watch and the food counter's colour, every level step.
void level_ui_tick(Level* level);
// The medal watch alone: announces a new medal and moves the goal on.
void _level_ui_threshold_tick(Level* level);

} // namespace pondwick
