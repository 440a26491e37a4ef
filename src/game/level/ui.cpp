#include "game/level/ui.h"

namespace pondwick {

void level_ui_init(Level* level) { (void)level; }
void level_ui_event_timer_init(Level* level) { (void)level; }
void level_ui_tick(Level* level) { (void)level; }
void _level_ui_threshold_tick(Level* level) { (void)level; }

} // namespace pondwick
