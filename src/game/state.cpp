#include "game/state.h"

#include "ecs/ecs.h"
#include "engine/control.h"
#include "engine/log.h"
#include "engine/music.h" // the mute, kept in the save file
#include "engine/renderer.h" // postprocessing_init
#include "engine/resource_texture.h"
#include "game/level/pause.h" // level_unpause before leaving a paused level
#include "game/progress.h"
#include "game/save.h"

#include <cstring>

namespace pondwick {

// clang-format off
// The five levels; scores, ticks (60 make a displayed second) and the features each one brings.
const LevelSettings LEVEL_SETTINGS[LEVEL_COUNT] = {
    // Level 1: learn to move, lunge and feed.
    {.bronze = 200, .silver = 250, .gold = 300, .time = 7200, .eventTime = 0,
     .colorCover = {-0.05f, -0.05f, -0.05f, 0.0f}, .groundTint = {1.0f, 1.0f, 1.0f, 1.0f},
     .groundTexture = TEXTURE_GAME_BG, .planeTexture = TEXTURE_GAME_PLANE, .planeTint = {1.0f, 1.0f, 1.0f, 1.0f},
     .planeFlip = TEXTURE_QUAD_FLIP_NONE, .isPickupGlow = false,
     .spawnValue = 30, .seed = 0xFACEFEED,
     .isPower = false, .isEvents = false, .isAmuletFinish = false, .isWorldTint = false,
     .isPowerForesight = false, .isPowerCancel = false, .isPowerMagnet = false, .isPowerExtend = false,
     .isPowerStamina = false,
     .isTutorialMove = true, .isTutorialLunge = true, .isTutorialFood = true, .isTutorialEvents = false,
     .isTutorialAmulet = false, .isTutorialForesight = false, .isTutorialCancel = false,
     .isTutorialMagnet = false, .isTutorialExtend = false, .isTutorialStamina = false,
     .isTutorialFinal = false},
    // Level 2: events begin; the amulet must be fetched at the end.
    {.bronze = 300, .silver = 400, .gold = 500, .time = 10800, .eventTime = 1800,
     .colorCover = {-0.1f, -0.1f, -0.05f, 0.0f}, .groundTint = {1.0f, 1.0f, 1.0f, 1.0f},
     .groundTexture = TEXTURE_GAME_BG, .planeTexture = TEXTURE_GAME_PLANE, .planeTint = {1.0f, 1.0f, 1.0f, 1.0f},
     .planeFlip = TEXTURE_QUAD_FLIP_HORIZONTAL, .isPickupGlow = false,
     .spawnValue = 35, .seed = 0xABADBABE,
     .isPower = false, .isEvents = true, .isAmuletFinish = true, .isWorldTint = false,
     .isPowerForesight = false, .isPowerCancel = false, .isPowerMagnet = false, .isPowerExtend = false,
     .isPowerStamina = false,
     .isTutorialMove = false, .isTutorialLunge = false, .isTutorialFood = false, .isTutorialEvents = true,
     .isTutorialAmulet = false, .isTutorialForesight = false, .isTutorialCancel = false,
     .isTutorialMagnet = false, .isTutorialExtend = false, .isTutorialStamina = false,
     .isTutorialFinal = false},
    // Level 3: the amulet's power and its first gift, stamina.
    {.bronze = 350, .silver = 450, .gold = 550, .time = 10800, .eventTime = 1500,
     .colorCover = {0.15f, 0.05f, 0.0f, 0.0f}, .groundTint = {1.0f, 1.0f, 1.0f, 1.0f},
     .groundTexture = TEXTURE_GAME_BG, .planeTexture = TEXTURE_GAME_PLANE, .planeTint = {1.0f, 1.0f, 1.0f, 1.0f},
     .planeFlip = TEXTURE_QUAD_FLIP_NONE, .isPickupGlow = false,
     .spawnValue = 40, .seed = 0x0B00B135,
     .isPower = true, .isEvents = true, .isAmuletFinish = false, .isWorldTint = false,
     .isPowerForesight = false, .isPowerCancel = false, .isPowerMagnet = false, .isPowerExtend = false,
     .isPowerStamina = true,
     .isTutorialMove = false, .isTutorialLunge = false, .isTutorialFood = false, .isTutorialEvents = false,
     .isTutorialAmulet = true, .isTutorialForesight = false, .isTutorialCancel = false,
     .isTutorialMagnet = false, .isTutorialExtend = false, .isTutorialStamina = true,
     .isTutorialFinal = false},
    // Level 4: a golden autumn and the event powers. The field and the hedge have pictures of
    // their own drawn in autumn's colours, so their tints stay near white: a tint over the whole
    // green meadow turned grey stones orange and the light grass to mud.
    {.bronze = 400, .silver = 500, .gold = 600, .time = 10800, .eventTime = 1200,
     .colorCover = {0.04f, 0.02f, 0.0f, 0.0f}, .groundTint = {1.0f, 0.97f, 0.93f, 1.0f},
     .groundTexture = TEXTURE_GAME_BG_AUTUMN, .planeTexture = TEXTURE_GAME_PLANE_AUTUMN, .planeTint = {1.0f, 0.98f, 0.94f, 1.0f},
     .planeFlip = TEXTURE_QUAD_FLIP_HORIZONTAL, .isPickupGlow = false,
     .spawnValue = 45, .seed = 0xDEADD00D,
     .isPower = true, .isEvents = true, .isAmuletFinish = false, .isWorldTint = true,
     .isPowerForesight = true, .isPowerCancel = true, .isPowerMagnet = false, .isPowerExtend = true,
     .isPowerStamina = true,
     .isTutorialMove = false, .isTutorialLunge = false, .isTutorialFood = false, .isTutorialEvents = false,
     .isTutorialAmulet = false, .isTutorialForesight = true, .isTutorialCancel = true,
     .isTutorialMagnet = false, .isTutorialExtend = true, .isTutorialStamina = false,
     .isTutorialFinal = false},
    // Level 5: the final level, longest and fastest, by moonlight (deep blue-green ground).
    {.bronze = 750, .silver = 1000, .gold = 1250, .time = 18000, .eventTime = 900,
     .colorCover = {0.0f, 0.0f, 0.02f, 0.0f}, .groundTint = {0.38f, 0.52f, 0.88f, 1.0f},
     .groundTexture = TEXTURE_GAME_BG, .planeTexture = TEXTURE_GAME_PLANE_NIGHT, .planeTint = {1.0f, 1.0f, 1.0f, 1.0f},
     .planeFlip = TEXTURE_QUAD_FLIP_NONE, .isPickupGlow = true,
     .spawnValue = 50, .seed = 0xDEADBEEF,
     .isPower = true, .isEvents = true, .isAmuletFinish = false, .isWorldTint = false,
     .isPowerForesight = true, .isPowerCancel = true, .isPowerMagnet = false, .isPowerExtend = true,
     .isPowerStamina = true,
     .isTutorialMove = false, .isTutorialLunge = false, .isTutorialFood = false, .isTutorialEvents = false,
     .isTutorialAmulet = false, .isTutorialForesight = false, .isTutorialCancel = false,
     .isTutorialMagnet = false, .isTutorialExtend = false, .isTutorialStamina = false,
     .isTutorialFinal = true},
};
// clang-format on

// Status sums at which the better endings begin: all silver (5 x 3) and all gold (5 x 4).
static constexpr u32 STATE_ENDING_GOOD_SUM = 15;
static constexpr u32 STATE_ENDING_BEST_SUM = 20;

static bool _state_is_cutscene(u32 type)
{
    return type >= STATE_CUTSCENE_ONE && type <= STATE_CUTSCENE_FINAL;
}
static bool _state_is_ending(u32 type)
{
    return type >= STATE_ENDING_OK && type <= STATE_ENDING_BEST;
}
static bool _state_is_level(u32 type)
{
    return type >= STATE_LEVEL_ONE && type <= STATE_LEVEL_FIVE;
}

// Frees the current scene record by the current type; unknown types own nothing.
static void _state_scene_free(State* state)
{
    if (state->type == STATE_TITLE)
        title_free(&state->title);
    else if (_state_is_cutscene(state->type))
        cutscene_free(&state->cutscene);
    else if (_state_is_ending(state->type))
        ending_free(&state->ending);
    else if (_state_is_level(state->type))
        level_free(&state->level);
}

static CutsceneInfo _state_cutscene_info_get(u32 type)
{
    switch (type) {
    case STATE_CUTSCENE_ONE:
        return CUTSCENE_ONE;
    case STATE_CUTSCENE_TWO:
        return CUTSCENE_TWO;
    case STATE_CUTSCENE_THREE:
        return CUTSCENE_THREE;
    case STATE_CUTSCENE_FOUR:
        return CUTSCENE_FOUR;
    case STATE_CUTSCENE_FIVE:
        return CUTSCENE_FIVE;
    default:
        return CUTSCENE_FINAL;
    }
}

bool state_init(State* state, const SceneContext* context, StateType type, const LevelData* progress)
{
    // Taken before the record is zeroed: a restart may pass the state's own context.
    const SceneContext kept = *context;
    std::memset(state, 0, sizeof(*state));
    state->context = kept;
    for (u32 i = 0; i < LEVEL_COUNT; i++) {
        state->levelData[i].status = i == 0 ? LEVEL_STATUS_UNLOCKED : LEVEL_STATUS_LOCKED;
        state->levelData[i].time = -1;
        state->levelData[i].score = -1;
    }
    if (progress != nullptr)
        std::memcpy(state->levelData, progress, sizeof(state->levelData));
    return _state_set(state, type);
}

void state_progress_save(State* state)
{
    SaveData data;
    std::memcpy(data.levelData, state->levelData, sizeof(data.levelData));
    data.isMuted = music_muted_check();
    save_write(state->context.save, &data);
}

void state_free(State* state)
{
    // A state machine that never started (start-up failed before state_init) owns nothing.
    if (state->context.ecs == nullptr)
        return;
    _state_scene_free(state);
    ecs_clear(state->context.ecs);
}

StateStep state_tick(State* state)
{
    const u32 type = state->type;
    bool isBuilt = true;
    if (type == STATE_TITLE) {
        title_tick(&state->title);
        if (state->title.isSelected)
            isBuilt = _state_set(state, static_cast<StateType>(state->title.selectedIndex + STATE_CUTSCENE_ONE));
        else if (state->title.isQuit)
            return STATE_STEP_QUIT;
    } else if (type >= STATE_CUTSCENE_ONE && type <= STATE_CUTSCENE_FIVE) {
        if (!cutscene_tick(&state->cutscene))
            return STATE_STEP_FAIL;
        if (state->cutscene.isFinished)
            isBuilt = _state_set(state, static_cast<StateType>(type + (STATE_LEVEL_ONE - STATE_CUTSCENE_ONE)));
    } else if (type == STATE_CUTSCENE_FINAL) {
        if (!cutscene_tick(&state->cutscene))
            return STATE_STEP_FAIL;
        if (state->cutscene.isFinished)
            isBuilt = _state_set(state, _state_ending_type_get(state->levelData, LEVEL_COUNT));
    } else if (_state_is_ending(type)) {
        ending_tick(&state->ending);
        if (state->ending.isFinished)
            isBuilt = _state_set(state, STATE_TITLE);
    } else if (_state_is_level(type)) {
        isBuilt = _state_level_tick(state, type - STATE_LEVEL_ONE);
    }
    return isBuilt ? STATE_STEP_CONTINUE : STATE_STEP_FAIL;
}

bool _state_set(State* state, StateType type)
{
    Ecs* ecs = state->context.ecs;
    // Every scene after the title may show the levels' large pictures, decoded while the title ran;
    // one that could not be decoded ends the game as a broken file found at start-up does. The
    // scene being left stays whole for the quit path.
    if (type != STATE_TITLE && !resource_textures_decoded_upload(ecs->resources))
        return false;

    _state_scene_free(state);
    ecs_clear(ecs);
    // A new scene runs every component, whatever a paused level left switched off.
    for (bool& isDisabled : ecs->isFunctionDisabled)
        isDisabled = false;
    state->type = type;
    // What the player still holds, or lets go of in this step, belongs to the scene just left.
    control_scene_start(ecs->control);

    for (u32 i = 0; i < BUFFER_COUNT; i++)
        postprocessing_init(&ecs->postprocessing[i], &OPAQUE, &TRANSPARENT);

    if (type == STATE_TITLE) {
        title_init(&state->title, &state->context, state->levelData, LEVEL_COUNT);
    } else if (_state_is_cutscene(type)) {
        return cutscene_init(&state->cutscene, ecs, _state_cutscene_info_get(type));
    } else if (_state_is_ending(type)) {
        return ending_init(&state->ending, ecs, type - STATE_ENDING_OK);
    } else if (_state_is_level(type)) {
        const u32 index = type - STATE_LEVEL_ONE;
        const LevelSettings settings = LEVEL_SETTINGS[index];
        level_init(&state->level, ecs, &settings, index, &state->levelData[index]);
    }
    return true;
}

bool _state_level_tick(State* state, u32 levelIndex)
{
    Level* level = &state->level;
    const Control* control = state->context.ecs->control;

    level_tick(level);

    if (level->isPaused) {
        // Read both before acting: a retry rebuilds the level, and the exit is still honoured after it.
        const bool isRetry = control_released(control, CONTROL_RETRY) || level->pauseClickedRow == LEVEL_PAUSE_ROW_RETRY;
        const bool isExit = control_released(control, CONTROL_EXIT) || level->pauseClickedRow == LEVEL_PAUSE_ROW_TITLE;
        if (isRetry && !_state_set(state, state->type))
            return false;
        if (isExit) {
            level_unpause(level);
            return _state_set(state, STATE_TITLE);
        }
        if (isRetry)
            return true;
    }

    if (!level->isDone)
        return true;

    _state_level_record(state, levelIndex, level);
    state_progress_save(state);
    if (level->isPassed && levelIndex == LEVEL_COUNT - 1)
        return _state_set(state, STATE_CUTSCENE_FINAL);
    return _state_set(state, STATE_TITLE);
}

void _state_level_record(State* state, u32 levelIndex, const Level* level)
{
    const LevelData attempt = progress_attempt_make(level->medal, level->medalTime, level->score);
    progress_attempt_record(state->levelData, LEVEL_COUNT, levelIndex, &attempt, level->isPassed);
}

StateType _state_ending_type_get(const LevelData* levelData, u32 count)
{
    u32 sum = 0;
    for (u32 i = 0; i < count; i++)
        sum += levelData[i].status;
    if (sum >= STATE_ENDING_BEST_SUM)
        return STATE_ENDING_BEST;
    if (sum >= STATE_ENDING_GOOD_SUM)
        return STATE_ENDING_GOOD;
    return STATE_ENDING_OK;
}

} // namespace pondwick
