#include "game/level/level.h"

#include "ecs/components/component_collectible.h"
#include "ecs/components/component_food.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_stage.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_timer.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_collectible.h"
#include "ecs/entities/entity_icon.h"
#include "ecs/entities/entity_load.h"
#include "ecs/entities/entity_player.h"
#include "ecs/entities/entity_smoke.h"
#include "ecs/entities/entity_sprite.h"
#include "ecs/entities/entity_target.h"
#include "ecs/entities/entity_text.h"
#include "ecs/components/component_delete_on_timer.h"
#include "ecs/entities/entity_text_queue_entry.h"
#include "engine/font.h"
#include "ecs/entities/entity_timer.h"
#include "engine/music.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sound.h"
#include "engine/time.h"
#include "game/level/collectible_spawn.h"
#include "game/level/countdown.h"
#include "game/level/event.h"
#include "game/level/hero.h"
#include "game/level/pause.h"
#include "game/level/result.h"
#include "game/level/text_queue.h"
#include "game/level/ui.h"
#include "game/progress.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace pondwick {

// Fixed places and sizes; the field is in BUFFER_WORLD units (6400 x 3600), the background in screen units.
static constexpr vec2 LEVEL_BG_SIZE = {1280.0f, 720.0f};
static constexpr vec3 LEVEL_BG_POSITION = {0.0f, 0.0f, 1.0f};
static constexpr vec2 LEVEL_PLANE_SIZE = {5925.0f, 3100.0f};
static constexpr vec3 LEVEL_PLANE_POSITION = {250.0f, 250.0f, 1.0f};
static constexpr vec3 LEVEL_PLAYER_POSITION = {3275.0f, 2400.0f, 0.0f};
static constexpr vec3 LEVEL_TARGET_POSITION = {3275.0f, 1625.0f, 0.0f};
static constexpr vec3 LEVEL_AMULET_POSITION = {6000.0f, 3200.0f, 0.0f};
// The big puff stands just behind the amulet.
static constexpr f32 LEVEL_AMULET_SMOKE_DEPTH = 0.001f;

// Ticks between the end of play and leaving the level (when no amulet must be fetched).
static constexpr u32 LEVEL_FINISH_TICKS = 600;
// The last ticks of play: the clock turns red and ticks audibly once a displayed second.
static constexpr s32 LEVEL_LOW_TIME_TICKS = 600;
static constexpr s32 LEVEL_LOW_TIME_SOUND_INTERVAL = 60;
static constexpr vec4 LEVEL_LOW_TIME_COLOR = {1.0f, 0.0f, 0.0f, 1.0f};
// The mistress has five growth stages, 0 to 4.
static constexpr s32 LEVEL_TARGET_STAGE_MAX = 4;

// "Ready...", "Feed!" and "FINISH!": large, centred above the mistress, in front of everything.
static constexpr FontType LEVEL_CENTER_TEXT_FONT = FONT_HUGE;
static constexpr vec2 LEVEL_CENTER_TEXT_CENTER = {655.0f, 150.0f};
static constexpr f32 LEVEL_CENTER_TEXT_FADE_SHARE = 0.3f;
static constexpr vec4 LEVEL_CENTER_TEXT_SHADOW_COLOR = {0.17f, 0.11f, 0.09f, 0.85f};
static constexpr const char* LEVEL_FINISH_TEXT = "FINISH!";
static constexpr u32 LEVEL_FINISH_TEXT_TICKS = 60;

// Told once the amulet lies on the field: the level waits for it without a time limit.
static constexpr const char* LEVEL_AMULET_HINT_TEXT =
    "Time is up! Fetch the amulet from the bottom-right corner of the field to finish the level.";

static constexpr const char* LEVEL_COMPLETE_TEXT = "Level complete!";
static constexpr const char* LEVEL_FAILED_TEXT = "Level failed...";
static constexpr const char* LEVEL_RESULT_FORMAT = "%s | Medal: %s | Medal time: %i'%02i\"%02i | Score: %i";
static constexpr const char* LEVEL_RESULT_NO_MEDAL_FORMAT = "%s | Medal: %s | Medal time: -'--\"-- | Score: %i";
// Follows the result when the attempt beats the level's record.
static constexpr const char* LEVEL_NEW_BEST_TEXT = " | New best!";
// Indexed by Medal.
static constexpr const char* LEVEL_MEDAL_NAMES[] = {"None", "Bronze", "Silver", "Gold"};

// Render buffers that carry the level's colour cast: background, plane, world and world top. The
// mood tints the ground (background and plane) fully; the figures of the world buffers (the
// creature, the mistress, food and pickups) keep their own colours under a light share of it.
static constexpr u32 LEVEL_TINTED_BUFFER_COUNT = 4;
static constexpr f32 LEVEL_FIGURE_CAST_SHARE = 0.1f;

static ComponentTimer* _level_timer_get(Ecs* ecs, EntityID id)
{
    return ecs_component_get<ComponentTimer>(ecs, id);
}

static ComponentFood* _level_food_get(Ecs* ecs, EntityID id)
{
    return ecs_component_get<ComponentFood>(ecs, id);
}

// The last ticks of play: red clock, and a tick sound each time the clock reaches a whole
// displayed second. `previousTimeLeft` keeps the sound to the step in which the value is new,
// so a pause (which freezes the clock on such a value) does not repeat it every step.
static void _level_low_time_tick(Level* level, s32 timeLeft, s32 previousTimeLeft)
{
    Ecs* ecs = level->ecs;
    if (timeLeft > LEVEL_LOW_TIME_TICKS || !level->isStarted)
        return;
    if (timeLeft % LEVEL_LOW_TIME_SOUND_INTERVAL == 0 && timeLeft != previousTimeLeft)
        sound_play(&ecs->resources->sounds[SOUND_LOW_TIMER_TICK]);
    auto* text = ecs_component_get<ComponentText>(ecs, level->timerTextID);
    if (text != nullptr)
        std::memcpy(text->color, LEVEL_LOW_TIME_COLOR, sizeof(vec4));
}

// Time is up: close the play phase once.
static void _level_finish(Level* level)
{
    Ecs* ecs = level->ecs;
    Resources* resources = ecs->resources;

    // Food still carried when time is up does not score.
    ComponentFood* playerFood = _level_food_get(ecs, level->playerID);
    if (playerFood != nullptr)
        playerFood->count = 0;

    ComponentTimer* finishTimer = _level_timer_get(ecs, level->finishTimerID);
    if (finishTimer != nullptr)
        finishTimer->component.isDisabled = false;

    if (level->settings.isEvents) {
        ComponentTimer* eventTimer = _level_timer_get(ecs, level->eventTimerID);
        if (eventTimer != nullptr)
            eventTimer->component.isDisabled = true;
        // No event comes any more: a countdown frozen on screen would only mislead.
        level_ui_event_hide(level);
    }

    level->isFinished = true;
    const ComponentFood* targetFood = _level_food_get(ecs, level->targetID);
    level->score = targetFood != nullptr ? targetFood->count : 0;

    if (level->medal != MEDAL_NONE)
        level->isPassed = true;
    // Judged against the record as it stands before this attempt is written into it.
    if (level->record != nullptr) {
        const LevelData attempt = progress_attempt_make(level->medal, level->medalTime, level->score);
        level->isNewBest = progress_attempt_new_best_check(level->record, &attempt);
    }

    auto* stage = ecs_component_get<ComponentStage>(ecs, level->targetID);
    if (level->isPassed && stage != nullptr && stage->value < LEVEL_TARGET_STAGE_MAX) {
        stage->value += 1;
        // One of the first two gurgles; the draw can reach its upper bound on a generator output of 1.
        const s32 variant = std::min(random_s32_in_range(0, 2), 1);
        sound_play(&resources->sounds[SOUND_GURGLE + variant]);
    }

    sound_play(&resources->sounds[SOUND_FINISH]);
    music_play(&resources->musics[MUSIC_WIND], true);

    level_center_text_add(level, LEVEL_FINISH_TEXT, LEVEL_FINISH_TEXT_TICKS);

    level_event_return(level);
    level_collectible_spawn_clear(level);
    _level_finish_text_add(level);
}

// After time is up: wait out the closing delay, or for the amulet to be fetched.
static void _level_close_tick(Level* level)
{
    Ecs* ecs = level->ecs;

    // The result panel waits for a click or a key (level_result_tick).
    if (!level->settings.isAmuletFinish || level->isResultShown)
        return;

    if (!level->isAmuletSpawned) {
        // Its corner lies close to the meters.
        vec3 amuletPosition = {LEVEL_AMULET_POSITION[0], LEVEL_AMULET_POSITION[1], LEVEL_AMULET_POSITION[2]};
        level_ui_field_position_clear(amuletPosition);
        level->amuletID = entity_collectible_amulet_add(ecs, &amuletPosition);
        const auto* physics =
            ecs_component_get<ComponentPhysics>(ecs, level->amuletID);
        if (physics != nullptr) {
            const vec3 smokePosition = {physics->position[0], physics->position[1],
                                        physics->position[2] + LEVEL_AMULET_SMOKE_DEPTH};
            entity_smoke_big_add(ecs, &smokePosition);
        }
        level->isAmuletSpawned = true;
        level_text_queue_add(level, LEVEL_AMULET_HINT_TEXT);
        return;
    }

    // The amulet is the only collectible left once play is over; it is gone when the creature has it.
    if (ecs->lists[COMPONENT_COLLECTIBLE].components.length == 0) {
        level_text_queue_clear(level);
        level_result_show(level, level->resultLine);
    }
}

void level_init(Level* level, Ecs* ecs, const LevelSettings* settings, u32 index, const LevelData* record)
{
    std::memset(static_cast<void*>(level), 0, sizeof(*level));
    level->ecs = ecs;
    level->record = record;
    // Made later, or only by some levels.
    level->powerMeterID = ENTITY_NONE;
    level->eventTimerID = ENTITY_NONE;
    level->eventTimerTextID = ENTITY_NONE;
    level->amuletID = ENTITY_NONE;
    level->centerTextID = ENTITY_NONE;
    level->eventNameTextID = ENTITY_NONE;
    level->eventIconID = ENTITY_NONE;
    level->medalBarID = ENTITY_NONE;
    level->medalNameTextID = ENTITY_NONE;
    for (EntityID& id : level->medalTrackIDs)
        id = ENTITY_NONE;
    for (EntityID& id : level->meterValueTextIDs)
        id = ENTITY_NONE;
    level->speakerIconID = ENTITY_NONE;
    level->heroLightID = ENTITY_NONE;
    level->heroRingID = ENTITY_NONE;
    level->heroMarkerID = ENTITY_NONE;
    level->resultContinueID = ENTITY_NONE;
    level->resultContinueTextID = ENTITY_NONE;
    entity_prompt_none_set(&level->resultPrompt);
    level->resultTextID = ENTITY_NONE;
    level_plate_none_set(&level->eventPanel);

    level_pause_init(level);
    level_unpause(level);

    random_seed_set(0);

    level->settings = *settings;
    level->medal = MEDAL_NONE;
    level->timeLeft = 0;
    level->eventSeed = settings->seed;
    level->spawnSeed = settings->seed;
    level->nextMedal = MEDAL_BRONZE;
    level->index = index;
    level->isStarted = false;

    Resources* resources = ecs->resources;

    level->backgroundID = entity_sprite_add(ecs, &resources->textures[settings->groundTexture], BUFFER_BACKGROUND,
                                            ORIGIN_TOP_LEFT, &LEVEL_BG_SIZE, &LEVEL_BG_POSITION);
    level->planeID = entity_sprite_add(ecs, &resources->textures[settings->planeTexture], BUFFER_PLANE, ORIGIN_TOP_LEFT,
                                       &LEVEL_PLANE_SIZE, &LEVEL_PLANE_POSITION);
    ComponentTextureQuad* planeQuad = ecs_component_get<ComponentTextureQuad>(ecs, level->planeID);
    if (planeQuad != nullptr)
        planeQuad->flip = settings->planeFlip;
    level->timerID = entity_timer_add(ecs, static_cast<u32>(settings->time));
    level->finishTimerID = entity_timer_add(ecs, LEVEL_FINISH_TICKS);
    ComponentTimer* finishTimer = _level_timer_get(ecs, level->finishTimerID);
    if (finishTimer != nullptr)
        finishTimer->component.isDisabled = true;
    level->playerID = entity_player_add(ecs, &LEVEL_PLAYER_POSITION);
    // Her stage is the level index, so she is larger in later levels.
    level->targetID = entity_target_add(ecs, &LEVEL_TARGET_POSITION, settings->bronze, static_cast<s32>(index),
                                        level->playerID);

    if (settings->isEvents)
        level_event_init(level);

    level_ui_init(level);
    level_text_queue_init(level);
    level_countdown_init(level);
    level_collectible_spawn_init(level);
    // The bundle on the creature's back that shows how much it carries.
    entity_load_add(ecs, level->playerID);
    level_hero_init(level);

    Postprocessing* postprocessing = ecs->postprocessing;
    for (u32 i = 0; i < LEVEL_TINTED_BUFFER_COUNT; i++)
        level_buffer_color_get(level, i, postprocessing[i].color);
    // The result hides the interface: a new attempt shows it again.
    postprocessing[BUFFER_INTERFACE].color[3] = 1.0f;
    for (u32 i = 0; i < LEVEL_TINTED_BUFFER_COUNT; i++) {
        const f32 share = i == BUFFER_WORLD || i == BUFFER_WORLD_TOP ? LEVEL_FIGURE_CAST_SHARE : 1.0f;
        for (u32 c = 0; c < 3; c++)
            postprocessing[i].colorCover[c] = level->settings.colorCover[c] * share;
        postprocessing[i].colorCover[3] = level->settings.colorCover[3];
    }

    music_play(&resources->musics[MUSIC_WIND], true);
}

void level_tick(Level* level)
{
    Ecs* ecs = level->ecs;

    level_collectible_spawn_tick(level);
    level_countdown_tick(level);
    level_text_queue_tick(level);
    level_pause_tick(level);
    if (!level->isPaused)
        level_center_text_tick(level);
    level_hero_tick(level);

    if (level->settings.isEvents && level->isStarted && !level->isFinished)
        level_event_tick(level);

    const ComponentTimer* timer = _level_timer_get(ecs, level->timerID);
    if (timer == nullptr)
        return;
    const s32 previousTimeLeft = level->timeLeft;
    level->timeLeft = timer->value;

    level_ui_tick(level);

    // The interface may have queued a message, whose new timer moves the timer records.
    timer = _level_timer_get(ecs, level->timerID);
    if (timer == nullptr)
        return;
    if (!timer->isFinished) {
        _level_low_time_tick(level, level->timeLeft, previousTimeLeft);
        return;
    }

    if (!level->isFinished)
        _level_finish(level);

    _level_close_tick(level);
    level_result_tick(level);
}

void level_free(Level* level)
{
    level_text_queue_free(level);
}

void level_center_text_add(Level* level, const char* text, u32 ticks)
{
    Ecs* ecs = level->ecs;
    level_center_text_clear(level);
    const Font* font = &ecs->resources->fonts[LEVEL_CENTER_TEXT_FONT];
    const f32 width = font_text_width_get(font, text, std::strlen(text));
    const vec3 position = {std::round(LEVEL_CENTER_TEXT_CENTER[0] - width / 2.0f),
                           std::round(LEVEL_CENTER_TEXT_CENTER[1] - static_cast<f32>(font_height_get(font)) / 2.0f), 0.0f};
    // Deleted by its own timer; level_center_text_tick fades it over its last ticks.
    level->centerTextID = entity_text_queue_entry_add(ecs, font, BUFFER_INTERFACE_TOP, text, &position, -1, ticks);
    level->centerTextTicks = ticks;
    auto* added = ecs_component_get<ComponentText>(ecs, level->centerTextID);
    if (added != nullptr)
        std::memcpy(added->shadowColor, LEVEL_CENTER_TEXT_SHADOW_COLOR, sizeof(vec4));
}

void level_center_text_tick(Level* level)
{
    if (level->centerTextID == ENTITY_NONE)
        return;
    Ecs* ecs = level->ecs;
    const bool isLog = ecs->isLog;
    ecs->isLog = false;
    auto* text = ecs_component_get<ComponentText>(ecs, level->centerTextID);
    const auto* deleteOnTimer = ecs_component_get<ComponentDeleteOnTimer>(ecs, level->centerTextID);
    const auto* timer = deleteOnTimer != nullptr ? _level_timer_get(ecs, deleteOnTimer->timerID) : nullptr;
    ecs->isLog = isLog;
    if (text == nullptr || timer == nullptr) {
        level->centerTextID = ENTITY_NONE;
        return;
    }
    // Full strength, then a quick fade over the last part of its time.
    const f32 fadeTicks = std::max(1.0f, static_cast<f32>(level->centerTextTicks) * LEVEL_CENTER_TEXT_FADE_SHARE);
    text->color[3] = std::clamp(static_cast<f32>(timer->value) / fadeTicks, 0.0f, 1.0f);
}

void level_center_text_clear(Level* level)
{
    if (level->centerTextID == ENTITY_NONE)
        return;
    // The text may have faded and deleted itself already; ids are never reused within a scene.
    Ecs* ecs = level->ecs;
    const bool wasLog = ecs_log_set(ecs, false);
    ecs_entity_delete(ecs, level->centerTextID);
    ecs_log_set(ecs, wasLog);
    level->centerTextID = ENTITY_NONE;
}

void _level_finish_text_add(Level* level)
{
    char* text = level->resultLine;
    const u64 size = LEVEL_RESULT_LINE_SIZE;

    if (level->medal >= MEDAL_BRONZE && level->medal <= MEDAL_GOLD) {
        u32 minutes = 0;
        u32 seconds = 0;
        s32 hundredths = 0;
        time_formatted_get(static_cast<u32>(level->medalTime), &minutes, &seconds, &hundredths);
        std::snprintf(text, size, LEVEL_RESULT_FORMAT, LEVEL_COMPLETE_TEXT, LEVEL_MEDAL_NAMES[level->medal],
                      static_cast<s32>(minutes), static_cast<s32>(seconds), hundredths, level->score);
        if (level->isNewBest)
            std::strncat(text, LEVEL_NEW_BEST_TEXT, size - std::strlen(text) - 1);
    } else {
        std::snprintf(text, size, LEVEL_RESULT_NO_MEDAL_FORMAT, LEVEL_FAILED_TEXT,
                      LEVEL_MEDAL_NAMES[MEDAL_NONE], level->score);
    }

    level_text_queue_clear(level);
    if (!level->settings.isAmuletFinish)
        level_result_show(level, text);
}

void level_buffer_color_get(const Level* level, u32 buffer, vec4 out)
{
    const f32* color = OPAQUE;
    if (buffer == BUFFER_BACKGROUND)
        color = level->settings.groundTint;
    else if (buffer == BUFFER_PLANE)
        color = level->settings.planeTint;
    else if (level->settings.isWorldTint && buffer == BUFFER_WORLD)
        color = LEVEL_WORLD_TINT_COLOR;
    std::memcpy(out, color, sizeof(vec4));
}

void level_overlay_add(LevelOverlay* overlay, EntityID id)
{
    if (overlay->count < LEVEL_OVERLAY_ENTITY_MAX)
        overlay->ids[overlay->count++] = id;
}

EntityPanel level_overlay_panel_add(LevelOverlay* overlay, Ecs* ecs, UiPanelStyle style, const vec4* rect, f32 z)
{
    EntityPanel panel;
    entity_panel_add(&panel, ecs, BUFFER_INTERFACE_TOP, style, rect, z);
    for (EntityID id : panel.pieces)
        level_overlay_add(overlay, id);
    return panel;
}

// A panel's soft drop shadow: the panel's own rounded shape in black, a few times, each larger,
// lower and fainter than the one before, so the dark fades out from the panel's edge and lies
// deepest under its foot, as if lit from above. Dark enough to read on the dimmed field.
struct LevelShadowLayer {
    f32 grow;  // past the panel's sides, in screen units
    f32 drop;  // down from the panel's place
    f32 alpha;
};
static constexpr LevelShadowLayer LEVEL_OVERLAY_SHADOW_LAYERS[] = {
    {4.0f, 10.0f, 0.55f},
    {12.0f, 17.0f, 0.36f},
    {24.0f, 26.0f, 0.2f},
};

void level_overlay_shadow_add(LevelOverlay* overlay, Ecs* ecs, const vec4* rect, f32 z)
{
    for (u32 i = 0; i < std::size(LEVEL_OVERLAY_SHADOW_LAYERS); i++) {
        const LevelShadowLayer* layer = &LEVEL_OVERLAY_SHADOW_LAYERS[i];
        const vec4 shadow = {(*rect)[0] - layer->grow, (*rect)[1] - layer->grow + layer->drop,
                             (*rect)[2] + 2.0f * layer->grow, (*rect)[3] + 2.0f * layer->grow};
        const EntityPanel panel =
            level_overlay_panel_add(overlay, ecs, UI_PANEL_LIGHT, &shadow, z + 0.005f * static_cast<f32>(i));
        const vec4 color = {0.0f, 0.0f, 0.0f, layer->alpha};
        entity_panel_color_set(&panel, ecs, &color);
    }
}

// A blossom on a leaf at each of the panel's foot corners, over its outline: the pause and the
// result panels wear the same sprig.
struct LevelOrnament {
    f32 dx, dy; // centre from the corner, inward along x, upward along y
    UiPiece pieces[2]; // at the left corner, at the right one
};
static constexpr LevelOrnament LEVEL_OVERLAY_ORNAMENTS[] = {
    {24.0f, 2.0f, {UI_PIECE_LEAF, UI_PIECE_LEAF_TURNED}},
    {8.0f, 8.0f, {UI_PIECE_BLOSSOM, UI_PIECE_BLOSSOM}},
};

void level_overlay_ornaments_add(LevelOverlay* overlay, Ecs* ecs, const vec4* rect, f32 z)
{
    const f32 bottom = (*rect)[1] + (*rect)[3];
    for (u32 side = 0; side < 2; side++) {
        const f32 corner = side == 0 ? (*rect)[0] : (*rect)[0] + (*rect)[2];
        const f32 inward = side == 0 ? 1.0f : -1.0f;
        for (u32 i = 0; i < std::size(LEVEL_OVERLAY_ORNAMENTS); i++) {
            const LevelOrnament* ornament = &LEVEL_OVERLAY_ORNAMENTS[i];
            // Each piece a little in front of the one before, the blossom on top.
            const vec3 centre = {corner + inward * ornament->dx, bottom - ornament->dy, z - 0.01f * static_cast<f32>(i)};
            level_overlay_add(overlay, entity_icon_piece_add(ecs, BUFFER_INTERFACE_TOP, ornament->pieces[side], &centre));
        }
    }
}

EntityID level_overlay_text_add(LevelOverlay* overlay, Ecs* ecs, FontType font, const char* string, f32 x, f32 y,
                                f32 z, const vec4* color)
{
    const vec3 position = {std::round(x), std::round(y), z};
    const EntityID id = entity_text_add(ecs, &ecs->resources->fonts[font], BUFFER_INTERFACE_TOP, string, &position, -1);
    auto* text = ecs_component_get<ComponentText>(ecs, id);
    if (text != nullptr) {
        std::memcpy(text->color, *color, sizeof(vec4));
        // Ink on paper needs no shadow.
        std::memcpy(text->shadowColor, COMPONENT_TEXT_SHADOW_COLOR_NONE, sizeof(vec4));
        component_text_tick(&text->component, ecs);
    }
    level_overlay_add(overlay, id);
    return id;
}

void level_overlay_clear(LevelOverlay* overlay, Ecs* ecs)
{
    const bool isLog = ecs->isLog;
    ecs->isLog = false;
    for (u32 i = 0; i < overlay->count; i++)
        ecs_entity_delete(ecs, overlay->ids[i]);
    ecs->isLog = isLog;
    overlay->count = 0;
}

} // namespace pondwick
