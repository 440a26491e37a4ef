#include "game/title_notice.h"

#include "ecs/components/component_text.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_panel.h"
#include "ecs/entities/entity_text.h"
#include "engine/control.h"
#include "engine/font.h"
#include "engine/resources.h"
#include "game/save.h"
#include "game/title.h"

#include <cstdio>
#include <cstring>

namespace pondwick {

// In BUFFER_INTERFACE_TOP units (1280 x 720), over everything on the title but the cursor.
static constexpr f32 TITLE_NOTICE_CENTER_X = 640.0f;
static constexpr f32 TITLE_NOTICE_CENTER_Y = 360.0f;
static constexpr f32 TITLE_NOTICE_TEXT_WIDTH = 720.0f; // lines break at the last space that fits
static constexpr f32 TITLE_NOTICE_PADDING = 28.0f;
static constexpr f32 TITLE_NOTICE_PANEL_DEPTH = 0.5f; // behind the text, which stands at 0
static constexpr FontType TITLE_NOTICE_FONT = FONT_SMALL;
// The interface kit's dark panel, made for white text.
static constexpr UiPanelStyle TITLE_NOTICE_PANEL_STYLE = UI_PANEL_DARK;

// Breaks `out` (a copy of the notice) into lines no wider than TITLE_NOTICE_TEXT_WIDTH where
// a space allows; returns the line count and the widest line's width.
static u32 _title_notice_lines_set(const Font* font, char* out, f32* widest)
{
    const u64 length = std::strlen(out);
    u32 lines = 1;
    *widest = 0.0f;
    u64 lineStart = 0;
    u64 fitEnd = 0; // end of the longest run of whole words that fits on the current line
    for (u64 i = 0; i <= length; i++) {
        if (i < length && out[i] != ' ')
            continue;
        const f32 width = font_text_width_get(font, out + lineStart, i - lineStart);
        if (width > TITLE_NOTICE_TEXT_WIDTH && fitEnd > lineStart) {
            out[fitEnd] = '\n';
            if (font_text_width_get(font, out + lineStart, fitEnd - lineStart) > *widest)
                *widest = font_text_width_get(font, out + lineStart, fitEnd - lineStart);
            lineStart = fitEnd + 1;
            lines++;
        }
        fitEnd = i;
    }
    const f32 last = font_text_width_get(font, out + lineStart, length - lineStart);
    if (last > *widest)
        *widest = last;
    return lines;
}

void title_notice_init(Title* title, Ecs* ecs)
{
    entity_panel_none_set(&title->noticePanel);
    title->noticeTextID = ENTITY_NONE;
    const char* notice = save_notice_get(title->save);
    if (notice == nullptr)
        return;

    const Font* font = &ecs->resources->fonts[TITLE_NOTICE_FONT];
    char text[SAVE_NOTICE_SIZE];
    std::snprintf(text, sizeof(text), "%s", notice);
    f32 widest = 0.0f;
    const u32 lines = _title_notice_lines_set(font, text, &widest);
    const f32 textHeight = static_cast<f32>(font_line_skip_get(font)) * static_cast<f32>(lines - 1) +
                           static_cast<f32>(font_height_get(font));

    const f32 panelWidth = widest + 2.0f * TITLE_NOTICE_PADDING;
    const f32 panelHeight = textHeight + 2.0f * TITLE_NOTICE_PADDING;
    const vec4 panelRect = {TITLE_NOTICE_CENTER_X - panelWidth * 0.5f, TITLE_NOTICE_CENTER_Y - panelHeight * 0.5f,
                            panelWidth, panelHeight};
    entity_panel_add(&title->noticePanel, ecs, BUFFER_INTERFACE_TOP, TITLE_NOTICE_PANEL_STYLE, &panelRect,
                     TITLE_NOTICE_PANEL_DEPTH);
    const vec3 textPosition = {TITLE_NOTICE_CENTER_X - widest * 0.5f, TITLE_NOTICE_CENTER_Y - textHeight * 0.5f, 0.0f};
    title->noticeTextID = entity_text_add(ecs, font, BUFFER_INTERFACE_TOP, text, &textPosition, -1);
}

bool title_notice_tick(Title* title)
{
    if (!title_notice_check(title))
        return false;
    Ecs* ecs = title->ecs;
    const Control* control = ecs->control;
    if (!control_pressed(control, CONTROL_SELECT) && !control_pressed(control, CONTROL_LUNGE) &&
        !control_pressed(control, CONTROL_ACCEPT))
        return true;
    ecs_entity_delete(ecs, title->noticeTextID);
    entity_panel_delete(&title->noticePanel, ecs);
    title->noticeTextID = ENTITY_NONE;
    save_notice_clear(title->save);
    // The click is the notice's: until the button is up again it presses nothing on the title.
    control_scene_start(ecs->control);
    return true;
}

bool title_notice_check(const Title* title)
{
    return title->noticeTextID != ENTITY_NONE;
}

} // namespace pondwick
