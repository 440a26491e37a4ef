#include "ecs/components/component_text.h"

namespace pondwick {

void component_text_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_text_init(ComponentText* text, Ecs* ecs, const Font* font, BufferType buffer, const char* string, const vec3* position, s32 length, s32 wrapWidth)
{
    (void)text;
    (void)ecs;
    (void)font;
    (void)buffer;
    (void)string;
    (void)position;
    (void)length;
    (void)wrapWidth;
}

void component_text_string_set(ComponentText* text, Ecs* ecs, const char* string, s32 length)
{
    (void)text;
    (void)ecs;
    (void)string;
    (void)length;
}

void component_text_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_text_delete(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
