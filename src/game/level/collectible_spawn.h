#pragma once
// Waves of food and pickups: reproducible, drawn from weighted tables, a new one when no food is left.

#include "base/types.h"
#include "ecs/components/component_collectible.h" // CollectibleType

#include <SDL2/SDL_rect.h>

namespace pondwick {

struct Level;

enum CollectibleSpawnType : u32 {
    COLLECTIBLE_SPAWN_FOOD = 0,
    COLLECTIBLE_SPAWN_HORIZONTAL_LINE,
    COLLECTIBLE_SPAWN_VERTICAL_LINE,
    COLLECTIBLE_SPAWN_CIRCLE,
    COLLECTIBLE_SPAWN_STAMINA,
    COLLECTIBLE_SPAWN_POWER,
    COLLECTIBLE_SPAWN_ROTTEN_FOOD
};

// The start area of the creature and the mistress, where no wave anchor and no trap is placed
// (world units; left and top edges inside, right and bottom edges outside).
inline constexpr SDL_FRect COLLECTIBLE_SPAWN_EXCLUSION_RECTANGLE = {2500.0f, 1400.0f, 1800.0f, 1400.0f};

struct CollectibleSpawn;

// Places a row's items around an anchor on the field.
using CollectibleSpawnFunction = void (*)(const CollectibleSpawn* row, Level* level, const vec3* anchor);

// One row of a spawn table.
struct CollectibleSpawn {
    CollectibleSpawnType type;
    CollectibleType collectibleType; // type of the items placed
    CollectibleSpawnFunction function;
    s32 count;  // items placed; also the row's value toward the wave's total
    f32 chance; // cumulative upper bound of the row's share of the draw
};

// The first wave, at level start.
void level_collectible_spawn_init(Level* level);
// During play: a new wave when no food is left.
void level_collectible_spawn_tick(Level* level);
// A new wave when the field holds no food.
void _level_collectible_spawn_refresh_tick(Level* level);
// Food collectibles in the registry (rotten food, pickups and the amulet do not count).
u32 _level_collectible_spawn_food_count_get(Level* level);
// Removes every collectible with a puff of smoke.
void level_collectible_spawn_clear(Level* level);
// The row of the level's current table that a draw r in [0, 1] chooses: the first whose chance
// exceeds r; a draw of exactly 1 takes the last row.
u32 _level_collectible_spawn_row_choose(const Level* level, f32 r);
// One whole wave.
void _level_collectibles_spawn(Level* level);
// Creates one collectible of `collectibleType`; unknown types create nothing.
void _level_collectible_spawn(Ecs* ecs, CollectibleType collectibleType, const vec3* position);
// Turns the shadows of every pickup on the field into a soft warm light (the night field's).
void _level_collectible_spawn_glow_set(Level* level);
// The pattern functions of the spawn tables.
void _level_collectible_spawn_individual_add(const CollectibleSpawn* row, Level* level, const vec3* anchor);
void _level_collectible_spawn_horizontal_line_add(const CollectibleSpawn* row, Level* level, const vec3* anchor);
void _level_collectible_spawn_vertical_line_add(const CollectibleSpawn* row, Level* level, const vec3* anchor);
void _level_collectible_spawn_circle_add(const CollectibleSpawn* row, Level* level, const vec3* anchor);

} // namespace pondwick
