#pragma once
// The result panel at the end of a level: the medal earned with its picture, the score against
// the three medals, the medal time, whether the score is a new best, and the continue mark once
// the level may be left. The result line's words stand in it, one part to a row.

#include "base/types.h"

namespace pondwick {

struct Level;

// Steps the panel shows before a click or a key leaves the level (as long as the result line
// used to stay), and after the amulet's fetch in a level that ends with it.
inline constexpr u32 LEVEL_RESULT_WAIT_TICKS = 600;
inline constexpr u32 LEVEL_RESULT_AMULET_WAIT_TICKS = 90;
// The field and the interface dim behind the panel by this factor, a little less than behind the
// pause's: the meadow stays in view under the petals of a won medal.
inline constexpr f32 LEVEL_RESULT_DIM = 0.62f;

// Builds the panel from the level's medal, score and goals. `line` is the result line; its parts
// (split at " | ": verdict, medal, medal time, score and, for a new best, its words) are the
// panel's words.
void level_result_show(Level* level, const char* line);
// Every level step once shown: counts the wait, shows the continue mark, and sets isDone at the
// first click or key after the wait (not the pause or the mute key, nor while paused).
void level_result_tick(Level* level);

} // namespace pondwick
