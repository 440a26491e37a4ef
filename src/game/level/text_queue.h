#pragma once
// The message queue: short messages on panels stacked at the top left of the field, the newest
// on top, each lasting 900 ticks; at most LEVEL_TEXT_QUEUE_MAX show, the oldest gives way.

#include "base/types.h"

namespace pondwick {

struct Level;

inline constexpr u32 LEVEL_TEXT_QUEUE_MAX = 3;

// Starts an empty queue.
void level_text_queue_init(Level* level);
// Adds a message above the others (the newest stands highest), dropping the oldest when
// LEVEL_TEXT_QUEUE_MAX already show, and restacks.
void level_text_queue_add(Level* level, const char* text);
// Drops expired messages and stacks the rest down from the top, newest first, each on its panel.
void level_text_queue_set(Level* level);
// Restacks every level step, so lines move down as older ones expire.
// Widest line of a message, in screen pixels: longer messages are broken into lines.
f32 level_text_queue_width_get();
void level_text_queue_tick(Level* level);
// Deletes every message and its panel.
void level_text_queue_clear(Level* level);
// Frees the queue's storage.
void level_text_queue_free(Level* level);

} // namespace pondwick
