#include "ecs/entities/entity_sprite_atlas.h"

namespace pondwick {

EntityID entity_sprite_atlas_add(Ecs* ecs, const Texture* texture, BufferType buffer, Origin origin, const vec2* size, const vec3* position, const ivec2* frameSize, const ivec2* atlasSize, u32 frame)
{
    (void)ecs;
    (void)texture;
    (void)buffer;
    (void)origin;
    (void)size;
    (void)position;
    (void)frameSize;
    (void)atlasSize;
    (void)frame;
    return 0;
}

} // namespace pondwick
