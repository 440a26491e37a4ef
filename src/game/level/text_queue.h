#pragma once
// The message queue: short lines stacked in the lower left corner, each lasting 900 ticks.

#include "base/types.h"

namespace pondwick {

struct Level;

// Starts an empty queue.
void level_text_queue_init(Level* level);
// Adds a line above the others (the newest stands highest) and restacks.
void level_text_queue_add(Level* level, const char* text);
// Drops expired lines and stacks the rest upward from the bottom line, oldest lowest.
void level_text_queue_set(Level* level);
// Restacks every level step, so lines move down as older ones expire.
// Widest line of a message, in screen pixels: longer messages are broken into lines that end
// left of the meters.
f32 level_text_queue_width_get();
void level_text_queue_tick(Level* level);
// Deletes every line.
void level_text_queue_clear(Level* level);
// Frees the queue's storage.
void level_text_queue_free(Level* level);

} // namespace pondwick
