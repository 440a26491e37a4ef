#include "ecs/entities/entity_text.h"

namespace pondwick {

EntityID entity_text_add(Ecs* ecs, const Font* font, BufferType buffer, const char* string, const vec3* position, s32 wrapWidth)
{
    (void)ecs;
    (void)font;
    (void)buffer;
    (void)string;
    (void)position;
    (void)wrapWidth;
    return 0;
}

} // namespace pondwick
