#pragma once
// The game-flow state machine: which scene is showing, the five level configurations and the
// player's progress, which the save module keeps on disk between runs.

#include "base/types.h"
#include "game/title.h"
#include "game/cutscene.h"
#include "game/ending.h"
#include "game/level/level.h"
#include "game/progress.h" // LevelData, LEVEL_COUNT
#include "game/scene_context.h"

namespace pondwick {

enum StateType : u32 {
    STATE_TITLE = 0,
    STATE_CUTSCENE_ONE,
    STATE_CUTSCENE_TWO,
    STATE_CUTSCENE_THREE,
    STATE_CUTSCENE_FOUR,
    STATE_CUTSCENE_FIVE,
    STATE_CUTSCENE_FINAL,
    STATE_ENDING_OK,
    STATE_ENDING_GOOD,
    STATE_ENDING_BEST,
    STATE_LEVEL_ONE,
    STATE_LEVEL_TWO,
    STATE_LEVEL_THREE,
    STATE_LEVEL_FOUR,
    STATE_LEVEL_FIVE,
    STATE_COUNT
};

// What one step of the state machine asks of the program running it.
enum StateStep : u32 {
    STATE_STEP_CONTINUE = 0, // go on: the scene runs on, or the next one was built in this step
    STATE_STEP_QUIT,         // the player chose to quit on the title: close the game, keeping the progress
    STATE_STEP_FAIL,         // a picture the next scene needs could not be loaded: end the game as a failure
};

struct State {
    SceneContext context; // null registry until state_init
    StateType type;
    LevelData levelData[LEVEL_COUNT];
    // Only the current state's record is alive.
    union {
        Title title;
        Cutscene cutscene;
        Ending ending;
        Level level;
    };
};

// The five level configurations, by level index.
extern const LevelSettings LEVEL_SETTINGS[LEVEL_COUNT];

// Zeroes the record, takes `progress` (LEVEL_COUNT entries; null for the initial progress:
// level 1 open, the rest locked) and builds `type`. Returns false when a picture the scene needs
// could not be loaded (the record is then ready for state_free).
bool state_init(State* state, const SceneContext* context, StateType type, const LevelData* progress = nullptr);
// Writes the progress and the mute setting to the save file (nothing when saving is off).
void state_progress_save(State* state);
// Frees the current scene and empties the registry.
void state_free(State* state);
// One fixed step: the current scene's step and its transitions. Never ends the process: a quit
// the player confirmed on the title, or a picture that could not be loaded, is handed back.
StateStep state_tick(State* state);
// Tears down the current scene and builds `type` at once. Returns false, logging why, when a
// picture the new scene needs could not be loaded (the record is then ready for state_free).
bool _state_set(State* state, StateType type);
// A level state's step: retry and exit from the pause, recording the result when it is done.
// Returns false when the scene it switched to could not be built.
bool _state_level_tick(State* state, u32 levelIndex);
// Keeps a finished attempt when it is the level's best and unlocks the next level when passed.
void _state_level_record(State* state, u32 levelIndex, const Level* level);
// The ending earned by the sum of all five level statuses.
StateType _state_ending_type_get(const LevelData* levelData, u32 count);

} // namespace pondwick
