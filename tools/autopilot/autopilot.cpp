#include "autopilot.h"

#include "core/game.h"
#include "ecs/components/component_circle_collider.h"
#include "ecs/components/component_collectible.h"
#include "ecs/components/component_food.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_power.h"
#include "ecs/components/component_stamina.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_timer.h"
#include "ecs/components/component_world_object.h"
#include "ecs/ecs.h"
#include "engine/time.h"
#include "engine/vector.h"
#include "game/level/event.h"
#include "game/level/level.h"
#include "game/state.h"
#include "support/game_fixture.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace pondwick {

// The play field is drawn at a fifth of its size: one window pixel is five field units.
static constexpr f32 FIELD_UNITS_PER_PIXEL = 5.0f;
static constexpr s32 WINDOW_WIDTH = 1280;
static constexpr s32 WINDOW_HEIGHT = 720;

// The creature pulls at full strength when the cursor is at least 500 units away; the
// autopilot holds it a little farther when it wants the full pull.
static constexpr f32 FULL_PULL_DISTANCE = 520.0f;
static constexpr f32 PULL_DISTANCE = 500.0f;
// Braking: with a pull of 1 unit per tick squared the creature stops within v^2 / 2.
static constexpr f32 BRAKE_ACCELERATION = 0.8f;
static constexpr f32 CRUISE_SPEED = 70.0f;

// Lunge when the heading is far off the wanted one and the goal is far away.
static constexpr f32 LUNGE_MIN_DISTANCE = 1400.0f;
static constexpr f32 LUNGE_MIN_STAMINA = 45.0f;
static constexpr f32 LUNGE_MIN_TURN = 1.2f; // radians between heading and goal

// Title buttons (window pixels) and step limits.
static constexpr s32 TITLE_BUTTON_X = 256;
static constexpr s32 TITLE_BUTTON_SPACING = 192;
static constexpr s32 TITLE_BUTTON_Y = 500;
static constexpr u32 SCENE_CHANGE_STEP_LIMIT = 600;
static constexpr u32 LEVEL_STEP_LIMIT = 60000;

// Events worth stretching and events worth cancelling.
static bool _event_is_good(u32 event)
{
    return event == LEVEL_EVENT_VIM_AND_VIGOR || event == LEVEL_EVENT_GLUTTONY || event == LEVEL_EVENT_ANCHOR_ARMS;
}

static bool _event_is_bad(u32 event)
{
    return event == LEVEL_EVENT_ROTTEN_FOOD || event == LEVEL_EVENT_STICKY_TRAPS ||
           event == LEVEL_EVENT_BUTTERFINGERS || event == LEVEL_EVENT_OUT_OF_BREATH ||
           event == LEVEL_EVENT_POWER_LEECH;
}

namespace {

struct Vec {
    f32 x, y;
};

Vec vec_sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
f32 vec_length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y); }

// What the autopilot remembers between steps.
struct Pilot {
    u32 keyToRelease;       // a number key pressed last step, released this step
    u32 foresightEventTimer; // the event timer entity whose coming event was already foreseen
    bool isForeseen;
    bool isCancelWanted;
    bool wasRightDown;
};

Pilot pilot;

Game* _game()
{
    return game_fixture_game();
}

Level* _level()
{
    return &_game()->state.level;
}

template <typename T> T* _component(ComponentType type, EntityID id)
{
    Ecs* ecs = &_game()->ecs;
    ecs->isLog = false;
    T* record = reinterpret_cast<T*>(ecs_component_get(ecs, type, id));
    ecs->isLog = true;
    return record;
}

Vec _position(EntityID id)
{
    const auto* physics = _component<ComponentPhysics>(COMPONENT_PHYSICS, id);
    return physics != nullptr ? Vec{physics->position[0], physics->position[1]} : Vec{0.0f, 0.0f};
}

// Bodies meet at their colliders, which stand at their feet rather than at their positions.
Vec _feet(EntityID id)
{
    const auto* collider = _component<ComponentCircleCollider>(COMPONENT_CIRCLE_COLLIDER, id);
    return collider != nullptr ? Vec{collider->circle.position[0], collider->circle.position[1]} : _position(id);
}

void _mouse_field_set(Vec field)
{
    s32 x = static_cast<s32>(std::lround(field.x / FIELD_UNITS_PER_PIXEL));
    s32 y = static_cast<s32>(std::lround(field.y / FIELD_UNITS_PER_PIXEL));
    x = std::clamp(x, 0, WINDOW_WIDTH - 1);
    y = std::clamp(y, 0, WINDOW_HEIGHT - 1);
    game_fixture_mouse_position_set(x, y);
}

std::string _newest_message()
{
    const Vector* queue = &_level()->textQueue;
    if (queue->length == 0)
        return "";
    const EntityID id = *static_cast<const EntityID*>(vector_get(queue, static_cast<s32>(queue->length - 1)));
    const auto* text = _component<ComponentText>(COMPONENT_TEXT, id);
    return text != nullptr ? std::string(text->string) : "";
}

// The collectible the creature should fetch next, or false when none is worth it.
bool _goal_collectible(Vec from, const ComponentStamina* stamina, const ComponentPower* power, Vec* goal,
                       CollectibleType wanted, bool isAnyPickup)
{
    Ecs* ecs = &_game()->ecs;
    f32 best = 1e30f;
    bool found = false;
    for (u32 i = 0; i < ecs->lists[COMPONENT_COLLECTIBLE].components.length; i++) {
        const auto* collectible = reinterpret_cast<const ComponentCollectible*>(
            vector_get(&ecs->lists[COMPONENT_COLLECTIBLE].components, static_cast<s32>(i)));
        f32 weight = 1.0f;
        switch (collectible->type) {
        case COLLECTIBLE_TYPE_FOOD:
            weight = 1.0f;
            break;
        case COLLECTIBLE_TYPE_STAMINA:
            weight = stamina != nullptr && stamina->value < 40.0f ? 1.2f : 4.0f;
            break;
        case COLLECTIBLE_TYPE_POWER:
            weight = power != nullptr && power->value < power->max - 10.0f ? 1.3f : 5.0f;
            break;
        case COLLECTIBLE_TYPE_AMULET:
            weight = 0.1f;
            break;
        default:
            continue; // rotten food is never worth it
        }
        if (!isAnyPickup && collectible->type != wanted)
            continue;
        const Vec position = _feet(collectible->component.id);
        const f32 distance = vec_length(vec_sub(position, from)) * weight;
        if (distance < best) {
            best = distance;
            *goal = position;
            found = true;
        }
    }
    return found;
}

// Steers the feet towards goal: the cursor, placed around the body, points along the change
// of velocity that brings the creature to the goal at a speed it can still brake from.
void _steer(Vec body, Vec feet, Vec velocity, Vec goal, bool isArrive)
{
    const Vec toGoal = vec_sub(goal, feet);
    const f32 distance = vec_length(toGoal);
    if (distance < 1.0f) {
        _mouse_field_set(body);
        return;
    }
    f32 speed = CRUISE_SPEED;
    if (isArrive)
        speed = std::min(speed, std::sqrt(2.0f * BRAKE_ACCELERATION * distance));
    const Vec desired = {toGoal.x / distance * speed, toGoal.y / distance * speed};
    const Vec change = vec_sub(desired, velocity);
    const f32 length = vec_length(change);
    if (length < 1e-3f) {
        _mouse_field_set({body.x + toGoal.x / distance * FULL_PULL_DISTANCE,
                          body.y + toGoal.y / distance * FULL_PULL_DISTANCE});
        return;
    }
    // A change of at least one unit per tick wants the full pull; less, a proportional one.
    const f32 reach = length >= 1.0f ? FULL_PULL_DISTANCE : std::max(length * PULL_DISTANCE, 20.0f);
    _mouse_field_set({body.x + change.x / length * reach, body.y + change.y / length * reach});
}

// Number keys of the amulet: press one step, release the next (powers act on release).
void _powers(Level* level, const ComponentPower* power, const ComponentStamina* stamina)
{
    if (pilot.keyToRelease != 0) {
        game_fixture_key_set(pilot.keyToRelease, false);
        pilot.keyToRelease = 0;
        return;
    }
    if (power == nullptr || !level->settings.isPower || !level->isStarted || level->isFinished)
        return;

    u32 key = 0;
    const auto* eventTimer = _component<ComponentTimer>(COMPONENT_TIMER, level->eventTimerID);
    if (eventTimer != nullptr && pilot.foresightEventTimer != level->eventTimerID) {
        pilot.foresightEventTimer = level->eventTimerID;
        pilot.isForeseen = false;
        pilot.isCancelWanted = false;
    }

    if (pilot.isForeseen && pilot.isCancelWanted && power->value >= 25.0f && level->settings.isPowerCancel) {
        key = SDL_SCANCODE_4;
        pilot.isCancelWanted = false;
    } else if (!pilot.isForeseen && level->settings.isPowerForesight && power->value >= 50.0f &&
               eventTimer != nullptr && eventTimer->value < 400) {
        key = SDL_SCANCODE_3;
        pilot.isForeseen = true;
    } else if (level->settings.isPowerExtend && _event_is_good(level->event) && power->value >= 25.0f &&
               eventTimer != nullptr && eventTimer->value < 120) {
        key = SDL_SCANCODE_2;
    } else if (level->settings.isPowerStamina && stamina != nullptr && stamina->value < 30.0f &&
               power->value >= 60.0f) {
        key = SDL_SCANCODE_1;
    }
    if (key != 0) {
        game_fixture_key_set(key, true);
        pilot.keyToRelease = key;
    }
}

// After a foresight, read the line and decide whether the coming event should be cancelled.
void _foresight_read()
{
    if (!pilot.isForeseen || pilot.isCancelWanted)
        return;
    const std::string line = _newest_message();
    for (u32 event = 0; event < LEVEL_EVENT_COUNT; event++) {
        if (line == STRING_LEVEL_EVENT_FORESIGHTS[event]) {
            pilot.isCancelWanted = _event_is_bad(event);
            return;
        }
    }
}

// One step of play: reads the scene, sets the mouse and keys, runs the step.
void _level_step()
{
    Level* level = _level();
    const EntityID playerID = level->playerID;
    const auto* physics = _component<ComponentPhysics>(COMPONENT_PHYSICS, playerID);
    const auto* food = _component<ComponentFood>(COMPONENT_FOOD, playerID);
    const auto* stamina = _component<ComponentStamina>(COMPONENT_STAMINA, playerID);
    const auto* power = _component<ComponentPower>(COMPONENT_POWER, playerID);
    const auto* worldObject = _component<ComponentWorldObject>(COMPONENT_WORLD_OBJECT, playerID);

    bool isRightDown = false;
    if (physics != nullptr && food != nullptr) {
        const Vec body = {physics->position[0], physics->position[1]};
        const Vec position = _feet(playerID);
        const Vec velocity = {physics->velocity[0], physics->velocity[1]};
        const Vec target = _feet(level->targetID);
        const f32 targetDistance = vec_length(vec_sub(target, position));

        Vec goal = position;
        bool isArrive = false;
        bool hasGoal = false;
        if (level->isFinished) {
            hasGoal = _goal_collectible(position, stamina, power, &goal, COLLECTIBLE_TYPE_AMULET, false);
        } else {
            // Time needed to bring the load home, with a margin for turning.
            const f32 ticksHome = targetDistance / 45.0f + 90.0f;
            const bool isLate = food->count > 0 && static_cast<f32>(level->timeLeft) < ticksHome;
            const bool isFull = food->count >= food->capacity;
            Vec pickup = position;
            const bool hasPickup = _goal_collectible(position, stamina, power, &pickup, COLLECTIBLE_TYPE_FOOD, true);
            const f32 pickupDistance = hasPickup ? vec_length(vec_sub(pickup, position)) : 1e30f;
            const bool isHomeCloser = food->count * 2 >= food->capacity && targetDistance < pickupDistance;
            if (isFull || isLate || isHomeCloser || (!hasPickup && food->count > 0)) {
                goal = target;
                hasGoal = true;
            } else if (hasPickup) {
                goal = pickup;
                hasGoal = true;
                isArrive = false;
            }
        }

        if (hasGoal && level->isStarted) {
            _steer(body, position, velocity, goal, isArrive);
            // A lunge turns the creature at once: worth it when it is heading the wrong way.
            const Vec toGoal = vec_sub(goal, position);
            const f32 goalDistance = vec_length(toGoal);
            const f32 speed = vec_length(velocity);
            if (worldObject != nullptr && !worldObject->isAirborne && stamina != nullptr &&
                stamina->value >= LUNGE_MIN_STAMINA && goalDistance > LUNGE_MIN_DISTANCE && speed > 5.0f) {
                const f32 turn = std::acos(std::clamp((toGoal.x * velocity.x + toGoal.y * velocity.y) /
                                                          (goalDistance * speed), -1.0f, 1.0f));
                if (turn > LUNGE_MIN_TURN) {
                    _mouse_field_set({body.x + toGoal.x / goalDistance * FULL_PULL_DISTANCE,
                                      body.y + toGoal.y / goalDistance * FULL_PULL_DISTANCE});
                    isRightDown = !pilot.wasRightDown;
                }
            }
        } else {
            _mouse_field_set(body);
        }
    }

    if (std::getenv("AUTOPILOT_TRACE") != nullptr && physics != nullptr && food != nullptr) {
        static u32 traceStep = 0;
        if (traceStep++ % 100 == 0)
            std::printf("[TRACE] step %u pos (%.0f, %.0f) vel (%.1f, %.1f) carry %d/%d started %d time %d mouse (%d, %d) score %d\n",
                        traceStep, physics->position[0], physics->position[1], physics->velocity[0],
                        physics->velocity[1], food->count, food->capacity, level->isStarted, level->timeLeft,
                        _game()->input.mouse.position[0], _game()->input.mouse.position[1],
                        _component<ComponentFood>(COMPONENT_FOOD, level->targetID)->count);
    }
    game_fixture_mouse_button_set(SDL_BUTTON_RIGHT, isRightDown);
    pilot.wasRightDown = isRightDown;
    _powers(level, power, stamina);
    game_fixture_step(1);
    _foresight_read();
}

void _screenshot_save(const std::string& path)
{
    game_fixture_frame_draw();
    std::vector<u8> pixels(static_cast<size_t>(WINDOW_WIDTH) * WINDOW_HEIGHT * 4);
    glReadPixels(0, 0, WINDOW_WIDTH, WINDOW_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    game_fixture_present();
    // The window stores its bottom row first; PNG wants the top row first.
    std::vector<u8> flipped(pixels.size());
    const size_t row = static_cast<size_t>(WINDOW_WIDTH) * 4;
    for (s32 y = 0; y < WINDOW_HEIGHT; y++)
        std::memcpy(&flipped[static_cast<size_t>(y) * row], &pixels[static_cast<size_t>(WINDOW_HEIGHT - 1 - y) * row], row);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(flipped.data(), WINDOW_WIDTH, WINDOW_HEIGHT, 32,
                                                              static_cast<int>(row), SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr)
        return;
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

// Steps (with all input released) until the state machine shows `type`, or the limit passes.
bool _steps_until(StateType type, u32 limit)
{
    for (u32 i = 0; i < limit; i++) {
        if (_game()->state.type == type)
            return true;
        game_fixture_step(1);
    }
    return _game()->state.type == type;
}

// Back to the title from wherever the game is: endings and the final cutscene need clicks.
void _title_return()
{
    for (u32 i = 0; i < SCENE_CHANGE_STEP_LIMIT && _game()->state.type != STATE_TITLE; i++) {
        const StateType type = _game()->state.type;
        if (type >= STATE_CUTSCENE_ONE && type <= STATE_CUTSCENE_FINAL)
            game_fixture_key_tap(SDL_SCANCODE_SPACE);
        else if (type >= STATE_ENDING_OK && type <= STATE_ENDING_BEST)
            game_fixture_click(SDL_BUTTON_LEFT);
        else
            game_fixture_step(1);
    }
    game_fixture_input_release_all();
}

} // namespace

bool autopilot_start()
{
    return game_fixture_start();
}

AutopilotResult autopilot_level_play(u32 levelNumber, const AutopilotOptions* options)
{
    AutopilotResult result = {};
    result.level = levelNumber;
    const u32 index = levelNumber - 1;
    const LevelSettings* settings = &LEVEL_SETTINGS[index];
    result.bronze = settings->bronze;
    result.silver = settings->silver;
    result.gold = settings->gold;
    pilot = {};

    _title_return();
    if (_game()->state.type != STATE_TITLE)
        return result;

    // The title: the level's button.
    game_fixture_mouse_position_set(TITLE_BUTTON_X + TITLE_BUTTON_SPACING * static_cast<s32>(index), TITLE_BUTTON_Y);
    game_fixture_step(2);
    game_fixture_click(SDL_BUTTON_LEFT);
    result.steps += 5;
    const StateType cutscene = static_cast<StateType>(STATE_CUTSCENE_ONE + index);
    if (!_steps_until(cutscene, 10))
        return result;

    // The cutscene: SPACE skips to the level.
    const StateType levelState = static_cast<StateType>(STATE_LEVEL_ONE + index);
    for (u32 i = 0; i < SCENE_CHANGE_STEP_LIMIT && _game()->state.type == cutscene; i++) {
        game_fixture_key_tap(SDL_SCANCODE_SPACE);
        result.steps += 2;
    }
    if (_game()->state.type != levelState)
        return result;
    result.isPlayed = true;

    // The countdown ends by itself; the autopilot waits for it like a patient player would.
    u64 levelSteps = 0;
    while (_game()->state.type == levelState && levelSteps < LEVEL_STEP_LIMIT) {
        const Level* level = _level();
        result.medal = level->medal;
        result.medalTime = level->medalTime;
        if (level->isFinished)
            result.score = level->score;
        if (options != nullptr && !options->screenshotDir.empty() && options->everySteps > 0 &&
            levelSteps % options->everySteps == 0) {
            char name[64];
            std::snprintf(name, sizeof(name), "/level%u_%05llu.png", levelNumber,
                          static_cast<unsigned long long>(levelSteps));
            _screenshot_save(options->screenshotDir + name);
        }
        _level_step();
        levelSteps++;
    }
    result.steps += levelSteps;
    game_fixture_input_release_all();
    _title_return();
    return result;
}

std::string autopilot_result_format(const AutopilotResult* result)
{
    static constexpr const char* MEDAL_NAMES[] = {"none", "bronze", "silver", "gold"};
    char line[256];
    if (!result->isPlayed) {
        std::snprintf(line, sizeof(line), "Level %u: not played (locked)", result->level);
        return line;
    }
    u32 minutes = 0, seconds = 0;
    s32 hundredths = 0;
    time_formatted_get(static_cast<u32>(result->medalTime), &minutes, &seconds, &hundredths);
    std::snprintf(line, sizeof(line),
                  "Level %u: score %d, medal %s, medal time %u'%02u\"%02d (bronze %d, silver %d, gold %d; %.0f%% of gold)",
                  result->level, result->score, MEDAL_NAMES[std::min(result->medal, 3u)], minutes, seconds,
                  hundredths, result->bronze, result->silver, result->gold,
                  100.0 * static_cast<f64>(result->score) / static_cast<f64>(result->gold));
    return line;
}

} // namespace pondwick
