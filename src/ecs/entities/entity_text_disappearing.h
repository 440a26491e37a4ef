#pragma once
// Disappearing text prefab: a text that fades to transparent and is deleted after a number of ticks.

#include "ecs/ecs_component.h"
#include "engine/renderer.h" // BufferType

namespace pondwick {

struct Font;

inline constexpr ComponentType ENTITY_TEXT_DISAPPEARING_DEPENDENCIES[] = {COMPONENT_DELETE_ON_TIMER,
                                                                          COMPONENT_COLOR_CHANGE};

// Adds a text that fades from opaque to transparent over ticks and then deletes itself; returns its id.
EntityID entity_text_disappearing_add(Ecs* ecs, const Font* font, BufferType buffer, const char* string,
                                      const vec3* position, s32 wrapWidth, u32 ticks);

} // namespace pondwick
