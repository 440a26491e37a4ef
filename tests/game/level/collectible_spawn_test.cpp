// Spawn waves on the real game: reproducible waves, the table lookup, the line clamp and refreshes.
#include "support/game_fixture.h"

#include "ecs/components/component_collectible.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_world_object.h"
#include "ecs/ecs.h"
#include "ecs/ecs_entity.h"
#include "engine/rectangle.h"
#include "game/level/collectible_spawn.h"
#include "game/state.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace pondwick {

namespace {

using Item = std::tuple<u32, f32, f32>; // type, x, y

// Copies each collectible's type and position out in the order of the component list. The items
// are values, so a snapshot can still be compared after the level is rebuilt. Comparing two
// snapshots with == is strict: the same count, the same order and exactly equal floats.
std::vector<Item> collectibles_get()
{
    Ecs* ecs = &game_fixture_game()->ecs;
    std::vector<Item> items;
    for (u32 i = 0; i < ecs->lists[COMPONENT_COLLECTIBLE].components.length; i++) {
        const auto* collectible =
            ecs_component_from_index_get<ComponentCollectible>(ecs, s32(i));
        const auto* physics =
            ecs_component_get<ComponentPhysics>(ecs, collectible->component.id);
        items.emplace_back(collectible->type, physics->position[0], physics->position[1]);
    }
    return items;
}

// Counts by type alone; positions play no part.
u32 count_of_type(const std::vector<Item>& items, CollectibleType type)
{
    u32 count = 0;
    for (const Item& item : items)
        count += std::get<0>(item) == type ? 1 : 0;
    return count;
}

// Removes every collectible of the given type, as if the creature had taken it.
void collectibles_of_type_remove(CollectibleType type)
{
    Ecs* ecs = &game_fixture_game()->ecs;
    // The index moves on only when nothing was deleted. After a deletion another component may
    // stand at the same index, so that index is checked again against the length read anew;
    // stepping on could skip an item.
    for (u32 i = 0; i < ecs->lists[COMPONENT_COLLECTIBLE].components.length;) {
        const auto* collectible =
            ecs_component_from_index_get<ComponentCollectible>(ecs, s32(i));
        if (collectible->type == type)
            ecs_entity_delete(ecs, collectible->component.id);
        else
            i++;
    }
}

// Hands out the running game's own level, not a copy, so what a test writes through it stays until
// it is put back or the level is rebuilt.
Level* level_get()
{
    return &game_fixture_game()->state.level;
}

} // namespace

class CollectibleSpawnTest : public GameFixture { };

TEST_F(CollectibleSpawnTest, FirstWaveOfLevelOneIsTheSameOnEveryStartAndRetry)
{
    game_fixture_state_set(STATE_LEVEL_ONE);
    const std::vector<Item> first = collectibles_get();
    ASSERT_GT(first.size(), 30u); // a wave holds spawnValue + 1 to spawnValue + 10 items, lines and rings more
    // The seed has already moved on by one for the first wave, as it does for a later wave in the
    // no-food test below.
    EXPECT_EQ(level_get()->spawnSeed, 0xFACEFEEDull + 1);

    // Lets the level run a little before it is entered again, so the second list comes from a
    // fresh entry. A seed that carried on from the first entry would give another wave.
    game_fixture_step(5);
    game_fixture_state_set(STATE_LEVEL_ONE);
    EXPECT_EQ(collectibles_get(), first);

    // A retry from the pause menu rebuilds the level from the same seed.
    game_fixture_key_tap(SDL_SCANCODE_P);
    // The R key is meant for the pause menu, so the test stops here if P did not open it.
    ASSERT_TRUE(level_get()->isPaused);
    game_fixture_key_tap(SDL_SCANCODE_R);
    EXPECT_FALSE(level_get()->isPaused);
    EXPECT_EQ(collectibles_get(), first);
}

TEST_F(CollectibleSpawnTest, FirstWaveOfLevelOneHasNoPowerPickupsAndKeepsToTheField)
{
    game_fixture_state_set(STATE_LEVEL_ONE);
    const std::vector<Item> items = collectibles_get();
    EXPECT_EQ(count_of_type(items, COLLECTIBLE_TYPE_POWER), 0u);
    EXPECT_EQ(count_of_type(items, COLLECTIBLE_TYPE_ROTTEN_FOOD), 0u);
    for (const auto& [type, x, y] : items) {
        EXPECT_GE(x, 350.0f);
        EXPECT_LT(x, 6100.0f + 1.0f);
        EXPECT_GE(y, 350.0f);
        EXPECT_LT(y, 3350.0f);
    }
}

TEST_F(CollectibleSpawnTest, RowChoiceTakesTheFirstLargerChanceAndTheLastRowForADrawOfOne)
{
    game_fixture_state_set(STATE_LEVEL_ONE);
    Level* level = level_get();
    struct Case {
        bool isPower;
        bool isRottenFood;
        f32 r;
        u32 row;
    };
    const Case cases[] = {
        {false, false, 0.0f, 0},
        {false, false, 0.05f, 1},
        {false, false, 0.149f, 2},
        {false, false, 0.3f, 4},
        {false, false, 0.99f, 4},
        {false, false, 1.0f, 4},
        {true, false, 0.3f, 4},
        {true, false, 0.45f, 5},
        {true, false, 1.0f, 5},
        {false, true, 0.44f, 4},
        {false, true, 1.0f, 5},
        {true, true, 0.59f, 5},
        {true, true, 0.6f, 6},
        {true, true, 1.0f, 6},
    };
    // This copy covers isPower but not isRottenFood, which lies outside the settings and is
    // cleared by hand at the end.
    const LevelSettings saved = level->settings;
    for (const Case& c : cases) {
        level->settings.isPower = c.isPower;
        level->isRottenFood = c.isRottenFood;
        // EXPECT lets the loop go on after a mismatch, so the level's settings are still restored
        // below.
        EXPECT_EQ(_level_collectible_spawn_row_choose(level, c.r), c.row)
            << "power " << c.isPower << " rotten " << c.isRottenFood << " r " << c.r;
    }
    level->settings = saved;
    level->isRottenFood = false;
}

TEST_F(CollectibleSpawnTest, LinesAreClampedIntoTheField)
{
    game_fixture_state_set(STATE_LEVEL_ONE);
    // The first wave here has no power pickups or rotten food, so removing food and stamina
    // empties the field and the list read later holds the line alone.
    collectibles_of_type_remove(COLLECTIBLE_TYPE_FOOD);
    collectibles_of_type_remove(COLLECTIBLE_TYPE_STAMINA);

    const CollectibleSpawn row = {COLLECTIBLE_SPAWN_HORIZONTAL_LINE, COLLECTIBLE_TYPE_FOOD,
                                  _level_collectible_spawn_horizontal_line_add, 5, 0.15f};
    // Too far left for a line: the items land at x 1118, 1246, 1374, 1502 and 1630, while y stays
    // at 1000.
    const vec3 anchor = {400.0f, 1000.0f, 0.0f};
    _level_collectible_spawn_horizontal_line_add(&row, level_get(), &anchor);
    const std::vector<Item> items = collectibles_get();
    ASSERT_EQ(items.size(), 5u);
    for (u32 i = 0; i < 5; i++) {
        EXPECT_FLOAT_EQ(std::get<1>(items[i]), 1118.0f + 128.0f * f32(i));
        EXPECT_FLOAT_EQ(std::get<2>(items[i]), 1000.0f);
    }
}

TEST_F(CollectibleSpawnTest, VerticalLinesAreClampedIntoTheField)
{
    game_fixture_state_set(STATE_LEVEL_ONE);
    collectibles_of_type_remove(COLLECTIBLE_TYPE_FOOD);
    collectibles_of_type_remove(COLLECTIBLE_TYPE_STAMINA);

    const CollectibleSpawn row = {COLLECTIBLE_SPAWN_VERTICAL_LINE, COLLECTIBLE_TYPE_FOOD,
                                  _level_collectible_spawn_vertical_line_add, 5, 0.1f};
    const vec3 anchor = {2000.0f, 2900.0f, 0.0f}; // moved up: the line starts at 3000 - 1280
    _level_collectible_spawn_vertical_line_add(&row, level_get(), &anchor);
    const std::vector<Item> items = collectibles_get();
    ASSERT_EQ(items.size(), 5u);
    for (u32 i = 0; i < 5; i++) {
        EXPECT_FLOAT_EQ(std::get<1>(items[i]), 2000.0f);
        // The first item stands one step below the line's start, at 1720 + 128 = 1848, and the
        // fifth at 1720 + 640 = 2360.
        EXPECT_FLOAT_EQ(std::get<2>(items[i]), 1720.0f + 128.0f * f32(i + 1));
    }
}

TEST_F(CollectibleSpawnTest, RingIsAClosedPolygonWithSidesOf256)
{
    game_fixture_state_set(STATE_LEVEL_ONE);
    collectibles_of_type_remove(COLLECTIBLE_TYPE_FOOD);
    collectibles_of_type_remove(COLLECTIBLE_TYPE_STAMINA);

    const CollectibleSpawn row = {COLLECTIBLE_SPAWN_CIRCLE, COLLECTIBLE_TYPE_FOOD,
                                  _level_collectible_spawn_circle_add, 10, 0.05f};
    const vec3 anchor = {100.0f, 3000.0f, 0.0f}; // clamped to the centre (1118, 2232)
    _level_collectible_spawn_circle_add(&row, level_get(), &anchor);
    const std::vector<Item> items = collectibles_get();
    ASSERT_EQ(items.size(), 10u);
    // The ring is walked side by side from the anchor, not drawn around it. Ten items mean a turn
    // of 36 degrees after each side of 256, and the first side runs along x.
    EXPECT_NEAR(std::get<1>(items[0]), 1118.0f + 256.0f, 0.01f);
    EXPECT_NEAR(std::get<2>(items[0]), 2232.0f, 0.01f);
    EXPECT_NEAR(std::get<1>(items[9]), 1118.0f, 0.05f); // ends back at the centre
    EXPECT_NEAR(std::get<2>(items[9]), 2232.0f, 0.05f);
    f32 minX = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const auto& [type, x, y] : items) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    // The extents follow from adding up the sides. The widest point comes after three: 256 * (1 +
    // 0.809 + 0.309) = 542 to the right. The walk later swings 286 to the left of the anchor, and
    // its farthest y is 256 * 3.078 = 788.
    EXPECT_NEAR(minX, 1118.0f - 286.0f, 1.0f);
    EXPECT_NEAR(maxX, 1118.0f + 542.0f, 1.0f);
    EXPECT_NEAR(maxY, 2232.0f + 788.0f, 1.0f);
}

TEST_F(CollectibleSpawnTest, NoFoodLeftBringsANewWaveInTheNextStepEvenWithRottenFoodAround)
{
    game_fixture_state_set(STATE_LEVEL_ONE);
    game_fixture_key_tap(SDL_SCANCODE_SPACE); // skip the countdown
    ASSERT_TRUE(level_get()->isStarted);
    // Read after the countdown is skipped, so the difference checked at the end belongs to the
    // single step below.
    const u64 seedBefore = level_get()->spawnSeed;

    collectibles_of_type_remove(COLLECTIBLE_TYPE_FOOD);
    const vec3 rotten = {1000.0f, 1000.0f, 0.0f};
    _level_collectible_spawn(&game_fixture_game()->ecs, COLLECTIBLE_TYPE_ROTTEN_FOOD, &rotten);
    // Rotten food does not count as food, so the one just placed cannot hold back the next wave.
    EXPECT_EQ(_level_collectible_spawn_food_count_get(level_get()), 0u);

    game_fixture_step(1);
    const std::vector<Item> items = collectibles_get();
    EXPECT_GT(count_of_type(items, COLLECTIBLE_TYPE_FOOD), 0u);
    EXPECT_EQ(count_of_type(items, COLLECTIBLE_TYPE_ROTTEN_FOOD), 0u); // the old wave's leftovers are gone
    // Exactly one wave came: a second one in the same step would have raised the seed by two.
    EXPECT_EQ(level_get()->spawnSeed, seedBefore + 1);
}

TEST_F(CollectibleSpawnTest, OnlyTheNightFieldTurnsEveryPickupsShadowIntoALight)
{
    // The shadow's cover lifts its dark texels to a light colour; elsewhere it stays dark.
    const struct {
        StateType state;
        bool isLit;
    } cases[] = {{STATE_LEVEL_ONE, false}, {STATE_LEVEL_FOUR, false}, {STATE_LEVEL_FIVE, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        game_fixture_state_set(c.state);
        Ecs* ecs = &game_fixture_game()->ecs;
        const u32 count = ecs->lists[COMPONENT_COLLECTIBLE].components.length;
        // Without any pickups the loop below would pass without checking a thing.
        ASSERT_GT(count, 0u);
        for (u32 i = 0; i < count; i++) {
            const EntityID id = ecs_component_from_index_get<ComponentCollectible>(ecs, s32(i))->component.id;
            const auto* worldObject = ecs_component_get<ComponentWorldObject>(ecs, id);
            ASSERT_NE(worldObject, nullptr);
            const auto* shadow = ecs_component_get<ComponentTextureQuad>(ecs, worldObject->shadowID);
            ASSERT_NE(shadow, nullptr);
            // The smallest channel decides, so a shadow counts as lit only when all three are
            // above 0.4. A cover of (1, 0, 0) gives 0 and counts as dark.
            const f32 lift = std::min({shadow->colorCover[0], shadow->colorCover[1], shadow->colorCover[2]});
            if (c.isLit)
                EXPECT_GT(lift, 0.4f);
            else
                EXPECT_LE(lift, 0.0f);
        }
    }
}

// The counterpart of the no-food test: there one step after the start is enough for a new wave,
// here three steps before it bring none.
TEST_F(CollectibleSpawnTest, NoWaveDuringTheCountdown)
{
    game_fixture_state_set(STATE_LEVEL_ONE);
    ASSERT_FALSE(level_get()->isStarted);
    collectibles_of_type_remove(COLLECTIBLE_TYPE_FOOD);
    game_fixture_step(3);
    EXPECT_EQ(_level_collectible_spawn_food_count_get(level_get()), 0u);
}

} // namespace pondwick
