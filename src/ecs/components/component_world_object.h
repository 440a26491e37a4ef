#pragma once
// ComponentWorldObject: a standing object on the play field: depth by how low it stands,
// height with gravity, a shadow, bounds, facing, and a circle collider at its feet.

#include "ecs/ecs_component.h"

namespace pondwick {

struct Texture;

// Facing; the character animation tables are laid out in this order.
enum Direction : u32 {
    DIRECTION_LEFT = 0,
    DIRECTION_RIGHT = 1,
    DIRECTION_UP = 2,
    DIRECTION_DOWN = 3
};

struct ComponentWorldObject {
    Component component;
    EntityID shadowID;   // the shadow sprite entity; ENTITY_NONE without a shadow
    f32 height;          // above the ground in field units; 0 on the ground
    f32 heightVelocity;  // change of height per tick
    f32 angle;           // heading in radians, [0, 2pi); 0 right, pi/2 down the screen
    Direction direction; // facing derived from angle every tick
    bool isAirborne;     // height was above 0 after the last tick
    bool hasGravity;     // heightVelocity loses 1 every tick
};
PONDWICK_COMPONENT_CHECK(ComponentWorldObject, COMPONENT_WORLD_OBJECT);

inline constexpr ComponentType COMPONENT_WORLD_OBJECT_DEPENDENCIES[] = {COMPONENT_GAME_OBJECT, COMPONENT_CIRCLE_COLLIDER};
inline constexpr vec3 COMPONENT_WORLD_OBJECT_VELOCITY_MAX = {100.0f, 100.0f, 100.0f};
inline constexpr f32 COMPONENT_WORLD_OBJECT_FRICTION = 0.985f;
// The field a standing object may occupy (physics position).
inline constexpr f32 COMPONENT_WORLD_OBJECT_BOUNDS_X_MIN = 250.0f;
inline constexpr f32 COMPONENT_WORLD_OBJECT_BOUNDS_X_MAX = 6150.0f;
inline constexpr f32 COMPONENT_WORLD_OBJECT_BOUNDS_Y_MIN = 250.0f;
inline constexpr f32 COMPONENT_WORLD_OBJECT_BOUNDS_Y_MAX = 3200.0f;
inline constexpr f32 COMPONENT_WORLD_OBJECT_GRAVITY = 1.0f;
inline constexpr f32 COMPONENT_WORLD_OBJECT_SHADOW_HEIGHT = 32.0f;
// The shadow shrinks by this much per unit of height and is gone at height 200.
inline constexpr f32 COMPONENT_WORLD_OBJECT_SHADOW_SHRINK = 0.005f;

// Add callback: no shadow yet; adds the game object and the circle collider.
void component_world_object_add(Component* component, Ecs* ecs);
// Delete callback: deletes the shadow entity, if any.
void component_world_object_delete(Component* component, Ecs* ecs);
// Sprite in BUFFER_WORLD centred on position, collider of radius at the feet, optional shadow, gravity on.
void component_world_object_init(ComponentWorldObject* worldObject, Ecs* ecs, const Texture* texture, const vec2* size, const vec3* position, f32 height, f32 radius, bool hasShadow);
// Tick callback: depth, shadow, height, bounds, direction, collider, in that order.
void component_world_object_tick(Component* component, Ecs* ecs);

// Physics z from how low the sprite reaches: lower is nearer.
void _component_world_object_depth_set(ComponentWorldObject* worldObject, Ecs* ecs);
// The shadow sprite at the feet, as wide as the collider's radius, shrinking with height.
void _component_world_object_shadow_set(ComponentWorldObject* worldObject, Ecs* ecs);
// Gravity, landing, and the sprite's lift through the quad's offset.
void _component_world_object_height_offset_set(ComponentWorldObject* worldObject, Ecs* ecs);
// Keeps the physics position on the field.
void _component_world_object_bounds_set(ComponentWorldObject* worldObject, Ecs* ecs);
// Facing from the angle; an angle outside [0, 2pi) keeps the old facing.
void _component_world_object_direction_set(ComponentWorldObject* worldObject, Ecs* ecs);
// The collider's centre at the sprite's bottom edge.
void _component_world_object_circle_collider_set(ComponentWorldObject* worldObject, Ecs* ecs);

} // namespace pondwick
