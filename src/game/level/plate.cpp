#include "game/level/plate.h"

#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_sprite.h"
#include "engine/renderer.h" // BUFFER_INTERFACE

#include <algorithm>

namespace pondwick {

// The kit's dark panel is glass (its window lets a sixth of the field through). Glass drawn over
// a solid backing would still leave the interface's picture see-through there (its alpha blends
// too), so the fill goes in front of the panel instead, covering the window inside the gold rim:
// a warm dark brown a shade lighter than the glass, so the words sit on brown rather than on
// black. The backing multiplies the default texture's parchment; this is the colour before that.
static constexpr vec4 LEVEL_PLATE_FILL_COLOR = {0.185f, 0.145f, 0.125f, 1.0f};
// The gold rim runs 4 to 5 pixels in from each edge at full corner size (the kit's corners are
// 16 pixels), less on a plate too small for whole corners.
static constexpr f32 LEVEL_PLATE_FILL_INSET = 6.0f;
static constexpr f32 LEVEL_PLATE_CORNER = 16.0f;
// The shadow: dark strips along the plate's sides and under it, deeper below, which lift it off
// the field the way light from above would. Plain rectangles, not a second panel: they cost a
// few pixels to draw. They keep clear of the rounded corners.
static constexpr f32 LEVEL_PLATE_SHADOW_SIDE = 1.0f;
static constexpr f32 LEVEL_PLATE_SHADOW_DROP = 3.0f;
static constexpr f32 LEVEL_PLATE_SHADOW_CORNER = 7.0f;
static constexpr f32 LEVEL_PLATE_SHADOW_ALPHA = 0.8f;
static constexpr f32 LEVEL_PLATE_FILL_DEPTH = -0.005f;
static constexpr f32 LEVEL_PLATE_SHADOW_DEPTH = 0.01f;

static void _level_plate_fill_rect_get(const vec4* rect, vec4 out)
{
    const f32 side = std::min((*rect)[2], (*rect)[3]);
    const f32 inset = LEVEL_PLATE_FILL_INSET * std::min(1.0f, side / (2.0f * LEVEL_PLATE_CORNER));
    out[0] = (*rect)[0] + inset;
    out[1] = (*rect)[1] + inset;
    out[2] = std::max(0.0f, (*rect)[2] - 2.0f * inset);
    out[3] = std::max(0.0f, (*rect)[3] - 2.0f * inset);
}

// Strip `index` of the shadow: the left side, the right side, then the one under the plate. Each
// reaches a pixel under the plate's edge, so no seam of field shows between the two.
static void _level_plate_shadow_rect_get(const vec4* rect, u32 index, vec4 out)
{
    const f32 x = (*rect)[0];
    const f32 y = (*rect)[1];
    const f32 w = (*rect)[2];
    const f32 h = (*rect)[3];
    const f32 corner = std::min(LEVEL_PLATE_SHADOW_CORNER, std::min(w, h) / 2.0f);
    const f32 sideHeight = std::max(0.0f, h - 2.0f * corner);
    const vec4 strips[LEVEL_PLATE_SHADOW_COUNT] = {
        {x - LEVEL_PLATE_SHADOW_SIDE, y + corner + 1.0f, LEVEL_PLATE_SHADOW_SIDE + 1.0f, sideHeight},
        {x + w - 1.0f, y + corner + 1.0f, LEVEL_PLATE_SHADOW_SIDE + 1.0f, sideHeight},
        {x + corner, y + h - 1.0f, std::max(0.0f, w - 2.0f * corner), LEVEL_PLATE_SHADOW_DROP + 1.0f},
    };
    std::copy(strips[index], strips[index] + 4, out);
}

static void _level_plate_quad_rect_set(Ecs* ecs, EntityID id, const vec4 rect)
{
    auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, id);
    if (quad == nullptr)
        return;
    quad->position[0] = rect[0];
    quad->position[1] = rect[1];
    quad->size[0] = rect[2];
    quad->size[1] = rect[3];
}

// Lays the shadow's strips and the fill out for `rect`. The panel's middle piece lies wholly
// under the fill (the corners are 16 pixels, the fill at most 6 in from the edges): it is left
// with no size, so it costs nothing to draw.
static void _level_plate_layout(const LevelPlate* plate, Ecs* ecs, const vec4* rect)
{
    const vec4 none = {0.0f, 0.0f, 0.0f, 0.0f};
    _level_plate_quad_rect_set(ecs, plate->panel.pieces[ENTITY_PANEL_PIECE_COUNT / 2], none);
    for (u32 i = 0; i < LEVEL_PLATE_SHADOW_COUNT; i++) {
        vec4 strip;
        _level_plate_shadow_rect_get(rect, i, strip);
        _level_plate_quad_rect_set(ecs, plate->shadow[i], strip);
    }
    vec4 fill;
    _level_plate_fill_rect_get(rect, fill);
    _level_plate_quad_rect_set(ecs, plate->fill, fill);
}

void level_plate_none_set(LevelPlate* plate)
{
    entity_panel_none_set(&plate->panel);
    for (EntityID& id : plate->shadow)
        id = ENTITY_NONE;
    plate->fill = ENTITY_NONE;
}

void level_plate_add(LevelPlate* out, Ecs* ecs, const vec4* rect, f32 z)
{
    // The shadow, the fill and the panel in this order; the layout then gives each its place.
    const vec4 shadowColor = {0.0f, 0.0f, 0.0f, LEVEL_PLATE_SHADOW_ALPHA};
    for (u32 i = 0; i < LEVEL_PLATE_SHADOW_COUNT; i++)
        out->shadow[i] = entity_sprite_backing_add(ecs, BUFFER_INTERFACE, rect, z + LEVEL_PLATE_SHADOW_DEPTH, &shadowColor);
    out->fill = entity_sprite_backing_add(ecs, BUFFER_INTERFACE, rect, z + LEVEL_PLATE_FILL_DEPTH, &LEVEL_PLATE_FILL_COLOR);
    entity_panel_add(&out->panel, ecs, BUFFER_INTERFACE, UI_PANEL_DARK, rect, z);
    _level_plate_layout(out, ecs, rect);
}

void level_plate_rect_set(const LevelPlate* plate, Ecs* ecs, const vec4* rect)
{
    entity_panel_rect_set(&plate->panel, ecs, rect);
    _level_plate_layout(plate, ecs, rect);
}

void level_plate_alpha_set(const LevelPlate* plate, Ecs* ecs, f32 alpha)
{
    const vec4 color = {1.0f, 1.0f, 1.0f, alpha};
    entity_panel_color_set(&plate->panel, ecs, &color);
    for (EntityID id : plate->shadow) {
        auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, id);
        if (quad != nullptr)
            quad->color[3] = alpha * LEVEL_PLATE_SHADOW_ALPHA;
    }
    auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, plate->fill);
    if (quad != nullptr)
        quad->color[3] = alpha;
}

void level_plate_delete(LevelPlate* plate, Ecs* ecs)
{
    entity_panel_delete(&plate->panel, ecs);
    const bool isLog = ecs->isLog;
    ecs->isLog = false;
    for (EntityID* id : {&plate->shadow[0], &plate->shadow[1], &plate->shadow[2], &plate->fill}) {
        if (*id != ENTITY_NONE)
            ecs_entity_delete(ecs, *id);
        *id = ENTITY_NONE;
    }
    ecs->isLog = isLog;
}

bool level_plate_check(const LevelPlate* plate)
{
    return entity_panel_check(&plate->panel);
}

} // namespace pondwick
