/*
 * Turns the creature's facing and movement into one row of a table of animations, once per tick.
 * The tick reads the world object, physics and player control of the same entity, settles on a
 * state, and combines it with the direction into a row number. The shared animation component then
 * plays that row, and is restarted only when the number changes. The state is kept between ticks,
 * which is how a lunge pose can outlast the single tick that started it.
 */
#include "ecs/components/component_animation_player.h"

#include "ecs/ecs.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_player_control.h"
#include "ecs/components/component_timer.h"
#include "ecs/components/component_world_object.h"
#include "engine/random.h"
#include "engine/resources.h"

namespace pondwick {

// The creature's atlas has one row of five frames per facing: idle, three run frames, lunge.
static constexpr u32 ANIMATION_PLAYER_IDLE_LEFT_FRAME_INDICES[] = {0};
// A frame number is direction x 5 plus the place within the facing, so the lunge of direction 2 is
// 2 x 5 + 4 = 14. The lists need static storage because an Animation holds just a pointer to its
// frames.
static constexpr u32 ANIMATION_PLAYER_RUN_LEFT_FRAME_INDICES[] = {1, 2, 3};
static constexpr u32 ANIMATION_PLAYER_LUNGE_LEFT_FRAME_INDICES[] = {4};
static constexpr u32 ANIMATION_PLAYER_IDLE_RIGHT_FRAME_INDICES[] = {5};
static constexpr u32 ANIMATION_PLAYER_RUN_RIGHT_FRAME_INDICES[] = {6, 7, 8};
static constexpr u32 ANIMATION_PLAYER_LUNGE_RIGHT_FRAME_INDICES[] = {9};
static constexpr u32 ANIMATION_PLAYER_IDLE_UP_FRAME_INDICES[] = {10};
static constexpr u32 ANIMATION_PLAYER_RUN_UP_FRAME_INDICES[] = {11, 12, 13};
static constexpr u32 ANIMATION_PLAYER_LUNGE_UP_FRAME_INDICES[] = {14};
static constexpr u32 ANIMATION_PLAYER_IDLE_DOWN_FRAME_INDICES[] = {15};
static constexpr u32 ANIMATION_PLAYER_RUN_DOWN_FRAME_INDICES[] = {16, 17, 18};
static constexpr u32 ANIMATION_PLAYER_LUNGE_DOWN_FRAME_INDICES[] = {19};

// Row = direction x 3 + state (left, right, up, down; idle, run, lunge).
const Animation ANIMATION_PLAYER_STRUCTS[ANIMATION_PLAYER_STRUCT_COUNT] = {
    {ANIMATION_PLAYER_IDLE_LEFT_FRAME_INDICES, 1, 0, true},
    {ANIMATION_PLAYER_RUN_LEFT_FRAME_INDICES, 3, 20, true},
    {ANIMATION_PLAYER_LUNGE_LEFT_FRAME_INDICES, 1, 0, true},
    {ANIMATION_PLAYER_IDLE_RIGHT_FRAME_INDICES, 1, 0, true},
    {ANIMATION_PLAYER_RUN_RIGHT_FRAME_INDICES, 3, 20, true},
    {ANIMATION_PLAYER_LUNGE_RIGHT_FRAME_INDICES, 1, 0, true},
    {ANIMATION_PLAYER_IDLE_UP_FRAME_INDICES, 1, 0, true},
    {ANIMATION_PLAYER_RUN_UP_FRAME_INDICES, 3, 20, true},
    {ANIMATION_PLAYER_LUNGE_UP_FRAME_INDICES, 1, 0, true},
    {ANIMATION_PLAYER_IDLE_DOWN_FRAME_INDICES, 1, 0, true},
    {ANIMATION_PLAYER_RUN_DOWN_FRAME_INDICES, 3, 20, true},
    {ANIMATION_PLAYER_LUNGE_DOWN_FRAME_INDICES, 1, 0, true},
};

// The remembered row is cleared first; otherwise the comparison in component_animation_row_set
// could match a leftover value and skip the start. The entity should have its ComponentAnimation
// by now, since the row is remembered even when there is none to start, and asking for the same
// row again would then do nothing.
void component_animation_player_init(ComponentAnimationPlayer* animationPlayer, Ecs* ecs, s32 index)
{
    animationPlayer->index = -1;
    animationPlayer->state = ANIMATION_PLAYER_STATE_IDLE;
    _component_animation_player_set(animationPlayer, ecs, index);
}

// Ticks after the player control, whose isLunging is true only in the tick a lunge starts.
void component_animation_player_tick(Component* component, Ecs* ecs)
{
    ComponentAnimationPlayer* animationPlayer = ecs_component_cast<ComponentAnimationPlayer>(component);
    EntityID id = animationPlayer->component.id;

    const ComponentWorldObject* worldObject = ecs_component_get<ComponentWorldObject>(ecs, id);
    const ComponentPhysics* physics = ecs_component_get<ComponentPhysics>(ecs, id);
    const ComponentPlayerControl* playerControl = ecs_component_get<ComponentPlayerControl>(ecs, id);
    if (!worldObject || !physics || !playerControl)
        return;

    // The lunge pose is held for the whole hop.
    if (worldObject->isAirborne && animationPlayer->state == ANIMATION_PLAYER_STATE_LUNGE)
        return;

    // Idle is the fallback, chosen afresh each time the tick gets this far, so a finished lunge or
    // run needs no separate step to end it. The early return above also skips the row choice, so
    // the facing stays fixed during the hop.
    animationPlayer->state = ANIMATION_PLAYER_STATE_IDLE;

    // A lunge is tested before movement, so it wins when both hold in the same tick.
    if (playerControl->isLunging) {
        animationPlayer->state = ANIMATION_PLAYER_STATE_LUNGE;
        component_animation_sound_family_play(ecs, SOUND_LUNGE);
    } else if (physics->isMoving) {
        animationPlayer->state = ANIMATION_PLAYER_STATE_RUN;

        // The run cycle follows the speed: the current frame is cut short, never lengthened.
        const ComponentAnimation* animation = ecs_component_get<ComponentAnimation>(ecs, id);
        ComponentTimer* timer = animation ? ecs_component_get<ComponentTimer>(ecs, animation->timerID) : nullptr;
        // The computed length is at least the minimum, so a timer already at 5 or below could not
        // be shortened and the work is skipped. If the row changes further down, the restart gives
        // the timer the row's own length, and the speed takes effect from the next tick.
        if (timer && timer->value > ANIMATION_PLAYER_RUN_FRAME_LENGTH_MIN) {
            f32 speed = component_physics_next_position_distance_get(physics);
            // The product is truncated before the subtraction. Speed 25 gives 20 - 10 = 10 ticks;
            // speed 40 gives 20 - 16 = 4, which is raised to 5.
            s32 length = ANIMATION_PLAYER_RUN_FRAME_LENGTH_MAX - (s32)(speed / ANIMATION_PLAYER_RUN_SPEED_SCALE * (f32)ANIMATION_PLAYER_RUN_FRAME_LENGTH_MAX);
            if (length < ANIMATION_PLAYER_RUN_FRAME_LENGTH_MIN)
                length = ANIMATION_PLAYER_RUN_FRAME_LENGTH_MIN;
            if (length < timer->value)
                timer->value = length;
        }
    }

    _component_animation_player_determine(animationPlayer, ecs);
}

// Called even when the state is unchanged, so that turning alone switches the row. Direction 2
// with state 1 gives 2 x 3 + 1 = 7, the row with frames 11 to 13. The row is not checked against
// the table, so the direction has to stay within 0 to 3; the last row is 3 x 3 + 2 = 11.
void _component_animation_player_determine(ComponentAnimationPlayer* animationPlayer, Ecs* ecs)
{
    const ComponentWorldObject* worldObject = ecs_component_get<ComponentWorldObject>(ecs, animationPlayer->component.id);
    if (!worldObject)
        return;
    s32 index = (s32)(worldObject->direction * ANIMATION_PLAYER_STATE_COUNT + animationPlayer->state);
    _component_animation_player_set(animationPlayer, ecs, index);
}

// Hands row index of the table to the animation when it differs from the current row.
void _component_animation_player_set(ComponentAnimationPlayer* animationPlayer, Ecs* ecs, s32 index)
{
    // The call updates the remembered row through the pointer. Without that memory, the request
    // made on nearly every tick would keep putting the run cycle back to its first frame.
    component_animation_row_set(ecs, animationPlayer->component.id, &animationPlayer->index, ANIMATION_PLAYER_STRUCTS, index);
}

} // namespace pondwick
