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
// The shadow: the same panel in black, a little larger and lower, so a dark rim rings the plate
// and thickens under it.
static constexpr f32 LEVEL_PLATE_SHADOW_GROW = 1.0f;
static constexpr f32 LEVEL_PLATE_SHADOW_DROP = 2.0f;
static constexpr f32 LEVEL_PLATE_SHADOW_ALPHA = 0.85f;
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

static void _level_plate_shadow_rect_get(const vec4* rect, vec4 out)
{
    out[0] = (*rect)[0] - LEVEL_PLATE_SHADOW_GROW;
    out[1] = (*rect)[1] - LEVEL_PLATE_SHADOW_GROW + LEVEL_PLATE_SHADOW_DROP;
    out[2] = (*rect)[2] + 2.0f * LEVEL_PLATE_SHADOW_GROW;
    out[3] = (*rect)[3] + 2.0f * LEVEL_PLATE_SHADOW_GROW;
}

// The middle pieces of the panel and of its shadow lie wholly under the fill (the corners are
// 16 pixels, the fill at most 6 in from the edges): they are left with no size, so they cost
// nothing to draw.
static void _level_plate_middle_hide(const LevelPlate* plate, Ecs* ecs)
{
    static constexpr u32 MIDDLE = ENTITY_PANEL_PIECE_COUNT / 2;
    for (EntityID id : {plate->panel.pieces[MIDDLE], plate->shadow.pieces[MIDDLE]}) {
        auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, id);
        if (quad != nullptr)
            quad->size[0] = quad->size[1] = 0.0f;
    }
}

void level_plate_none_set(LevelPlate* plate)
{
    entity_panel_none_set(&plate->panel);
    entity_panel_none_set(&plate->shadow);
    plate->fill = ENTITY_NONE;
}

void level_plate_add(LevelPlate* out, Ecs* ecs, const vec4* rect, f32 z)
{
    vec4 shadow;
    _level_plate_shadow_rect_get(rect, shadow);
    entity_panel_add(&out->shadow, ecs, BUFFER_INTERFACE, UI_PANEL_DARK, &shadow, z + LEVEL_PLATE_SHADOW_DEPTH);
    vec4 fill;
    _level_plate_fill_rect_get(rect, fill);
    out->fill = entity_sprite_backing_add(ecs, BUFFER_INTERFACE, &fill, z + LEVEL_PLATE_FILL_DEPTH, &LEVEL_PLATE_FILL_COLOR);
    entity_panel_add(&out->panel, ecs, BUFFER_INTERFACE, UI_PANEL_DARK, rect, z);
    level_plate_alpha_set(out, ecs, 1.0f);
    _level_plate_middle_hide(out, ecs);
}

void level_plate_rect_set(const LevelPlate* plate, Ecs* ecs, const vec4* rect)
{
    entity_panel_rect_set(&plate->panel, ecs, rect);
    vec4 shadow;
    _level_plate_shadow_rect_get(rect, shadow);
    entity_panel_rect_set(&plate->shadow, ecs, &shadow);
    _level_plate_middle_hide(plate, ecs);
    auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, plate->fill);
    if (quad == nullptr)
        return;
    vec4 fill;
    _level_plate_fill_rect_get(rect, fill);
    quad->position[0] = fill[0];
    quad->position[1] = fill[1];
    quad->size[0] = fill[2];
    quad->size[1] = fill[3];
}

void level_plate_alpha_set(const LevelPlate* plate, Ecs* ecs, f32 alpha)
{
    const vec4 color = {1.0f, 1.0f, 1.0f, alpha};
    entity_panel_color_set(&plate->panel, ecs, &color);
    const vec4 shadow = {0.0f, 0.0f, 0.0f, alpha * LEVEL_PLATE_SHADOW_ALPHA};
    entity_panel_color_set(&plate->shadow, ecs, &shadow);
    auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, plate->fill);
    if (quad != nullptr)
        quad->color[3] = alpha;
}

void level_plate_delete(LevelPlate* plate, Ecs* ecs)
{
    entity_panel_delete(&plate->panel, ecs);
    entity_panel_delete(&plate->shadow, ecs);
    if (plate->fill != ENTITY_NONE) {
        const bool isLog = ecs->isLog;
        ecs->isLog = false;
        ecs_entity_delete(ecs, plate->fill);
        ecs->isLog = isLog;
    }
    plate->fill = ENTITY_NONE;
}

bool level_plate_check(const LevelPlate* plate)
{
    return entity_panel_check(&plate->panel);
}

} // namespace pondwick
