#include "game/level/pause.h"

#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_cursor.h"
#include "ecs/entities/entity_icon.h"
#include "ecs/entities/entity_prompt.h"
#include "ecs/entities/entity_text.h"
#include "engine/font.h"
#include "engine/control.h"
#include "engine/input.h"
#include "engine/mouse.h"
#include "engine/music.h" // the music row shows the mute
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sound.h"
#include "game/level/level.h"
#include "game/level/result.h"
#include "game/level/text_queue.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace pondwick {

static constexpr const char* LEVEL_PAUSE_TEXT = "PAUSED";
// The choices, each on a row with the glyph of its control on the device last used, and a sign
// of where it leads at the row's end, on the music switch's axis.
struct LevelPauseChoice {
    ControlType control;
    const char* label;
    UiPiece sign;
};
static constexpr LevelPauseChoice LEVEL_PAUSE_CHOICES[] = {
    {CONTROL_PAUSE, "Resume", UI_PIECE_ROW_RESUME},
    {CONTROL_RETRY, "Retry", UI_PIECE_ROW_RETRY},
    {CONTROL_EXIT, "Title Screen", UI_PIECE_ROW_HOME},
};
static_assert(std::size(LEVEL_PAUSE_CHOICES) + 1 == LEVEL_PAUSE_PROMPT_COUNT, "one prompt per choice and the music's");
// The rows' prompts show the glyph alone, on either device.
static constexpr const char* LEVEL_PAUSE_GLYPH_ALONE = "@";
// The music row names what it sets; its speaker and switch at the row's end show how it stands,
// so its words need not change with the mute.
static constexpr const char* LEVEL_PAUSE_MUSIC_TEXT = "Music";

// The panel in the middle of the screen, over everything but the cursor: no wider than its rows
// need, so no row trails off into empty paper.
static constexpr vec4 LEVEL_PAUSE_PANEL = {400.0f, 168.0f, 480.0f, 354.0f};
// In front of a result panel that may be showing (its depths run from 0.5 to 0).
static constexpr f32 LEVEL_PAUSE_SHADOW_DEPTH = -0.48f;
static constexpr f32 LEVEL_PAUSE_PANEL_DEPTH = -0.5f;
static constexpr f32 LEVEL_PAUSE_PIECE_DEPTH = -0.6f;
static constexpr f32 LEVEL_PAUSE_TEXT_DEPTH = -0.7f;
static constexpr f32 LEVEL_PAUSE_TITLE_Y = 168.0f;
// The ribbon across the panel's top that carries the title, its ends past the panel's sides.
static constexpr vec4 LEVEL_PAUSE_RIBBON = {370.0f, 164.0f, 540.0f, 66.0f};
// The title's words on the ribbon: the paper's colour over a shadow in the outline's ink.
static constexpr vec4 LEVEL_PAUSE_TITLE_COLOR = {UI_PANEL_PAPER[0], UI_PANEL_PAPER[1], UI_PANEL_PAPER[2], 1.0f};
static constexpr vec4 LEVEL_PAUSE_TITLE_SHADOW_COLOR = {0.17f, 0.11f, 0.09f, 0.9f};
// The four rows (three choices, then the music) at an even step; the keys stand in one column,
// the keyboard's caps each as wide as the widest, a controller's buttons each centred in the
// column, so the badges of either device read as one set; the words start on one line after a
// gap, and the block of both, with the music's speaker and switch after it, is centred on the panel.
static constexpr f32 LEVEL_PAUSE_FIRST_ROW_Y = 282.0f; // centre of the first choice's row, close under the ribbon
static constexpr f32 LEVEL_PAUSE_ROW_STEP = 50.0f;
static constexpr f32 LEVEL_PAUSE_MUTE_ROW_Y = LEVEL_PAUSE_FIRST_ROW_Y + 3.0f * LEVEL_PAUSE_ROW_STEP;
static constexpr f32 LEVEL_PAUSE_KEY_GAP = 18.0f;
static constexpr vec4 LEVEL_PAUSE_TEXT_COLOR = {0.17f, 0.11f, 0.09f, 1.0f};
// The music's state at the end of its row: the speaker (crossed out while muted) right before a
// toggle switch, the pair standing at the end of the rows' block.
static constexpr f32 LEVEL_PAUSE_MUSIC_STATE_GAP = 30.0f; // from the words' column's end
static constexpr f32 LEVEL_PAUSE_SPEAKER_SIDE = 30.0f;
static constexpr f32 LEVEL_PAUSE_SPEAKER_SWITCH_GAP = 4.0f;
static constexpr f32 LEVEL_PAUSE_SWITCH_SIDE = 32.0f;
// A quiet line along the panel's foot: how to move the focus, how to choose. Its keys follow the
// device last used, like the rows'. The keys that move the focus are pictures (arrow keys, the
// d-pad with both its arms lit), the font having no arrows; the one that chooses is a prompt.
static constexpr UiIcon LEVEL_PAUSE_CHOOSE_KEY_ICONS[2] = {UI_ICON_KEY_UP, UI_ICON_KEY_DOWN};
static constexpr UiIcon LEVEL_PAUSE_CHOOSE_PAD_ICON = UI_ICON_PAD_DPAD_UP_DOWN;
static constexpr const char* LEVEL_PAUSE_CHOOSE_TEXT = "Choose";
static constexpr f32 LEVEL_PAUSE_CHOOSE_ICON_SIDE = 32.0f;
static constexpr f32 LEVEL_PAUSE_CHOOSE_KEY_STEP = 31.0f; // centre to centre: the two caps nearly touch
static constexpr f32 LEVEL_PAUSE_CHOOSE_WORDS_GAP = 5.0f;
static constexpr f32 LEVEL_PAUSE_ACCEPT_GAP = 28.0f;
static constexpr const char* LEVEL_PAUSE_ACCEPT_WORDS = "@ OK";
static constexpr f32 LEVEL_PAUSE_FOOTER_Y = 488.0f;
// Nearly the rows' own ink, a shade warmer: quieter than the rows, still read at a glance.
static constexpr vec4 LEVEL_PAUSE_FOOTER_COLOR = {0.26f, 0.18f, 0.14f, 1.0f};

// Each row answers the pointer over the panel's width, less a margin, and the row's height; the
// focused row gets a warm backing, which alone says where the focus is.
static constexpr f32 LEVEL_PAUSE_ROW_MARGIN = 16.0f;
static constexpr f32 LEVEL_PAUSE_ROW_HEIGHT = 44.0f;
static constexpr f32 LEVEL_PAUSE_HIGHLIGHT_DEPTH = -0.55f;
static constexpr vec4 LEVEL_PAUSE_HIGHLIGHT_COLOR = {1.0f, 0.84f, 0.46f, 0.9f};

// Buffers 0 to 4 hold the field, the interface and the messages: all of it dims under the panel.
static constexpr u32 LEVEL_PAUSE_DIMMED_BUFFER_COUNT = 5;
static constexpr f32 LEVEL_PAUSE_DIM = 0.3f;

// Sets the red, green and blue of buffers 0 to 4 to their colour in play times `factor`, alpha
// unchanged: a tinted level keeps its tint, dimmed by the same factor.
void level_pause_dim_set(Level* level, f32 factor)
{
    Postprocessing* postprocessing = level->ecs->postprocessing;
    for (u32 i = 0; i < LEVEL_PAUSE_DIMMED_BUFFER_COUNT; i++) {
        vec4 color;
        level_buffer_color_get(level, i, color);
        for (u32 c = 0; c < 3; c++)
            postprocessing[i].color[c] = color[c] * factor;
    }
}

// Dark words on the panel, laid out now: the tick pass is about to stop.
static EntityID _level_pause_text_add(Level* level, FontType font, const char* string, f32 x, f32 y)
{
    return level_overlay_text_add(&level->pauseOverlay, level->ecs, font, string, x, y, LEVEL_PAUSE_TEXT_DEPTH,
                                  &LEVEL_PAUSE_TEXT_COLOR);
}

static f32 _level_pause_text_width_get(Level* level, FontType font, const char* string)
{
    return font_text_width_get(&level->ecs->resources->fonts[font], string, std::strlen(string));
}

static f32 _level_pause_small_top_get(Level* level, f32 centerY)
{
    return std::round(centerY - static_cast<f32>(font_height_get(&level->ecs->resources->fonts[FONT_SMALL])) / 2.0f);
}

static void _level_pause_row_rect_get(u32 row, vec4 out);

// Where the rows' keys end and their words start: the key column as wide as its widest key (of
// either device, so the words stand still when the player changes device) and the widest words
// (the music's with its speaker) make one block centred on the panel.
struct LevelPauseColumns {
    f32 keyRight;
    f32 labelX;
    f32 speakerX; // the music speaker's centre
    f32 switchX;  // the music switch's centre
};

static LevelPauseColumns _level_pause_columns_get(f32 keyWidth, const f32* labelWidths, u32 count)
{
    f32 labelWidth = 0.0f;
    for (u32 i = 0; i < count; i++)
        labelWidth = std::max(labelWidth, labelWidths[i]);
    const f32 stateWidth = LEVEL_PAUSE_SPEAKER_SIDE + LEVEL_PAUSE_SPEAKER_SWITCH_GAP + LEVEL_PAUSE_SWITCH_SIDE;
    const f32 width = keyWidth + LEVEL_PAUSE_KEY_GAP + labelWidth + LEVEL_PAUSE_MUSIC_STATE_GAP + stateWidth;
    const f32 left = std::round(LEVEL_PAUSE_PANEL[0] + (LEVEL_PAUSE_PANEL[2] - width) / 2.0f);
    const f32 labelX = left + keyWidth + LEVEL_PAUSE_KEY_GAP;
    const f32 stateX = labelX + labelWidth + LEVEL_PAUSE_MUSIC_STATE_GAP;
    return {left + keyWidth, labelX, stateX + LEVEL_PAUSE_SPEAKER_SIDE / 2.0f,
            stateX + stateWidth - LEVEL_PAUSE_SWITCH_SIDE / 2.0f};
}

// The prompt of a row's key, made where it will stand once the columns are known; a controller's
// named buttons all on the plain dark cap, so the column reads as one set.
static void _level_pause_prompt_add(Level* level, u32 row, ControlType control, f32 centerY)
{
    Ecs* ecs = level->ecs;
    const Font* keyFont = &ecs->resources->fonts[FONT_SMALL];
    const vec3 anchor = {0.0f, centerY, LEVEL_PAUSE_PIECE_DEPTH};
    EntityPrompt* prompt = &level->pausePrompts[row];
    entity_prompt_add(prompt, ecs, BUFFER_INTERFACE_TOP, keyFont, keyFont, control, LEVEL_PAUSE_GLYPH_ALONE,
                      LEVEL_PAUSE_GLYPH_ALONE, &anchor, ENTITY_PROMPT_ALIGN_RIGHT);
    EntityID ids[ENTITY_PROMPT_ID_COUNT];
    entity_prompt_ids_get(prompt, ids);
    for (EntityID id : ids)
        level_overlay_add(&level->pauseOverlay, id);
}

// One row's words, on the words' line.
static EntityID _level_pause_label_add(Level* level, const LevelPauseColumns* columns, const char* label, f32 centerY)
{
    const Font* font = &level->ecs->resources->fonts[FONT_DEFAULT];
    return _level_pause_text_add(level, FONT_DEFAULT, label, columns->labelX,
                                 std::round(centerY - static_cast<f32>(font_height_get(font)) / 2.0f) - 2.0f);
}

// The footer's parts one after the other, the line centred on the panel for the device shown:
// the keys that move the focus, "Choose", then the key that chooses with "OK".
static void _level_pause_footer_layout(Level* level)
{
    Ecs* ecs = level->ecs;
    EntityPrompt* accept = &level->pauseFooterPrompts[0];
    const bool isPad = accept->device == INPUT_DEVICE_PAD;
    const f32 keysWidth = isPad ? LEVEL_PAUSE_CHOOSE_ICON_SIDE : LEVEL_PAUSE_CHOOSE_KEY_STEP + LEVEL_PAUSE_CHOOSE_ICON_SIDE;
    const f32 chooseWidth = _level_pause_text_width_get(level, FONT_SMALL, LEVEL_PAUSE_CHOOSE_TEXT);
    const f32 width = keysWidth + LEVEL_PAUSE_CHOOSE_WORDS_GAP + chooseWidth + LEVEL_PAUSE_ACCEPT_GAP +
                      entity_prompt_width_get(accept, ecs, accept->device);
    const f32 left = std::round(LEVEL_PAUSE_PANEL[0] + (LEVEL_PAUSE_PANEL[2] - width) / 2.0f);
    for (u32 i = 0; i < 2; i++) {
        auto* icon = ecs_component_get<ComponentTextureQuad>(ecs, level->pauseChooseIconIDs[i]);
        if (icon == nullptr)
            continue;
        entity_icon_set(ecs, level->pauseChooseIconIDs[i], isPad ? LEVEL_PAUSE_CHOOSE_PAD_ICON : LEVEL_PAUSE_CHOOSE_KEY_ICONS[i]);
        icon->position[0] = left + LEVEL_PAUSE_CHOOSE_ICON_SIDE / 2.0f + LEVEL_PAUSE_CHOOSE_KEY_STEP * static_cast<f32>(i);
        icon->color[3] = isPad && i == 1 ? 0.0f : 1.0f;
    }
    auto* choose = ecs_component_get<ComponentText>(ecs, level->pauseChooseTextID);
    if (choose != nullptr) {
        choose->position[0] = left + keysWidth + LEVEL_PAUSE_CHOOSE_WORDS_GAP;
        component_text_tick(&choose->component, ecs);
    }
    const vec3 anchor = {left + keysWidth + LEVEL_PAUSE_CHOOSE_WORDS_GAP + chooseWidth + LEVEL_PAUSE_ACCEPT_GAP,
                         LEVEL_PAUSE_FOOTER_Y, LEVEL_PAUSE_PIECE_DEPTH};
    entity_prompt_anchor_set(accept, ecs, &anchor);
}

static void _level_pause_footer_add(Level* level)
{
    Ecs* ecs = level->ecs;
    const Font* font = &ecs->resources->fonts[FONT_SMALL];
    for (u32 i = 0; i < 2; i++) {
        const vec3 centre = {0.0f, LEVEL_PAUSE_FOOTER_Y, LEVEL_PAUSE_PIECE_DEPTH};
        level->pauseChooseIconIDs[i] = entity_icon_add(ecs, BUFFER_INTERFACE_TOP, LEVEL_PAUSE_CHOOSE_KEY_ICONS[i],
                                                       &centre, LEVEL_PAUSE_CHOOSE_ICON_SIDE);
        level_overlay_add(&level->pauseOverlay, level->pauseChooseIconIDs[i]);
    }
    level->pauseChooseTextID = level_overlay_text_add(&level->pauseOverlay, ecs, FONT_SMALL, LEVEL_PAUSE_CHOOSE_TEXT, 0.0f,
                                                      _level_pause_small_top_get(level, LEVEL_PAUSE_FOOTER_Y),
                                                      LEVEL_PAUSE_TEXT_DEPTH, &LEVEL_PAUSE_FOOTER_COLOR);
    EntityPrompt* accept = &level->pauseFooterPrompts[0];
    const vec3 anchor = {0.0f, LEVEL_PAUSE_FOOTER_Y, LEVEL_PAUSE_PIECE_DEPTH};
    entity_prompt_add(accept, ecs, BUFFER_INTERFACE_TOP, font, font, CONTROL_ACCEPT, LEVEL_PAUSE_ACCEPT_WORDS,
                      LEVEL_PAUSE_ACCEPT_WORDS, &anchor, ENTITY_PROMPT_ALIGN_LEFT);
    entity_prompt_color_set(accept, ecs, &LEVEL_PAUSE_FOOTER_COLOR, UI_PANEL_PAPER);
    EntityID ids[ENTITY_PROMPT_ID_COUNT];
    entity_prompt_ids_get(accept, ids);
    for (EntityID id : ids)
        level_overlay_add(&level->pauseOverlay, id);
    _level_pause_footer_layout(level);
}

// The speaker and the switch on or off.
static void _level_pause_music_state_set(Level* level, bool isMuted)
{
    Ecs* ecs = level->ecs;
    entity_icon_set(ecs, level->pauseSpeakerID, isMuted ? UI_ICON_SPEAKER_OFF : UI_ICON_SPEAKER_ON);
    entity_icon_set(ecs, level->pauseMusicSwitchID, isMuted ? UI_ICON_SWITCH_OFF : UI_ICON_SWITCH_ON);
}

// Left, top, width and height of row `row`, where the pointer chooses it.
static void _level_pause_row_rect_get(u32 row, vec4 out)
{
    out[0] = LEVEL_PAUSE_PANEL[0] + LEVEL_PAUSE_ROW_MARGIN;
    out[1] = LEVEL_PAUSE_FIRST_ROW_Y + LEVEL_PAUSE_ROW_STEP * static_cast<f32>(row) - LEVEL_PAUSE_ROW_HEIGHT / 2.0f;
    out[2] = LEVEL_PAUSE_PANEL[2] - 2.0f * LEVEL_PAUSE_ROW_MARGIN;
    out[3] = LEVEL_PAUSE_ROW_HEIGHT;
}

// The row under the pointer; none while the pointer is hidden (a controller or the keys drive the game).
static LevelPauseRow _level_pause_row_under_pointer_get(Level* level)
{
    Ecs* ecs = level->ecs;
    if (ecs->control->isPointerHidden)
        return LEVEL_PAUSE_ROW_NONE;
    vec2 pointer;
    mouse_buffer_position_get(&ecs->input->mouse, BUFFER_INTERFACE_TOP, ecs->renderer, &pointer);
    for (u32 row = 0; row < LEVEL_PAUSE_ROW_NONE; row++) {
        vec4 rect;
        _level_pause_row_rect_get(row, rect);
        if (pointer[0] >= rect[0] && pointer[0] < rect[0] + rect[2] && pointer[1] >= rect[1] && pointer[1] < rect[1] + rect[3])
            return static_cast<LevelPauseRow>(row);
    }
    return LEVEL_PAUSE_ROW_NONE;
}

// Up and Down move the focus (round from the last row to the first); the pointer moves it to the
// row it goes over. The focused row is lit.
static void _level_pause_focus_tick(Level* level)
{
    Ecs* ecs = level->ecs;
    const LevelPauseRow hover = _level_pause_row_under_pointer_get(level);
    if (hover != LEVEL_PAUSE_ROW_NONE && hover != level->pauseHoverRow)
        level->pauseFocusRow = hover;
    level->pauseHoverRow = hover;
    const u32 count = LEVEL_PAUSE_ROW_NONE;
    if (control_pressed(ecs->control, CONTROL_DOWN))
        level->pauseFocusRow = static_cast<LevelPauseRow>((level->pauseFocusRow + 1) % count);
    if (control_pressed(ecs->control, CONTROL_UP))
        level->pauseFocusRow = static_cast<LevelPauseRow>((level->pauseFocusRow + count - 1) % count);
    vec4 rect;
    _level_pause_row_rect_get(level->pauseFocusRow, rect);
    entity_panel_rect_set(&level->pauseHighlight, ecs, &rect);
}

// A left click chooses a row when it is let go on the row it went down on: the button is up again
// by the time the choice acts, so nothing of the click reaches the level after a resume.
static void _level_pause_click_tick(Level* level)
{
    const Control* control = level->ecs->control;
    if (control_pressed(control, CONTROL_SELECT))
        level->pausePressRow = level->pauseHoverRow;
    if (!control_released(control, CONTROL_SELECT))
        return;
    if (level->pausePressRow == level->pauseHoverRow)
        level->pauseClickedRow = level->pauseHoverRow;
    level->pausePressRow = LEVEL_PAUSE_ROW_NONE;
}

// Enter or the controller's A chooses the focused row when let go, as a click does; only a press
// made while paused counts, so an Enter held into the pause chooses nothing.
static void _level_pause_accept_tick(Level* level)
{
    const Control* control = level->ecs->control;
    if (control_pressed(control, CONTROL_ACCEPT))
        level->isPauseAcceptDown = true;
    if (!control_released(control, CONTROL_ACCEPT))
        return;
    if (level->isPauseAcceptDown)
        level->pauseClickedRow = level->pauseFocusRow;
    level->isPauseAcceptDown = false;
}

static void _level_pause_panel_add(Level* level)
{
    Ecs* ecs = level->ecs;
    LevelOverlay* overlay = &level->pauseOverlay;
    level_overlay_shadow_add(overlay, ecs, &LEVEL_PAUSE_PANEL, LEVEL_PAUSE_SHADOW_DEPTH);
    level_overlay_panel_add(overlay, ecs, UI_PANEL_LIGHT, &LEVEL_PAUSE_PANEL, LEVEL_PAUSE_PANEL_DEPTH);
    vec4 firstRow;
    _level_pause_row_rect_get(0, firstRow);
    entity_panel_add(&level->pauseHighlight, ecs, BUFFER_INTERFACE_TOP, UI_PANEL_KEY, &firstRow,
                     LEVEL_PAUSE_HIGHLIGHT_DEPTH);
    entity_panel_color_set(&level->pauseHighlight, ecs, &LEVEL_PAUSE_HIGHLIGHT_COLOR);
    for (EntityID id : level->pauseHighlight.pieces)
        level_overlay_add(overlay, id);
    level_overlay_ornaments_add(overlay, ecs, &LEVEL_PAUSE_PANEL, LEVEL_PAUSE_PIECE_DEPTH);

    const f32 centerX = LEVEL_PAUSE_PANEL[0] + LEVEL_PAUSE_PANEL[2] / 2.0f;
    const f32 titleWidth = _level_pause_text_width_get(level, FONT_LARGE, LEVEL_PAUSE_TEXT);
    EntityPanel ribbon;
    entity_panel_add(&ribbon, ecs, BUFFER_INTERFACE_TOP, UI_PANEL_RIBBON, &LEVEL_PAUSE_RIBBON, LEVEL_PAUSE_PIECE_DEPTH);
    for (EntityID id : ribbon.pieces)
        level_overlay_add(overlay, id);
    level->pausedTextID = level_overlay_text_add(overlay, ecs, FONT_LARGE, LEVEL_PAUSE_TEXT,
                                                 std::round(centerX - titleWidth / 2.0f), LEVEL_PAUSE_TITLE_Y,
                                                 LEVEL_PAUSE_TEXT_DEPTH, &LEVEL_PAUSE_TITLE_COLOR);
    auto* title = ecs_component_get<ComponentText>(ecs, level->pausedTextID);
    if (title != nullptr) {
        std::memcpy(title->shadowColor, LEVEL_PAUSE_TITLE_SHADOW_COLOR, sizeof(vec4));
        component_text_tick(&title->component, ecs);
    }

    const bool isMuted = music_muted_check();
    constexpr u32 CHOICE_COUNT = static_cast<u32>(std::size(LEVEL_PAUSE_CHOICES));
    ControlType controls[CHOICE_COUNT + 1];
    const char* labels[CHOICE_COUNT];
    f32 labelWidths[CHOICE_COUNT + 1];
    for (u32 i = 0; i < CHOICE_COUNT; i++) {
        controls[i] = LEVEL_PAUSE_CHOICES[i].control;
        labels[i] = LEVEL_PAUSE_CHOICES[i].label;
        labelWidths[i] = _level_pause_text_width_get(level, FONT_DEFAULT, labels[i]);
    }
    controls[CHOICE_COUNT] = CONTROL_MUTE;
    labelWidths[CHOICE_COUNT] = _level_pause_text_width_get(level, FONT_DEFAULT, LEVEL_PAUSE_MUSIC_TEXT);
    // The keys first: every key of a device as wide as its widest, so the column is even.
    f32 slots[2] = {0.0f, 0.0f};
    for (u32 i = 0; i < CHOICE_COUNT + 1; i++) {
        _level_pause_prompt_add(level, i, controls[i], LEVEL_PAUSE_FIRST_ROW_Y + LEVEL_PAUSE_ROW_STEP * static_cast<f32>(i));
        for (InputDevice device : {INPUT_DEVICE_MOUSE_KEYBOARD, INPUT_DEVICE_PAD})
            slots[device == INPUT_DEVICE_PAD ? 1 : 0] =
                std::max(slots[device == INPUT_DEVICE_PAD ? 1 : 0],
                         entity_prompt_width_get(&level->pausePrompts[i], ecs, device));
    }
    const LevelPauseColumns columns =
        _level_pause_columns_get(std::max(slots[0], slots[1]), labelWidths, CHOICE_COUNT + 1);
    for (u32 i = 0; i < CHOICE_COUNT + 1; i++) {
        EntityPrompt* prompt = &level->pausePrompts[i];
        // The keyboard's caps widen to one width; a controller's buttons keep their shapes, each
        // centred in a slot as wide as the widest, so pills and round buttons line up on one axis.
        prompt->glyphSlots[0] = slots[0];
        prompt->glyphSlots[1] = slots[1];
        const vec3 anchor = {columns.keyRight, LEVEL_PAUSE_FIRST_ROW_Y + LEVEL_PAUSE_ROW_STEP * static_cast<f32>(i),
                             LEVEL_PAUSE_PIECE_DEPTH};
        entity_prompt_anchor_set(prompt, ecs, &anchor);
    }

    for (u32 i = 0; i < CHOICE_COUNT; i++) {
        const f32 rowY = LEVEL_PAUSE_FIRST_ROW_Y + LEVEL_PAUSE_ROW_STEP * static_cast<f32>(i);
        const EntityID label = _level_pause_label_add(level, &columns, labels[i], rowY);
        if (i == 0)
            level->pauseHintTextID = label;
        const vec3 sign = {columns.switchX, rowY, LEVEL_PAUSE_PIECE_DEPTH};
        level_overlay_add(overlay, entity_icon_piece_add(ecs, BUFFER_INTERFACE_TOP, LEVEL_PAUSE_CHOICES[i].sign, &sign));
    }

    // The music's words, then its speaker and switch showing its state, on the last row.
    level->pauseMusicTextID = _level_pause_label_add(level, &columns, LEVEL_PAUSE_MUSIC_TEXT, LEVEL_PAUSE_MUTE_ROW_Y);
    const vec3 speakerPosition = {columns.speakerX, LEVEL_PAUSE_MUTE_ROW_Y, LEVEL_PAUSE_PIECE_DEPTH};
    level->pauseSpeakerID = entity_icon_add(ecs, BUFFER_INTERFACE_TOP, isMuted ? UI_ICON_SPEAKER_OFF : UI_ICON_SPEAKER_ON,
                                            &speakerPosition, LEVEL_PAUSE_SPEAKER_SIDE);
    level_overlay_add(overlay, level->pauseSpeakerID);
    const vec3 switchPosition = {columns.switchX, LEVEL_PAUSE_MUTE_ROW_Y, LEVEL_PAUSE_PIECE_DEPTH};
    level->pauseMusicSwitchID = entity_icon_add(ecs, BUFFER_INTERFACE_TOP, isMuted ? UI_ICON_SWITCH_OFF : UI_ICON_SWITCH_ON,
                                                &switchPosition, LEVEL_PAUSE_SWITCH_SIDE);
    level_overlay_add(overlay, level->pauseMusicSwitchID);
    _level_pause_music_state_set(level, isMuted);

    _level_pause_footer_add(level);
}

// While paused, M still mutes: the panel's last row follows it. The rows' keys follow the
// device last used.
static void _level_pause_music_tick(Level* level)
{
    if (!level->isPaused)
        return;
    Ecs* ecs = level->ecs;
    for (EntityPrompt& prompt : level->pausePrompts)
        entity_prompt_tick(&prompt, ecs);
    bool isFooterChanged = false;
    for (EntityPrompt& prompt : level->pauseFooterPrompts)
        isFooterChanged = entity_prompt_tick(&prompt, ecs) || isFooterChanged;
    if (isFooterChanged)
        _level_pause_footer_layout(level);
    _level_pause_music_state_set(level, music_muted_check());
}

void level_pause_init(Level* level)
{
    level->isPaused = false;
    entity_panel_none_set(&level->pauseHighlight);
    level->pauseMusicSwitchID = ENTITY_NONE;
    level->pauseChooseIconIDs[0] = ENTITY_NONE;
    level->pauseChooseIconIDs[1] = ENTITY_NONE;
    level->pauseChooseTextID = ENTITY_NONE;
    level->pauseFocusRow = LEVEL_PAUSE_ROW_RESUME;
    level->pauseHoverRow = LEVEL_PAUSE_ROW_NONE;
    level->pausePressRow = LEVEL_PAUSE_ROW_NONE;
    level->isPauseAcceptDown = false;
    level->pauseClickedRow = LEVEL_PAUSE_ROW_NONE;
    for (EntityPrompt& prompt : level->pausePrompts)
        entity_prompt_none_set(&prompt);
    for (EntityPrompt& prompt : level->pauseFooterPrompts)
        entity_prompt_none_set(&prompt);
}

void level_pause_tick(Level* level)
{
    Ecs* ecs = level->ecs;
    // The tick pass stands still while paused: the pointer follows the mouse from here, hidden
    // while a controller or the keys drive the game.
    level->pauseClickedRow = LEVEL_PAUSE_ROW_NONE;
    if (level->isPaused) {
        entity_cursor_follow(ecs, level->cursorID);
        _level_pause_focus_tick(level);
        _level_pause_click_tick(level);
        _level_pause_accept_tick(level);
        if (level->pauseClickedRow == LEVEL_PAUSE_ROW_MUSIC)
            music_mute_set(!music_muted_check());
    }
    _level_pause_music_tick(level);
    // Switching away from the window (focus lost, minimised) or pulling out the controller pauses as
    // P would; coming back does not unpause, and in that step P does not unpause either.
    if (event_press(&ecs->input->event, EVENT_FOCUS_LOST) || event_press(&ecs->input->event, EVENT_PAD_REMOVED)) {
        if (level->isPaused)
            return;
    } else if (!control_pressed(ecs->control, CONTROL_PAUSE) && level->pauseClickedRow != LEVEL_PAUSE_ROW_RESUME) {
        return;
    }
    if (level->isPaused) {
        level_unpause(level);
        sound_play(&ecs->resources->sounds[SOUND_UNPAUSE]);
    } else {
        level_pause(level);
        sound_play(&ecs->resources->sounds[SOUND_PAUSE]);
    }
    level->isPaused = !level->isPaused;
}

void level_pause(Level* level)
{
    Ecs* ecs = level->ecs;

    // "PAUSED" is the one centre text now: a fading "Ready..." or "FINISH!" would freeze under it.
    level_center_text_clear(level);
    _level_pause_panel_add(level);

    entity_cursor_follow(ecs, level->cursorID);
    level->pausePressRow = LEVEL_PAUSE_ROW_NONE;
    level->isPauseAcceptDown = false;
    // The panel opens on Resume, or on the row under the pointer.
    level->pauseFocusRow = LEVEL_PAUSE_ROW_RESUME;
    level->pauseHoverRow = LEVEL_PAUSE_ROW_NONE;
    _level_pause_focus_tick(level);
    // Every component stands still, timers included; drawing goes on.
    ecs->isFunctionDisabled[ECS_FUNCTION_TICK] = true;
    ecs->isFunctionDisabled[ECS_FUNCTION_UPDATE] = true;

    level_pause_dim_set(level, LEVEL_PAUSE_DIM);
    // The messages step out of the way of the panel.
    level_text_queue_alpha_set(level, 0.0f);
}

void level_unpause(Level* level)
{
    Ecs* ecs = level->ecs;

    if (level->isPaused)
        level_overlay_clear(&level->pauseOverlay, ecs);

    ecs->isFunctionDisabled[ECS_FUNCTION_TICK] = false;
    ecs->isFunctionDisabled[ECS_FUNCTION_UPDATE] = false;

    level_text_queue_alpha_set(level, 1.0f);
    // A result panel keeps the field dimmed behind it.
    level_pause_dim_set(level, level->isResultShown ? LEVEL_RESULT_DIM : 1.0f);
}

} // namespace pondwick
