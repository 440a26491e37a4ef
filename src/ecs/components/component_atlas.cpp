#include "ecs/components/component_atlas.h"

namespace pondwick {

void component_atlas_init(ComponentAtlas* atlas, Ecs* ecs, const ivec2* frameSize, const ivec2* size, u32 frame)
{
    (void)atlas;
    (void)ecs;
    (void)frameSize;
    (void)size;
    (void)frame;
}

void component_atlas_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_atlas_uv_get(const ComponentAtlas* atlas, const Texture* texture, vec2* uvMin, vec2* uvMax)
{
    (void)atlas;
    (void)texture;
    (void)uvMin;
    (void)uvMax;
}

} // namespace pondwick
