#include "game/level/pause.h"

#include "core/game.h"
#include "ecs/components/component_text.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_text.h"
#include "engine/control.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sound.h"
#include "game/level/level.h"

namespace pondwick {

static constexpr const char* LEVEL_PAUSE_TEXT = "PAUSED";
static constexpr const char* LEVEL_PAUSE_HINT_TEXT = "R - Retry | ESC - Title Screen";
static constexpr const char* LEVEL_PAUSE_HINT_TEXT_PAD = "START - Resume | X - Retry | BACK - Title Screen";
static constexpr vec3 LEVEL_PAUSE_TEXT_POSITION = {575.0f, 300.0f, 0.0f};
static constexpr vec3 LEVEL_PAUSE_HINT_TEXT_POSITION = {500.0f, 350.0f, 0.0f};
static constexpr vec4 LEVEL_PAUSE_TEXT_COLOR = {1.0f, 1.0f, 1.0f, 1.0f};

// Buffers 0 to 3 hold the field; the interface above them stays bright.
static constexpr u32 LEVEL_PAUSE_DIMMED_BUFFER_COUNT = 4;
static constexpr f32 LEVEL_PAUSE_DIM = 0.5f;

// Sets the red, green and blue of buffers 0 to 3 to `factor`, alpha unchanged. The world of a
// tinted level keeps its tint, scaled by the same factor.
static void _level_pause_buffer_color_set(Level* level, f32 factor)
{
    Postprocessing* postprocessing = level->game->postprocessing;
    for (u32 i = 0; i < LEVEL_PAUSE_DIMMED_BUFFER_COUNT; i++) {
        const bool isTinted = level->settings.isWorldTint && i == BUFFER_WORLD;
        for (u32 c = 0; c < 3; c++)
            postprocessing[i].color[c] = isTinted ? LEVEL_WORLD_TINT_COLOR[c] * factor : factor;
    }
}

static EntityID _level_pause_text_add(Level* level, FontType font, const char* string, const vec3* position)
{
    Game* game = level->game;
    Ecs* ecs = &game->ecs;
    const EntityID id = entity_text_add(ecs, &game->resources.fonts[font], BUFFER_INTERFACE, string, position, -1);
    auto* text = ecs_component_get<ComponentText>(ecs, id);
    if (text != nullptr) {
        for (u32 c = 0; c < 4; c++)
            text->color[c] = LEVEL_PAUSE_TEXT_COLOR[c];
        // The tick pass is about to stop: lay the text out now so it shows while paused.
        component_text_tick(&text->component, ecs);
    }
    return id;
}

void level_pause_init(Level* level)
{
    level->isPaused = false;
}

void level_pause_tick(Level* level)
{
    Game* game = level->game;
    // Switching away from the window (focus lost, minimised) or pulling out the controller pauses as
    // P would; coming back does not unpause, and in that step P does not unpause either.
    if (event_press(&game->input.event, EVENT_FOCUS_LOST) || event_press(&game->input.event, EVENT_PAD_REMOVED)) {
        if (level->isPaused)
            return;
    } else if (!control_pressed(&game->control, CONTROL_PAUSE)) {
        return;
    }
    if (level->isPaused) {
        level_unpause(level);
        sound_play(&game->resources.sounds[SOUND_UNPAUSE]);
    } else {
        level_pause(level);
        sound_play(&game->resources.sounds[SOUND_PAUSE]);
    }
    level->isPaused = !level->isPaused;
}

void level_pause(Level* level)
{
    Ecs* ecs = &level->game->ecs;

    // "PAUSED" is the one centre text now: a fading "Ready..." or "FINISH!" would freeze under it.
    level_center_text_clear(level);
    level->pausedTextID = _level_pause_text_add(level, FONT_LARGE, LEVEL_PAUSE_TEXT, &LEVEL_PAUSE_TEXT_POSITION);
    const char* hint = control_prompt_get(&level->game->control, LEVEL_PAUSE_HINT_TEXT, LEVEL_PAUSE_HINT_TEXT_PAD);
    level->pauseHintTextID = _level_pause_text_add(level, FONT_SMALL, hint, &LEVEL_PAUSE_HINT_TEXT_POSITION);

    // Every component stands still, timers included; drawing goes on.
    ecs->isFunctionDisabled[ECS_FUNCTION_TICK] = true;
    ecs->isFunctionDisabled[ECS_FUNCTION_UPDATE] = true;

    _level_pause_buffer_color_set(level, LEVEL_PAUSE_DIM);
}

void level_unpause(Level* level)
{
    Ecs* ecs = &level->game->ecs;

    if (level->isPaused) {
        ecs_entity_delete(ecs, level->pausedTextID);
        ecs_entity_delete(ecs, level->pauseHintTextID);
    }

    ecs->isFunctionDisabled[ECS_FUNCTION_TICK] = false;
    ecs->isFunctionDisabled[ECS_FUNCTION_UPDATE] = false;

    _level_pause_buffer_color_set(level, 1.0f);
}

} // namespace pondwick
