#include "game/progress.h"

namespace pondwick {

// The medal an entry stands for: statuses below bronze (open or locked) hold none.
static u32 _progress_medal_get(const LevelData* data)
{
    return data->status >= LEVEL_STATUS_BRONZE ? data->status - LEVEL_STATUS_BRONZE + MEDAL_BRONZE : MEDAL_NONE;
}

LevelData progress_attempt_make(Medal medal, s32 medalTime, s32 score)
{
    if (medal == MEDAL_NONE || medal > MEDAL_GOLD)
        return {LEVEL_STATUS_UNLOCKED, 0, score};
    return {static_cast<LevelStatus>(LEVEL_STATUS_BRONZE + (medal - MEDAL_BRONZE)), medalTime, score};
}

bool progress_attempt_better_check(const LevelData* record, const LevelData* attempt)
{
    // The medal first, even against a record without attempt: a status edited in by hand is
    // never lowered by a failed attempt.
    const u32 recordMedal = _progress_medal_get(record);
    const u32 attemptMedal = _progress_medal_get(attempt);
    if (attemptMedal != recordMedal)
        return attemptMedal > recordMedal;
    if (record->time < 0 || record->score < 0)
        return true;
    if (attempt->score != record->score)
        return attempt->score > record->score;
    return attempt->time < record->time;
}

bool progress_attempt_new_best_check(const LevelData* record, const LevelData* attempt)
{
    return _progress_medal_get(attempt) != MEDAL_NONE && progress_attempt_better_check(record, attempt);
}

bool progress_attempt_record(LevelData* levelData, u32 count, u32 index, const LevelData* attempt, bool isPassed)
{
    if (index >= count)
        return false;
    LevelData* record = &levelData[index];
    const bool isBetter = progress_attempt_better_check(record, attempt);
    // The ranking puts the medal first, so the status never falls.
    if (isBetter)
        *record = *attempt;
    if (isPassed && index + 1 < count && levelData[index + 1].status == LEVEL_STATUS_LOCKED)
        levelData[index + 1].status = LEVEL_STATUS_UNLOCKED;
    return isBetter;
}

} // namespace pondwick
