#pragma once
// The message queue: short messages on a slim panel under the clock, each lasting 900 ticks once
// it shows. At most LEVEL_TEXT_QUEUE_MAX show (the newest on top); older ones wait out of sight
// and come back, newest first, as the ones on screen expire.

#include "base/types.h"
#include "engine/control.h"

namespace pondwick {

struct Level;

inline constexpr u32 LEVEL_TEXT_QUEUE_MAX = 1;
// Messages kept waiting at most; past that the oldest waiting one is dropped.
inline constexpr u32 LEVEL_TEXT_QUEUE_WAITING_MAX = 4;
inline constexpr u64 LEVEL_TEXT_QUEUE_WAITING_SIZE = 256;

// The words of a message that names a control: one line per device (borrowed static strings:
// the mouse and keys', the controller's), shown for the device last used and changed with it
// while the message shows. A plain message has none (both null).
struct LevelTextQueueWords {
    const char* words[2];
    InputDevice device; // whose words show now
    ControlType control; // drawn as its key-cap (or button) at the panel's left; CONTROL_NONE for none
};

// A message out of sight until a place frees up (its words, unwrapped; those of each device when
// it names a control).
struct LevelTextQueueWaiting {
    char text[LEVEL_TEXT_QUEUE_WAITING_SIZE];
    const char* words[2];
    ControlType control;
};

// Starts an empty queue.
void level_text_queue_init(Level* level);
// Adds a message above the others (the newest stands highest); when LEVEL_TEXT_QUEUE_MAX already
// show, the oldest on screen goes back to wait. Restacks.
void level_text_queue_add(Level* level, const char* text);
// Adds a message naming a control, in the words of the device last used (`padText` after a
// controller, else `mouseKeyboardText`; both static strings); it changes its words with the device
// while it shows, and comes back from waiting in the words of the device then. A `control` other
// than CONTROL_NONE also stands as its key-cap, or the controller's button, left of the words.
void level_text_queue_prompt_add(Level* level, const char* mouseKeyboardText, const char* padText,
                                 ControlType control = CONTROL_NONE);
// Drops expired messages, brings waiting ones back into the places they free, puts the words of
// the device last used on those naming a control, and stacks them down from the top, newest
// first, each on its panel.
void level_text_queue_set(Level* level);
// Restacks every level step, so lines move down as older ones expire.
// Widest line of a message, in screen pixels: longer messages are broken into lines.
f32 level_text_queue_width_get();
void level_text_queue_tick(Level* level);
// Shows (1) or hides (0) the messages on screen with their panels: the pause hides them.
void level_text_queue_alpha_set(Level* level, f32 alpha);
// Messages waiting out of sight, oldest first (all are older than those on screen); one naming a
// control reads in the words of the device last used.
u32 level_text_queue_waiting_count_get(const Level* level);
const char* level_text_queue_waiting_get(const Level* level, u32 index);
// Deletes every message and its panel, and forgets the waiting ones.
void level_text_queue_clear(Level* level);
// Frees the queue's storage.
void level_text_queue_free(Level* level);

} // namespace pondwick
