#include "ecs/components/component_player_control.h"

#include "ecs/ecs.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_pool.h"
#include "ecs/components/component_timer.h"
#include "ecs/components/component_world_object.h"
#include "ecs/entities/entity_timer.h"
#include "engine/control.h"
#include "engine/input.h"
#include "engine/renderer.h"

#include <cmath>

namespace pondwick {

static ComponentWorldObject* _world_object_get(ComponentPlayerControl* playerControl, Ecs* ecs)
{
    return ecs_component_get<ComponentWorldObject>(ecs, playerControl->component.id);
}

static ComponentPhysics* _physics_get(ComponentPlayerControl* playerControl, Ecs* ecs)
{
    return ecs_component_get<ComponentPhysics>(ecs, playerControl->component.id);
}

// The timer starts at once: it reports finished on its eleventh tick, so the first lunge can come
// in the eleventh tick counted from the creature's creation.
void component_player_control_add(Component* component, Ecs* ecs)
{
    ComponentPlayerControl* playerControl = ecs_component_cast<ComponentPlayerControl>(component);
    ecs_components_add(ecs, COMPONENT_PLAYER_CONTROL_DEPENDENCIES, component->id);
    playerControl->lungeTimerID = entity_timer_add(ecs, COMPONENT_PLAYER_CONTROL_LUNGE_TIMER);
}

void component_player_control_delete(Component* component, Ecs* ecs)
{
    ecs_entity_delete(ecs, ecs_component_cast<ComponentPlayerControl>(component)->lungeTimerID);
}

// Ticks after physics and the world object, so airborne and speed are this tick's.
void component_player_control_tick(Component* component, Ecs* ecs)
{
    ComponentPlayerControl* playerControl = ecs_component_cast<ComponentPlayerControl>(component);
    _component_player_control_movement_tick(playerControl, ecs);
    playerControl->isLunging = false;
    _component_player_control_lunge_tick(playerControl, ecs);
}

// No steering in the air: the lunge's velocity decays by friction alone during the hop.
void _component_player_control_movement_tick(ComponentPlayerControl* playerControl, Ecs* ecs)
{
    if (!_world_object_get(playerControl, ecs)->isAirborne)
        _component_player_control_movement(playerControl, ecs);
}

// A refused click costs nothing and is not remembered; a held button presses once.
void _component_player_control_lunge_tick(ComponentPlayerControl* playerControl, Ecs* ecs)
{
    if (!control_pressed(ecs->control, CONTROL_LUNGE))
        return;

    ComponentTimer* timer = ecs_component_get<ComponentTimer>(ecs, playerControl->lungeTimerID);
    ComponentStamina* stamina = ecs_component_get<ComponentStamina>(ecs, playerControl->component.id);
    const ComponentWorldObject* worldObject = _world_object_get(playerControl, ecs);
    if (!timer || !stamina || !worldObject)
        return;
    if (!timer->isFinished || stamina->value < COMPONENT_PLAYER_CONTROL_LUNGE_COST || worldObject->isAirborne)
        return;

    component_timer_init(timer, ecs, COMPONENT_PLAYER_CONTROL_LUNGE_TIMER);
    stamina->value -= COMPONENT_PLAYER_CONTROL_LUNGE_COST;
    playerControl->isLunging = true;
    _component_player_control_lunge(playerControl, ecs);
}

// A full pull drives the speed towards 0.985 / 0.015 (about 65.7), below the bound of 100. Within
// the pull distance a creature slower than the stop speed is held at rest, so a resting creature
// does not start while the cursor is near, and a slowing one stops dead.
void _component_player_control_movement(ComponentPlayerControl* playerControl, Ecs* ecs)
{
    ComponentPhysics* physics = _physics_get(playerControl, ecs);
    ComponentWorldObject* worldObject = _world_object_get(playerControl, ecs);

    vec2 origin = {physics->position[0], physics->position[1]};
    vec2 cursor;
    mouse_buffer_position_get(&ecs->input->mouse, BUFFER_WORLD, ecs->renderer, &cursor);

    f32 angle = mouse_angle_from_buffer_position_get(&ecs->input->mouse, BUFFER_WORLD, ecs->renderer, &origin);
    worldObject->angle = angle;

    f32 dx = cursor[0] - origin[0];
    f32 dy = cursor[1] - origin[1];
    f32 distance = (f32)std::sqrt((f64)dx * (f64)dx + (f64)dy * (f64)dy);

    f32 pull;
    if (distance >= COMPONENT_PLAYER_CONTROL_PULL_DISTANCE) {
        pull = COMPONENT_PLAYER_CONTROL_PULL;
    } else if (component_physics_next_position_distance_get(physics) < COMPONENT_PLAYER_CONTROL_STOP_SPEED) {
        physics->velocity[0] = 0.0f;
        physics->velocity[1] = 0.0f;
        pull = 0.0f;
    } else {
        pull = distance / COMPONENT_PLAYER_CONTROL_PULL_DISTANCE;
    }

    physics->velocity[0] = (f32)((f64)physics->velocity[0] + std::cos((f64)angle) * (f64)pull);
    physics->velocity[1] = (f32)((f64)physics->velocity[1] + std::sin((f64)angle) * (f64)pull);
}

// The lunge replaces the velocity whatever it was; with gravity the hop peaks at 55 ten ticks later
// and lands on the twentieth, outlasting the lunge timer.
void _component_player_control_lunge(ComponentPlayerControl* playerControl, Ecs* ecs)
{
    ComponentPhysics* physics = _physics_get(playerControl, ecs);
    ComponentWorldObject* worldObject = _world_object_get(playerControl, ecs);

    vec2 origin = {physics->position[0], physics->position[1]};
    f32 angle = mouse_angle_from_buffer_position_get(&ecs->input->mouse, BUFFER_WORLD, ecs->renderer, &origin);
    worldObject->angle = angle;

    physics->velocity[0] = (f32)(std::cos((f64)angle) * (f64)COMPONENT_PLAYER_CONTROL_LUNGE_SPEED);
    physics->velocity[1] = (f32)(std::sin((f64)angle) * (f64)COMPONENT_PLAYER_CONTROL_LUNGE_SPEED);

    worldObject->height += COMPONENT_PLAYER_CONTROL_LUNGE_LIFT;
    worldObject->heightVelocity += COMPONENT_PLAYER_CONTROL_LUNGE_LIFT;
    worldObject->isAirborne = true;
}

} // namespace pondwick
