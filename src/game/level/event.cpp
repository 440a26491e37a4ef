// Placeholder bodies: the events and powers are filled in separately.
#include "game/level/event.h"

namespace pondwick {

void level_event_init(Level* level) { (void)level; }
void level_event_choose(Level* level) { (void)level; }
void level_event_tick(Level* level) { (void)level; }
void _level_event_set(Level* level) { (void)level; }
void level_event_handle(Level* level) { (void)level; }
void level_event_return(Level* level) { (void)level; }
void _level_event_timer_init(Level* level) { (void)level; }
void _level_event_power_tick(Level* level) { (void)level; }
void _level_event_sticky_traps_set(Level* level) { (void)level; }
void _level_event_sticky_traps_clear(Level* level) { (void)level; }
void _level_event_power_player_color_change_init(Level* level) { (void)level; }
void _level_event_foresight(Level* level) { (void)level; }
void _level_event_cancel(Level* level) { (void)level; }
void _level_event_extend(Level* level) { (void)level; }
void _level_event_magnet(Level* level) { (void)level; }
void _level_event_invigorate(Level* level) { (void)level; }

} // namespace pondwick
