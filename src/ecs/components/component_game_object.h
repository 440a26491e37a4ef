#pragma once
// ComponentGameObject: binds a textured quad to a physics body; the quad is drawn where the body is.

#include "ecs/ecs_component.h"
#include "ecs/components/component_texture_quad.h"

namespace pondwick {

struct ComponentGameObject {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentGameObject, COMPONENT_GAME_OBJECT);

inline constexpr ComponentType COMPONENT_GAME_OBJECT_DEPENDENCIES[] = {COMPONENT_PHYSICS, COMPONENT_TEXTURE_QUAD};

// What sets the objects on the play field apart (the plane objects lying on the ground and the
// world objects standing on it): how their bodies move, where they may be, and how deep they are
// drawn. Depth z = (depth[0] - bottom / depth[1] * 0.1) + depth[2], bottom being the sprite's lower
// edge: lower on the screen is nearer.
struct FieldRules {
    vec3 velocityMax;
    f32 friction;
    vec2 boundsMin; // of the physics position
    vec2 boundsMax;
    vec3 depth;
};

// Add callback: adds the physics body and the quad (an existing one is kept).
void component_game_object_add(Component* component, Ecs* ecs);
// Initialises the quad (no flip, no rotation, scale 1, whole texture, OPAQUE) and the body's position.
void component_game_object_init(ComponentGameObject* gameObject, Ecs* ecs, const Texture* texture, BufferType buffer, Origin origin, const vec2* size, const vec3* position);
// Tick callback: the quad's position = the body's position (all three coordinates).
void component_game_object_tick(Component* component, Ecs* ecs);

// Set-up of an object on the field, which has a game object and a circle collider: its sprite in
// BUFFER_WORLD centred on position, its body under the rules, a collider of radius.
void component_game_object_field_init(Ecs* ecs, EntityID id, const FieldRules* rules, const Texture* texture, const vec2* size, const vec3* position, f32 radius);
// Keeps the body's position inside the rules' bounds.
void component_game_object_field_bounds_set(Ecs* ecs, EntityID id, const FieldRules* rules);
// The body's depth from how low its sprite reaches.
void component_game_object_field_depth_set(Ecs* ecs, EntityID id, const FieldRules* rules);
// The collider's centre at the sprite's bottom edge: the feet.
void component_game_object_field_collider_set(Ecs* ecs, EntityID id);

} // namespace pondwick
