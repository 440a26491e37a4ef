#pragma once
// Each level's record: the best attempt made on it, and the opening of the next level.
//
// Attempts are ranked by medal, then score, then how early the medal came: a higher medal
// always wins; on equal medals the higher score wins; on equal scores the earlier medal time
// wins. The record keeps the winning attempt's status, medal time and score together, so one
// careless replay never lowers what a player has earned, nor the ending it leads to.

#include "base/types.h"
#include "game/level/level.h" // Medal

namespace pondwick {

inline constexpr u32 LEVEL_COUNT = 5;

// A level's progress; the value is also the frame of its icon on the level's button.
enum LevelStatus : u32 {
    LEVEL_STATUS_UNLOCKED = 0,
    LEVEL_STATUS_LOCKED,
    LEVEL_STATUS_BRONZE,
    LEVEL_STATUS_SILVER,
    LEVEL_STATUS_GOLD,
    LEVEL_STATUS_COUNT
};

// Progress of one level: its best attempt.
struct LevelData {
    LevelStatus status;
    s32 time;  // ticks into the best attempt when its highest medal came; 0 without medal, -1 before any attempt
    s32 score; // score of the best attempt; -1 before any attempt
};

// A finished attempt as the record would hold it: status medal + 1 (none: unlocked), the
// medal time (0 without medal) and the score.
LevelData progress_attempt_make(Medal medal, s32 medalTime, s32 score);
// True when `attempt` ranks above `record`. A record with no attempt yet (time -1) is beaten by
// any attempt; an attempt equal in medal, score and medal time is not better.
bool progress_attempt_better_check(const LevelData* record, const LevelData* attempt);
// True when the attempt is worth announcing as a new best: it beats the record and earned a
// medal (a failed attempt is never one, even when nothing was recorded before it).
bool progress_attempt_new_best_check(const LevelData* record, const LevelData* attempt);
// Records a finished attempt on level `index` of `levelData` (`count` levels): the attempt
// replaces the record only when better; a passed attempt opens the next level when it is
// locked. Returns whether the attempt became the record.
bool progress_attempt_record(LevelData* levelData, u32 count, u32 index, const LevelData* attempt, bool isPassed);

} // namespace pondwick
