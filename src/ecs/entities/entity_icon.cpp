/*
 * Makes single pictures cut from one-row sheets of icons, medals and celebration pieces. Each add
 * function names its sheet and replaces an out-of-range number with a default, then goes through
 * one shared helper that creates the sprite with its atlas and at once writes the frame's texture
 * coordinates into the quad. Changing an icon later rewrites the atlas frame and repeats that cut,
 * so the entity keeps its id, place and size.
 */
#include "ecs/entities/entity_icon.h"

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_sprite_atlas.h"
#include "engine/resources.h"

namespace pondwick {

static constexpr ivec2 ENTITY_ICON_FRAME_SIZE = {UI_ICON_SIZE, UI_ICON_SIZE};
// Rows come first, then columns: with a single row the frame number is the enum value itself.
static constexpr ivec2 ENTITY_ICON_ATLAS_SIZE = {1, UI_ICON_COUNT};
static constexpr ivec2 ENTITY_ICON_MEDAL_FRAME_SIZE = {UI_MEDAL_SIZE, UI_MEDAL_SIZE};
static constexpr ivec2 ENTITY_ICON_MEDAL_ATLAS_SIZE = {1, UI_MEDAL_COUNT};
static constexpr ivec2 ENTITY_ICON_PIECE_FRAME_SIZE = {UI_PIECE_SIZE, UI_PIECE_SIZE};
static constexpr ivec2 ENTITY_ICON_PIECE_ATLAS_SIZE = {1, UI_PIECE_COUNT};

// Writes the atlas frame's cut into the quad now rather than at the next tick.
static void _entity_icon_cut(Ecs* ecs, EntityID id)
{
    const auto* atlas = ecs_component_get<ComponentAtlas>(ecs, id);
    auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, id);
    if (atlas != nullptr && quad != nullptr && quad->texture != nullptr)
        component_atlas_uv_get(atlas, quad->texture, &quad->uvMin, &quad->uvMax);
}

static EntityID _entity_icon_add(Ecs* ecs, TextureType texture, BufferType buffer, const vec3* position, f32 size,
                                 const ivec2* frameSize, const ivec2* atlasSize, u32 frame)
{
    const vec2 quadSize = {size, size};
    const EntityID id = entity_sprite_atlas_add(ecs, &ecs->resources->textures[texture], buffer, ORIGIN_CENTER,
                                                &quadSize, position, frameSize, atlasSize, frame);
    // The cut needs both the atlas and the quad, so it comes after the sprite is built.
    _entity_icon_cut(ecs, id);
    return id;
}

EntityID entity_icon_add(Ecs* ecs, BufferType buffer, UiIcon icon, const vec3* position, f32 size)
{
    // An unknown icon still shows something: the star.
    return _entity_icon_add(ecs, TEXTURE_UI_ICONS, buffer, position, size, &ENTITY_ICON_FRAME_SIZE,
                            &ENTITY_ICON_ATLAS_SIZE, icon < UI_ICON_COUNT ? icon : UI_ICON_STAR);
}

void entity_icon_set(Ecs* ecs, EntityID id, UiIcon icon)
{
    auto* atlas = ecs_component_get<ComponentAtlas>(ecs, id);
    // Here an unknown icon leaves the present picture alone, unlike entity_icon_add, which falls
    // back to the star.
    if (atlas == nullptr || icon >= UI_ICON_COUNT)
        return;
    atlas->frame = icon;
    _entity_icon_cut(ecs, id);
}

EntityID entity_icon_medal_add(Ecs* ecs, BufferType buffer, u32 medal, const vec3* position, f32 size)
{
    // A medal number past the sheet becomes 0, the empty ring.
    return _entity_icon_add(ecs, TEXTURE_UI_MEDALS, buffer, position, size, &ENTITY_ICON_MEDAL_FRAME_SIZE,
                            &ENTITY_ICON_MEDAL_ATLAS_SIZE, medal < (u32)UI_MEDAL_COUNT ? medal : 0u);
}

EntityID entity_icon_piece_add(Ecs* ecs, BufferType buffer, UiPiece piece, const vec3* position)
{
    return _entity_icon_add(ecs, TEXTURE_UI_PIECES, buffer, position, static_cast<f32>(UI_PIECE_SIZE),
                            &ENTITY_ICON_PIECE_FRAME_SIZE, &ENTITY_ICON_PIECE_ATLAS_SIZE,
                            piece < UI_PIECE_COUNT ? piece : UI_PIECE_PETAL);
}

} // namespace pondwick
