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

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pondwick {

// Steered by the keyboard or a controller, the creature follows a point ahead of it, as far as
// the tilt times this: a full tilt (or a key) holds the point beyond the pull distance, so it
// pulls fully, as a pointer held far away would; a smaller tilt pulls a moving creature less, and
// like a near pointer does not start one at rest. With nothing held the point sits just ahead,
// the pull fades to nothing and the creature settles, facing where it went.
static constexpr f32 COMPONENT_PLAYER_CONTROL_STEER_REACH = 600.0f;
static constexpr f32 COMPONENT_PLAYER_CONTROL_SETTLE_DISTANCE = 1.0f;

static ComponentWorldObject* _world_object_get(ComponentPlayerControl* playerControl, Ecs* ecs)
{
    return ecs_component_get<ComponentWorldObject>(ecs, playerControl->component.id);
}

static ComponentPhysics* _physics_get(ComponentPlayerControl* playerControl, Ecs* ecs)
{
    return ecs_component_get<ComponentPhysics>(ecs, playerControl->component.id);
}

// Where the creature heads from `origin`: the pointer in the play field's coordinates, or the
// point ahead of it in the steering direction.
static void _target_get(const Ecs* ecs, const vec2* origin, f32 facing, vec2* out)
{
    const Control* control = ecs->control;
    if (!control->isSteering) {
        mouse_buffer_position_get(&ecs->input->mouse, BUFFER_WORLD, ecs->renderer, out);
        return;
    }
    const f32 tilt = std::sqrt(control->steer[0] * control->steer[0] + control->steer[1] * control->steer[1]);
    f32 direction[2] = {std::cos(facing), std::sin(facing)};
    f32 distance = COMPONENT_PLAYER_CONTROL_SETTLE_DISTANCE;
    if (tilt > 0.0f) {
        direction[0] = control->steer[0] / tilt;
        direction[1] = control->steer[1] / tilt;
        distance = std::max(COMPONENT_PLAYER_CONTROL_SETTLE_DISTANCE, COMPONENT_PLAYER_CONTROL_STEER_REACH * tilt);
    }
    (*out)[0] = (*origin)[0] + direction[0] * distance;
    (*out)[1] = (*origin)[1] + direction[1] * distance;
}

// Direction from origin to target in [0, 2pi), pi/2 down the screen: the pointer's angle.
static f32 _angle_get(const vec2* origin, const vec2* target)
{
    const f32 dx = (*target)[0] - (*origin)[0];
    const f32 dy = (*target)[1] - (*origin)[1];
    const f64 angle = std::atan2(static_cast<f64>(dy), static_cast<f64>(dx));
    return static_cast<f32>(std::fmod(angle + 2.0 * std::numbers::pi, 2.0 * std::numbers::pi));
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

// The pointer, or the point ahead when steered by keys or a controller, is the cursor here.
// A full pull drives the speed towards 0.985 / 0.015 (about 65.7), below the bound of 100. Within
// the pull distance a creature slower than the stop speed is held at rest, so a resting creature
// does not start while the cursor is near, and a slowing one stops dead.
void _component_player_control_movement(ComponentPlayerControl* playerControl, Ecs* ecs)
{
    ComponentPhysics* physics = _physics_get(playerControl, ecs);
    ComponentWorldObject* worldObject = _world_object_get(playerControl, ecs);

    vec2 origin = {physics->position[0], physics->position[1]};
    vec2 cursor;
    _target_get(ecs, &origin, worldObject->angle, &cursor);

    f32 angle = _angle_get(&origin, &cursor);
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
    vec2 target;
    _target_get(ecs, &origin, worldObject->angle, &target);
    f32 angle = _angle_get(&origin, &target);
    worldObject->angle = angle;

    physics->velocity[0] = (f32)(std::cos((f64)angle) * (f64)COMPONENT_PLAYER_CONTROL_LUNGE_SPEED);
    physics->velocity[1] = (f32)(std::sin((f64)angle) * (f64)COMPONENT_PLAYER_CONTROL_LUNGE_SPEED);

    worldObject->height += COMPONENT_PLAYER_CONTROL_LUNGE_LIFT;
    worldObject->heightVelocity += COMPONENT_PLAYER_CONTROL_LUNGE_LIFT;
    worldObject->isAirborne = true;
}

} // namespace pondwick
