#pragma once
// ComponentWorldObject: a standing object on the play field: depth by how low it stands,
// height with gravity, a shadow, bounds, facing, and a circle collider at its feet.

#include "ecs/ecs_component.h"
#include "ecs/components/component_game_object.h" // FieldRules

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
// The field a standing object may occupy. z runs from about 0.3 at the top of the field to about
// 0.19 at the bottom, always in front of the plane objects (0.59 to 0.7).
inline constexpr FieldRules COMPONENT_WORLD_OBJECT_RULES = {
    {COMPONENT_WORLD_OBJECT_VELOCITY_MAX[0], COMPONENT_WORLD_OBJECT_VELOCITY_MAX[1], COMPONENT_WORLD_OBJECT_VELOCITY_MAX[2]}, 0.985f, {250.0f, 250.0f}, {6150.0f, 3200.0f}, {0.2f, 3200.0f, 0.1f}};
inline constexpr f32 COMPONENT_WORLD_OBJECT_GRAVITY = 1.0f;
// The contact shadow is this many times the collider's radius wide, and this share of its width
// tall; its middle sits this share of its height above the sprite's bottom edge, so it hugs the feet.
inline constexpr f32 COMPONENT_WORLD_OBJECT_SHADOW_WIDTH = 1.7f;
inline constexpr f32 COMPONENT_WORLD_OBJECT_SHADOW_ASPECT = 0.3f;
inline constexpr f32 COMPONENT_WORLD_OBJECT_SHADOW_LIFT = 0.25f;
// The shadow shrinks by this much per unit of height and is gone at height 200.
inline constexpr f32 COMPONENT_WORLD_OBJECT_SHADOW_SHRINK = 0.005f;

// Add callback: no shadow yet; adds the game object and the circle collider.
void component_world_object_add(Component* component, Ecs* ecs);
// Delete callback: deletes the shadow entity, if any.
void component_world_object_delete(Component* component, Ecs* ecs);
// Sprite in BUFFER_WORLD centred on position, collider of radius at the feet, optional shadow, gravity on.
void component_world_object_init(ComponentWorldObject* worldObject, Ecs* ecs, const Texture* texture, const vec2* size, const vec3* position, f32 height, f32 radius, bool hasShadow);
// Tick callback: depth, shadow, height, bounds, direction, collider, in that order (depth, bounds
// and collider by the field rules).
void component_world_object_tick(Component* component, Ecs* ecs);

// Physics z from how low the sprite reaches: lower is nearer.
void _component_world_object_depth_set(ComponentWorldObject* worldObject, Ecs* ecs);
// The shadow sprite at the feet, wider than the collider's radius, shrinking with height.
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
