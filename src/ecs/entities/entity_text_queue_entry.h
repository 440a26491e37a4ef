#pragma once
// Queue entry prefab: a text of the message queue, deleted after a number of ticks.

#include "ecs/ecs_component.h"
#include "engine/renderer.h" // BufferType

namespace pondwick {

struct Font;

inline constexpr ComponentType ENTITY_TEXT_QUEUE_ENTRY_DEPENDENCIES[] = {COMPONENT_DELETE_ON_TIMER};

// Adds a text that deletes itself after ticks; returns its id.
EntityID entity_text_queue_entry_add(Ecs* ecs, const Font* font, BufferType buffer, const char* string,
                                     const vec3* position, s32 wrapWidth, u32 ticks);

} // namespace pondwick
