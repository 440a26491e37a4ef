#include "ecs/entities/entity_panel.h"

#include "ecs/ecs.h"
#include "ecs/entities/entity_sprite.h"
#include "engine/resources.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace pondwick {

// How far, in texels, to move the cut of a piece `texels` long shown `pixels` long. The texels are
// sampled nearest, and a stretch such as 16 texels over 24 pixels puts some pixel centres exactly
// on the line between two texels: which of the two a driver takes then is down to its rounding,
// and two rasterisers pick differently where the piece changes along its length (the ribbon's
// notched ends). Pixel centres fall on texel lines only when 2 * pixels / gcd(2 * pixels, texels)
// is odd; moving the cut half of that step keeps every centre as far from a line as it can be.
// Any other stretch, 1:1 among them, stays where it is.
static f32 _entity_panel_cut_shift_get(f32 texels, f32 pixels)
{
    const s32 twice = 2 * static_cast<s32>(pixels);
    const s32 length = static_cast<s32>(texels);
    if (twice <= 0 || length <= 0)
        return 0.0f;
    const s32 step = twice / std::gcd(twice, length);
    return step % 2 == 1 ? 0.5f / static_cast<f32>(step) : 0.0f;
}

// Places and cuts the nine sprites for `rect`: column and row edges on whole units, so the seams
// between pieces never open or overlap.
static void _entity_panel_layout(const EntityPanel* panel, Ecs* ecs, const vec4* rect)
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
    // The cut's lines in texels of the sheet.
    const f32 us[4] = {cellLeft, cellLeft + corner, cellLeft + cell - corner, cellLeft + cell};
    const f32 vs[4] = {0.0f, corner, cell - corner, cell};

    for (u32 row = 0; row < 3; row++) {
        const f32 shiftY = _entity_panel_cut_shift_get(vs[row + 1] - vs[row], ys[row + 1] - ys[row]);
        for (u32 column = 0; column < 3; column++) {
            auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, panel->pieces[row * 3 + column]);
            if (quad == nullptr)
                continue;
            quad->position[0] = xs[column];
            quad->position[1] = ys[row];
            quad->size[0] = xs[column + 1] - xs[column];
            quad->size[1] = ys[row + 1] - ys[row];
            const f32 shiftX = _entity_panel_cut_shift_get(us[column + 1] - us[column], quad->size[0]);
            quad->uvMin[0] = (us[column] + shiftX) / sheetWidth;
            quad->uvMin[1] = (vs[row] + shiftY) / cell;
            quad->uvMax[0] = (us[column + 1] + shiftX) / sheetWidth;
            quad->uvMax[1] = (vs[row + 1] + shiftY) / cell;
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
    // One piece speaks for all nine, since adding and clearing write the whole record.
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
    _entity_panel_layout(out, ecs, rect);
}

void entity_panel_rect_set(const EntityPanel* panel, Ecs* ecs, const vec4* rect)
{
    _entity_panel_layout(panel, ecs, rect);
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
    _entity_panel_layout(panel, ecs, &rect);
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
    // Taken by reference, so each id is cleared in the record itself.
    for (EntityID& id : panel->pieces) {
        if (id != ENTITY_NONE)
            ecs_entity_delete(ecs, id);
        id = ENTITY_NONE;
    }
    ecs->isLog = isLog;
}

} // namespace pondwick
