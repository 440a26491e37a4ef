#pragma once
// ComponentPlayerControl: steers the creature towards the mouse cursor and lunges on a right click.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentPlayerControl {
    Component component;
    bool isLunging;        // true only in the tick a lunge starts; the player animation reads it later in that tick
    EntityID lungeTimerID; // owned timer entity spacing the lunges
};
PONDWICK_COMPONENT_CHECK(ComponentPlayerControl, COMPONENT_PLAYER_CONTROL);

inline constexpr ComponentType COMPONENT_PLAYER_CONTROL_DEPENDENCIES[] = {COMPONENT_WORLD_OBJECT, COMPONENT_STAMINA};
// Beyond this distance from the cursor the pull is full; within it, it fades with the distance.
inline constexpr f32 COMPONENT_PLAYER_CONTROL_PULL_DISTANCE = 500.0f;
// Within the pull distance, a creature slower than this is held at rest.
inline constexpr f32 COMPONENT_PLAYER_CONTROL_STOP_SPEED = 3.0f;
// Velocity added per tick at full pull.
inline constexpr f32 COMPONENT_PLAYER_CONTROL_PULL = 1.0f;
inline constexpr f32 COMPONENT_PLAYER_CONTROL_LUNGE_SPEED = 50.0f;
// Added to both height and heightVelocity: with gravity the hop peaks at 55 and lasts 20 ticks.
inline constexpr f32 COMPONENT_PLAYER_CONTROL_LUNGE_LIFT = 10.0f;
inline constexpr f32 COMPONENT_PLAYER_CONTROL_LUNGE_COST = 25.0f;
inline constexpr u32 COMPONENT_PLAYER_CONTROL_LUNGE_TIMER = 10;

// Add callback: adds the world object and stamina, and starts the lunge timer of 10 ticks.
void component_player_control_add(Component* component, Ecs* ecs);
// Delete callback: deletes the lunge timer entity.
void component_player_control_delete(Component* component, Ecs* ecs);
// Tick callback: movement while grounded, then the lunge request.
void component_player_control_tick(Component* component, Ecs* ecs);

// Runs the movement unless the world object is airborne.
void _component_player_control_movement_tick(ComponentPlayerControl* playerControl, Ecs* ecs);
// Starts a lunge on a right-click press if the timer is done, stamina suffices and the creature is grounded.
void _component_player_control_lunge_tick(ComponentPlayerControl* playerControl, Ecs* ecs);
// Pulls the velocity towards the cursor, or holds a slow creature at rest near it.
void _component_player_control_movement(ComponentPlayerControl* playerControl, Ecs* ecs);
// Sets the velocity to the lunge speed towards the cursor and lifts the creature.
void _component_player_control_lunge(ComponentPlayerControl* playerControl, Ecs* ecs);

} // namespace pondwick
