#include "game/level/pause.h"

namespace pondwick {

void level_pause_init(Level* level) { (void)level; }
void level_pause_tick(Level* level) { (void)level; }
void level_pause(Level* level) { (void)level; }
void level_unpause(Level* level) { (void)level; }

} // namespace pondwick
