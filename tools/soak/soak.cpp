#include "soak.h"

#include "autopilot.h"
#include "support/game_driver.h"

#include "core/game.h"
#include "engine/control.h"
#include "game/title_layout.h"

#include <SDL2/SDL.h>

#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_ASAN 1
#endif
#endif
#ifdef SOAK_ASAN
// From the sanitizer runtime (GCC ships no header for it): bytes its allocator has handed out.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace pondwick {

namespace {

constexpr s32 WINDOW_WIDTH = 1280;
constexpr s32 WINDOW_HEIGHT = 720;

// Every key the game binds to a control, from its bindings: each control's first keys, then the second ones.
struct BoundKeys {
    u32 keys[CONTROL_COUNT * CONTROL_BINDING_KEY_COUNT];
    u32 count;
};

BoundKeys _bound_keys_collect()
{
    BoundKeys bound = {};
    for (u32 slot = 0; slot < CONTROL_BINDING_KEY_COUNT; slot++)
        for (const ControlBinding& binding : CONTROL_BINDINGS)
            if (binding.keys[slot] != 0)
                bound.keys[bound.count++] = binding.keys[slot];
    return bound;
}
// The bindings are constant data, set before any code runs.
const BoundKeys BOUND_KEYS = _bound_keys_collect();

// Keys that leave or restart a level; a level meant to run to its end gets none of them.
bool _key_is_level_leaving(u32 key)
{
    for (ControlType type : {CONTROL_PAUSE, CONTROL_RETRY, CONTROL_EXIT})
        for (u32 bound : CONTROL_BINDINGS[type].keys)
            if (bound != 0 && bound == key)
                return true;
    return false;
}

// First visits of a scene type that set its reference figures; later visits are compared to them.
constexpr u64 WARM_ENTRIES = 3;
// The watchdog is armed again every this many steps.
constexpr u64 WATCHDOG_STEPS = 1000;

const char* const STATE_NAMES[STATE_COUNT] = {
    "title",
    "cutscene 1",
    "cutscene 2",
    "cutscene 3",
    "cutscene 4",
    "cutscene 5",
    "final cutscene",
    "ending ok",
    "ending good",
    "ending best",
    "level 1",
    "level 2",
    "level 3",
    "level 4",
    "level 5",
};

// What a level visit is meant to end with.
enum LevelPlan : u32 {
    LEVEL_PLAN_RETRY = 0, // pause, then R
    LEVEL_PLAN_EXIT,      // pause, then ESC
    LEVEL_PLAN_FINISH,    // play to the time-up and the result
    LEVEL_PLAN_TOGGLE,    // pause and unpause, then choose again
};

struct SceneFigures {
    u64 entries;
    u64 warmHeap;      // largest heap at entry over the first visits
    u64 warmEntities;  // largest entity count at entry over the first visits
    u64 laterHeap;     // largest heap at entry over the later visits
    u64 laterEntities; // the same for entities
};

struct Actor {
    u64 rng;
    u32 keyHold[SDL_NUM_SCANCODES]; // steps a key stays down; 0 = up
    u32 buttonHold[6];              // the same for mouse buttons 1 to 5
    s32 x, y;
    u64 sceneSteps; // steps since the current scene was entered
    u64 nextAction; // sceneSteps at which the scene's next deliberate action comes
    LevelPlan plan;
};

Actor actor;

// splitmix64: a small generator of the soak's own, so the game's random sequence stays its own.
u64 _random_next()
{
    u64 z = (actor.rng += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Uniform in [low, high].
u64 _random_range(u64 low, u64 high)
{
    return low + _random_next() % (high - low + 1);
}

bool _random_chance(f64 probability)
{
    return static_cast<f64>(_random_next() >> 11) * (1.0 / 9007199254740992.0) < probability;
}

void _key_hold(u32 key, u32 steps)
{
    actor.keyHold[key] = std::max(actor.keyHold[key], steps);
    game_fixture_key_set(key, true);
}

void _button_hold(u32 button, u32 steps)
{
    actor.buttonHold[button] = std::max(actor.buttonHold[button], steps);
    game_fixture_mouse_button_set(button, true);
}

void _mouse_set(s32 x, s32 y)
{
    actor.x = x;
    actor.y = y;
    game_fixture_mouse_position_set(x, y);
}

void _actor_release_all()
{
    std::memset(actor.keyHold, 0, sizeof(actor.keyHold));
    std::memset(actor.buttonHold, 0, sizeof(actor.buttonHold));
    game_fixture_input_release_all();
}

// Counts held keys and buttons down by one step; releases those whose time is over.
void _actor_hold_tick()
{
    for (u32 i = 0; i < BOUND_KEYS.count; i++) {
        const u32 key = BOUND_KEYS.keys[i];
        if (actor.keyHold[key] > 0 && --actor.keyHold[key] == 0)
            game_fixture_key_set(key, false);
    }
    for (u32 button = 1; button < 6; button++) {
        if (actor.buttonHold[button] > 0 && --actor.buttonHold[button] == 0)
            game_fixture_mouse_button_set(button, false);
    }
}

bool _is_level(u32 type)
{
    return type >= STATE_LEVEL_ONE && type <= STATE_LEVEL_FIVE;
}
bool _is_cutscene(u32 type)
{
    return type >= STATE_CUTSCENE_ONE && type <= STATE_CUTSCENE_FINAL;
}
bool _is_ending(u32 type)
{
    return type >= STATE_ENDING_OK && type <= STATE_ENDING_BEST;
}

// Aimless input: the mouse wanders and jumps (sometimes off the window), buttons and keys
// are pressed for a few steps. A level that should run to its end gets no pause, retry or exit.
void _actor_noise(bool isLevelKept)
{
    if (_random_chance(0.15)) {
        const s32 dx = static_cast<s32>(_random_range(0, 80)) - 40;
        const s32 dy = static_cast<s32>(_random_range(0, 80)) - 40;
        _mouse_set(std::clamp(actor.x + dx, 0, WINDOW_WIDTH - 1), std::clamp(actor.y + dy, 0, WINDOW_HEIGHT - 1));
    }
    if (_random_chance(0.01))
        _mouse_set(static_cast<s32>(_random_range(0, WINDOW_WIDTH - 1)),
                   static_cast<s32>(_random_range(0, WINDOW_HEIGHT - 1)));
    if (_random_chance(0.001))
        _mouse_set(static_cast<s32>(_random_range(0, 3 * WINDOW_WIDTH)) - WINDOW_WIDTH,
                   static_cast<s32>(_random_range(0, 3 * WINDOW_HEIGHT)) - WINDOW_HEIGHT);
    if (_random_chance(0.01))
        _button_hold(SDL_BUTTON_LEFT, static_cast<u32>(_random_range(1, 4)));
    if (_random_chance(0.01))
        _button_hold(SDL_BUTTON_RIGHT, static_cast<u32>(_random_range(1, 6)));
    if (_random_chance(0.001))
        _button_hold(SDL_BUTTON_MIDDLE, static_cast<u32>(_random_range(1, 3)));
    if (_random_chance(0.0005))
        _button_hold(static_cast<u32>(_random_range(4, 5)), 2);
    if (_random_chance(0.004)) {
        const u32 key = BOUND_KEYS.keys[_random_range(0, BOUND_KEYS.count - 1)];
        if (!(isLevelKept && _key_is_level_leaving(key)))
            _key_hold(key, static_cast<u32>(_random_range(1, 20)));
    }
}

void _level_plan_choose()
{
    const u64 roll = _random_range(0, 99);
    actor.plan = roll < 35 ? LEVEL_PLAN_RETRY : roll < 65 ? LEVEL_PLAN_EXIT
                                            : roll < 80   ? LEVEL_PLAN_FINISH
                                                          : LEVEL_PLAN_TOGGLE;
    actor.nextAction = actor.sceneSteps + _random_range(30, 3000);
}

// A new scene (or a retried level): choose what to do in it and when.
void _actor_scene_enter(u32 type)
{
    actor.sceneSteps = 0;
    if (_is_level(type))
        _level_plan_choose();
    else if (type == STATE_TITLE)
        actor.nextAction = _random_range(5, 400);
    else if (_is_cutscene(type))
        actor.nextAction = _random_range(5, 900);
    else
        actor.nextAction = _random_range(20, 600);
}

// The scene's deliberate action, when its time has come.
void _actor_scene_act(const Game* game)
{
    if (actor.sceneSteps < actor.nextAction)
        return;
    const u32 type = game->state.type;
    if (type == STATE_TITLE) {
        // Any of the five buttons, locked ones too.
        // Interface units map 1:1 onto window pixels at the base window size.
        const s32 index = static_cast<s32>(_random_range(0, LEVEL_COUNT - 1));
        const s32 buttonX = static_cast<s32>(TITLE_BUTTON_X + TITLE_BUTTON_SPACING * static_cast<f32>(index));
        _mouse_set(buttonX + static_cast<s32>(_random_range(0, 20)) - 10,
                   static_cast<s32>(TITLE_BUTTON_Y) + static_cast<s32>(_random_range(0, 20)) - 10);
        _button_hold(SDL_BUTTON_LEFT, 2);
        actor.nextAction = actor.sceneSteps + _random_range(5, 300);
    } else if (_is_cutscene(type)) {
        const u64 roll = _random_range(0, 3);
        if (roll < 2)
            _key_hold(SDL_SCANCODE_SPACE, static_cast<u32>(_random_range(1, 3)));
        else if (roll == 2)
            _button_hold(SDL_BUTTON_MIDDLE, 1);
        else
            _button_hold(SDL_BUTTON_LEFT, static_cast<u32>(_random_range(1, 3)));
        actor.nextAction = actor.sceneSteps + _random_range(10, 400);
    } else if (_is_ending(type)) {
        _button_hold(SDL_BUTTON_LEFT, 2);
        actor.nextAction = actor.sceneSteps + _random_range(20, 400);
    } else if (_is_level(type)) {
        const Level* level = &game->state.level;
        if (actor.plan == LEVEL_PLAN_FINISH) {
            actor.nextAction = UINT64_MAX;
            return;
        }
        if (!level->isPaused) {
            _key_hold(SDL_SCANCODE_P, 1);
            actor.nextAction = actor.sceneSteps + _random_range(3, 80);
            return;
        }
        if (actor.plan == LEVEL_PLAN_RETRY)
            _key_hold(SDL_SCANCODE_R, static_cast<u32>(_random_range(1, 3)));
        else if (actor.plan == LEVEL_PLAN_EXIT)
            _key_hold(SDL_SCANCODE_ESCAPE, static_cast<u32>(_random_range(1, 3)));
        else
            _key_hold(SDL_SCANCODE_P, 1);
        // Should the key not take (it is the level's call), the plan is tried again later.
        _level_plan_choose();
    }
}

// Opens every level, as a player who has passed them all would see the title.
void _progress_unlock_all(Game* game)
{
    for (LevelData& data : game->state.levelData) {
        if (data.status == LEVEL_STATUS_LOCKED)
            data.status = LEVEL_STATUS_UNLOCKED;
    }
}

// Gives every level the same status, so the final cutscene leads to the matching ending.
void _progress_status_set(Game* game, LevelStatus status)
{
    for (LevelData& data : game->state.levelData)
        data.status = status;
}

void _watchdog_fired(int)
{
    static const char MESSAGE[] = "[SOAK] FAIL: a step or frame hung (watchdog)\n";
    ssize_t written = write(STDOUT_FILENO, MESSAGE, sizeof(MESSAGE) - 1);
    (void)written;
    _exit(2);
}

struct Soak {
    const SoakOptions* options;
    SoakReport* report;
    SceneFigures scenes[STATE_COUNT];
    u32 previousType;
    bool wasPaused;
    s64 driverHeap; // heap the GL driver kept over all drawn frames (may shrink again)
};

void _problem_add(Soak* soak, const char* format, u64 a, u64 b, u64 c, u32 type)
{
    char line[256];
    std::snprintf(line, sizeof(line), format, STATE_NAMES[type], static_cast<unsigned long long>(a),
                  static_cast<unsigned long long>(b), static_cast<unsigned long long>(c));
    soak->report->problems += line;
    soak->report->problems += "\n";
}

// Figures at an entry into a scene, compared with the first visits of the same scene type.
void _scene_entry_record(Soak* soak, u32 type, bool isRetry)
{
    SoakReport* report = soak->report;
    SceneFigures* figures = &soak->scenes[type];
    // The game's share: what the GL driver keeps from drawing (shader variants, bins) is not the game's.
    const u64 heap = soak_heap_get() - static_cast<u64>(soak->driverHeap);
    const u64 entities = soak_entity_count_get();
    figures->entries++;
    report->entries[type]++;
    if (isRetry)
        report->retries++;
    if (type == STATE_TITLE) {
        if (report->heapStart == 0)
            report->heapStart = heap;
        report->heapEnd = heap;
    }
    if (figures->entries <= WARM_ENTRIES) {
        figures->warmHeap = std::max(figures->warmHeap, heap);
        figures->warmEntities = std::max(figures->warmEntities, entities);
    } else {
        if (heap > figures->warmHeap + soak->options->heapSlack && heap > figures->laterHeap)
            _problem_add(soak, "%s: heap %llu at visit %llu, first visits at most %llu", heap, figures->entries,
                         figures->warmHeap, type);
        if (entities > figures->warmEntities + soak->options->entitySlack && entities > figures->laterEntities)
            _problem_add(soak, "%s: %llu entities at visit %llu, first visits at most %llu", entities,
                         figures->entries, figures->warmEntities, type);
        figures->laterHeap = std::max(figures->laterHeap, heap);
        figures->laterEntities = std::max(figures->laterEntities, entities);
    }
    if (soak->options->isVerbose)
        std::printf("[SOAK] step %llu: %s%s, %llu entities, heap %llu\n",
                    static_cast<unsigned long long>(report->steps), STATE_NAMES[type], isRetry ? " (retry)" : "",
                    static_cast<unsigned long long>(entities), static_cast<unsigned long long>(heap));
}

// After every step: peaks, and whether a scene was entered.
void _step_observe(Soak* soak)
{
    const Game* game = game_fixture_game();
    SoakReport* report = soak->report;
    const u32 type = game->state.type;
    report->peakEntities = std::max(report->peakEntities, soak_entity_count_get());
    report->peakNextID = std::max<u64>(report->peakNextID, game->ecs.nextID);

    // A retry rebuilds the same level: it was paused, R came up, and the new level is not paused.
    const bool isRetry = type == soak->previousType && _is_level(type) && soak->wasPaused &&
                         control_released(&game->control, CONTROL_RETRY) && !game->state.level.isPaused;
    if (type != soak->previousType || isRetry) {
        _scene_entry_record(soak, type, isRetry);
        _actor_scene_enter(type);
    }
    soak->previousType = type;
    soak->wasPaused = _is_level(type) && game->state.level.isPaused;
}

void _step(Soak* soak)
{
    Game* game = game_fixture_game();
    const bool isLevelKept = _is_level(game->state.type) && actor.plan == LEVEL_PLAN_FINISH;
    _actor_hold_tick();
    _actor_noise(isLevelKept);
    _actor_scene_act(game);
    game_fixture_step(1);
    actor.sceneSteps++;
    soak->report->steps++;
    _step_observe(soak);

    const u64 steps = soak->report->steps;
    if (soak->options->drawEvery > 0 && steps % soak->options->drawEvery == 0) {
        const u64 before = soak_heap_get();
        game_fixture_frame_draw();
        soak->driverHeap += static_cast<s64>(soak_heap_get()) - static_cast<s64>(before);
        soak->report->frames++;
    }
    if (steps % WATCHDOG_STEPS == 0)
        alarm(soak->options->watchdog);
    if (steps % 50000 == 0) {
        std::printf("[SOAK] %llu steps: %s, %llu entities, heap %llu bytes\n", static_cast<unsigned long long>(steps),
                    STATE_NAMES[game->state.type], static_cast<unsigned long long>(soak_entity_count_get()),
                    static_cast<unsigned long long>(soak_heap_get()));
        std::fflush(stdout);
    }
}

// Steps until the title shows (clicking through cutscenes and endings), at most `limit` steps.
void _title_reach(Soak* soak, u64 limit)
{
    _actor_release_all();
    for (u64 i = 0; i < limit && game_fixture_game()->state.type != STATE_TITLE; i++) {
        const u32 type = game_fixture_game()->state.type;
        if (_is_level(type)) {
            const Level* level = &game_fixture_game()->state.level;
            if (i % 8 == 0)
                game_fixture_key_set(level->isPaused ? SDL_SCANCODE_ESCAPE : SDL_SCANCODE_P, true);
            else if (i % 8 == 1)
                _actor_release_all();
        } else if (i % 2 == 0) {
            game_fixture_key_set(SDL_SCANCODE_SPACE, true);
            game_fixture_mouse_button_set(SDL_BUTTON_LEFT, true);
        } else {
            _actor_release_all();
        }
        game_fixture_step(1);
        soak->report->steps++;
        _step_observe(soak);
    }
    _actor_release_all();
}

// The autopilot plays one level from the title to its result, for real.
void _autopilot_play(Soak* soak, u32 levelNumber)
{
    _title_reach(soak, 20000);
    if (game_fixture_game()->state.type != STATE_TITLE)
        return;
    _actor_release_all();
    const AutopilotOptions options = {"", 0, "", 0, false};
    const AutopilotResult result = autopilot_level_play(levelNumber, &options);
    soak->report->steps += result.steps;
    soak->report->autopilotLevels++;
    std::printf("[SOAK] autopilot: %s\n", autopilot_result_format(&result).c_str());
    std::fflush(stdout);
    _actor_release_all();
    _step_observe(soak);
}

// A trip to one of the endings: every level given `status`, then the final cutscene from the title.
void _ending_visit(Soak* soak, LevelStatus status)
{
    _title_reach(soak, 20000);
    Game* game = game_fixture_game();
    _progress_status_set(game, status);
    game_fixture_state_set(STATE_CUTSCENE_FINAL);
    _step_observe(soak);
}

} // namespace

u64 soak_heap_get()
{
#ifdef SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

u64 soak_entity_count_get()
{
    const Game* game = game_fixture_game();
    u64 count = 0;
    for (const ComponentList& list : game->ecs.lists)
        count += list.components.length;
    return count;
}

bool soak_run(const SoakOptions* options, SoakReport* report)
{
    *report = {};
    if (!game_fixture_start())
        return false;

    signal(SIGALRM, _watchdog_fired);
    alarm(options->watchdog);

    actor = {};
    actor.rng = options->seed;
    actor.x = WINDOW_WIDTH / 2;
    actor.y = WINDOW_HEIGHT / 2;
    _actor_release_all();
    _mouse_set(actor.x, actor.y);

    static Soak soak;
    soak = {};
    soak.options = options;
    soak.report = report;
    soak.previousType = STATE_COUNT;
    _step_observe(&soak);

    // Milestones, as fractions of the run: the autopilot passes level 1 (opening level 2 the
    // ordinary way), then every level is opened; the three endings come through the final
    // cutscene; late on the autopilot plays level 5, whose pass leads to the final cutscene.
    const u64 total = options->steps;
    bool isLevelOnePlayed = !options->isAutopilot;
    bool isUnlocked = false;
    bool isLevelFivePlayed = !options->isAutopilot;
    const LevelStatus endingStatuses[3] = {LEVEL_STATUS_UNLOCKED, LEVEL_STATUS_SILVER, LEVEL_STATUS_GOLD};
    const f64 endingAt[3] = {0.3, 0.5, 0.7};
    u32 endingsVisited = 0;

    while (report->steps < total) {
        const u64 steps = report->steps;
        if (!isLevelOnePlayed && steps >= total / 50) {
            isLevelOnePlayed = true;
            _autopilot_play(&soak, 1);
            continue;
        }
        if (!isUnlocked && steps >= total / 25) {
            isUnlocked = true;
            _progress_unlock_all(game_fixture_game());
        }
        if (endingsVisited < 3 && static_cast<f64>(steps) >= endingAt[endingsVisited] * static_cast<f64>(total)) {
            _ending_visit(&soak, endingStatuses[endingsVisited]);
            endingsVisited++;
            continue;
        }
        // Level 5 takes about 19 000 steps with its cutscenes; it is played only when that fits.
        if (!isLevelFivePlayed && steps >= total * 8 / 10 && total - steps > 25000) {
            isLevelFivePlayed = true;
            _autopilot_play(&soak, 5);
            continue;
        }
        _step(&soak);
    }

    // Back to the title for the closing figures.
    _title_reach(&soak, 40000);
    if (game_fixture_game()->state.type == STATE_TITLE)
        report->heapEnd = soak_heap_get() - static_cast<u64>(soak.driverHeap);
    alarm(0);

    report->heapPeak = 0;
    for (const SceneFigures& figures : soak.scenes)
        report->heapPeak = std::max({report->heapPeak, figures.warmHeap, figures.laterHeap});
    report->driverHeap = soak.driverHeap;
    report->isBounded = report->problems.empty();
    return true;
}

std::string soak_report_format(const SoakReport* report)
{
    std::string text;
    char line[256];
    auto add = [&](const char* format, unsigned long long a, unsigned long long b = 0) {
        std::snprintf(line, sizeof(line), format, a, b);
        text += line;
    };
    add("[SOAK] steps soaked: %llu (%llu frames drawn)\n", report->steps, report->frames);
    text += "[SOAK] scene entries:";
    for (u32 type = 0; type < STATE_COUNT; type++) {
        std::snprintf(line, sizeof(line), " %s %llu%s", STATE_NAMES[type],
                      static_cast<unsigned long long>(report->entries[type]), type + 1 < STATE_COUNT ? "," : "\n");
        text += line;
    }
    add("[SOAK] level retries: %llu, levels played by the autopilot: %llu\n", report->retries, report->autopilotLevels);
    add("[SOAK] peak entities (component records): %llu, peak next entity id: %llu\n", report->peakEntities,
        report->peakNextID);
    add("[SOAK] heap at the first title: %llu bytes, at the last title: %llu bytes\n", report->heapStart,
        report->heapEnd);
    add("[SOAK] largest heap at a scene entry: %llu bytes\n", report->heapPeak);
    std::snprintf(line, sizeof(line), "[SOAK] heap the GL driver kept from drawing (not counted above): %lld bytes\n",
                  static_cast<long long>(report->driverHeap));
    text += line;
    text += report->isBounded ? "[SOAK] bounded: every scene stayed within its first visits\n"
                              : "[SOAK] NOT BOUNDED:\n" + report->problems;
    return text;
}

} // namespace pondwick
