#include "ecs/entities/entity_value_text.h"

namespace pondwick {

EntityID entity_value_text_add(Ecs* ecs, const Font* font, BufferType buffer, const vec3* position, ComponentType componentType, ValueTextType type, const char* format, EntityID valueID)
{
    (void)ecs;
    (void)font;
    (void)buffer;
    (void)position;
    (void)componentType;
    (void)type;
    (void)format;
    (void)valueID;
    return 0;
}

} // namespace pondwick
