#pragma once
// Dialogue prefab: a text revealed typewriter-fashion.

#include "ecs/ecs_component.h"
#include "engine/renderer.h" // BufferType

namespace pondwick {

struct Font;

inline constexpr ComponentType ENTITY_DIALOGUE_DEPENDENCIES[] = {COMPONENT_TEXT, COMPONENT_DIALOGUE};

// Adds a dialogue revealing string one character every speed + 1 ticks; returns its id.
EntityID entity_dialogue_add(Ecs* ecs, const Font* font, BufferType buffer, const char* string, const vec3* position,
                             s32 wrapWidth, u32 speed);

} // namespace pondwick
