#include "game/level/countdown.h"

namespace pondwick {

void level_countdown_init(Level* level) { (void)level; }
void level_countdown_tick(Level* level) { (void)level; }
void level_countdown_finish(Level* level) { (void)level; }

} // namespace pondwick
