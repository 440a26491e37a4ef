#include "game/title.h"

namespace pondwick {

void title_init(Title* title, Game* game, const LevelData* levelData, u32 count) { (void)title; (void)game; (void)levelData; (void)count; }
void title_tick(Title* title) { (void)title; }
void title_free(Title* title) { (void)title; }
void _title_entity_init(Title* title, Game* game) { (void)title; (void)game; }
void _title_level_select_button_init(Title* title, Game* game, u32 index) { (void)title; (void)game; (void)index; }
void _title_level_data_text_init(Title* title, Game* game, u32 index) { (void)title; (void)game; (void)index; }

} // namespace pondwick
