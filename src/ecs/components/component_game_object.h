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

// Add callback: adds the physics body and the quad (an existing one is kept).
void component_game_object_add(Component* component, Ecs* ecs);
// Initialises the quad (no flip, no rotation, scale 1, whole texture, OPAQUE) and the body's position.
void component_game_object_init(ComponentGameObject* gameObject, Ecs* ecs, const Texture* texture, BufferType buffer, Origin origin, const vec2* size, const vec3* position);
// Tick callback: the quad's position = the body's position (all three coordinates).
void component_game_object_tick(Component* component, Ecs* ecs);

} // namespace pondwick
