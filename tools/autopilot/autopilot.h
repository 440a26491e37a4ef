#pragma once
// The autopilot: a player made of code. It reads the scene (where the creature, the
// mistress and the food are, the load, stamina, power and the running event), then sets
// only the mouse and the keys (or a virtual controller) for the next step, through the game fixture.

#include "base/types.h"

#include <string>

namespace pondwick {

// What one played level ended with.
struct AutopilotResult {
    u32 level; // 1 to 5
    s32 score;
    u32 medal;     // Medal: 0 none to 3 gold
    s32 medalTime; // ticks of play when the latest medal came
    s32 bronze, silver, gold;
    u64 steps;     // fixed steps from the title click to the return to the title
    bool isPlayed; // the level could be started from the title
};

// Optional screenshots: every `everySteps` steps while a level is in play, a frame is
// drawn, shown and saved as DIR/levelN_KKKK.png (ImageMagick's `import` reads the window).
struct AutopilotOptions {
    std::string screenshotDir; // empty: no screenshots
    u32 everySteps;
    // Optional pictures of the game for its documentation, saved into this folder (empty:
    // none): cutscene.png (level 1's cutscene, its narration half told), level.png (level 3
    // in play), clip_NNN.png (level 1, every other step of the 8 seconds before the first
    // delivery and a second after it), ending.png (the ending after level 5) and title.png
    // (the title when the game is back there after the ending).
    std::string picturesDir;
    // A different start, for measuring how the play holds up: the first this many steps of
    // each level head off in a direction of their own (0: none).
    u32 startWanderSteps;
    // Plays through a virtual game controller instead of the mouse and keys: the title's focus and
    // A, B to skip, the left stick to steer, A to lunge and the d-pad and Y for the powers.
    bool isPad;
};

// Starts the real game (once per process), with a virtual controller plugged in when `isPad`.
bool autopilot_start(bool isPad = false);
// From the title: clicks the level's button, skips its cutscene with SPACE, plays the
// level to its result and returns to the title (or to the final cutscene and ending).
AutopilotResult autopilot_level_play(u32 level, const AutopilotOptions* options);
// One line of the playtest report.
std::string autopilot_result_format(const AutopilotResult* result);

} // namespace pondwick
