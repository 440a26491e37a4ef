#include "game/level/collectible_spawn.h"

#include "ecs/components/component_collectible.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_world_object.h"
#include "ecs/ecs.h"
#include "ecs/ecs_entity.h"
#include "ecs/entities/entity_collectible.h"
#include "ecs/entities/entity_smoke.h"
#include "engine/random.h"
#include "engine/rectangle.h"
#include "engine/resources.h"
#include "engine/sound.h"
#include "engine/vector.h"
#include "game/level/level.h"
#include "game/level/ui.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>

namespace pondwick {

// Anchors are drawn in this part of the ground plane (world units; the plane spans 250 to 6175 by 250 to 3350).
static constexpr f32 SPAWN_AREA_LEFT = 350.0f;
static constexpr f32 SPAWN_AREA_RIGHT = 6100.0f;
static constexpr f32 SPAWN_AREA_TOP = 350.0f;
static constexpr f32 SPAWN_AREA_BOTTOM = 3000.0f;

// Items of a line stand this far apart.
static constexpr f32 SPAWN_LINE_SPACING = 128.0f;
// A ring's items stand this far apart; its centre is kept inside these bounds so the ring stays on the field.
static constexpr f32 SPAWN_CIRCLE_SIDE = 256.0f;
static constexpr f32 SPAWN_CIRCLE_LEFT = 1118.0f;
static constexpr f32 SPAWN_CIRCLE_RIGHT = 5332.0f;
static constexpr f32 SPAWN_CIRCLE_TOP = 1118.0f;
static constexpr f32 SPAWN_CIRCLE_BOTTOM = 2232.0f;
// Smoke puffs of removed items stand just behind them.
static constexpr f32 SPAWN_CLEAR_SMOKE_DEPTH = 0.01f;
// On a field whose settings ask for it (the night) a pickup's shadow turns into a soft warm light under it, as
// if each one glowed a little: dark shadows would sink into the dark grass with the pickups.
static constexpr vec4 SPAWN_NIGHT_GLOW_COVER = {0.82f, 0.76f, 0.56f, 0.0f};
static constexpr vec4 SPAWN_NIGHT_GLOW_COLOR = {1.0f, 1.0f, 1.0f, 1.0f};

// The first rows are shared by all four tables: rings and lines of food, and stamina pickups.
#define SPAWN_SHARED_ROWS                                                                                        \
    {COLLECTIBLE_SPAWN_CIRCLE, COLLECTIBLE_TYPE_FOOD, _level_collectible_spawn_circle_add, 10, 0.05f},           \
        {COLLECTIBLE_SPAWN_VERTICAL_LINE, COLLECTIBLE_TYPE_FOOD, _level_collectible_spawn_vertical_line_add, 5,  \
         0.1f},                                                                                                  \
        {COLLECTIBLE_SPAWN_HORIZONTAL_LINE, COLLECTIBLE_TYPE_FOOD, _level_collectible_spawn_horizontal_line_add, \
         5, 0.15f},                                                                                              \
    {                                                                                                            \
        COLLECTIBLE_SPAWN_STAMINA, COLLECTIBLE_TYPE_STAMINA, _level_collectible_spawn_individual_add, 1, 0.3f    \
    }

// A row is chosen when it is the first whose chance exceeds the draw; the last row's chance is 1.
static constexpr CollectibleSpawn COLLECTIBLE_NO_POWER_SPAWNS[] = {
    SPAWN_SHARED_ROWS,
    {COLLECTIBLE_SPAWN_FOOD, COLLECTIBLE_TYPE_FOOD, _level_collectible_spawn_individual_add, 1, 1.0f},
};

static constexpr CollectibleSpawn COLLECTIBLE_SPAWNS[] = {
    SPAWN_SHARED_ROWS,
    {COLLECTIBLE_SPAWN_POWER, COLLECTIBLE_TYPE_POWER, _level_collectible_spawn_individual_add, 1, 0.45f},
    {COLLECTIBLE_SPAWN_FOOD, COLLECTIBLE_TYPE_FOOD, _level_collectible_spawn_individual_add, 1, 1.0f},
};

static constexpr CollectibleSpawn COLLECTIBLE_ROTTEN_FOOD_NO_POWER_SPAWNS[] = {
    SPAWN_SHARED_ROWS,
    {COLLECTIBLE_SPAWN_ROTTEN_FOOD, COLLECTIBLE_TYPE_ROTTEN_FOOD, _level_collectible_spawn_individual_add, 1, 0.45f},
    {COLLECTIBLE_SPAWN_FOOD, COLLECTIBLE_TYPE_FOOD, _level_collectible_spawn_individual_add, 1, 1.0f},
};

static constexpr CollectibleSpawn COLLECTIBLE_ROTTEN_FOOD_SPAWNS[] = {
    SPAWN_SHARED_ROWS,
    {COLLECTIBLE_SPAWN_POWER, COLLECTIBLE_TYPE_POWER, _level_collectible_spawn_individual_add, 1, 0.45f},
    {COLLECTIBLE_SPAWN_ROTTEN_FOOD, COLLECTIBLE_TYPE_ROTTEN_FOOD, _level_collectible_spawn_individual_add, 1, 0.6f},
    {COLLECTIBLE_SPAWN_FOOD, COLLECTIBLE_TYPE_FOOD, _level_collectible_spawn_individual_add, 1, 1.0f},
};

#undef SPAWN_SHARED_ROWS

struct SpawnTable {
    const CollectibleSpawn* rows;
    u32 count;
};

// Indexed by [isPower][isRottenFood].
static constexpr SpawnTable SPAWN_TABLES[2][2] = {
    {{COLLECTIBLE_NO_POWER_SPAWNS, std::size(COLLECTIBLE_NO_POWER_SPAWNS)},
     {COLLECTIBLE_ROTTEN_FOOD_NO_POWER_SPAWNS, std::size(COLLECTIBLE_ROTTEN_FOOD_NO_POWER_SPAWNS)}},
    {{COLLECTIBLE_SPAWNS, std::size(COLLECTIBLE_SPAWNS)},
     {COLLECTIBLE_ROTTEN_FOOD_SPAWNS, std::size(COLLECTIBLE_ROTTEN_FOOD_SPAWNS)}},
};

static const SpawnTable* _spawn_table_get(const Level* level)
{
    return &SPAWN_TABLES[level->settings.isPower ? 1 : 0][level->isRottenFood ? 1 : 0];
}

void level_collectible_spawn_init(Level* level)
{
    _level_collectibles_spawn(level);
}

void level_collectible_spawn_tick(Level* level)
{
    if (level->isStarted && !level->isFinished)
        _level_collectible_spawn_refresh_tick(level);
}

void _level_collectible_spawn_refresh_tick(Level* level)
{
    if (_level_collectible_spawn_food_count_get(level) == 0)
        _level_collectibles_spawn(level);
}

u32 _level_collectible_spawn_food_count_get(Level* level)
{
    Ecs* ecs = level->ecs;
    u32 count = 0;
    for (const ComponentCollectible& collectible : ecs_component_records_get<ComponentCollectible>(ecs)) {
        if (collectible.type == COLLECTIBLE_TYPE_FOOD)
            count++;
    }
    return count;
}

void level_collectible_spawn_clear(Level* level)
{
    Ecs* ecs = level->ecs;

    while (ecs->lists[COMPONENT_COLLECTIBLE].components.length > 0) {
        const EntityID id = ecs_component_from_index_get(ecs, COMPONENT_COLLECTIBLE, 0)->id;
        const auto* physics = ecs_component_get<ComponentPhysics>(ecs, id);
        if (physics != nullptr) {
            const vec3 position = {physics->position[0], physics->position[1],
                                   physics->position[2] + SPAWN_CLEAR_SMOKE_DEPTH};
            entity_smoke_add(ecs, &position);
        }
        ecs_entity_delete(ecs, id);
    }

    sound_play(&ecs->resources->sounds[SOUND_APPEAR]);
}

u32 _level_collectible_spawn_row_choose(const Level* level, f32 r)
{
    // The generator can return exactly 1, which no chance exceeds: that draw takes the last
    // row instead of reading past the table.
    const SpawnTable* table = _spawn_table_get(level);
    for (u32 i = 0; i < table->count; i++) {
        if (table->rows[i].chance > r)
            return i;
    }
    return table->count - 1;
}

void _level_collectibles_spawn(Level* level)
{
    level_collectible_spawn_clear(level);

    Vector chosen;
    vector_init(&chosen, sizeof(u32));

    // Each wave reseeds from its own counter value, so wave k of a level is always the same.
    random_seed_set(static_cast<u32>(level->spawnSeed));

    s32 total = 0;
    while (total <= level->settings.spawnValue) {
        const u32 row = _level_collectible_spawn_row_choose(level, random_f32());
        vector_push(&chosen, &row);
        total += _spawn_table_get(level)->rows[row].count;
    }

    for (u32 i = 0; i < chosen.length; i++) {
        const u32 row = *static_cast<const u32*>(vector_get(&chosen, static_cast<s32>(i)));

        vec3 anchor = {0.0f, 0.0f, 0.0f};
        vec2 point = {0.0f, 0.0f};
        do {
            anchor[0] = random_f32_in_range(SPAWN_AREA_LEFT, SPAWN_AREA_RIGHT);
            anchor[1] = random_f32_in_range(SPAWN_AREA_TOP, SPAWN_AREA_BOTTOM);
            point[0] = anchor[0];
            point[1] = anchor[1];
        } while (rectangle_has_point(&COLLECTIBLE_SPAWN_EXCLUSION_RECTANGLE, &point));

        const SpawnTable* table = _spawn_table_get(level);
        const CollectibleSpawn* spawn = &table->rows[std::min(row, table->count - 1)];
        spawn->function(spawn, level, &anchor);
    }

    vector_free(&chosen);
    if (level->settings.isPickupGlow)
        _level_collectible_spawn_glow_set(level);
    sound_play(&level->ecs->resources->sounds[SOUND_APPEAR]);
    level->spawnSeed += 1;
}

void _level_collectible_spawn_glow_set(Level* level)
{
    Ecs* ecs = level->ecs;
    const u64 count = ecs->lists[COMPONENT_COLLECTIBLE].components.length;
    for (u64 i = 0; i < count; i++) {
        const EntityID id = ecs_component_from_index_get(ecs, COMPONENT_COLLECTIBLE, static_cast<s32>(i))->id;
        const auto* worldObject = ecs_component_get<ComponentWorldObject>(ecs, id);
        if (worldObject == nullptr || worldObject->shadowID == ENTITY_NONE)
            continue;
        auto* shadow = ecs_component_get<ComponentTextureQuad>(ecs, worldObject->shadowID);
        if (shadow == nullptr)
            continue;
        std::memcpy(shadow->colorCover, SPAWN_NIGHT_GLOW_COVER, sizeof(vec4));
        std::memcpy(shadow->color, SPAWN_NIGHT_GLOW_COLOR, sizeof(vec4));
    }
}

void _level_collectible_spawn(Ecs* ecs, CollectibleType collectibleType, const vec3* place)
{
    // A pickup under a counter would be hidden, and a wave waits for its last food. Moving it
    // draws nothing, so the wave's draws stay the seed's.
    vec3 position = {(*place)[0], (*place)[1], (*place)[2]};
    level_ui_field_position_clear(position);
    switch (collectibleType) {
    case COLLECTIBLE_TYPE_FOOD:
        entity_collectible_food_add(ecs, &position);
        break;
    case COLLECTIBLE_TYPE_STAMINA:
        entity_collectible_stamina_add(ecs, &position);
        break;
    case COLLECTIBLE_TYPE_POWER:
        entity_collectible_power_add(ecs, &position);
        break;
    case COLLECTIBLE_TYPE_ROTTEN_FOOD:
        entity_collectible_rotten_food_add(ecs, &position);
        break;
    default:
        break;
    }
}

void _level_collectible_spawn_individual_add(const CollectibleSpawn* row, Level* level, const vec3* anchor)
{
    _level_collectible_spawn(level->ecs, row->collectibleType, anchor);
}

// A line of the row's items along one axis (0: x, 1: y), 128 apart, ending at the anchor
// unless the line must be moved to stay inside [low + c, high - 2c] for its start.
static void _spawn_line_add(const CollectibleSpawn* row, Level* level, const vec3* anchor, u32 axis, f32 low, f32 high)
{
    const f32 c = static_cast<f32>(row->count) * SPAWN_LINE_SPACING;
    const f32 start = std::max(low + c, std::min(high - 2.0f * c, (*anchor)[axis] - c));
    for (s32 i = 1; i <= row->count; i++) {
        vec3 position = {(*anchor)[0], (*anchor)[1], (*anchor)[2]};
        position[axis] = start + SPAWN_LINE_SPACING * static_cast<f32>(i);
        _level_collectible_spawn(level->ecs, row->collectibleType, &position);
    }
}

void _level_collectible_spawn_horizontal_line_add(const CollectibleSpawn* row, Level* level, const vec3* anchor)
{
    _spawn_line_add(row, level, anchor, 0, SPAWN_AREA_LEFT, SPAWN_AREA_RIGHT);
}

void _level_collectible_spawn_vertical_line_add(const CollectibleSpawn* row, Level* level, const vec3* anchor)
{
    _spawn_line_add(row, level, anchor, 1, SPAWN_AREA_TOP, SPAWN_AREA_BOTTOM);
}

void _level_collectible_spawn_circle_add(const CollectibleSpawn* row, Level* level, const vec3* anchor)
{
    // A closed polygon: each item 256 from the previous one, turning by 2 pi / count each time.
    vec3 position = {std::clamp((*anchor)[0], SPAWN_CIRCLE_LEFT, SPAWN_CIRCLE_RIGHT),
                     std::clamp((*anchor)[1], SPAWN_CIRCLE_TOP, SPAWN_CIRCLE_BOTTOM), (*anchor)[2]};
    for (s32 i = 0; i < row->count; i++) {
        const f32 fraction = static_cast<f32>(i) / static_cast<f32>(row->count);
        const f32 angle = static_cast<f32>(static_cast<f64>(fraction) * 2.0 * std::numbers::pi);
        position[0] = static_cast<f32>(position[0] + SPAWN_CIRCLE_SIDE * std::cos(static_cast<f64>(angle)));
        position[1] = static_cast<f32>(position[1] + SPAWN_CIRCLE_SIDE * std::sin(static_cast<f64>(angle)));
        _level_collectible_spawn(level->ecs, row->collectibleType, &position);
    }
}

} // namespace pondwick
