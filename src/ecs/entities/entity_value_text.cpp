#include "ecs/entities/entity_value_text.h"

#include "ecs/ecs.h"

namespace pondwick {

// The value text's add callback brings the text it writes through.
EntityID entity_value_text_add(Ecs* ecs, const Font* font, BufferType buffer, const vec3* position,
                               ComponentType componentType, ValueTextType type, const char* format, EntityID valueID)
{
    EntityID id = ecs_entity_add(ecs);
    ecs_components_add(ecs, ENTITY_VALUE_TEXT_DEPENDENCIES, id);
    component_value_text_init(ecs_component_get<ComponentValueText>(ecs, id), ecs, font, buffer,
                              position, componentType, type, format, valueID);
    return id;
}

} // namespace pondwick
