#include "ecs/components/component_value_text.h"

namespace pondwick {

void component_value_text_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_value_text_init(ComponentValueText* valueText, Ecs* ecs, const Font* font, BufferType buffer, const vec3* position, ComponentType componentType, ValueTextType type, const char* format, EntityID valueID)
{
    (void)valueText;
    (void)ecs;
    (void)font;
    (void)buffer;
    (void)position;
    (void)componentType;
    (void)type;
    (void)format;
    (void)valueID;
}

void component_value_text_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
