/*
 * Gives an entity a height above the ground, a contact shadow and a facing, on top of its physics,
 * quad and circle collider records. The physics position stays on the ground; the height lives in
 * this record and shows through the quad's vertical offset. Init builds the sprite and collider
 * through the game-object field functions. Each tick then runs the helpers in a fixed order over
 * the same records, so a later one sees what an earlier one wrote.
 */
#include "ecs/components/component_world_object.h"

#include "ecs/ecs.h"
#include "ecs/components/component_circle_collider.h"
#include "ecs/components/component_game_object.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/entities/entity_sprite.h"
#include "engine/resources.h"

#include <cmath>

namespace pondwick {

void component_world_object_add(Component* component, Ecs* ecs)
{
    // The zero of a fresh record would name entity 0, a real entity, and the delete callback would
    // then delete it as the shadow.
    ecs_component_cast<ComponentWorldObject>(component)->shadowID = ENTITY_NONE;
    ecs_components_add(ecs, COMPONENT_WORLD_OBJECT_DEPENDENCIES, component->id);
}

void component_world_object_delete(Component* component, Ecs* ecs)
{
    ComponentWorldObject* worldObject = ecs_component_cast<ComponentWorldObject>(component);
    if (worldObject->shadowID != ENTITY_NONE)
        ecs_entity_delete(ecs, worldObject->shadowID);
}

void component_world_object_init(ComponentWorldObject* worldObject, Ecs* ecs, const Texture* texture, const vec2* size, const vec3* position, f32 height, f32 radius, bool hasShadow)
{
    component_game_object_field_init(ecs, worldObject->component.id, &COMPONENT_WORLD_OBJECT_RULES, texture, size, position, radius);

    if (hasShadow) {
        // The sprite goes into the quad list only; this record's list does not move.
        worldObject->shadowID = entity_sprite_add(ecs, &ecs->resources->textures[TEXTURE_SHADOW], BUFFER_WORLD, ORIGIN_CENTER, size, position);
        // The height is stored only further down, so on a fresh record the shadow starts at full
        // scale and the next tick shrinks it.
        _component_world_object_shadow_set(worldObject, ecs);
    }

    worldObject->hasGravity = true;
    worldObject->height = height;

    // This is already a full gravity step: a fresh record given height 10 leaves init at height 9
    // with velocity -1, and the next tick brings it to 7.
    _component_world_object_height_offset_set(worldObject, ecs);
    _component_world_object_circle_collider_set(worldObject, ecs);
}

// Physics and the game object's copy run before this tick, so a clamp or a new depth reaches the
// sprite one tick later, while the height offset and the shadow show in this one.
void component_world_object_tick(Component* component, Ecs* ecs)
{
    ComponentWorldObject* worldObject = ecs_component_cast<ComponentWorldObject>(component);
    _component_world_object_depth_set(worldObject, ecs);
    // Reads the physics z the depth step has just written, but the height from before this tick's
    // gravity step, which comes next.
    _component_world_object_shadow_set(worldObject, ecs);
    _component_world_object_height_offset_set(worldObject, ecs);
    _component_world_object_bounds_set(worldObject, ecs);
    _component_world_object_direction_set(worldObject, ecs);
    _component_world_object_circle_collider_set(worldObject, ecs);
}

void _component_world_object_depth_set(ComponentWorldObject* worldObject, Ecs* ecs)
{
    component_game_object_field_depth_set(ecs, worldObject->component.id, &COMPONENT_WORLD_OBJECT_RULES);
}

// The shadow lies at the sprite's bottom edge, just behind it, a soft oval wider than the
// collider's radius, and shrinks with height until it vanishes at 200.
void _component_world_object_shadow_set(ComponentWorldObject* worldObject, Ecs* ecs)
{
    if (worldObject->shadowID == ENTITY_NONE)
        return;

    const ComponentPhysics* physics = ecs_component_get<ComponentPhysics>(ecs, worldObject->component.id);
    const ComponentTextureQuad* quad = ecs_component_get<ComponentTextureQuad>(ecs, worldObject->component.id);
    const ComponentCircleCollider* collider = ecs_component_get<ComponentCircleCollider>(ecs, worldObject->component.id);
    f32 spriteHeight = quad->size[1];
    f32 radius = collider->circle.radius;

    ComponentTextureQuad* shadow = ecs_component_get<ComponentTextureQuad>(ecs, worldObject->shadowID);
    if (!shadow)
        return;

    // Height 50 gives scale 0.75 and height 200 gives 0. Height 300 would give -0.5, a mirrored
    // shadow growing again, hence the clamp.
    f32 scale = 1.0f - COMPONENT_WORLD_OBJECT_SHADOW_SHRINK * worldObject->height;
    if (scale < 0.0f)
        scale = 0.0f;

    shadow->size[0] = COMPONENT_WORLD_OBJECT_SHADOW_WIDTH * radius;
    shadow->size[1] = COMPONENT_WORLD_OBJECT_SHADOW_ASPECT * shadow->size[0];
    shadow->position[0] = physics->position[0];
    // y grows down the screen. With radius 40 the shadow is 68 by 20.4, so for a sprite 100 tall
    // at y 1000 its centre lies at 1000 + 50 - 5.1 = 1044.9.
    shadow->position[1] = physics->position[1] + 0.5f * spriteHeight - COMPONENT_WORLD_OBJECT_SHADOW_LIFT * shadow->size[1];
    shadow->position[2] = physics->position[2] + 0.001f;
    shadow->scale[0] = scale;
    shadow->scale[1] = scale;
}

// Rising lifts the sprite through the quad's offset; the physics position stays on the ground.
void _component_world_object_height_offset_set(ComponentWorldObject* worldObject, Ecs* ecs)
{
    if (worldObject->hasGravity)
        worldObject->heightVelocity -= COMPONENT_WORLD_OBJECT_GRAVITY;

    ComponentTextureQuad* quad = ecs_component_get<ComponentTextureQuad>(ecs, worldObject->component.id);
    // The velocity changes before it is added. A jump set to 10 on the ground gives heights 9, 17,
    // 24, peaks at 45 and is back at 0 on the 19th tick, if nothing else changes it.
    f32 height = worldObject->heightVelocity + worldObject->height;
    if (height <= 0.0f) {
        worldObject->height = 0.0f;
        // Clearing the velocity keeps gravity from piling up while the object stands, where every
        // tick pulls it to -1 again.
        worldObject->heightVelocity = 0.0f;
        worldObject->isAirborne = false;
        quad->offset[1] = -0.0f;
    } else {
        worldObject->height = height;
        worldObject->isAirborne = true;
        quad->offset[1] = -height;
    }
}

// Quarters centred on the axes; an angle outside [0, 2pi) keeps the previous facing.
void _component_world_object_direction_set(ComponentWorldObject* worldObject, Ecs* ecs)
{
    (void)ecs;
    const f64 angle = worldObject->angle;
    const f64 pi = M_PI;

    // The right quarter straddles 0 and so needs two ranges. Lower bounds belong to their quarter:
    // exactly 7pi/4 faces right, while 4.0, between 5pi/4 (about 3.93) and 7pi/4 (about 5.50),
    // faces up.
    if (angle >= 0.0 && angle < pi / 4.0)
        worldObject->direction = DIRECTION_RIGHT;
    else if (angle >= 7.0 * pi / 4.0 && angle < 2.0 * pi)
        worldObject->direction = DIRECTION_RIGHT;
    else if (angle >= pi / 4.0 && angle < 3.0 * pi / 4.0)
        worldObject->direction = DIRECTION_DOWN;
    else if (angle >= 3.0 * pi / 4.0 && angle < 5.0 * pi / 4.0)
        worldObject->direction = DIRECTION_LEFT;
    else if (angle >= 5.0 * pi / 4.0 && angle < 7.0 * pi / 4.0)
        worldObject->direction = DIRECTION_UP;
}

void _component_world_object_bounds_set(ComponentWorldObject* worldObject, Ecs* ecs)
{
    component_game_object_field_bounds_set(ecs, worldObject->component.id, &COMPONENT_WORLD_OBJECT_RULES);
}

void _component_world_object_circle_collider_set(ComponentWorldObject* worldObject, Ecs* ecs)
{
    component_game_object_field_collider_set(ecs, worldObject->component.id);
}

} // namespace pondwick
