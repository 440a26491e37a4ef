#include "ecs/components/component_atlas.h"

#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "engine/texture.h"

#include <cmath>

namespace pondwick {

void component_atlas_init(ComponentAtlas* atlas, Ecs* ecs, const ivec2* frameSize, const ivec2* size, u32 frame)
{
    (void)ecs;
    atlas->frameSize[0] = (*frameSize)[0];
    atlas->frameSize[1] = (*frameSize)[1];
    atlas->size[0] = (*size)[0];
    atlas->size[1] = (*size)[1];
    atlas->frame = frame;
}

// The animation list ticks before this one, so a frame it chooses shows in the same tick.
void component_atlas_tick(Component* component, Ecs* ecs)
{
    ComponentAtlas* atlas = ecs_component_cast<ComponentAtlas>(component);
    ComponentTextureQuad* quad = ecs_component_get<ComponentTextureQuad>(ecs, component->id);

    // A quad without a loaded picture has no cells to pick from.
    if (!quad || !quad->texture || quad->texture->width <= 0 || quad->texture->height <= 0)
        return;

    component_atlas_uv_get(atlas, quad->texture, &quad->uvMin, &quad->uvMax);
}

void component_atlas_uv_get(const ComponentAtlas* atlas, const Texture* texture, vec2* uvMin, vec2* uvMax)
{
    s32 columns = atlas->size[1];
    f32 column = 0.0f;
    f32 row = 0.0f;

    // A grid without columns has only frame 0 (guards the division).
    if (columns > 0) {
        column = (f32)(atlas->frame % (u32)columns);
        row = std::trunc((f32)atlas->frame / (f32)columns);
    }

    f32 x = column * (f32)atlas->frameSize[0];
    f32 y = row * (f32)atlas->frameSize[1];
    f32 width = (f32)texture->width;
    f32 height = (f32)texture->height;

    (*uvMin)[0] = x / width;
    (*uvMin)[1] = y / height;
    (*uvMax)[0] = (x + (f32)atlas->frameSize[0]) / width;
    (*uvMax)[1] = (y + (f32)atlas->frameSize[1]) / height;
}

} // namespace pondwick
