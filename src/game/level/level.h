#pragma once
// One timed level: build-up, the countdown/play/close/done phases, the clock, the score and medals.

#include "base/types.h"
#include "ecs/ecs_component.h"
#include "engine/vector.h"
#include "game/level/event.h"

namespace pondwick {

struct Game;

enum Medal : u32 {
    MEDAL_NONE = 0,
    MEDAL_BRONZE,
    MEDAL_SILVER,
    MEDAL_GOLD
};

// Colour of BUFFER_WORLD in a level played at dusk (settings isWorldTint).
inline constexpr vec4 LEVEL_WORLD_TINT_COLOR = {0.85f, 0.55f, 0.5f, 1.0f};

// How one level plays; the five configurations are a table of the state machine.
struct LevelSettings {
    s32 bronze; // score for each medal
    s32 silver;
    s32 gold;
    s32 time;        // ticks of play
    s32 eventTime;   // ticks between two level events
    vec4 colorCover; // colour cast of render buffers 0 to 3
    s32 spawnValue;  // a wave stops choosing once its items exceed this
    u64 seed;        // first spawn and event seed
    bool isPower;
    bool isEvents;
    bool isAmuletFinish;
    bool isWorldTint;
    bool isPowerForesight;
    bool isPowerCancel;
    bool isPowerMagnet;
    bool isPowerExtend;
    bool isPowerStamina;
    bool isTutorialMove;
    bool isTutorialLunge;
    bool isTutorialFood;
    bool isTutorialEvents;
    bool isTutorialAmulet;
    bool isTutorialForesight;
    bool isTutorialCancel;
    bool isTutorialMagnet;
    bool isTutorialExtend;
    bool isTutorialStamina;
    bool isTutorialFinal;
};

struct Level {
    Game* game;
    LevelSettings settings;
    u32 countdownStep; // 0 and 1 while counting down, 2 once play has begun
    Medal medal;       // highest medal reached
    s32 score;         // set when time is up
    s32 medalTime;     // ticks of play when the latest medal came; 0 without medal
    s32 timeLeft;      // the level timer's value, copied every step
    u32 index;
    u64 eventSeed;
    u64 spawnSeed;
    Medal nextMedal;
    LevelEvent event;
    LevelEvent nextEvent;
    Vector textQueue; // EntityID of each message, oldest first
    EntityID planeID;
    EntityID backgroundID;
    EntityID countdownTimerID;
    EntityID cursorID;
    EntityID finishTimerID;
    EntityID medalID;
    EntityID powerMeterID;
    EntityID staminaMeterID;
    EntityID pausedTextID;
    EntityID pauseHintTextID;
    EntityID playerID;
    EntityID foodTextID;
    EntityID targetID;
    EntityID scoreTextID;
    EntityID thresholdTextID;
    EntityID timerID;
    EntityID timerTextID;
    EntityID eventTimerID;
    EntityID eventTimerTextID;
    EntityID amuletID;
    EntityID centerTextID; // the one text in the middle of the screen; ENTITY_NONE when none
    bool isAmuletSpawned;
    bool isRottenFood;
    bool isMagnet;
    bool isPassed;
    bool isStarted;
    bool isPaused;
    bool isFinished;
    bool isDone;
    bool isNewBest; // set when time is up: this attempt earned a medal and beats the level's record
};

// Builds level `index` from `settings` (read, not kept).
void level_init(Level* level, Game* game, const LevelSettings* settings, u32 index);
// One fixed step of the level.
void level_tick(Level* level);
// Frees the message queue; the entities go with the registry clear.
void level_free(Level* level);
// Shows `text` in the middle of the screen, fading over `ticks`; it replaces the centre text
// before it, so "Feed!" never lands on a fading "Ready...".
void level_center_text_add(Level* level, const char* text, u32 ticks);
// Removes the centre text if one still shows (the pause does, before "PAUSED").
void level_center_text_clear(Level* level);
// Replaces the message queue with the result line.
void _level_finish_text_add(Level* level);

} // namespace pondwick
