#include "game/level/text_queue.h"

namespace pondwick {

void level_text_queue_init(Level* level) { (void)level; }
void level_text_queue_add(Level* level, const char* text) { (void)level; (void)text; }
void level_text_queue_set(Level* level) { (void)level; }
void level_text_queue_tick(Level* level) { (void)level; }
void level_text_queue_clear(Level* level) { (void)level; }
void level_text_queue_free(Level* level) { (void)level; }

} // namespace pondwick
