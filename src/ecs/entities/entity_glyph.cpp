#include "ecs/entities/entity_glyph.h"

namespace pondwick {

EntityID entity_glyph_add(Ecs* ecs, const Texture* texture, BufferType buffer, const vec2* size, const vec3* position, const vec4* color, const vec4* shadowColor, const vec2* shadowOffset)
{
    (void)ecs;
    (void)texture;
    (void)buffer;
    (void)size;
    (void)position;
    (void)color;
    (void)shadowColor;
    (void)shadowOffset;
    return 0;
}

} // namespace pondwick
