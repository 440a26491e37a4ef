#include "ecs/entities/entity_text_queue_entry.h"

namespace pondwick {

EntityID entity_text_queue_entry_add(Ecs* ecs, const Font* font, BufferType buffer, const char* string, const vec3* position, s32 wrapWidth, u32 ticks)
{
    (void)ecs;
    (void)font;
    (void)buffer;
    (void)string;
    (void)position;
    (void)wrapWidth;
    (void)ticks;
    return 0;
}

} // namespace pondwick
