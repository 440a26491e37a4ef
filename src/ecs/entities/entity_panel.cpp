#include "ecs/entities/entity_panel.h"

#include "ecs/ecs.h"
#include "ecs/entities/entity_sprite.h"
#include "engine/resources.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pondwick {

// Places and cuts the nine sprites for `rect`: column and row edges on whole units, so the seams
// between pieces never open or overlap.
static void _entity_panel_layout(const EntityPanel* panel, Ecs* ecs, const vec4* rect, bool isCut)
{
    const f32 left = std::round((*rect)[0]);
    const f32 top = std::round((*rect)[1]);
    const f32 right = std::max(left, std::round((*rect)[0] + (*rect)[2]));
    const f32 bottom = std::max(top, std::round((*rect)[1] + (*rect)[3]));
    const f32 corner = static_cast<f32>(UI_PANEL_CORNERS[panel->style]);
    const f32 cornerX = std::min(corner, std::floor((right - left) / 2.0f));
    const f32 cornerY = std::min(corner, std::floor((bottom - top) / 2.0f));
    const f32 xs[4] = {left, left + cornerX, right - cornerX, right};
    const f32 ys[4] = {top, top + cornerY, bottom - cornerY, bottom};

    const bool isRibbon = panel->style == UI_PANEL_RIBBON;
    const bool isPadCap = panel->style >= UI_PANEL_PAD_BUMPER;
    const f32 cell = static_cast<f32>(isPadCap ? UI_PANEL_PAD_CAP_CELL : UI_PANEL_CELL);
    const f32 sheetWidth = isRibbon   ? cell
                           : isPadCap ? cell * static_cast<f32>(UI_PANEL_PAD_CAP_COUNT)
                                      : cell * static_cast<f32>(UI_PANEL_SHEET_STYLE_COUNT);
    const f32 cellLeft = isRibbon   ? 0.0f
                         : isPadCap ? cell * static_cast<f32>(panel->style - UI_PANEL_PAD_BUMPER)
                                    : cell * static_cast<f32>(panel->style);
    const f32 us[4] = {cellLeft / sheetWidth, (cellLeft + corner) / sheetWidth, (cellLeft + cell - corner) / sheetWidth,
                       (cellLeft + cell) / sheetWidth};
    const f32 vs[4] = {0.0f, corner / cell, (cell - corner) / cell, 1.0f};

    for (u32 row = 0; row < 3; row++) {
        for (u32 column = 0; column < 3; column++) {
            auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, panel->pieces[row * 3 + column]);
            if (quad == nullptr)
                continue;
            quad->position[0] = xs[column];
            quad->position[1] = ys[row];
            quad->size[0] = xs[column + 1] - xs[column];
            quad->size[1] = ys[row + 1] - ys[row];
            if (!isCut)
                continue;
            quad->uvMin[0] = us[column];
            quad->uvMin[1] = vs[row];
            quad->uvMax[0] = us[column + 1];
            quad->uvMax[1] = vs[row + 1];
        }
    }
}

void entity_panel_none_set(EntityPanel* panel)
{
    for (EntityID& id : panel->pieces)
        id = ENTITY_NONE;
    panel->style = UI_PANEL_DARK;
}

bool entity_panel_check(const EntityPanel* panel)
{
    return panel->pieces[0] != ENTITY_NONE;
}

// The sheet a style's cell is in.
static const Texture* _entity_panel_texture_get(Ecs* ecs, UiPanelStyle style)
{
    const TextureType sheet = style == UI_PANEL_RIBBON       ? TEXTURE_UI_RIBBON
                              : style >= UI_PANEL_PAD_BUMPER ? TEXTURE_UI_PAD_CAPS
                                                             : TEXTURE_UI_PANEL;
    return &ecs->resources->textures[sheet];
}

void entity_panel_add(EntityPanel* out, Ecs* ecs, BufferType buffer, UiPanelStyle style, const vec4* rect, f32 z)
{
    out->style = style < UI_PANEL_STYLE_COUNT ? style : UI_PANEL_DARK;
    const Texture* texture = _entity_panel_texture_get(ecs, out->style);
    const vec2 size = {0.0f, 0.0f};
    const vec3 position = {0.0f, 0.0f, z};
    for (u32 i = 0; i < ENTITY_PANEL_PIECE_COUNT; i++)
        out->pieces[i] = entity_sprite_add(ecs, texture, buffer, ORIGIN_TOP_LEFT, &size, &position);
    _entity_panel_layout(out, ecs, rect, true);
}

void entity_panel_rect_set(const EntityPanel* panel, Ecs* ecs, const vec4* rect)
{
    _entity_panel_layout(panel, ecs, rect, false);
}

void entity_panel_style_set(EntityPanel* panel, Ecs* ecs, UiPanelStyle style)
{
    const auto* first = ecs_component_get<ComponentTextureQuad>(ecs, panel->pieces[0]);
    const auto* last = ecs_component_get<ComponentTextureQuad>(ecs, panel->pieces[ENTITY_PANEL_PIECE_COUNT - 1]);
    if (first == nullptr || last == nullptr || style >= UI_PANEL_STYLE_COUNT)
        return;
    const vec4 rect = {first->position[0], first->position[1], last->position[0] + last->size[0] - first->position[0],
                       last->position[1] + last->size[1] - first->position[1]};
    panel->style = style;
    const Texture* texture = _entity_panel_texture_get(ecs, style);
    for (EntityID id : panel->pieces) {
        auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, id);
        if (quad != nullptr)
            quad->texture = texture;
    }
    _entity_panel_layout(panel, ecs, &rect, true);
}

void entity_panel_color_set(const EntityPanel* panel, Ecs* ecs, const vec4* color)
{
    for (EntityID id : panel->pieces) {
        auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, id);
        if (quad != nullptr)
            std::memcpy(quad->color, *color, sizeof(vec4));
    }
}

void entity_panel_delete(EntityPanel* panel, Ecs* ecs)
{
    const bool isLog = ecs->isLog;
    ecs->isLog = false;
    for (EntityID& id : panel->pieces) {
        if (id != ENTITY_NONE)
            ecs_entity_delete(ecs, id);
        id = ENTITY_NONE;
    }
    ecs->isLog = isLog;
}

} // namespace pondwick
