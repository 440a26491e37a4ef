#include "game/state.h"

namespace pondwick {

void state_init(State* state, Game* game, StateType type) { (void)state; (void)game; (void)type; }
void state_free(State* state) { (void)state; }
void state_change(State* state, StateType type) { state->changeType = type; }
void state_tick(State* state) { (void)state; }
void _state_set(State* state, StateType type) { (void)state; (void)type; }
void _state_level_tick(State* state, u32 levelIndex) { (void)state; (void)levelIndex; }
void _state_level_record(State* state, u32 levelIndex, const Level* level) { (void)state; (void)levelIndex; (void)level; }
StateType _state_ending_type_get(const LevelData* levelData, u32 count) { (void)levelData; (void)count; return STATE_ENDING_OK; }

const LevelSettings LEVEL_SETTINGS[LEVEL_COUNT] = {};

} // namespace pondwick
