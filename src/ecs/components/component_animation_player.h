#pragma once
// ComponentAnimationPlayer: picks the creature's animation from its facing and pose, and voices the lunge.

#include "ecs/ecs_component.h"
#include "ecs/components/component_animation.h"

namespace pondwick {

enum AnimationPlayerState : u32 {
    ANIMATION_PLAYER_STATE_IDLE = 0,
    ANIMATION_PLAYER_STATE_RUN = 1,
    ANIMATION_PLAYER_STATE_LUNGE = 2
};

struct ComponentAnimationPlayer {
    Component component;
    s32 index; // row of ANIMATION_PLAYER_STRUCTS last handed over; -1 for none
    AnimationPlayerState state;
};
PONDWICK_COMPONENT_CHECK(ComponentAnimationPlayer, COMPONENT_ANIMATION_PLAYER);

inline constexpr u32 ANIMATION_PLAYER_STATE_COUNT = 3;
inline constexpr u32 ANIMATION_PLAYER_STRUCT_COUNT = 12;
// Run cycle: a frame lasts 20 ticks at rest-like speeds, down to 5 from speed 37.5 on.
inline constexpr s32 ANIMATION_PLAYER_RUN_FRAME_LENGTH_MAX = 20;
inline constexpr s32 ANIMATION_PLAYER_RUN_FRAME_LENGTH_MIN = 5;
inline constexpr f32 ANIMATION_PLAYER_RUN_SPEED_SCALE = 50.0f;

// Row = direction x 3 + state.
extern const Animation ANIMATION_PLAYER_STRUCTS[ANIMATION_PLAYER_STRUCT_COUNT];

// index = -1, state idle; hands row index to the animation unless it is -1.
void component_animation_player_init(ComponentAnimationPlayer* animationPlayer, Ecs* ecs, s32 index);
// Tick callback: idle, run or lunge by the creature's state; the run cycle follows the speed.
void component_animation_player_tick(Component* component, Ecs* ecs);
// Restarts the animation on row index of its table, unless that row already plays.
void _component_animation_player_set(ComponentAnimationPlayer* animationPlayer, Ecs* ecs, s32 index);
// Hands the row of the current direction and state.
void _component_animation_player_determine(ComponentAnimationPlayer* animationPlayer, Ecs* ecs);

} // namespace pondwick
