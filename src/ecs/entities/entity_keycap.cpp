/*
 * Builds a key-cap from a nine-piece panel and a text entity, and keeps the two aligned as the cap
 * moves, is renamed or changes look. The record stores the ids, width and flags, but not place or
 * height: those are read back from the panel's corner quads whenever a new layout is needed. Most
 * changes funnel into the label setter, which works out the width, swaps the string, repositions
 * panel and name, then ticks the text so the result shows without waiting for the tick pass. A
 * record must be filled by the add function or emptied by the none setter before other calls use
 * it.
 */
#include "ecs/entities/entity_keycap.h"

#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_text.h"
#include "engine/font.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pondwick {

// The cap's lip takes this share of its height at the bottom: the name centres on the face above.
// The shoulder button and the Back pill have none: the name centres on the whole cap.
static constexpr f32 ENTITY_KEYCAP_LIP_SHARE = 0.14f;
static constexpr f32 ENTITY_KEYCAP_BUMPER_LIP_SHARE = 0.0f;
// Longest name in bytes, without the terminator; buffers are one larger, and longer labels are cut
// off.
static constexpr u64 ENTITY_KEYCAP_LABEL_MAX = 15;

f32 entity_keycap_width_get(const Font* font, const char* label, f32 height)
{
    const u64 length = strnlen(label, ENTITY_KEYCAP_LABEL_MAX);
    // Padding counts on both sides, and the height is the lower bound. With height 32, a name 10
    // wide asks for 10 + 18 = 28 and gets 32, while one 40 wide gets 58.
    return std::max(height, std::round(font_text_width_get(font, label, length) + 2.0f * ENTITY_KEYCAP_PADDING));
}

// Where the name's top-left goes for a cap whose top-left is (x, y).
static void _entity_keycap_text_position_get(const EntityKeycap* keycap, const ComponentText* text, f32 x, f32 y,
                                             f32 height, vec3 out)
{
    const UiPanelStyle style = keycap->panel.style;
    const f32 textWidth = font_text_width_get(text->font, text->string, static_cast<u64>(text->length));
    const f32 lip = style == UI_PANEL_PAD_BUMPER ? ENTITY_KEYCAP_BUMPER_LIP_SHARE
                    : style == UI_PANEL_PAD_BACK ? 0.0f
                                                 : ENTITY_KEYCAP_LIP_SHARE;
    // The name centres on the face, not the whole cap: a plain key 32 tall has a face of 32 * 0.86
    // = 27.52, so its middle lies 13.76 below the top instead of 16.
    const f32 face = height * (1.0f - lip);
    // Whole units keep the letters on the pixel grid. This reads keycap->width, so the width must
    // be up to date before the call.
    out[0] = std::round(x + (keycap->width - textWidth) / 2.0f);
    out[1] = std::round(y + face / 2.0f - static_cast<f32>(font_height_get(text->font)) / 2.0f);
}

void entity_keycap_add(EntityKeycap* out, Ecs* ecs, BufferType buffer, const Font* font, const char* label,
                       const vec3* position, f32 height)
{
    // Clears minWidth and isPad first, since the rest of this function does not set them.
    entity_keycap_none_set(out);
    out->width = entity_keycap_width_get(font, label, height);
    const vec4 rect = {(*position)[0], (*position)[1], out->width, height};
    entity_panel_add(&out->panel, ecs, buffer, UI_PANEL_KEY, &rect, (*position)[2]);

    char name[ENTITY_KEYCAP_LABEL_MAX + 1] = {};
    std::memcpy(name, label, strnlen(label, ENTITY_KEYCAP_LABEL_MAX));
    // A smaller z is nearer, so the name draws in front of the cap.
    const vec3 textPosition = {(*position)[0], (*position)[1], (*position)[2] - 0.001f};
    out->textID = entity_text_add(ecs, font, buffer, name, &textPosition, -1);
    auto* text = ecs_component_get<ComponentText>(ecs, out->textID);
    if (text == nullptr)
        return;
    std::memcpy(text->color, ENTITY_KEYCAP_TEXT_COLOR, sizeof(vec4));
    std::memcpy(text->shadowColor, COMPONENT_TEXT_SHADOW_COLOR_NONE, sizeof(vec4));
    // The text was created at the cap's corner; it is centred now that its font and string can be
    // measured from the component.
    _entity_keycap_text_position_get(out, text, (*position)[0], (*position)[1], height, text->position);
    // Runs last, so the layout picks up the colours and position set above.
    component_text_tick(&text->component, ecs);
}

void entity_keycap_position_set(const EntityKeycap* keycap, Ecs* ecs, f32 x, f32 y)
{
    // The first piece holds the cap's top-left corner and the last its bottom-right, which
    // together give the height.
    const auto* first = ecs_component_get<ComponentTextureQuad>(ecs, keycap->panel.pieces[0]);
    const auto* last = ecs_component_get<ComponentTextureQuad>(ecs, keycap->panel.pieces[ENTITY_PANEL_PIECE_COUNT - 1]);
    if (first == nullptr || last == nullptr)
        return;
    const f32 height = last->position[1] + last->size[1] - first->position[1];
    const vec4 rect = {x, y, keycap->width, height};
    entity_panel_rect_set(&keycap->panel, ecs, &rect);
    auto* text = ecs_component_get<ComponentText>(ecs, keycap->textID);
    // Only the text's position is written here; a caller that needs the letters moved at once
    // ticks the text afterwards, as entity_keycap_label_set does.
    if (text != nullptr)
        _entity_keycap_text_position_get(keycap, text, x, y, height, text->position);
}

void entity_keycap_label_set(EntityKeycap* keycap, Ecs* ecs, const char* label)
{
    auto* text = ecs_component_get<ComponentText>(ecs, keycap->textID);
    const auto* first = ecs_component_get<ComponentTextureQuad>(ecs, keycap->panel.pieces[0]);
    const auto* last = ecs_component_get<ComponentTextureQuad>(ecs, keycap->panel.pieces[ENTITY_PANEL_PIECE_COUNT - 1]);
    if (text == nullptr || first == nullptr || last == nullptr)
        return;
    const f32 x = first->position[0];
    const f32 y = first->position[1];
    char name[ENTITY_KEYCAP_LABEL_MAX + 1] = {};
    std::memcpy(name, label, strnlen(label, ENTITY_KEYCAP_LABEL_MAX));
    const f32 height = last->position[1] + last->size[1] - y;
    // The minimum width wins over a short name: with minWidth 60, a name asking for 32 still gets
    // 60. Set before the position call, which lays out the panel from this width.
    keycap->width = std::max(keycap->minWidth, entity_keycap_width_get(text->font, name, height));
    component_text_string_set(text, ecs, name, static_cast<s32>(sizeof(name)));
    // Comes after the new string is in place, because centring measures the text's own string.
    entity_keycap_position_set(keycap, ecs, x, y);
    component_text_tick(&text->component, ecs);
}

void entity_keycap_min_width_set(EntityKeycap* keycap, Ecs* ecs, f32 width)
{
    if (keycap->minWidth == width)
        return;
    // Stored even when the text is gone.
    keycap->minWidth = width;
    const auto* text = ecs_component_get<ComponentText>(ecs, keycap->textID);
    if (text == nullptr)
        return;
    char name[ENTITY_KEYCAP_LABEL_MAX + 1] = {};
    // Works on a copy, because the label setter replaces the very string being read.
    std::memcpy(name, text->string, std::min<u64>(static_cast<u64>(text->length), ENTITY_KEYCAP_LABEL_MAX));
    entity_keycap_label_set(keycap, ecs, name);
}

void entity_keycap_pad_set(EntityKeycap* keycap, Ecs* ecs, bool isPad)
{
    auto* text = ecs_component_get<ComponentText>(ecs, keycap->textID);
    // A cap without its text keeps its old flag, so flag and colours change together.
    if (keycap->isPad == isPad || text == nullptr)
        return;
    keycap->isPad = isPad;
    // The colour copy below overwrites all four channels, alpha included; without this a cap faded
    // to 0.4 would jump back to 1.
    const f32 alpha = text->color[3];
    std::memcpy(text->color, isPad ? ENTITY_KEYCAP_PAD_TEXT_COLOR : ENTITY_KEYCAP_TEXT_COLOR, sizeof(vec4));
    std::memcpy(text->shadowColor, COMPONENT_TEXT_SHADOW_COLOR_NONE, sizeof(vec4));
    // Must follow the change of isPad, which decides the panel's tint.
    entity_keycap_alpha_set(keycap, ecs, alpha);
    component_text_tick(&text->component, ecs);
}

void entity_keycap_style_set(EntityKeycap* keycap, Ecs* ecs, UiPanelStyle style)
{
    if (keycap->panel.style == style)
        return;
    const auto* first = ecs_component_get<ComponentTextureQuad>(ecs, keycap->panel.pieces[0]);
    const auto* text = ecs_component_get<ComponentText>(ecs, keycap->textID);
    if (first == nullptr || text == nullptr)
        return;
    // Place and alpha are noted before the restyle, to be put back at the end.
    const f32 x = first->position[0];
    const f32 y = first->position[1];
    const f32 alpha = text->color[3];
    entity_panel_style_set(&keycap->panel, ecs, style);
    // Same name, same height: the width follows the style, and the name its new face.
    char name[ENTITY_KEYCAP_LABEL_MAX + 1] = {};
    std::memcpy(name, text->string, std::min<u64>(static_cast<u64>(text->length), ENTITY_KEYCAP_LABEL_MAX));
    entity_keycap_label_set(keycap, ecs, name);
    entity_keycap_position_set(keycap, ecs, x, y);
    // Also renews the tint, which depends on the new style: only the plain key-cap is darkened for
    // a controller.
    entity_keycap_alpha_set(keycap, ecs, alpha);
}

void entity_keycap_alpha_set(const EntityKeycap* keycap, Ecs* ecs, f32 alpha)
{
    // The kit's key-cap is near white: tinting it gives the controller's plastic. The shaped caps
    // are drawn in that plastic already.
    vec4 color = {1.0f, 1.0f, 1.0f, alpha};
    // The tint multiplies the picture, so dividing the wanted face colour by the picture's own
    // gives the wanted one on screen. For any other cap the loop ends before its first pass and
    // the colour stays white.
    for (u32 c = 0; keycap->isPad && keycap->panel.style == UI_PANEL_KEY && c < 3; c++)
        color[c] = ENTITY_KEYCAP_PAD_FACE[c] / UI_PANEL_KEY_FACE[c];
    entity_panel_color_set(&keycap->panel, ecs, &color);
    auto* text = ecs_component_get<ComponentText>(ecs, keycap->textID);
    if (text != nullptr)
        text->color[3] = alpha;
}

void entity_keycap_none_set(EntityKeycap* keycap)
{
    // Only forgets the ids and deletes nothing: on a live cap use entity_keycap_delete, or its
    // entities stay behind.
    entity_panel_none_set(&keycap->panel);
    keycap->textID = ENTITY_NONE;
    keycap->width = 0.0f;
    keycap->minWidth = 0.0f;
    keycap->isPad = false;
}

void entity_keycap_delete(EntityKeycap* keycap, Ecs* ecs)
{
    entity_panel_delete(&keycap->panel, ecs);
    if (keycap->textID != ENTITY_NONE) {
        // Logging is muted for this deletion only, then returned to whatever the caller had.
        const bool isLog = ecs->isLog;
        ecs->isLog = false;
        ecs_entity_delete(ecs, keycap->textID);
        ecs->isLog = isLog;
    }
    // With every id back at ENTITY_NONE, a second delete does nothing.
    entity_keycap_none_set(keycap);
}

} // namespace pondwick
