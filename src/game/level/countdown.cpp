/*
 * Runs the opening countdown as a small state machine on countdownStep, which goes from 0 to
 * LEVEL_COUNTDOWN_STEP_COUNT. Init freezes play and starts the timer, and each tick polls that
 * timer and moves the step on when it has finished. Running out and skipping both end in
 * level_countdown_finish, which undoes the freeze and hands over to the tutorial, events and
 * music.
 */
#include "game/level/countdown.h"

#include "ecs/components/component_player_control.h"
#include "ecs/components/component_timer.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_timer.h"
#include "engine/control.h"
#include "engine/music.h"
#include "engine/resources.h"
#include "game/level/event.h"
#include "game/level/level.h"
#include "game/level/text_queue.h"
#include "game/level/tutorial.h"

namespace pondwick {

// Two runs of this many ticks: "Ready..." during the first, then play begins with "Feed!".
static constexpr u32 LEVEL_COUNTDOWN_STEP_TICKS = 70;
static constexpr u32 LEVEL_COUNTDOWN_STEP_COUNT = 2;
static constexpr const char* LEVEL_COUNTDOWN_READY_TEXT = "Ready...";
static constexpr const char* LEVEL_COUNTDOWN_FEED_TEXT = "Feed!";
static constexpr const char* LEVEL_COUNTDOWN_PAUSE_HINT = "Need a break? Press P to pause.";
static constexpr const char* LEVEL_COUNTDOWN_SKIP_HINT = "Press SPACE to skip countdown...";
static constexpr const char* LEVEL_COUNTDOWN_PAUSE_HINT_PAD = "Need a break? Press START to pause.";
static constexpr const char* LEVEL_COUNTDOWN_SKIP_HINT_PAD = "Press B to skip countdown...";

static ComponentTimer* _level_countdown_timer_get(Ecs* ecs, EntityID id)
{
    return ecs_component_get<ComponentTimer>(ecs, id);
}

// Holds or releases the creature's control and the level clock.
static void _level_countdown_freeze_set(Level* level, bool isFrozen)
{
    Ecs* ecs = level->ecs;
    Component* playerControl = ecs_component_get(ecs, COMPONENT_PLAYER_CONTROL, level->playerID);
    if (playerControl != nullptr)
        playerControl->isDisabled = isFrozen;
    ComponentTimer* timer = _level_countdown_timer_get(ecs, level->timerID);
    if (timer != nullptr)
        timer->component.isDisabled = isFrozen;
}

void level_countdown_init(Level* level)
{
    // The creature and the level timer must exist by now: the freeze passes over a missing one
    // without a word.
    _level_countdown_freeze_set(level, true);

    level->countdownStep = 0;
    level->countdownTimerID = entity_timer_add(level->ecs, LEVEL_COUNTDOWN_STEP_TICKS);

    level_text_queue_prompt_add(level, LEVEL_COUNTDOWN_PAUSE_HINT, LEVEL_COUNTDOWN_PAUSE_HINT_PAD, CONTROL_PAUSE);
    level_text_queue_prompt_add(level, LEVEL_COUNTDOWN_SKIP_HINT, LEVEL_COUNTDOWN_SKIP_HINT_PAD, CONTROL_SKIP);

    level_center_text_add(level, LEVEL_COUNTDOWN_READY_TEXT, LEVEL_COUNTDOWN_STEP_TICKS);
}

void level_countdown_tick(Level* level)
{
    // The end state: without this return, a later press of the skip control would run the finish
    // again and restart the tutorial and music.
    if (level->countdownStep == LEVEL_COUNTDOWN_STEP_COUNT)
        return;

    Ecs* ecs = level->ecs;
    ComponentTimer* timer = _level_countdown_timer_get(ecs, level->countdownTimerID);
    if (timer != nullptr && timer->isFinished) {
        // The first run takes the step from 0 to 1 and re-arms the timer below; the second takes
        // it from 1 to 2 and finishes.
        level->countdownStep += 1;
        if (level->countdownStep == LEVEL_COUNTDOWN_STEP_COUNT) {
            level_countdown_finish(level);
            // Keeps a skip pressed on this same tick from finishing twice.
            return;
        }
        component_timer_init(timer, ecs, LEVEL_COUNTDOWN_STEP_TICKS);
    }

    // While paused the countdown stands still, and so does its skip.
    if (control_pressed(level->ecs->control, CONTROL_SKIP) && !level->isPaused)
        level_countdown_finish(level);
}

void level_countdown_finish(Level* level)
{
    Ecs* ecs = level->ecs;

    _level_countdown_freeze_set(level, false);

    ComponentTimer* timer = _level_countdown_timer_get(ecs, level->countdownTimerID);
    // After a skip the timer is still running, so it is put into its ended state by hand.
    if (timer != nullptr) {
        timer->isFinished = true;
        timer->value = 0;
    }
    // A skip can arrive at step 0 or 1, so the end state is set outright.
    level->countdownStep = LEVEL_COUNTDOWN_STEP_COUNT;
    level->isStarted = true;

    // Drops hints still queued from init, before the tutorial can add texts of its own.
    level_text_queue_clear(level);
    level_tutorial_init(level);

    if (level->settings.isEvents) {
        // The first event is drawn before its timer, disabled since level_event_init, is let go.
        level_event_choose(level);
        ComponentTimer* eventTimer = _level_countdown_timer_get(ecs, level->eventTimerID);
        if (eventTimer != nullptr)
            eventTimer->component.isDisabled = false;
    }

    level_center_text_add(level, LEVEL_COUNTDOWN_FEED_TEXT, LEVEL_COUNTDOWN_STEP_TICKS);

    music_play(&ecs->resources->musics[MUSIC_GAME], true);
}

} // namespace pondwick
