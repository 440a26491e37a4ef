#include "autopilot.h"

#include "core/game.h"
#include "ecs/components/component_circle_collider.h"
#include "ecs/components/component_collectible.h"
#include "ecs/components/component_food.h"
#include "ecs/components/component_homing.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_pool.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_timer.h"
#include "ecs/components/component_world_object.h"
#include "ecs/ecs.h"
#include "engine/control.h"
#include "engine/time.h"
#include "engine/vector.h"
#include "game/level/event.h"
#include "game/level/level.h"
#include "game/state.h"
#include "game/title_layout.h"
#include "support/game_driver.h"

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

// The creature's motion, as a player learns it: a full pull (cursor 500 units away or more)
// adds 1 unit per tick, friction keeps 0.985 of the speed, so the top speed is about 65.7.
// The cursor is held a little farther than 500 for the full pull.
static constexpr f32 FULL_PULL_DISTANCE = 520.0f;
static constexpr f32 PULL_DISTANCE = 500.0f;
static constexpr f32 TOP_SPEED = 65.7f;
static constexpr f32 CRUISE_SPEED = 70.0f;
static constexpr f32 BRAKE_ACCELERATION = 0.8f;
// A lunge sets the speed to 50 towards the cursor and costs 25 stamina.
static constexpr f32 LUNGE_SPEED = 50.0f;
static constexpr f32 LUNGE_COST = 25.0f;
static constexpr f32 LUNGE_MIN_DISTANCE = 600.0f;

// Pickups start flying to the creature once their circle (radius 64) meets its reach (250):
// the planner counts an item as reached within REACH, and as already taken within TAKEN.
static constexpr f32 REACH = 270.0f;
static constexpr f32 TAKEN = 300.0f;
// The creature aims to pass this share of the reach from an item, for a margin.
static constexpr f32 AIM_SHARE = 0.65f;
// Pickups are passed nearer, since they must come flying.
static constexpr f32 PICKUP_AIM_SHARE = 0.4f;
// Routes are planned three pickups deep through the eight cheapest to reach.
static constexpr size_t PLAN_CANDIDATES = 8;
static constexpr s32 PLAN_DEPTH = 3;
// The mistress takes the load when her circle (192) meets the creature's (128).
static constexpr f32 HOME_REACH = 280.0f;
// What to keep clear of: a sticky trap slows the creature when the circles (128 each) meet;
// rotten food flies to it like any pickup.
static constexpr f32 TRAP_CLEARANCE = 300.0f;
static constexpr f32 ROTTEN_CLEARANCE = 360.0f;
// Within this of the mistress's feet the creature is in her reach (192 + 128) or nearly so.
static constexpr f32 MISTRESS_CLEARANCE = 340.0f;
// The mistress gulps and burps for 120 ticks after a delivery and takes nothing meanwhile.
static constexpr s32 GULP_TICKS = 125;

// Step limits.
static constexpr u32 SCENE_CHANGE_STEP_LIMIT = 600;
static constexpr u32 LEVEL_STEP_LIMIT = 60000;

// Pictures for the documentation: when each is taken (steps into its scene).
static constexpr u32 PICTURE_CUTSCENE_STEPS = 330;
static constexpr u32 PICTURE_ENDING_STEPS = 300;
static constexpr u32 PICTURE_TITLE_STEPS = 30;
static constexpr u32 PICTURE_LEVEL = 3;
static constexpr u64 PICTURE_LEVEL_STEP = 1800;
static constexpr size_t CLIP_FRAMES = 240;
static constexpr s32 CLIP_FRAMES_AFTER = 40;

namespace {

struct Vec {
    f32 x, y;
};

Vec vec_add(Vec a, Vec b)
{
    return {a.x + b.x, a.y + b.y};
}
Vec vec_sub(Vec a, Vec b)
{
    return {a.x - b.x, a.y - b.y};
}
Vec vec_scale(Vec a, f32 s)
{
    return {a.x * s, a.y * s};
}
f32 vec_dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y;
}
f32 vec_length(Vec a)
{
    return std::sqrt(a.x * a.x + a.y * a.y);
}
Vec vec_unit(Vec a)
{
    const f32 length = vec_length(a);
    return length > 1e-6f ? Vec{a.x / length, a.y / length} : Vec{0.0f, 0.0f};
}

// One pickup as seen on the field.
struct Item {
    Vec feet;
    CollectibleType type;
    bool isComing; // already flying to the creature
};

// What the player sees in one step.
struct View {
    Vec body, feet, velocity;
    Vec home; // the mistress's feet
    s32 load, capacity;
    f32 stamina, staminaMax, power;
    bool isAirborne;
    s32 timeLeft;
    s32 eventTimeLeft; // -1 without events
    u32 event;         // the running event, as announced
    std::vector<Item> items;
    std::vector<Vec> obstacles; // centres to keep clear of
    std::vector<f32> clearances;
};

// What the autopilot remembers between steps.
struct Pilot {
    u32 keyToRelease;        // a number key pressed last step, released this step
    u32 foresightEventTimer; // the event timer entity whose coming event was already foreseen
    bool isForeseen;
    u32 foreseenEvent; // LEVEL_EVENT_COUNT when unknown
    bool isCancelWanted;
    bool wasRightDown;
    s32 lastScore;
    s32 deliveryAge; // ticks since the mistress last took food
    s32 startWait;
    u32 startWander;
};

Pilot pilot;

// Played through the virtual controller: the body the stick's tilt is measured from, read each step.
bool isPadPlay = false;
Vec padBody = {0.0f, 0.0f};
// How far ahead of the creature a full tilt holds its steering point (the game's own reach).
constexpr f32 PAD_STEER_REACH = 600.0f;

// The controller's button for each amulet key: 1 to 4 on the d-pad, 5 on Y.
u32 _pad_power_button(u32 key)
{
    static constexpr u32 BUTTONS[] = {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_UP,
                                      SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                      SDL_CONTROLLER_BUTTON_Y};
    return BUTTONS[std::min<u32>(key - SDL_SCANCODE_1, 4)];
}

void _power_key_set(u32 key, bool isDown)
{
    if (isPadPlay)
        game_fixture_pad_button_set(_pad_power_button(key), isDown);
    else
        game_fixture_key_set(key, isDown);
}

// A tilt of the left stick that holds the steering point at `field`: past the dead zone, the
// rest of the travel maps onto the reach.
void _stick_field_set(Vec field)
{
    const Vec offset = vec_sub(field, padBody);
    const f32 distance = vec_length(offset);
    if (distance < 1.0f) {
        game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTX, 0.0f);
        game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTY, 0.0f);
        return;
    }
    const f32 length = std::min(1.0f, distance / PAD_STEER_REACH);
    const f32 tilt = CONTROL_STICK_DEAD_ZONE + length * (1.0f - CONTROL_STICK_DEAD_ZONE);
    game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTX, offset.x / distance * tilt);
    game_fixture_pad_axis_set(SDL_CONTROLLER_AXIS_LEFTY, offset.y / distance * tilt);
}

Game* _game()
{
    return game_fixture_game();
}

Level* _level()
{
    return &_game()->state.level;
}

Vec _position(EntityID id)
{
    const auto* physics = ecs_component_check<ComponentPhysics>(&_game()->ecs, id);
    return physics != nullptr ? Vec{physics->position[0], physics->position[1]} : Vec{0.0f, 0.0f};
}

// Bodies meet at their colliders, which stand at their feet rather than at their positions.
Vec _feet(EntityID id)
{
    const auto* collider = ecs_component_check<ComponentCircleCollider>(&_game()->ecs, id);
    return collider != nullptr ? Vec{collider->circle.position[0], collider->circle.position[1]} : _position(id);
}

void _mouse_field_set(Vec field)
{
    if (isPadPlay) {
        _stick_field_set(field);
        return;
    }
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
    const auto* text = ecs_component_check<ComponentText>(&_game()->ecs, id);
    return text != nullptr ? std::string(text->string) : "";
}

bool _view_read(View* view)
{
    Level* level = _level();
    Ecs* ecs = &_game()->ecs;
    const EntityID playerID = level->playerID;
    const auto* physics = ecs_component_check<ComponentPhysics>(&_game()->ecs, playerID);
    const auto* food = ecs_component_check<ComponentFood>(&_game()->ecs, playerID);
    const auto* stamina = ecs_component_check<ComponentStamina>(&_game()->ecs, playerID);
    const auto* power = ecs_component_check<ComponentPower>(&_game()->ecs, playerID);
    const auto* worldObject = ecs_component_check<ComponentWorldObject>(&_game()->ecs, playerID);
    if (physics == nullptr || food == nullptr || stamina == nullptr || worldObject == nullptr)
        return false;
    view->body = {physics->position[0], physics->position[1]};
    view->feet = _feet(playerID);
    view->velocity = {physics->velocity[0], physics->velocity[1]};
    view->home = _feet(level->targetID);
    view->load = food->count;
    view->capacity = food->capacity;
    view->stamina = stamina->value;
    view->staminaMax = stamina->max;
    view->power = power != nullptr && level->settings.isPower ? power->value : 0.0f;
    view->isAirborne = worldObject->isAirborne;
    view->timeLeft = level->timeLeft;
    const auto* eventTimer = level->settings.isEvents ? ecs_component_check<ComponentTimer>(&_game()->ecs, level->eventTimerID) : nullptr;
    view->eventTimeLeft = eventTimer != nullptr ? eventTimer->value : -1;
    view->event = level->event;

    view->items.clear();
    view->obstacles.clear();
    view->clearances.clear();
    for (const ComponentCollectible& collectible : ecs_component_records_get<ComponentCollectible>(ecs)) {
        const EntityID id = collectible.component.id;
        const auto* homing = ecs_component_check<ComponentHoming>(&_game()->ecs, id);
        Item item = {_feet(id), collectible.type, homing != nullptr && homing->isActive && homing->targetID == playerID};
        if (item.type == COLLECTIBLE_TYPE_ROTTEN_FOOD) {
            if (!item.isComing) {
                view->obstacles.push_back(item.feet);
                view->clearances.push_back(ROTTEN_CLEARANCE);
            }
            continue;
        }
        view->items.push_back(item);
    }
    const Vector* planes = &ecs->lists[COMPONENT_PLANE_OBJECT].components;
    for (u32 i = 0; i < planes->length; i++) {
        const auto* plane = static_cast<const Component*>(vector_get(planes, static_cast<s32>(i)));
        view->obstacles.push_back(_feet(plane->id));
        view->clearances.push_back(TRAP_CLEARANCE);
    }
    return true;
}

// Of the directions from `from` that pass within `reach` of `to`, the one nearest `preferred`.
Vec _cone_direction(Vec from, Vec to, f32 reach, Vec preferred)
{
    const Vec offset = vec_sub(to, from);
    const f32 distance = vec_length(offset);
    const Vec centre = vec_unit(offset);
    const Vec wanted = vec_unit(preferred);
    if (distance < 1.0f || (wanted.x == 0.0f && wanted.y == 0.0f))
        return centre.x == 0.0f && centre.y == 0.0f ? wanted : centre;
    if (distance <= reach)
        return wanted;
    const f32 half = std::asin(reach / distance);
    const f32 angle = std::atan2(centre.x * wanted.y - centre.y * wanted.x, vec_dot(centre, wanted));
    const f32 turn = std::clamp(angle, -half, half);
    const f32 c = std::cos(turn), s = std::sin(turn);
    return {centre.x * c - centre.y * s, centre.x * s + centre.y * c};
}

// Estimated ticks to bring the feet within `reach` of `to`, starting with `velocity`: the run
// at top speed, plus a tick for every unit of velocity that must change on the way (the pull
// adds at most one unit per tick).
f32 _travel_ticks(Vec from, Vec velocity, Vec to, f32 reach)
{
    const Vec offset = vec_sub(to, from);
    const f32 distance = vec_length(offset);
    if (distance <= reach)
        return 0.0f;
    const Vec direction = _cone_direction(from, to, reach * AIM_SHARE, velocity);
    const f32 change = vec_length(vec_sub(vec_scale(direction, TOP_SPEED), velocity));
    // On a short way the velocity cannot all change before the goal is reached: count less.
    return (distance - reach) / TOP_SPEED + std::min(change, 0.05f * (distance - reach) + 10.0f);
}

// True when an item lies too near rotten food or a trap to be fetched cleanly.
bool _item_is_guarded(const View* view, const Item* item)
{
    for (size_t i = 0; i < view->obstacles.size(); i++) {
        if (view->clearances[i] == ROTTEN_CLEARANCE &&
            vec_length(vec_sub(view->obstacles[i], item->feet)) < ROTTEN_CLEARANCE - REACH + 80.0f)
            return true;
    }
    return false;
}

// How much a pickup is worth fetching, in food: food counts 1; stamina and power are worth
// something while the pools are low.
f32 _item_worth(const View* view, const Level* level, const Item* item)
{
    switch (item->type) {
    case COLLECTIBLE_TYPE_FOOD:
        return view->load < view->capacity ? 1.0f : 0.0f;
    case COLLECTIBLE_TYPE_STAMINA:
        return view->stamina < view->staminaMax - 50.0f ? 0.6f : 0.15f;
    case COLLECTIBLE_TYPE_POWER:
        return level->settings.isPower ? (level->settings.isPowerExtend ? 0.5f : 0.35f) : 0.0f;
    default:
        return 0.0f;
    }
}

// The next pickup to fetch: the best of the short routes through the nearest candidates,
// scored by the estimated ticks per unit of worth. Returns false when none is worth it.
bool _pickup_plan(const View* view, const Level* level, Vec* goal, Vec* next, bool* hasNext, f32* ticks)
{
    struct Candidate {
        Vec feet;
        f32 worth;
        f32 ticks;
    };
    // Rotten food spoils only what is carried: with nothing carried, or nothing else left to
    // bring the next wave, food beside it is fetched all the same.
    std::vector<Candidate> candidates;
    for (s32 isGuardAccepted = view->load == 0 ? 1 : 0; isGuardAccepted < 2 && candidates.empty(); isGuardAccepted++) {
        for (const Item& item : view->items) {
            if (item.isComing || vec_length(vec_sub(item.feet, view->feet)) < TAKEN)
                continue;
            const f32 worth = _item_worth(view, level, &item);
            if (worth <= 0.0f || (isGuardAccepted == 0 && _item_is_guarded(view, &item)))
                continue;
            candidates.push_back({item.feet, worth, _travel_ticks(view->feet, view->velocity, item.feet, REACH)});
        }
    }
    if (candidates.empty())
        return false;
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.ticks / a.worth < b.ticks / b.worth; });
    const size_t count = std::min<size_t>(candidates.size(), PLAN_CANDIDATES);
    const s32 room = std::max(view->capacity - view->load, 1);
    const s32 depth = std::min<s32>(PLAN_DEPTH, room);

    f32 best = 1e30f;
    size_t bestFirst = 0;
    size_t bestSecond = count;
    for (size_t a = 0; a < count; a++) {
        const Candidate& first = candidates[a];
        const Vec arrivalA = vec_scale(vec_unit(vec_sub(first.feet, view->feet)), TOP_SPEED);
        if (first.ticks / first.worth < best) {
            best = first.ticks / first.worth;
            bestFirst = a;
            bestSecond = count;
        }
        if (depth < 2)
            continue;
        for (size_t b = 0; b < count; b++) {
            if (b == a)
                continue;
            const Candidate& second = candidates[b];
            const f32 legB = _travel_ticks(first.feet, arrivalA, second.feet, REACH);
            f32 route = (first.ticks + legB) / (first.worth + second.worth);
            if (depth >= 3) {
                const Vec arrivalB = vec_scale(vec_unit(vec_sub(second.feet, first.feet)), TOP_SPEED);
                for (size_t c = 0; c < count; c++) {
                    if (c == a || c == b)
                        continue;
                    const Candidate& third = candidates[c];
                    const f32 legC = _travel_ticks(second.feet, arrivalB, third.feet, REACH);
                    route = std::min(route, (first.ticks + legB + legC) / (first.worth + second.worth + third.worth));
                }
            }
            if (route < best) {
                best = route;
                bestFirst = a;
                bestSecond = b;
            }
        }
    }
    *goal = candidates[bestFirst].feet;
    *ticks = candidates[bestFirst].ticks;
    *hasNext = bestSecond < count;
    if (*hasNext)
        *next = candidates[bestSecond].feet;
    return true;
}

// A way point around the first obstacle that the straight line to the goal would touch.
Vec _detour(const View* view, Vec goal)
{
    const Vec offset = vec_sub(goal, view->feet);
    const f32 distance = vec_length(offset);
    if (distance < 1.0f)
        return goal;
    const Vec direction = vec_scale(offset, 1.0f / distance);
    f32 nearest = distance;
    Vec waypoint = goal;
    for (size_t i = 0; i < view->obstacles.size(); i++) {
        const Vec centre = view->obstacles[i];
        const f32 clearance = view->clearances[i];
        if (vec_length(vec_sub(goal, centre)) < clearance)
            continue; // the goal itself is inside: nothing to go around
        if (clearance == ROTTEN_CLEARANCE && view->load == 0)
            continue; // nothing carried, nothing to spoil
        const Vec toCentre = vec_sub(centre, view->feet);
        const f32 along = vec_dot(toCentre, direction);
        if (along < 0.0f || along > distance || along > nearest)
            continue;
        const Vec closest = vec_add(view->feet, vec_scale(direction, along));
        const Vec side = vec_sub(closest, centre);
        const f32 miss = vec_length(side);
        if (miss >= clearance)
            continue;
        if (vec_length(toCentre) < clearance)
            continue; // already inside: leave straight on
        const Vec normal = miss > 1.0f ? vec_scale(side, 1.0f / miss) : Vec{-direction.y, direction.x};
        nearest = along;
        waypoint = vec_add(centre, vec_scale(normal, clearance + 120.0f));
    }
    return waypoint;
}

// Steers the feet towards goal: the cursor, placed around the body, points along the change
// of velocity that brings the creature to the goal at a speed it can still brake from.
void _steer(const View* view, Vec goal, bool isArrive)
{
    const Vec toGoal = vec_sub(goal, view->feet);
    const f32 distance = vec_length(toGoal);
    if (distance < 1.0f) {
        _mouse_field_set(view->body);
        return;
    }
    f32 speed = CRUISE_SPEED;
    if (isArrive)
        speed = std::min(speed, std::sqrt(2.0f * BRAKE_ACCELERATION * distance));
    const Vec desired = vec_scale(toGoal, speed / distance);
    const Vec change = vec_sub(desired, view->velocity);
    const f32 length = vec_length(change);
    if (length < 1e-3f) {
        _mouse_field_set(vec_add(view->body, vec_scale(toGoal, FULL_PULL_DISTANCE / distance)));
        return;
    }
    // A change of at least one unit per tick wants the full pull; less, a proportional one.
    const f32 reach = length >= 1.0f ? FULL_PULL_DISTANCE : std::max(length * PULL_DISTANCE, 20.0f);
    _mouse_field_set(vec_add(view->body, vec_scale(change, reach / length)));
}

// A lunge sets the velocity to 50 towards the goal at once: worth its stamina when the
// velocity it replaces is far from the wanted one. A full pool, or infinite stamina, makes
// it cheap.
bool _lunge_is_worth(const View* view, Vec goal, bool isStuck)
{
    if (view->isAirborne || view->stamina < LUNGE_COST)
        return false;
    const Vec toGoal = vec_sub(goal, view->feet);
    const f32 distance = vec_length(toGoal);
    if (isStuck)
        return distance > 300.0f;
    if (distance < LUNGE_MIN_DISTANCE)
        return false;
    const Vec direction = vec_scale(toGoal, 1.0f / distance);
    const f32 before = vec_length(vec_sub(vec_scale(direction, TOP_SPEED), view->velocity));
    const f32 after = TOP_SPEED - LUNGE_SPEED;
    const f32 gain = before - after;
    f32 threshold = 45.0f;
    if (view->staminaMax > 1000.0f)
        threshold = 12.0f;
    else if (view->stamina >= view->staminaMax - 10.0f)
        threshold = 25.0f;
    return gain > threshold;
}

bool _is_on_trap(const View* view)
{
    for (size_t i = 0; i < view->obstacles.size(); i++) {
        if (view->clearances[i] == TRAP_CLEARANCE && vec_length(vec_sub(view->obstacles[i], view->feet)) < 256.0f)
            return true;
    }
    return false;
}

// Number keys of the amulet: press one step, release the next (powers act on release).
void _powers(const View* view, Level* level)
{
    if (pilot.keyToRelease != 0) {
        _power_key_set(pilot.keyToRelease, false);
        pilot.keyToRelease = 0;
        return;
    }
    if (!level->settings.isPower || !level->isStarted || level->isFinished)
        return;

    if (pilot.foresightEventTimer != level->eventTimerID) {
        pilot.foresightEventTimer = level->eventTimerID;
        pilot.isForeseen = false;
        pilot.foreseenEvent = LEVEL_EVENT_COUNT;
        pilot.isCancelWanted = false;
    }

    const bool hasForesight = level->settings.isPowerForesight;
    const bool isGoodNow = view->event == LEVEL_EVENT_GLUTTONY || view->event == LEVEL_EVENT_ANCHOR_ARMS ||
                           view->event == LEVEL_EVENT_VIM_AND_VIGOR;
    u32 key = 0;
    if (pilot.isCancelWanted && view->power >= 25.0f && level->settings.isPowerCancel) {
        key = SDL_SCANCODE_4;
        pilot.isCancelWanted = false;
        pilot.foreseenEvent = LEVEL_EVENT_NONE;
    } else if (level->settings.isPowerExtend && view->event == LEVEL_EVENT_GLUTTONY && view->power >= 25.0f &&
               view->eventTimeLeft >= 0 && view->eventTimeLeft < 60) {
        key = SDL_SCANCODE_2;
    } else if (!pilot.isForeseen && hasForesight && view->power >= 50.0f && view->eventTimeLeft >= 0 &&
               view->eventTimeLeft < 420) {
        key = SDL_SCANCODE_3;
        pilot.isForeseen = true;
    } else if (level->settings.isPowerExtend && isGoodNow && view->event != LEVEL_EVENT_GLUTTONY &&
               view->power >= 75.0f && view->eventTimeLeft >= 0 && view->eventTimeLeft < 60) {
        key = SDL_SCANCODE_2;
    } else if (level->settings.isPowerStamina && view->stamina < LUNGE_COST && view->staminaMax < 1000.0f &&
               view->power >= (hasForesight ? 75.0f : 25.0f)) {
        key = SDL_SCANCODE_1;
    } else if (level->settings.isPowerStamina && pilot.foreseenEvent == LEVEL_EVENT_POWER_LEECH &&
               view->power >= 25.0f && view->eventTimeLeft < 120 && view->stamina < view->staminaMax - 60.0f) {
        key = SDL_SCANCODE_1; // the power is about to be sapped: spend it
    }
    if (key != 0) {
        _power_key_set(key, true);
        pilot.keyToRelease = key;
    }
}

// After a foresight, read the line and decide whether the coming event should be cancelled.
void _foresight_read()
{
    if (!pilot.isForeseen || pilot.foreseenEvent != LEVEL_EVENT_COUNT)
        return;
    const std::string line = _newest_message();
    for (u32 event = 0; event < LEVEL_EVENT_COUNT; event++) {
        if (line == STRING_LEVEL_EVENT_FORESIGHTS[event]) {
            pilot.foreseenEvent = event;
            pilot.isCancelWanted = event == LEVEL_EVENT_BUTTERFINGERS || event == LEVEL_EVENT_STICKY_TRAPS ||
                                   event == LEVEL_EVENT_ROTTEN_FOOD ||
                                   (event == LEVEL_EVENT_POWER_LEECH && _level()->settings.isPowerExtend);
            return;
        }
    }
}

// Where the creature should go now, and whether it should arrive slowly there.
struct Goal {
    Vec point;
    Vec next; // where to go after it, when known
    bool hasNext;
    f32 reach; // how near the feet must come
    bool isArrive;
};

Goal _goal_choose(const View* view, const Level* level)
{
    Goal goal = {view->feet, view->feet, false, REACH * PICKUP_AIM_SHARE, false};
    f32 pickupTicks = 1e30f;
    const bool hasPickup = _pickup_plan(view, level, &goal.point, &goal.next, &goal.hasNext, &pickupTicks);
    const Vec pickup = goal.point;
    const f32 homeTicks = _travel_ticks(view->feet, view->velocity, view->home, HOME_REACH);
    const bool isMistressReady = pilot.deliveryAge >= GULP_TICKS;
    const s32 load = view->load;
    const s32 margin = 45;

    bool isHome = false;
    if (load > 0) {
        const bool isFull = load >= view->capacity;
        const bool isLate = static_cast<f32>(view->timeLeft) < homeTicks + margin;
        const bool isEventEnding = view->eventTimeLeft >= 0 && static_cast<f32>(view->eventTimeLeft) < homeTicks + margin;
        // Gluttony doubles what is given while it lasts: give everything before it ends.
        const bool isGluttonyEnding = view->event == LEVEL_EVENT_GLUTTONY && isEventEnding;
        // Anchor arms carry 50; the load above 25 is lost when it ends.
        const bool isArmsEnding = view->event == LEVEL_EVENT_ANCHOR_ARMS && load > 25 && isEventEnding;
        // Butterfingers, foreseen, would drop all but 10.
        const bool isFingersComing = pilot.foreseenEvent == LEVEL_EVENT_BUTTERFINGERS && load > 10 && isEventEnding;
        const bool isOnTheWay = load * 2 >= view->capacity && homeTicks < pickupTicks;
        isHome = isFull || isLate || isGluttonyEnding || isArmsEnding || isFingersComing || isOnTheWay || !hasPickup;
        // Gluttony foreseen: hold the load until it starts.
        const bool isGluttonyComing = pilot.foreseenEvent == LEVEL_EVENT_GLUTTONY && view->event != LEVEL_EVENT_GLUTTONY &&
                                      view->eventTimeLeft >= 0 && !isLate;
        if (isGluttonyComing && !isFingersComing) {
            if (isFull) {
                // Wait beside her, out of reach.
                return {{view->home.x, view->home.y + 600.0f}, view->home, false, 0.0f, true};
            }
            isHome = false;
        }
    }
    if (isHome && !isMistressReady && load < view->capacity && hasPickup)
        isHome = false;
    if ((isHome && load > 0) || !hasPickup)
        return {view->home, view->home, false, HOME_REACH * AIM_SHARE, false};
    (void)pickup;
    return goal;
}

// One step of play: reads the scene, sets the mouse and keys, runs the step.
void _level_step()
{
    Level* level = _level();
    static View view;
    bool isRightDown = false;
    const bool isSeen = _view_read(&view);
    padBody = view.body;

    if (isSeen) {
        // A delivery shows as the score rising.
        const s32 score = ecs_component_check<ComponentFood>(&_game()->ecs, level->targetID)->count;
        if (score != pilot.lastScore) {
            if (std::getenv("AUTOPILOT_TRACE") != nullptr)
                std::printf("[TRACE] time %d delivered %d (score %d) event %u\n", view.timeLeft, score - pilot.lastScore,
                            score, view.event);
            pilot.lastScore = score;
            pilot.deliveryAge = 0;
        }
        pilot.deliveryAge++;

        bool hasGoal = true;
        Goal goal = {view.feet, view.feet, false, REACH * AIM_SHARE, false};
        if (level->isFinished) {
            hasGoal = false;
            for (const Item& item : view.items) {
                if (item.type == COLLECTIBLE_TYPE_AMULET) {
                    goal.point = item.feet;
                    hasGoal = true;
                }
            }
        } else {
            goal = _goal_choose(&view, level);
        }
        // A different start, for measuring how the play holds up: the first steps head off
        // in a direction of their own.
        if (level->isStarted && pilot.startWait < static_cast<s32>(pilot.startWander)) {
            pilot.startWait++;
            const f32 angle = static_cast<f32>(pilot.startWander) * 0.7f;
            goal.point = vec_add(view.feet, {std::cos(angle) * 1000.0f, std::sin(angle) * 1000.0f});
            goal.hasNext = false;
            goal.isArrive = false;
        }

        if (hasGoal && level->isStarted) {
            // Items are taken from a distance: pass them on the side of the next one.
            Vec aim = goal.point;
            if (!goal.isArrive) {
                const Vec preferred = goal.hasNext ? vec_sub(goal.next, view.feet) : view.velocity;
                const Vec direction = _cone_direction(view.feet, goal.point, goal.reach, preferred);
                aim = vec_add(view.feet, vec_scale(direction, std::max(vec_length(vec_sub(goal.point, view.feet)), 600.0f)));
            }
            Vec waypoint = _detour(&view, aim);
            const bool isDetour = waypoint.x != aim.x || waypoint.y != aim.y;
            // The mistress shoves whoever touches her straight away from her, and keeps doing so
            // while the creature presses outwards slower than the shove: leave her sideways.
            const Vec fromHome = vec_sub(view.feet, view.home);
            const bool isHomeGoal = goal.point.x == view.home.x && goal.point.y == view.home.y;
            if (!level->isFinished && !isHomeGoal && vec_length(fromHome) < MISTRESS_CLEARANCE) {
                const Vec outward = vec_unit(fromHome);
                Vec tangent = {-outward.y, outward.x};
                if (vec_dot(tangent, vec_sub(goal.point, view.feet)) < 0.0f)
                    tangent = vec_scale(tangent, -1.0f);
                waypoint = vec_add(view.feet, vec_scale(vec_add(vec_scale(outward, 0.5f), vec_scale(tangent, 0.87f)), 800.0f));
            }
            _steer(&view, waypoint, goal.isArrive && !isDetour);
            const bool isStuck = _is_on_trap(&view);
            if (!goal.isArrive && _lunge_is_worth(&view, waypoint, isStuck)) {
                const Vec direction = vec_unit(vec_sub(waypoint, view.feet));
                _mouse_field_set(vec_add(view.body, vec_scale(direction, FULL_PULL_DISTANCE)));
                isRightDown = !pilot.wasRightDown;
            }
        } else {
            _mouse_field_set(view.body);
        }
    }

    if (isPadPlay)
        game_fixture_pad_button_set(SDL_CONTROLLER_BUTTON_A, isRightDown);
    else
        game_fixture_mouse_button_set(SDL_BUTTON_RIGHT, isRightDown);
    pilot.wasRightDown = isRightDown;
    // The result panel waits for a click: give one now and then, as a player reading it would.
    game_fixture_mouse_button_set(SDL_BUTTON_LEFT, level->isResultShown && level->resultTicks % 40 == 39);
    if (isSeen)
        _powers(&view, level);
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

// B on the controller, else SPACE: skips a cutscene.
void _skip_tap()
{
    if (isPadPlay)
        game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_B);
    else
        game_fixture_key_tap(SDL_SCANCODE_SPACE);
}

// Releases everything the autopilot may hold, the controller's buttons and stick included.
void _input_release_all()
{
    game_fixture_input_release_all();
    if (!isPadPlay)
        return;
    for (u32 button = 0; button < SDL_CONTROLLER_BUTTON_MAX; button++)
        game_fixture_pad_button_set(button, false);
    for (u32 axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; axis++)
        game_fixture_pad_axis_set(axis, 0.0f);
}

// Opens level `index` from the title: a click on its button, or on the controller the d-pad
// moves the focus to it and A opens it.
void _title_level_open(u32 index)
{
    if (!isPadPlay) {
        // Interface units map 1:1 onto window pixels at the base size.
        game_fixture_mouse_position_set(static_cast<s32>(TITLE_BUTTON_X + TITLE_BUTTON_SPACING * static_cast<f32>(index)),
                                        static_cast<s32>(TITLE_BUTTON_Y));
        game_fixture_step(2);
        game_fixture_click(SDL_BUTTON_LEFT);
        return;
    }
    game_fixture_step(1);
    for (u32 i = 0; i < LEVEL_COUNT && _game()->state.title.focusIndex != index; i++) {
        const bool isLeft = _game()->state.title.focusIndex > index;
        game_fixture_pad_button_tap(isLeft ? SDL_CONTROLLER_BUTTON_DPAD_LEFT : SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    }
    game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_A);
}

// Back to the title from wherever the game is: endings and the final cutscene need clicks.
// With a pictures folder, the ending and then the title are saved on the way.
void _title_return(const AutopilotOptions* options)
{
    const bool isPictures = options != nullptr && !options->picturesDir.empty();
    bool isEndingSeen = false;
    for (u32 i = 0; i < SCENE_CHANGE_STEP_LIMIT && _game()->state.type != STATE_TITLE; i++) {
        const StateType type = _game()->state.type;
        if (type >= STATE_CUTSCENE_ONE && type <= STATE_CUTSCENE_FINAL) {
            _skip_tap();
        } else if (type >= STATE_ENDING_OK && type <= STATE_ENDING_BEST) {
            if (isPictures && !isEndingSeen) {
                game_fixture_step(PICTURE_ENDING_STEPS);
                _screenshot_save(options->picturesDir + "/ending.png");
                isEndingSeen = true;
            }
            if (isPadPlay)
                game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_A);
            else
                game_fixture_click(SDL_BUTTON_LEFT);
        } else {
            game_fixture_step(1);
        }
    }
    _input_release_all();
    if (isEndingSeen && _game()->state.type == STATE_TITLE) {
        game_fixture_mouse_position_set(WINDOW_WIDTH - 60, 40);
        game_fixture_step(PICTURE_TITLE_STEPS);
        _screenshot_save(options->picturesDir + "/title.png");
    }
}

// A moment worth showing: a full field and a load on the creature's back.
bool _level_picture_check()
{
    const Level* level = _level();
    const auto* food = ecs_component_check<ComponentFood>(&_game()->ecs, level->playerID);
    return food != nullptr && food->count >= 8 && _game()->ecs.lists[COMPONENT_COLLECTIBLE].components.length >= 25;
}

// The clip of level 1: a frame every other step, of which only the last CLIP_FRAMES are kept
// until the first delivery, and CLIP_FRAMES_AFTER more after it.
struct Clip {
    std::vector<std::string> paths;
    s32 framesAfter; // -1 until the first delivery
};

void _clip_tick(Clip* clip, const std::string& folder, u64 levelStep)
{
    if (clip->framesAfter >= CLIP_FRAMES_AFTER || levelStep % 2 != 0 || !_level()->isStarted)
        return;
    if (clip->framesAfter < 0 && pilot.lastScore > 0)
        clip->framesAfter = 0;
    char name[64];
    std::snprintf(name, sizeof(name), "/clip_%05llu.png", static_cast<unsigned long long>(levelStep));
    clip->paths.push_back(folder + name);
    _screenshot_save(clip->paths.back());
    if (clip->framesAfter >= 0) {
        clip->framesAfter++;
    } else if (clip->paths.size() > CLIP_FRAMES) {
        std::remove(clip->paths.front().c_str());
        clip->paths.erase(clip->paths.begin());
    }
}

} // namespace

bool autopilot_start(bool isPad)
{
    isPadPlay = isPad;
    if (!game_fixture_start())
        return false;
    if (isPad) {
        if (!game_fixture_pad_attach())
            return false;
        game_fixture_step(1);
    }
    return true;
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
    pilot.deliveryAge = GULP_TICKS;
    pilot.foreseenEvent = LEVEL_EVENT_COUNT;
    pilot.startWander = options != nullptr ? options->startWanderSteps : 0;

    _title_return(options);
    if (_game()->state.type != STATE_TITLE)
        return result;
    const bool isPictures = options != nullptr && !options->picturesDir.empty();

    _title_level_open(index);
    result.steps += 5;
    const StateType cutscene = static_cast<StateType>(STATE_CUTSCENE_ONE + index);
    if (!_steps_until(cutscene, 10))
        return result;

    // The cutscene: SPACE skips to the level.
    const StateType levelState = static_cast<StateType>(STATE_LEVEL_ONE + index);
    if (isPictures && levelNumber == 1) {
        game_fixture_step(PICTURE_CUTSCENE_STEPS);
        _screenshot_save(options->picturesDir + "/cutscene.png");
    }
    for (u32 i = 0; i < SCENE_CHANGE_STEP_LIMIT && _game()->state.type == cutscene; i++) {
        _skip_tap();
        result.steps += 2;
    }
    if (_game()->state.type != levelState)
        return result;
    result.isPlayed = true;

    // The countdown ends by itself; the autopilot waits for it like a patient player would.
    u64 levelSteps = 0;
    Clip clip = {{}, -1};
    bool isLevelPictured = false;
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
        if (isPictures && levelNumber == 1)
            _clip_tick(&clip, options->picturesDir, levelSteps);
        if (isPictures && levelNumber == PICTURE_LEVEL && !isLevelPictured && levelSteps >= PICTURE_LEVEL_STEP &&
            _level_picture_check()) {
            _screenshot_save(options->picturesDir + "/level.png");
            isLevelPictured = true;
        }
        _level_step();
        levelSteps++;
    }
    result.steps += levelSteps;
    _input_release_all();
    _title_return(options);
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
