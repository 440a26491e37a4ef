/*
 * Creates an entity with a single text component and fills it from the arguments.
 */
#include "ecs/entities/entity_text.h"

#include "ecs/components/component_text.h"
#include "ecs/ecs.h"

#include <cstring>

namespace pondwick {

EntityID entity_text_add(Ecs* ecs, const Font* font, BufferType buffer, const char* string, const vec3* position,
                         s32 wrapWidth)
{
    EntityID id = ecs_entity_add(ecs);
    ecs_components_add(ecs, ENTITY_TEXT_DEPENDENCIES, id);
    // The length is in bytes without the terminating zero, and `string` must not be null because
    // strlen reads it.
    component_text_init(ecs_component_get<ComponentText>(ecs, id), ecs, font, buffer, string, position,
                        (s32)std::strlen(string), wrapWidth);
    return id;
}

} // namespace pondwick
