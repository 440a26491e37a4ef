/*
 * Drives the mistress's poses as a small state machine: idle or pointing, then gulp, then burp,
 * then back. A delivery reported by her take-food component starts the gulp, and the end of each
 * one-shot animation moves the sequence on. That component is shared state: its hasTaken flag is
 * consumed here, and it stays disabled from the gulp until the burp has ended. The pose and her
 * stage together select a row of the animation table, which restarts the animation only when the
 * row changes.
 */
#include "ecs/components/component_animation_target.h"

#include "ecs/ecs.h"
#include "ecs/components/component_food.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_stage.h"
#include "ecs/components/component_take_food.h"
#include "engine/random.h"
#include "engine/resources.h"

#include <cmath>

namespace pondwick {

// The mistress's atlas has one row of five frames per stage: two idle, point, gulp, burp.
static constexpr u32 ANIMATION_TARGET_IDLE_STAGE_ONE_FRAME_INDICES[] = {0, 1};
// A frame number is stage x 5 plus the place within the stage, counting stages from 0: the gulp of
// the third stage is 2 x 5 + 3 = 13.
static constexpr u32 ANIMATION_TARGET_POINT_STAGE_ONE_FRAME_INDICES[] = {2};
static constexpr u32 ANIMATION_TARGET_GULP_STAGE_ONE_FRAME_INDICES[] = {3};
static constexpr u32 ANIMATION_TARGET_BURP_STAGE_ONE_FRAME_INDICES[] = {4};
static constexpr u32 ANIMATION_TARGET_IDLE_STAGE_TWO_FRAME_INDICES[] = {5, 6};
static constexpr u32 ANIMATION_TARGET_POINT_STAGE_TWO_FRAME_INDICES[] = {7};
static constexpr u32 ANIMATION_TARGET_GULP_STAGE_TWO_FRAME_INDICES[] = {8};
static constexpr u32 ANIMATION_TARGET_BURP_STAGE_TWO_FRAME_INDICES[] = {9};
static constexpr u32 ANIMATION_TARGET_IDLE_STAGE_THREE_FRAME_INDICES[] = {10, 11};
static constexpr u32 ANIMATION_TARGET_POINT_STAGE_THREE_FRAME_INDICES[] = {12};
static constexpr u32 ANIMATION_TARGET_GULP_STAGE_THREE_FRAME_INDICES[] = {13};
static constexpr u32 ANIMATION_TARGET_BURP_STAGE_THREE_FRAME_INDICES[] = {14};
static constexpr u32 ANIMATION_TARGET_IDLE_STAGE_FOUR_FRAME_INDICES[] = {15, 16};
static constexpr u32 ANIMATION_TARGET_POINT_STAGE_FOUR_FRAME_INDICES[] = {17};
static constexpr u32 ANIMATION_TARGET_GULP_STAGE_FOUR_FRAME_INDICES[] = {18};
static constexpr u32 ANIMATION_TARGET_BURP_STAGE_FOUR_FRAME_INDICES[] = {19};
static constexpr u32 ANIMATION_TARGET_IDLE_STAGE_FIVE_FRAME_INDICES[] = {20, 21};
static constexpr u32 ANIMATION_TARGET_POINT_STAGE_FIVE_FRAME_INDICES[] = {22};
static constexpr u32 ANIMATION_TARGET_GULP_STAGE_FIVE_FRAME_INDICES[] = {23};
static constexpr u32 ANIMATION_TARGET_BURP_STAGE_FIVE_FRAME_INDICES[] = {24};

// Row = stage x 4 + state (idle, point, gulp, burp). Gulp and burp play once: one 60-tick frame.
const Animation ANIMATION_TARGET_STRUCTS[ANIMATION_TARGET_STRUCT_COUNT] = {
    {ANIMATION_TARGET_IDLE_STAGE_ONE_FRAME_INDICES, 2, 30, true},
    {ANIMATION_TARGET_POINT_STAGE_ONE_FRAME_INDICES, 1, 0, true},
    {ANIMATION_TARGET_GULP_STAGE_ONE_FRAME_INDICES, 1, 60, false},
    {ANIMATION_TARGET_BURP_STAGE_ONE_FRAME_INDICES, 1, 60, false},
    {ANIMATION_TARGET_IDLE_STAGE_TWO_FRAME_INDICES, 2, 30, true},
    {ANIMATION_TARGET_POINT_STAGE_TWO_FRAME_INDICES, 1, 0, true},
    {ANIMATION_TARGET_GULP_STAGE_TWO_FRAME_INDICES, 1, 60, false},
    {ANIMATION_TARGET_BURP_STAGE_TWO_FRAME_INDICES, 1, 60, false},
    {ANIMATION_TARGET_IDLE_STAGE_THREE_FRAME_INDICES, 2, 30, true},
    {ANIMATION_TARGET_POINT_STAGE_THREE_FRAME_INDICES, 1, 0, true},
    {ANIMATION_TARGET_GULP_STAGE_THREE_FRAME_INDICES, 1, 60, false},
    {ANIMATION_TARGET_BURP_STAGE_THREE_FRAME_INDICES, 1, 60, false},
    {ANIMATION_TARGET_IDLE_STAGE_FOUR_FRAME_INDICES, 2, 30, true},
    {ANIMATION_TARGET_POINT_STAGE_FOUR_FRAME_INDICES, 1, 0, true},
    {ANIMATION_TARGET_GULP_STAGE_FOUR_FRAME_INDICES, 1, 60, false},
    {ANIMATION_TARGET_BURP_STAGE_FOUR_FRAME_INDICES, 1, 60, false},
    {ANIMATION_TARGET_IDLE_STAGE_FIVE_FRAME_INDICES, 2, 30, true},
    {ANIMATION_TARGET_POINT_STAGE_FIVE_FRAME_INDICES, 1, 0, true},
    {ANIMATION_TARGET_GULP_STAGE_FIVE_FRAME_INDICES, 1, 60, false},
    {ANIMATION_TARGET_BURP_STAGE_FIVE_FRAME_INDICES, 1, 60, false},
};

// Clearing the row to -1 makes it differ from every table row, so the first request does start an
// animation. The player's ID is kept because the tick measures the distance to that entity.
void component_animation_target_init(ComponentAnimationTarget* animationTarget, Ecs* ecs, s32 index, EntityID playerID)
{
    animationTarget->index = -1;
    animationTarget->state = ANIMATION_TARGET_STATE_IDLE;
    animationTarget->playerID = playerID;
    _component_animation_target_set(animationTarget, ecs, index);
}

// Ticks after her take-food component, so a delivery shows as a gulp in the same tick.
void component_animation_target_tick(Component* component, Ecs* ecs)
{
    ComponentAnimationTarget* animationTarget = ecs_component_cast<ComponentAnimationTarget>(component);
    EntityID id = animationTarget->component.id;

    const ComponentAnimation* animation = ecs_component_get<ComponentAnimation>(ecs, id);
    ComponentTakeFood* takeFood = ecs_component_get<ComponentTakeFood>(ecs, id);
    if (!animation || !takeFood)
        return;

    bool isEating = animationTarget->state == ANIMATION_TARGET_STATE_GULP || animationTarget->state == ANIMATION_TARGET_STATE_BURP;
    // A gulp or burp runs to its end undisturbed. Returning here also skips the row choice, so a
    // stage that changes meanwhile shows only with the next pose; otherwise the new row would
    // restart the animation halfway through.
    if (isEating && !animation->isFinished)
        return;

    // The gulp's end leads straight into the burp. The burp has a different row, so the animation
    // restarts and its isFinished is cleared, which makes the next tick wait again. Without the
    // return, the code below would replace the burp with idle in this same tick.
    if (animationTarget->state == ANIMATION_TARGET_STATE_GULP) {
        animationTarget->state = ANIMATION_TARGET_STATE_BURP;
        component_animation_sound_family_play(ecs, SOUND_BURP);
        _component_animation_target_determine(animationTarget, ecs);
        return;
    }

    // With the burp over, she can take food again. There is no return here, so the same tick goes
    // on to choose between idle and pointing.
    if (animationTarget->state == ANIMATION_TARGET_STATE_BURP) {
        component_animation_sound_family_play(ecs, SOUND_GURGLE);
        takeFood->component.isDisabled = false;
    }

    animationTarget->state = ANIMATION_TARGET_STATE_IDLE;

    if (takeFood->hasTaken) {
        // She refuses food until the gulp and the burp are over.
        animationTarget->state = ANIMATION_TARGET_STATE_GULP;
        // The flag is consumed so that one delivery gives one gulp. Left set, it would start
        // another gulp for the same food as soon as the burp ended.
        takeFood->hasTaken = false;
        takeFood->component.isDisabled = true;
        component_animation_sound_family_play(ecs, SOUND_GULP);
    } else {
        const ComponentFood* food = ecs_component_check<ComponentFood>(ecs, animationTarget->playerID);
        const ComponentPhysics* playerPhysics = ecs_component_check<ComponentPhysics>(ecs, animationTarget->playerID);
        const ComponentPhysics* physics = ecs_component_check<ComponentPhysics>(ecs, id);

        // She points only while the player's food count is above zero and both positions are
        // known. If the player entity lacks one of these components, she simply stays idle.
        if (food && playerPhysics && physics && food->count > 0) {
            f32 dx = playerPhysics->position[0] - physics->position[0];
            f32 dy = playerPhysics->position[1] - physics->position[1];
            // Straight-line distance over the first two coordinates, with the squares summed in
            // double precision. Offsets of 30 and 40 give 50, and a distance exactly equal to the
            // limit still counts as near.
            f32 distance = (f32)std::sqrt((f64)dx * (f64)dx + (f64)dy * (f64)dy);
            if (distance <= ANIMATION_TARGET_POINT_DISTANCE)
                animationTarget->state = ANIMATION_TARGET_STATE_POINT;
        }
    }

    _component_animation_target_determine(animationTarget, ecs);
}

// Called on each tick that isn't waiting for a gulp or burp to end, so a new stage shows in the
// idle pose without any change of state.
void _component_animation_target_determine(ComponentAnimationTarget* animationTarget, Ecs* ecs)
{
    const ComponentStage* stage = ecs_component_get<ComponentStage>(ecs, animationTarget->component.id);
    // The level keeps the stage within 0 to 4; anything else would read past the table.
    constexpr s32 STAGE_MAX = (s32)(ANIMATION_TARGET_STRUCT_COUNT / ANIMATION_TARGET_STATE_COUNT) - 1;
    // An entity without a stage component is drawn as stage 0.
    s32 value = stage ? stage->value : 0;
    // With 20 rows and 4 states the highest stage is 20 / 4 - 1 = 4, so a value of 7 becomes 4 and
    // -1 becomes 0.
    value = value < 0 ? 0 : (value > STAGE_MAX ? STAGE_MAX : value);
    // Stage 2 with the gulp state gives 2 x 4 + 2 = 10, the row that shows frame 13.
    s32 index = value * (s32)ANIMATION_TARGET_STATE_COUNT + (s32)animationTarget->state;
    _component_animation_target_set(animationTarget, ecs, index);
}

// Hands row index of the table to the animation when it differs from the current row.
void _component_animation_target_set(ComponentAnimationTarget* animationTarget, Ecs* ecs, s32 index)
{
    // The remembered row lets a held pose carry on: the idle pair keeps alternating, although the
    // same row is requested tick after tick.
    component_animation_row_set(ecs, animationTarget->component.id, &animationTarget->index, ANIMATION_TARGET_STRUCTS, index);
}

} // namespace pondwick
