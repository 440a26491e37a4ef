#include "ecs/entities/entity_dialogue.h"

namespace pondwick {

EntityID entity_dialogue_add(Ecs* ecs, const Font* font, BufferType buffer, const char* string, const vec3* position, s32 wrapWidth, u32 speed)
{
    (void)ecs;
    (void)font;
    (void)buffer;
    (void)string;
    (void)position;
    (void)wrapWidth;
    (void)speed;
    return 0;
}

} // namespace pondwick
