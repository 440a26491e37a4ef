// The interface's areas against what it draws, and pickups against the areas, in every level.
#include <gtest/gtest.h>

#include "game/level/level_fixture.h"

#include "ecs/components/component_collectible.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_food.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_threshold.h"
#include "ecs/components/component_timer.h"
#include "game/level/collectible_spawn.h"
#include "game/level/text_queue.h"
#include "engine/font.h"
#include "engine/resources.h"
#include "game/level/ui.h"

#include <algorithm>
#include <map>

namespace pondwick {

namespace {

constexpr StateType LEVELS[] = {STATE_LEVEL_ONE, STATE_LEVEL_TWO, STATE_LEVEL_THREE, STATE_LEVEL_FOUR,
                                STATE_LEVEL_FIVE};
// A new pickup drops onto the field; this many steps later it bobs in its place.
constexpr u32 PICKUP_LANDING_STEPS = 60;
// The field is drawn at a fifth of its size.
constexpr f32 FIELD_TO_SCREEN = 0.2f;

SDL_FRect quad_rectangle_get(const ComponentTextureQuad* quad)
{
    vec3 corner;
    vec2 size;
    component_texture_quad_position_get(quad, &corner);
    component_texture_quad_size_get(quad, &size);
    return {corner[0], corner[1], size[0], size[1]};
}

bool inside_check(const SDL_FRect& inner, const SDL_FRect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool overlap_check(const SDL_FRect& a, const SDL_FRect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class UiAreaTest : public LevelFixture {
protected:
    // Every quad of the interface buffer with a size, in screen units.
    std::vector<std::pair<EntityID, SDL_FRect>> interface_quads_get()
    {
        std::vector<std::pair<EntityID, SDL_FRect>> quads;
        for (const ComponentTextureQuad& quad : ecs_component_records_get<ComponentTextureQuad>(ecs())) {
            const SDL_FRect r = quad_rectangle_get(&quad);
            if (quad.buffer == BUFFER_INTERFACE && r.w > 0.0f && r.h > 0.0f)
                quads.emplace_back(quad.component.id, r);
        }
        return quads;
    }
    // A level in play showing the widest values each display can show (the medal messages they
    // bring are cleared).
    void widest_values_show(StateType type)
    {
        level_start(type);
        countdown_skip();
        game_fixture_step(80); // "Feed!" has faded
        ecs_component_get<ComponentFood>(ecs(), level()->playerID)->count = 50;
        ecs_component_get<ComponentFood>(ecs(), level()->playerID)->capacity = 50;
        ecs_component_get<ComponentFood>(ecs(), level()->targetID)->count = 8888;
        game_fixture_step(1);
        ecs_component_get<ComponentThreshold>(ecs(), level()->targetID)->value = 8888;
        level_text_queue_clear(level());
        game_fixture_step(2);
    }
    // Each pickup's drawn rectangle on screen once it has landed, united over `steps` steps of bobbing.
    std::map<EntityID, SDL_FRect> pickup_extents_get(u32 steps)
    {
        game_fixture_step(PICKUP_LANDING_STEPS);
        std::map<EntityID, SDL_FRect> extents;
        for (u32 step = 0; step < steps; step++) {
            game_fixture_step(1);
            const Vector* list = &ecs()->lists[COMPONENT_COLLECTIBLE].components;
            for (u32 i = 0; i < list->length; i++) {
                const EntityID id = static_cast<const Component*>(vector_get(list, static_cast<s32>(i)))->id;
                const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), id);
                SDL_FRect r = quad_rectangle_get(quad);
                r = {r.x * FIELD_TO_SCREEN, r.y * FIELD_TO_SCREEN, r.w * FIELD_TO_SCREEN, r.h * FIELD_TO_SCREEN};
                auto [it, isNew] = extents.emplace(id, r);
                if (!isNew) {
                    SDL_FRect& e = it->second;
                    const f32 right = std::max(e.x + e.w, r.x + r.w);
                    const f32 bottom = std::max(e.y + e.h, r.y + r.h);
                    e.x = std::min(e.x, r.x);
                    e.y = std::min(e.y, r.y);
                    e.w = right - e.x;
                    e.h = bottom - e.y;
                }
            }
        }
        return extents;
    }
    void countdown_hold()
    {
        ecs_component_get<ComponentTimer>(ecs(), level()->countdownTimerID)->component.isDisabled = true;
    }
};

} // namespace

// The areas are only worth their word if the interface stays inside them at its widest values.
TEST_F(UiAreaTest, EveryInterfaceQuadOfEveryLevelLiesInsideAnInterfaceArea)
{
    for (StateType type : LEVELS) {
        SCOPED_TRACE(type);
        widest_values_show(type);
        const auto quads = interface_quads_get();
        ASSERT_GT(quads.size(), 20u);
        for (const auto& [id, r] : quads) {
            bool isInside = false;
            for (const LevelUiArea& area : LEVEL_UI_AREAS)
                isInside = isInside || inside_check(r, area.rectangle);
            EXPECT_TRUE(isInside) << "entity " << id << " at (" << r.x << ", " << r.y << ") size " << r.w << " x "
                                  << r.h;
        }
    }
}

// Each plate with its words: at the widest values, every text of the interface stands on a
// plate of the kit, clear of its left and right edges (the clock's figures once ran over its
// plate's edge, the event's time onto it).
TEST_F(UiAreaTest, EveryTextOfEveryLevelStandsOnAPlateClearOfItsEdges)
{
    constexpr f32 EDGE_ROOM = 8.0f;
    for (StateType type : LEVELS) {
        SCOPED_TRACE(type);
        widest_values_show(type);

        // A plate is its nine pieces, which touch one another; plates keep apart.
        const Texture* sheet = &g()->resources.textures[TEXTURE_UI_PANEL];
        std::vector<SDL_FRect> plates;
        for (const ComponentTextureQuad& quad : ecs_component_records_get<ComponentTextureQuad>(ecs())) {
            if (quad.buffer == BUFFER_INTERFACE && quad.texture == sheet)
                plates.push_back(quad_rectangle_get(&quad));
        }
        const auto touch = [](const SDL_FRect& a, const SDL_FRect& b) {
            return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
        };
        for (bool isMerged = true; isMerged;) {
            isMerged = false;
            for (size_t i = 0; i < plates.size() && !isMerged; i++) {
                for (size_t j = i + 1; j < plates.size() && !isMerged; j++) {
                    if (!touch(plates[i], plates[j]))
                        continue;
                    SDL_FRect& a = plates[i];
                    const SDL_FRect& b = plates[j];
                    const f32 right = std::max(a.x + a.w, b.x + b.w);
                    const f32 bottom = std::max(a.y + a.h, b.y + b.h);
                    a.x = std::min(a.x, b.x);
                    a.y = std::min(a.y, b.y);
                    a.w = right - a.x;
                    a.h = bottom - a.y;
                    plates.erase(plates.begin() + static_cast<std::ptrdiff_t>(j));
                    isMerged = true;
                }
            }
        }
        ASSERT_GE(plates.size(), 5u);

        u32 texts = 0;
        for (const ComponentText& text : ecs_component_records_get<ComponentText>(ecs())) {
            if (text.buffer != BUFFER_INTERFACE || text.length == 0 || text.color[3] <= 0.0f)
                continue;
            texts++;
            const std::string string(text.string, static_cast<size_t>(text.length));
            const f32 left = text.position[0];
            const f32 right = left + component_text_width_get(&text);
            const f32 middle = text.position[1] + static_cast<f32>(font_height_get(text.font)) / 2.0f;
            bool isOnPlate = false;
            for (const SDL_FRect& p : plates) {
                isOnPlate = isOnPlate || (left >= p.x + EDGE_ROOM && right <= p.x + p.w - EDGE_ROOM && middle > p.y &&
                                          middle < p.y + p.h);
            }
            EXPECT_TRUE(isOnPlate) << "\"" << string << "\" from " << left << " to " << right << " at " << middle;
        }
        EXPECT_GE(texts, 5u);
    }
}

// Twenty waves of every level, with and without rotten food: no pickup, bobbing included, is
// drawn under an area.
TEST_F(UiAreaTest, NoWaveOfAnyLevelPutsAPickupUnderTheInterface)
{
    for (StateType type : LEVELS) {
        SCOPED_TRACE(type);
        level_start(type);
        countdown_hold();
        for (u32 wave = 0; wave < 20; wave++) {
            level()->isRottenFood = wave % 2 == 1;
            _level_collectibles_spawn(level());
            for (const auto& [id, r] : pickup_extents_get(wave == 0 ? 60 : 8)) {
                for (const LevelUiArea& area : LEVEL_UI_AREAS) {
                    EXPECT_FALSE(overlap_check(r, area.rectangle))
                        << "wave " << wave << ": pickup at (" << r.x << ", " << r.y << ") size " << r.w << " x " << r.h;
                }
            }
        }
    }
}

// Level 1's first wave, the same on every start, had a food at screen (1165, 77), under the
// next-medal icon. It now lies straight below the score's area, and the rest of the wave is as it was.
TEST_F(UiAreaTest, TheFoodOfLevelOnesFirstWaveThatHidUnderTheMedalLiesBelowIt)
{
    level_start(STATE_LEVEL_ONE);
    const Vector* list = &ecs()->lists[COMPONENT_COLLECTIBLE].components;
    u32 moved = 0;
    for (u32 i = 0; i < list->length; i++) {
        const EntityID id = static_cast<const Component*>(vector_get(list, static_cast<s32>(i)))->id;
        const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), id);
        const f32 x = quad->position[0] * FIELD_TO_SCREEN;
        const f32 y = quad->position[1] * FIELD_TO_SCREEN;
        if (std::abs(x - 1165.0f) < 2.0f) {
            moved++;
            const SDL_FRect& score = LEVEL_UI_AREAS[2].rectangle;
            EXPECT_NEAR(y, score.y + score.h + LEVEL_UI_FIELD_CLEARANCE, 1.0f);
        }
    }
    EXPECT_EQ(moved, 1u);
}

// Moving a place draws no random number, pushes only out of the area it lies in, and leaves the
// depth alone.
TEST(UiFieldPosition, PlacesUnderAnAreaMoveStraightOutAndOthersStay)
{
    struct Case {
        vec3 place;
        vec3 expected;
    };
    const Case cases[] = {
        {{3000.0f, 2000.0f, 0.5f}, {3000.0f, 2000.0f, 0.5f}}, // open field
        {{5825.0f, 385.0f, 0.0f}, {5825.0f, 695.0f, 0.0f}},   // under the medal: below the score area
        {{400.0f, 350.0f, 0.0f}, {400.0f, 520.0f, 0.0f}},     // under the carried-food counter
        {{3000.0f, 400.0f, 0.0f}, {3000.0f, 620.0f, 0.0f}},   // under the clock
        {{6000.0f, 3200.0f, 0.0f}, {6000.0f, 2979.0f, 0.0f}}, // the amulet's corner, by the meters
        {{5020.0f, 3200.0f, 0.0f}, {5020.0f, 3200.0f, 0.0f}}, // just left of the meters' area
    };
    for (const Case& c : cases) {
        vec3 place = {c.place[0], c.place[1], c.place[2]};
        level_ui_field_position_clear(place);
        EXPECT_FLOAT_EQ(place[0], c.expected[0]);
        EXPECT_FLOAT_EQ(place[1], c.expected[1]);
        EXPECT_FLOAT_EQ(place[2], c.expected[2]);
    }
}

} // namespace pondwick
