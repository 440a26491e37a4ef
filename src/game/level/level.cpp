#include "game/level/level.h"

namespace pondwick {

void level_init(Level* level, Game* game, const LevelSettings* settings, u32 index) { (void)level; (void)game; (void)settings; (void)index; }
void level_tick(Level* level) { (void)level; }
void level_free(Level* level) { (void)level; }
void _level_finish_text_add(Level* level) { (void)level; }

} // namespace pondwick
