#pragma once
// ComponentAtlas: shows one frame of a sprite sheet cut into a grid of equal frames.

#include "ecs/ecs_component.h"

namespace pondwick {

struct Texture;

struct ComponentAtlas {
    Component component;
    ivec2 frameSize; // one frame, in texture pixels
    ivec2 size;      // the grid as (rows, columns); only the column count is used
    u32 frame;       // frame shown, row by row from the top-left
};
PONDWICK_COMPONENT_CHECK(ComponentAtlas, COMPONENT_ATLAS);

// Copies frameSize and size, stores frame.
void component_atlas_init(ComponentAtlas* atlas, Ecs* ecs, const ivec2* frameSize, const ivec2* size, u32 frame);
// Tick callback: writes the frame's texture coordinates into the entity's quad.
void component_atlas_tick(Component* component, Ecs* ecs);
// The frame's texture coordinates on the given texture.
void component_atlas_uv_get(const ComponentAtlas* atlas, const Texture* texture, vec2* uvMin, vec2* uvMax);

} // namespace pondwick
