#pragma once
// Helpers for level tests: the real game (GameFixture) switched into a level state.

#include "support/game_fixture.h"

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_timer.h"
#include "ecs/ecs.h"
#include "engine/vector.h"
#include "game/level/pause.h"
#include "game/level/text_queue.h"
#include "game/state.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pondwick {

// Level 1's tutorial lines, as the mouse player reads them.
inline constexpr const char* TUTORIAL_MOVE = "Move around with the mouse.";
inline constexpr const char* TUTORIAL_LUNGE =
    "Right click to use stamina to lunge in a direction for a quick boost. Replenish it with the red pickups.";
inline constexpr const char* TUTORIAL_FOOD =
    "Get all the food you can hold and return to your mistress to feed her. Collect all food to spawn more!";

class LevelFixture : public GameFixture {
protected:
    void TearDown() override
    {
        // Leave the registry running for the next test, whatever this one did.
        if (state()->type >= STATE_LEVEL_ONE && state()->type <= STATE_LEVEL_FIVE) {
            level_unpause(level());
            level()->isPaused = false;
        }
        game_fixture_input_release_all();
        game_fixture_state_set(STATE_TITLE);
    }

    Level* level()
    {
        return &g()->state.level;
    }

    // Whether the entity has the component, without the registry's error line.
    bool has(ComponentType type, EntityID id)
    {
        ecs()->isLog = false;
        const bool result = ecs_component_get(ecs(), type, id) != nullptr;
        ecs()->isLog = true;
        return result;
    }

    // Builds the level state at once (no cutscene) with the start-up progress.
    void level_start(StateType type)
    {
        for (u32 i = 0; i < LEVEL_COUNT; i++)
            state()->levelData[i] = {i == 0 ? LEVEL_STATUS_UNLOCKED : LEVEL_STATUS_LOCKED, -1, -1};
        game_fixture_state_set(type);
    }

    // SPACE for one step (play begins in that step), then one step with it released.
    void countdown_skip()
    {
        game_fixture_key_set(SDL_SCANCODE_SPACE, true);
        game_fixture_step(1);
        game_fixture_key_set(SDL_SCANCODE_SPACE, false);
        game_fixture_step(1);
    }

    // Plays until time is up: the countdown skipped, then the clock set to run out.
    void time_up()
    {
        countdown_skip();
        ecs_component_get<ComponentTimer>(ecs(), level()->timerID)->value = 2;
        game_fixture_step(4);
        ASSERT_TRUE(level()->isFinished);
    }

    // P for one step.
    void pause_press()
    {
        game_fixture_key_set(SDL_SCANCODE_P, true);
        game_fixture_step(1);
        game_fixture_key_set(SDL_SCANCODE_P, false);
        game_fixture_step(1);
    }

    std::string text_string(EntityID id)
    {
        const auto* text = ecs_component_get<ComponentText>(ecs(), id);
        if (text == nullptr)
            return "<no text>";
        return std::string(text->string, static_cast<size_t>(text->length));
    }

    EntityID queue_id(u32 index)
    {
        return *static_cast<EntityID*>(vector_get(&level()->textQueue, static_cast<s32>(index)));
    }

    // The message queue's messages, oldest first, those waiting out of sight included, as the
    // player reads them: the line breaks of a message wrapped clear of the meters read as spaces.
    std::vector<std::string> queue_strings()
    {
        std::vector<std::string> strings;
        for (u32 i = 0; i < level_text_queue_waiting_count_get(level()); i++)
            strings.emplace_back(level_text_queue_waiting_get(level(), i));
        for (u32 i = 0; i < level()->textQueue.length; i++) {
            std::string string = text_string(queue_id(i));
            std::replace(string.begin(), string.end(), '\n', ' ');
            strings.push_back(string);
        }
        return strings;
    }

    // Icons of the interface kit's sheet showing `icon` (not faded out).
    u32 icon_count(UiIcon icon)
    {
        const Texture* sheet = &g()->resources.textures[TEXTURE_UI_ICONS];
        u32 count = 0;
        for (const ComponentAtlas& atlas : ecs_component_records_get<ComponentAtlas>(ecs())) {
            const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), atlas.component.id);
            if (quad != nullptr && quad->texture == sheet && atlas.frame == icon && quad->color[3] > 0.0f)
                count++;
        }
        return count;
    }

    // Every text on screen with exactly this string.
    // The controller's buttons named on a dark cap (START, BACK, LB...) showing `name`.
    u32 pad_cap_count(const std::string& name)
    {
        u32 count = 0;
        for (const ComponentText& text : ecs_component_records_get<ComponentText>(ecs())) {
            if (std::string(text.string, static_cast<size_t>(text.length)) == name && text.color[3] > 0.0f &&
                text.color[0] > 0.9f && text.color[2] > 0.9f)
                count++;
        }
        return count;
    }

    u32 text_count(const std::string& string)
    {
        u32 count = 0;
        for (const ComponentText& text : ecs_component_records_get<ComponentText>(ecs())) {
            if (std::string(text.string, static_cast<size_t>(text.length)) == string)
                count++;
        }
        return count;
    }
};

} // namespace pondwick
