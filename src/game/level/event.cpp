#include "game/level/event.h"

#include "ecs/components/component_collect.h"
#include "ecs/components/component_color_change.h"
#include "ecs/components/component_food.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_pool.h"
#include "ecs/components/component_timer.h"
#include "ecs/ecs.h"
#include "ecs/ecs_entity.h"
#include "ecs/entities/entity_player.h"
#include "ecs/entities/entity_smoke.h"
#include "ecs/entities/entity_target.h"
#include "ecs/entities/entity_timer.h"
#include "ecs/entities/entity_trap.h"
#include "engine/control.h"
#include "engine/random.h"
#include "engine/rectangle.h"
#include "engine/resources.h"
#include "engine/sound.h"
#include "game/level/collectible_spawn.h" // the start area that traps avoid
#include "game/level/level.h"
#include "game/level/text_queue.h"
#include "game/level/ui.h"

#include <algorithm>
#include <iterator>

namespace pondwick {

// What events set the creature's and the mistress's values to. The end of an event restores the
// normal values, which are the ones the creature and the mistress are made with.
static constexpr s32 EVENT_FOOD_CAPACITY_BUTTERFINGERS = 10;
static constexpr s32 EVENT_FOOD_CAPACITY_ANCHOR_ARMS = 50;
static constexpr f32 EVENT_STAMINA_MAX_OUT_OF_BREATH = 50.0f;
static constexpr f32 EVENT_STAMINA_VIM_AND_VIGOR = 99999.0f;
static constexpr s32 EVENT_FOOD_INCREMENT_GLUTTONY = 2;

// A sticky-trap event places 5 to 9 traps (the upper bound of the draw is exclusive).
static constexpr s32 EVENT_TRAP_COUNT_MIN = 5;
static constexpr s32 EVENT_TRAP_COUNT_MAX = 10;
static constexpr f32 EVENT_TRAP_AREA_LEFT = 350.0f;
static constexpr f32 EVENT_TRAP_AREA_RIGHT = 6300.0f;
static constexpr f32 EVENT_TRAP_AREA_TOP = 350.0f;
static constexpr f32 EVENT_TRAP_AREA_BOTTOM = 3000.0f;
// The puff of a placed or removed trap stands just in front of it.
static constexpr f32 EVENT_TRAP_SMOKE_DEPTH = -0.01f;

// Every power costs this much of the creature's power and needs at least as much.
static constexpr f32 EVENT_POWER_COST = 25.0f;
// The magnet's reach covers the whole field for one tick pass.
static constexpr f32 EVENT_COLLECT_RADIUS_MAGNET = 3000.0f;
static constexpr s32 EVENT_EXTEND_TICKS = 300;
// A used power flashes the creature's cover colour, fading out.
static constexpr vec4 EVENT_POWER_FLASH_COLOR = {0.6f, 1.0f, 0.8f, 0.0f};
static constexpr u32 EVENT_POWER_FLASH_TICKS = 60;

// The powers in the order they are tested each step; each has its key, its flag, its effect,
// message and sound. Foresight's message depends on the coming event and is built by its effect.
struct EventPower {
    ControlType control;
    bool LevelSettings::*isEnabled;
    void (*effect)(Level* level);
    const char* message; // null: the effect adds its own message
    SoundType sound;
};

static void _event_foresight_effect(Level* level);
static void _event_cancel_effect(Level* level);
static void _event_extend_effect(Level* level);
static void _event_magnet_effect(Level* level);
static void _event_invigorate_effect(Level* level);

static constexpr EventPower EVENT_POWERS[] = {
    {CONTROL_POWER_THREE, &LevelSettings::isPowerForesight, _event_foresight_effect, nullptr, SOUND_FORESIGHT},
    {CONTROL_POWER_FOUR, &LevelSettings::isPowerCancel, _event_cancel_effect, "Next event cancelled!", SOUND_CANCEL},
    {CONTROL_POWER_TWO, &LevelSettings::isPowerExtend, _event_extend_effect, "The current event has been extended!",
     SOUND_EXTEND},
    {CONTROL_POWER_FIVE, &LevelSettings::isPowerMagnet, _event_magnet_effect, "Magnet activated!", SOUND_MAGNET},
    {CONTROL_POWER_ONE, &LevelSettings::isPowerStamina, _event_invigorate_effect, "Stamina replenished!",
     SOUND_INVIGORATE},
};

enum EventPowerIndex : u32 {
    EVENT_POWER_FORESIGHT = 0,
    EVENT_POWER_CANCEL,
    EVENT_POWER_EXTEND,
    EVENT_POWER_MAGNET,
    EVENT_POWER_INVIGORATE
};

static void _event_sound_play(Level* level, SoundType sound)
{
    sound_play(&level->ecs->resources->sounds[sound]);
}

// An id outside the table counts as no event, so nothing is read past the texts.
static LevelEvent _event_valid_get(u32 event)
{
    return event < LEVEL_EVENT_COUNT ? static_cast<LevelEvent>(event) : LEVEL_EVENT_NONE;
}

static void _event_foresight_effect(Level* level)
{
    level_text_queue_add(level, STRING_LEVEL_EVENT_FORESIGHTS[_event_valid_get(level->nextEvent)]);
}

static void _event_cancel_effect(Level* level)
{
    level->nextEvent = LEVEL_EVENT_NONE;
}

static void _event_extend_effect(Level* level)
{
    auto* timer = ecs_component_get<ComponentTimer>(level->ecs, level->eventTimerID);
    if (timer != nullptr)
        timer->value += EVENT_EXTEND_TICKS;
}

static void _event_magnet_effect(Level* level)
{
    auto* collect = ecs_component_get<ComponentCollect>(level->ecs, level->playerID);
    if (collect != nullptr)
        collect->circle.radius = EVENT_COLLECT_RADIUS_MAGNET;
    level->isMagnet = true;
}

static void _event_invigorate_effect(Level* level)
{
    auto* stamina = ecs_component_get<ComponentStamina>(level->ecs, level->playerID);
    if (stamina != nullptr)
        stamina->value = stamina->max;
}

// Effect, message, sound and flash of one power, without its cost or test.
static void _event_power_use(Level* level, const EventPower* power)
{
    power->effect(level);
    if (power->message != nullptr)
        level_text_queue_add(level, power->message);
    _event_sound_play(level, power->sound);
    _level_event_power_player_color_change_init(level);
}

// Puts a big puff just in front of a trap's body.
static void _event_trap_smoke_add(Level* level, EntityID id)
{
    const auto* physics = ecs_component_get<ComponentPhysics>(level->ecs, id);
    if (physics != nullptr) {
        const vec3 position = {physics->position[0], physics->position[1],
                               physics->position[2] + EVENT_TRAP_SMOKE_DEPTH};
        entity_smoke_big_add(level->ecs, &position);
    }
}

// A puff at the trap, which goes.
static void _event_trap_remove(Level* level, EntityID id)
{
    _event_trap_smoke_add(level, id);
    ecs_entity_delete(level->ecs, id);
}

// The setters behind the event table: each puts one thing to a value.
static void _event_rotten_food_set(Level* level, f32 isRotten)
{
    level->isRottenFood = isRotten != 0.0f;
}

static void _event_sticky_traps_set(Level* level, f32 isPlaced)
{
    if (isPlaced != 0.0f)
        _level_event_sticky_traps_set(level);
    else
        _level_event_sticky_traps_clear(level);
}

static ComponentFood* _event_player_food_get(Level* level)
{
    return ecs_component_get<ComponentFood>(level->ecs, level->playerID);
}

static ComponentStamina* _event_stamina_get(Level* level)
{
    return ecs_component_get<ComponentStamina>(level->ecs, level->playerID);
}

static void _event_capacity_set(Level* level, f32 capacity)
{
    if (auto* food = _event_player_food_get(level))
        food->capacity = static_cast<s32>(capacity);
}

// A smaller capacity that also cuts the load at once.
static void _event_capacity_cut(Level* level, f32 capacity)
{
    if (auto* food = _event_player_food_get(level)) {
        food->capacity = static_cast<s32>(capacity);
        food->count = std::min(food->count, food->capacity);
    }
}

static void _event_stamina_max_set(Level* level, f32 max)
{
    if (auto* stamina = _event_stamina_get(level))
        stamina->max = max;
}

// A full pool of that size.
static void _event_stamina_fill(Level* level, f32 max)
{
    if (auto* stamina = _event_stamina_get(level)) {
        stamina->value = max;
        stamina->max = max;
    }
}

static void _event_power_value_set(Level* level, f32 value)
{
    if (auto* power = ecs_component_get<ComponentPower>(level->ecs, level->playerID))
        power->value = value;
}

// The mistress's count per piece of food delivered.
static void _event_food_increment_set(Level* level, f32 increment)
{
    if (auto* food = ecs_component_get<ComponentFood>(level->ecs, level->targetID))
        food->increment = static_cast<s32>(increment);
}

// The one thing an event changes: set to `start` when the event starts and to `end` when it ends.
struct EventEffect {
    LevelEvent event; // the row's own event: rows stand in LevelEvent order
    void (*set)(Level* level, f32 value); // null: the event changes nothing
    f32 start;
    f32 end;
    bool isPutBack; // false: the end leaves it as it is
};

// One row per event, in LevelEvent order. The drained power refills by itself: nothing to put back.
static constexpr EventEffect EVENT_EFFECTS[] = {
    {LEVEL_EVENT_NONE, nullptr, 0.0f, 0.0f, false},
    {LEVEL_EVENT_ROTTEN_FOOD, _event_rotten_food_set, 1.0f, 0.0f, true},
    {LEVEL_EVENT_STICKY_TRAPS, _event_sticky_traps_set, 1.0f, 0.0f, true},
    {LEVEL_EVENT_BUTTERFINGERS, _event_capacity_cut, EVENT_FOOD_CAPACITY_BUTTERFINGERS, PLAYER_FOOD_CAPACITY, true},
    {LEVEL_EVENT_OUT_OF_BREATH, _event_stamina_max_set, EVENT_STAMINA_MAX_OUT_OF_BREATH, PLAYER_STAMINA_MAX, true},
    {LEVEL_EVENT_POWER_LEECH, _event_power_value_set, 0.0f, 0.0f, false},
    {LEVEL_EVENT_VIM_AND_VIGOR, _event_stamina_fill, EVENT_STAMINA_VIM_AND_VIGOR, PLAYER_STAMINA_MAX, true},
    {LEVEL_EVENT_GLUTTONY, _event_food_increment_set, EVENT_FOOD_INCREMENT_GLUTTONY, TARGET_FOOD_INCREMENT, true},
    {LEVEL_EVENT_ANCHOR_ARMS, _event_capacity_set, EVENT_FOOD_CAPACITY_ANCHOR_ARMS, PLAYER_FOOD_CAPACITY, true},
};
static_assert(std::size(EVENT_EFFECTS) == LEVEL_EVENT_COUNT, "every event needs its row in EVENT_EFFECTS");
static_assert([] {
    for (u32 i = 0; i < LEVEL_EVENT_COUNT; i++)
        if (EVENT_EFFECTS[i].event != i)
            return false;
    return true;
}(), "EVENT_EFFECTS rows must stand in LevelEvent order");

void level_event_init(Level* level)
{
    level->eventTimerID = entity_timer_add(level->ecs, static_cast<u32>(level->settings.eventTime));
    level_ui_event_timer_init(level);

    // The end of the countdown starts the timer.
    auto* timer = ecs_component_get<ComponentTimer>(level->ecs, level->eventTimerID);
    if (timer != nullptr)
        timer->component.isDisabled = true;

    level->eventSeed = level->settings.seed;
    random_seed_set(static_cast<u32>(level->eventSeed));
}

void level_event_choose(Level* level)
{
    // The draw reaches 9 only on a generator output of exactly 1; that counts as no event.
    level->nextEvent = _event_valid_get(static_cast<u32>(random_s32_in_range(0, LEVEL_EVENT_COUNT)));
    level->eventSeed += 1;
    random_seed_set(static_cast<u32>(level->eventSeed));
}

void level_event_tick(Level* level)
{
    const auto* timer = ecs_component_get<ComponentTimer>(level->ecs, level->eventTimerID);
    if (timer != nullptr && timer->isFinished)
        _level_event_set(level);

    _level_event_power_tick(level);
}

void _level_event_set(Level* level)
{
    level_event_return(level);

    LevelEvent event = _event_valid_get(level->nextEvent);
    // Levels without the amulet never have their power sapped.
    if (event == LEVEL_EVENT_POWER_LEECH && !level->settings.isPower)
        event = LEVEL_EVENT_NONE;
    level->nextEvent = event;

    level->event = event;
    _event_sound_play(level, SOUND_EVENT);
    level_text_queue_add(level, STRING_LEVEL_EVENTS[event]);

    level_event_handle(level);
    _level_event_timer_init(level);
    level_event_choose(level);
}

void level_event_handle(Level* level)
{
    const EventEffect* effect = &EVENT_EFFECTS[_event_valid_get(level->event)];
    if (effect->set != nullptr)
        effect->set(level, effect->start);
}

void level_event_return(Level* level)
{
    const EventEffect* effect = &EVENT_EFFECTS[_event_valid_get(level->event)];
    if (effect->set != nullptr && effect->isPutBack)
        effect->set(level, effect->end);
}

void _level_event_timer_init(Level* level)
{
    Ecs* ecs = level->ecs;
    ecs_entity_delete(ecs, level->eventTimerID);
    level->eventTimerID = entity_timer_add(ecs, static_cast<u32>(level->settings.eventTime));
    level_ui_event_timer_init(level);
}

void _level_event_power_tick(Level* level)
{
    // The magnet's reach lasts for exactly the one tick pass after its use.
    if (level->isMagnet) {
        auto* collect = ecs_component_get<ComponentCollect>(level->ecs, level->playerID);
        if (collect != nullptr)
            collect->circle.radius = PLAYER_COLLECT_RADIUS;
        level->isMagnet = false;
    }

    const Control* control = level->ecs->control;
    for (const EventPower& power : EVENT_POWERS) {
        if (!(level->settings.*power.isEnabled) || !control_released(control, power.control))
            continue;
        // Fetched afresh for each power: a power's flash may add components.
        auto* playerPower = ecs_component_get<ComponentPower>(level->ecs, level->playerID);
        if (playerPower == nullptr || playerPower->value < EVENT_POWER_COST)
            continue;
        _event_power_use(level, &power);
        playerPower = ecs_component_get<ComponentPower>(level->ecs, level->playerID);
        if (playerPower != nullptr)
            playerPower->value -= EVENT_POWER_COST;
    }
}

void _level_event_sticky_traps_set(Level* level)
{
    Ecs* ecs = level->ecs;
    const s32 count = random_s32_in_range(EVENT_TRAP_COUNT_MIN, EVENT_TRAP_COUNT_MAX);
    for (s32 i = 0; i < count; i++) {
        vec2 point = {0.0f, 0.0f};
        do {
            point[0] = random_f32_in_range(EVENT_TRAP_AREA_LEFT, EVENT_TRAP_AREA_RIGHT);
            point[1] = random_f32_in_range(EVENT_TRAP_AREA_TOP, EVENT_TRAP_AREA_BOTTOM);
        } while (rectangle_has_point(&COLLECTIBLE_SPAWN_EXCLUSION_RECTANGLE, &point));

        const vec3 position = {point[0], point[1], 0.0f};
        _event_trap_smoke_add(level, entity_trap_add(ecs, &position));
    }
    _event_sound_play(level, SOUND_APPEAR);
}

void _level_event_sticky_traps_clear(Level* level)
{
    Ecs* ecs = level->ecs;
    // Traps are the only plane objects on the field.
    while (ecs->lists[COMPONENT_PLANE_OBJECT].components.length > 0)
        _event_trap_remove(level, ecs_component_from_index_get(ecs, COMPONENT_PLANE_OBJECT, 0)->id);
    _event_sound_play(level, SOUND_APPEAR);
}

void _level_event_power_player_color_change_init(Level* level)
{
    auto* colorChange = ecs_component_get<ComponentColorChange>(level->ecs, level->playerID);
    if (colorChange != nullptr)
        component_color_change_init(colorChange, level->ecs, &EVENT_POWER_FLASH_COLOR, &TRANSPARENT,
                                    EVENT_POWER_FLASH_TICKS, true, false);
}

void _level_event_foresight(Level* level)
{
    _event_power_use(level, &EVENT_POWERS[EVENT_POWER_FORESIGHT]);
}

void _level_event_cancel(Level* level)
{
    _event_power_use(level, &EVENT_POWERS[EVENT_POWER_CANCEL]);
}

void _level_event_extend(Level* level)
{
    _event_power_use(level, &EVENT_POWERS[EVENT_POWER_EXTEND]);
}

void _level_event_magnet(Level* level)
{
    _event_power_use(level, &EVENT_POWERS[EVENT_POWER_MAGNET]);
}

void _level_event_invigorate(Level* level)
{
    _event_power_use(level, &EVENT_POWERS[EVENT_POWER_INVIGORATE]);
}

} // namespace pondwick
