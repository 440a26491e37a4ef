#pragma once
// ComponentAnimationTarget: the mistress's idle, pointing, gulping and burping, with their sounds;
// she refuses food while she gulps and burps.

#include "ecs/ecs_component.h"
#include "ecs/components/component_animation.h"

namespace pondwick {

enum AnimationTargetState : u32 {
    ANIMATION_TARGET_STATE_IDLE = 0,
    ANIMATION_TARGET_STATE_POINT = 1,
    ANIMATION_TARGET_STATE_GULP = 2,
    ANIMATION_TARGET_STATE_BURP = 3
};

struct ComponentAnimationTarget {
    Component component;
    s32 index; // row of ANIMATION_TARGET_STRUCTS last handed over; -1 for none
    AnimationTargetState state;
    EntityID playerID; // the creature, whose food and position she watches
};
PONDWICK_COMPONENT_CHECK(ComponentAnimationTarget, COMPONENT_ANIMATION_TARGET);

inline constexpr u32 ANIMATION_TARGET_STATE_COUNT = 4;
inline constexpr u32 ANIMATION_TARGET_STRUCT_COUNT = 20;
// She points at a creature carrying food within this distance.
inline constexpr f32 ANIMATION_TARGET_POINT_DISTANCE = 1500.0f;

// Row = stage x 4 + state.
extern const Animation ANIMATION_TARGET_STRUCTS[ANIMATION_TARGET_STRUCT_COUNT];

// index = -1, state idle, stores playerID; hands row index to the animation unless it is -1.
void component_animation_target_init(ComponentAnimationTarget* animationTarget, Ecs* ecs, s32 index, EntityID playerID);
// Tick callback: the state machine idle / point / gulp / burp.
void component_animation_target_tick(Component* component, Ecs* ecs);
// Restarts the animation on row index of its table, unless that row already plays.
void _component_animation_target_set(ComponentAnimationTarget* animationTarget, Ecs* ecs, s32 index);
// Hands the row of the current stage and state.
void _component_animation_target_determine(ComponentAnimationTarget* animationTarget, Ecs* ecs);

} // namespace pondwick
