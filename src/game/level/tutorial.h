#pragma once
// The introductory lines a level shows when play begins.

namespace pondwick {

struct Level;

// Queues the tutorial lines enabled by the level's settings, in their fixed order.
void level_tutorial_init(Level* level);

} // namespace pondwick
