// Placeholder bodies: the spawn waves are filled in separately.
#include "game/level/collectible_spawn.h"

namespace pondwick {

void level_collectible_spawn_init(Level* level) { (void)level; }
void level_collectible_spawn_tick(Level* level) { (void)level; }
void _level_collectible_spawn_refresh_tick(Level* level) { (void)level; }
u32 _level_collectible_spawn_food_count_get(Level* level) { (void)level; return 0; }
void level_collectible_spawn_clear(Level* level) { (void)level; }
void _level_collectibles_spawn(Level* level) { (void)level; }
void _level_collectible_spawn(Game* game, CollectibleType collectibleType, const vec3* position) { (void)game; (void)collectibleType; (void)position; }
void _level_collectible_spawn_individual_add(const CollectibleSpawn* row, Level* level, const vec3* anchor) { (void)row; (void)level; (void)anchor; }
void _level_collectible_spawn_horizontal_line_add(const CollectibleSpawn* row, Level* level, const vec3* anchor) { (void)row; (void)level; (void)anchor; }
void _level_collectible_spawn_vertical_line_add(const CollectibleSpawn* row, Level* level, const vec3* anchor) { (void)row; (void)level; (void)anchor; }
void _level_collectible_spawn_circle_add(const CollectibleSpawn* row, Level* level, const vec3* anchor) { (void)row; (void)level; (void)anchor; }

} // namespace pondwick
