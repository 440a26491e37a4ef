#include "game/level/ui.h"

#include "core/game.h"
#include "ecs/components/component_atlas.h"
#include "ecs/components/component_food.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_threshold.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_collectible.h"
#include "ecs/entities/entity_cursor.h"
#include "ecs/entities/entity_medal.h"
#include "ecs/entities/entity_meter.h"
#include "ecs/entities/entity_sprite_atlas.h"
#include "ecs/entities/entity_value_text.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sound.h"
#include "game/level/level.h"
#include "game/level/text_queue.h"

#include <algorithm>

namespace pondwick {

// Positions in screen units (BUFFER_INTERFACE, 1280 x 720).
static constexpr vec3 LEVEL_UI_FOOD_TEXT_POSITION = {32.0f, 32.0f, 0.0f};
static constexpr vec3 LEVEL_UI_SCORE_TEXT_POSITION = {1200.0f, 32.0f, 0.0f};
static constexpr vec3 LEVEL_UI_TIMER_TEXT_POSITION = {600.0f, 32.0f, 0.0f};
static constexpr vec3 LEVEL_UI_THRESHOLD_TEXT_POSITION = {1200.0f, 64.0f, 0.0f};
static constexpr vec3 LEVEL_UI_MEDAL_POSITION = {1175.0f, 75.0f, 0.0f};
static constexpr vec3 LEVEL_UI_STAMINA_METER_POSITION = {1050.0f, 675.0f, 0.0f};
static constexpr vec3 LEVEL_UI_POWER_METER_POSITION = {1050.0f, 630.0f, 0.0f};
static constexpr vec3 LEVEL_UI_EVENT_TIMER_TEXT_POSITION = {575.0f, 64.0f, 0.0f};

// Small pictures that say what the numbers and meters count, without a word: the food left of
// the carried-food counter, and each meter's potion on the meter's left end, in front of it.
// They are frames of the pickups' own sheet, so they look like what the player picks up.
static constexpr vec2 LEVEL_UI_ICON_SIZE = {28.0f, 28.0f};
static constexpr vec3 LEVEL_UI_FOOD_ICON_POSITION = {16.0f, 54.0f, 0.0f};
static constexpr vec3 LEVEL_UI_STAMINA_ICON_POSITION = {1052.0f, 694.0f, -0.01f};
static constexpr vec3 LEVEL_UI_POWER_ICON_POSITION = {1052.0f, 649.0f, -0.01f};

static constexpr const char* LEVEL_UI_FOOD_FORMAT = "%i/%i";
static constexpr const char* LEVEL_UI_VALUE_FORMAT = "%i";
static constexpr const char* LEVEL_UI_TIME_FORMAT = "%i'%02i\"%02i";
static constexpr const char* LEVEL_UI_EVENT_TIME_FORMAT = "Event: %i'%02i\"%02i";

// The food counter turns red when the creature can carry no more.
static constexpr vec4 LEVEL_UI_FOOD_COLOR = {1.0f, 1.0f, 1.0f, 1.0f};
static constexpr vec4 LEVEL_UI_FOOD_FULL_COLOR = {1.0f, 0.0f, 0.0f, 1.0f};

// Indexed by Medal; the none entry is never announced.
static constexpr const char* LEVEL_UI_MEDAL_MESSAGES[] = {
    "",
    "You got the bronze medal! Level completed!",
    "You got the silver medal!",
    "You got the gold medal! Keep going for a high score!",
};
static constexpr SoundType LEVEL_UI_MEDAL_SOUNDS[] = {SOUND_BRONZE, SOUND_BRONZE, SOUND_SILVER, SOUND_GOLD};

// One pickup picture (its frame of the pickup sheet) as an interface icon.
static void _level_ui_icon_add(Ecs* ecs, const Texture* pickups, CollectibleType type, const vec3* position)
{
    entity_sprite_atlas_add(ecs, pickups, BUFFER_INTERFACE, ORIGIN_CENTER, &LEVEL_UI_ICON_SIZE, position,
                            &ENTITY_COLLECTIBLE_ATLAS_FRAME_SIZE, &ENTITY_COLLECTIBLE_ATLAS_SIZE, (u32)type);
}

static s32 _level_ui_medal_score_get(const Level* level, Medal medal)
{
    switch (medal) {
    case MEDAL_SILVER:
        return level->settings.silver;
    case MEDAL_GOLD:
        return level->settings.gold;
    default:
        return level->settings.bronze;
    }
}

void level_ui_init(Level* level)
{
    Game* game = level->game;
    Ecs* ecs = &game->ecs;
    const Font* fonts = game->resources.fonts;

    level->cursorID = entity_cursor_add(ecs);
    level->foodTextID = entity_value_text_add(ecs, &fonts[FONT_DEFAULT], BUFFER_INTERFACE, &LEVEL_UI_FOOD_TEXT_POSITION,
                                              COMPONENT_FOOD, VALUE_TEXT_TYPE_VALUE_MAX, LEVEL_UI_FOOD_FORMAT,
                                              level->playerID);
    level->scoreTextID = entity_value_text_add(ecs, &fonts[FONT_DEFAULT], BUFFER_INTERFACE,
                                               &LEVEL_UI_SCORE_TEXT_POSITION, COMPONENT_FOOD, VALUE_TEXT_TYPE_VALUE,
                                               LEVEL_UI_VALUE_FORMAT, level->targetID);
    level->timerTextID = entity_value_text_add(ecs, &fonts[FONT_DEFAULT], BUFFER_INTERFACE,
                                               &LEVEL_UI_TIMER_TEXT_POSITION, COMPONENT_TIMER, VALUE_TEXT_TYPE_TIME,
                                               LEVEL_UI_TIME_FORMAT, level->timerID);
    level->thresholdTextID = entity_value_text_add(ecs, &fonts[FONT_SMALL], BUFFER_INTERFACE,
                                                   &LEVEL_UI_THRESHOLD_TEXT_POSITION, COMPONENT_THRESHOLD,
                                                   VALUE_TEXT_TYPE_VALUE, LEVEL_UI_VALUE_FORMAT, level->targetID);
    level->medalID = entity_medal_add(ecs, &LEVEL_UI_MEDAL_POSITION, 0);
    level->staminaMeterID =
        entity_meter_add(ecs, TEXTURE_METER_STAMINA, &LEVEL_UI_STAMINA_METER_POSITION, COMPONENT_STAMINA, level->playerID);
    if (level->settings.isPower)
        level->powerMeterID =
            entity_meter_add(ecs, TEXTURE_METER_POWER, &LEVEL_UI_POWER_METER_POSITION, COMPONENT_POWER, level->playerID);
    if (level->settings.isEvents)
        level_ui_event_timer_init(level);

    const Texture* pickups = &game->resources.textures[TEXTURE_COLLECTIBLE];
    _level_ui_icon_add(ecs, pickups, COLLECTIBLE_TYPE_FOOD, &LEVEL_UI_FOOD_ICON_POSITION);
    _level_ui_icon_add(ecs, pickups, COLLECTIBLE_TYPE_STAMINA, &LEVEL_UI_STAMINA_ICON_POSITION);
    if (level->settings.isPower)
        _level_ui_icon_add(ecs, pickups, COLLECTIBLE_TYPE_POWER, &LEVEL_UI_POWER_ICON_POSITION);
}

void level_ui_event_timer_init(Level* level)
{
    Game* game = level->game;
    Ecs* ecs = &game->ecs;

    if (level->eventTimerTextID != ENTITY_NONE)
        ecs_entity_delete(ecs, level->eventTimerTextID);
    level->eventTimerTextID = entity_value_text_add(ecs, &game->resources.fonts[FONT_SMALL], BUFFER_INTERFACE,
                                                    &LEVEL_UI_EVENT_TIMER_TEXT_POSITION, COMPONENT_TIMER,
                                                    VALUE_TEXT_TYPE_TIME, LEVEL_UI_EVENT_TIME_FORMAT,
                                                    level->eventTimerID);
}

void level_ui_field_position_clear(vec3 position)
{
    // The field buffer is five times the screen in each direction, and the camera never moves.
    const f32 scaleX = static_cast<f32>(BUFFER_SIZES[BUFFER_WORLD][0]) / static_cast<f32>(BUFFER_SIZES[BUFFER_INTERFACE][0]);
    const f32 scaleY = static_cast<f32>(BUFFER_SIZES[BUFFER_WORLD][1]) / static_cast<f32>(BUFFER_SIZES[BUFFER_INTERFACE][1]);
    for (const LevelUiArea& area : LEVEL_UI_AREAS) {
        const SDL_FRect& r = area.rectangle;
        const f32 left = (r.x - LEVEL_UI_FIELD_CLEARANCE) * scaleX;
        const f32 right = (r.x + r.w + LEVEL_UI_FIELD_CLEARANCE) * scaleX;
        const f32 top = (r.y - LEVEL_UI_FIELD_CLEARANCE) * scaleY;
        const f32 bottom = (r.y + r.h + LEVEL_UI_FIELD_CLEARANCE) * scaleY;
        if (position[0] < left || position[0] >= right || position[1] < top || position[1] >= bottom)
            continue;
        position[1] = area.isBottom ? top - 1.0f : bottom;
    }
}

f32 level_ui_meters_left_get()
{
    return LEVEL_UI_AREAS[3].rectangle.x;
}

void level_ui_tick(Level* level)
{
    Ecs* ecs = &level->game->ecs;

    _level_ui_threshold_tick(level);

    const auto* food = ecs_component_get<ComponentFood>(ecs, level->playerID);
    auto* text = ecs_component_get<ComponentText>(ecs, level->foodTextID);
    if (food == nullptr || text == nullptr)
        return;
    const f32* color = food->count < food->capacity ? LEVEL_UI_FOOD_COLOR : LEVEL_UI_FOOD_FULL_COLOR;
    for (u32 c = 0; c < 4; c++)
        text->color[c] = color[c];
}

void _level_ui_threshold_tick(Level* level)
{
    Game* game = level->game;
    Ecs* ecs = &game->ecs;

    // After gold there is nothing more to announce.
    if (level->medal == MEDAL_GOLD)
        return;

    const auto* food = ecs_component_get<ComponentFood>(ecs, level->targetID);
    if (food == nullptr)
        return;
    const s32 score = food->count;

    Medal medal = MEDAL_NONE;
    if (score >= level->settings.gold)
        medal = MEDAL_GOLD;
    else if (score >= level->settings.silver)
        medal = MEDAL_SILVER;
    else if (score >= level->settings.bronze)
        medal = MEDAL_BRONZE;
    else
        return;

    level->medal = medal;
    // Only the highest medal reached in a step is announced.
    if (level->nextMedal > medal)
        return;

    level_text_queue_add(level, LEVEL_UI_MEDAL_MESSAGES[medal]);
    sound_play(&game->resources.sounds[LEVEL_UI_MEDAL_SOUNDS[medal]]);

    level->medalTime = level->settings.time - level->timeLeft;
    level->nextMedal = static_cast<Medal>(std::min<u32>(medal + 1, MEDAL_GOLD));

    auto* threshold =
        ecs_component_get<ComponentThreshold>(ecs, level->targetID);
    if (threshold != nullptr)
        threshold->value = _level_ui_medal_score_get(level, level->nextMedal);

    auto* atlas = ecs_component_get<ComponentAtlas>(ecs, level->medalID);
    if (atlas != nullptr)
        atlas->frame = level->nextMedal - 1;
}

} // namespace pondwick
