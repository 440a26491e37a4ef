#include "ecs/entities/entity_prompt.h"

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_icon.h"
#include "ecs/entities/entity_text.h"
#include "engine/font.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pondwick {

// A hidden key-cap still needs a name to be built with.
static constexpr const char* ENTITY_PROMPT_KEYCAP_PLACEHOLDER = "-";

// The controller's buttons known by a name rather than a letter or a shape show that name on a
// dark cap in the game's font: drawn in a 32-pixel icon it would be too small to read.
struct EntityPromptPadName {
    UiIcon icon;
    const char* name;
};
// Measuring and drawing both look icons up here through _entity_prompt_glyph_get, so a row added
// or removed changes the width and the picture together.
static constexpr EntityPromptPadName ENTITY_PROMPT_PAD_NAMES[] = {
    {UI_ICON_PAD_START, "START"}, {UI_ICON_PAD_BACK, "BACK"}, {UI_ICON_PAD_LB, "LB"},
    {UI_ICON_PAD_RB, "RB"},       {UI_ICON_PAD_LT, "LT"},     {UI_ICON_PAD_RT, "RT"},
};

// The line of one device split at the glyph's mark.
struct EntityPromptLine {
    // The extra byte holds the terminating zero after the longest words.
    char before[ENTITY_PROMPT_WORDS_MAX + 1];
    char after[ENTITY_PROMPT_WORDS_MAX + 1];
    ControlGlyph glyph; // neither key nor icon when the line has no glyph
    bool isPadCap;      // the key-cap names a controller's button
    bool isShown;
};

// A glyph as the prompt draws it: a named controller button becomes a dark cap with its name.
static ControlGlyph _entity_prompt_glyph_get(ControlType control, InputDevice device, bool* isPadCap)
{
    ControlGlyph glyph = control_glyph_get(control, device);
    // An empty key name counts as none, so the glyph falls back to its icon instead of an empty
    // cap.
    if (glyph.keyName != nullptr && glyph.keyName[0] == '\0')
        glyph.keyName = nullptr;
    *isPadCap = false;
    for (const EntityPromptPadName& padName : ENTITY_PROMPT_PAD_NAMES) {
        // A real key name wins over the table, and once a row has matched, the name it sets stops
        // later rows from matching. The icon stays set beside the name, so callers must test
        // keyName first.
        if (glyph.keyName == nullptr && glyph.icon == padName.icon) {
            glyph.keyName = padName.name;
            *isPadCap = true;
        }
    }
    return glyph;
}

static void _entity_prompt_line_get(const EntityPrompt* prompt, InputDevice device, EntityPromptLine* out)
{
    *out = {};
    // Clearing alone would leave the icon at value 0 rather than at UI_ICON_COUNT, which stands
    // for no icon here.
    out->glyph = {nullptr, UI_ICON_COUNT};
    const char* words = prompt->words[device == INPUT_DEVICE_PAD ? 1 : 0];
    if (words == nullptr)
        return;
    out->isShown = true;
    const char* mark = std::strchr(words, ENTITY_PROMPT_GLYPH_MARK);
    // In "Press @ to skip" the mark is at index 6, so 6 bytes go to `before` and the text from
    // index 7 on goes to `after`.
    const u64 beforeLength = mark != nullptr ? static_cast<u64>(mark - words) : std::strlen(words);
    // Longer words are cut at 127 bytes; the record was zeroed above, so the last byte still ends
    // the string. The strncpy below relies on the same.
    std::memcpy(out->before, words, std::min<u64>(beforeLength, ENTITY_PROMPT_WORDS_MAX));
    if (mark == nullptr)
        return;
    std::strncpy(out->after, mark + 1, ENTITY_PROMPT_WORDS_MAX);
    out->glyph = _entity_prompt_glyph_get(prompt->control, device, &out->isPadCap);
}

static f32 _entity_prompt_words_width_get(const Font* font, const char* words)
{
    return font_text_width_get(font, words, std::strlen(words));
}

// The cap a line's glyph stands on: a shaped one for a shoulder button or Back when the prompt
// asks for them, else the plain cap.
static UiPanelStyle _entity_prompt_cap_style_get(const EntityPrompt* prompt, const EntityPromptLine* line)
{
    if (!prompt->isPadShaped || !line->isPadCap)
        return UI_PANEL_KEY;
    switch (line->glyph.icon) {
    case UI_ICON_PAD_LB:
    case UI_ICON_PAD_RB:
        return UI_PANEL_PAD_BUMPER;
    case UI_ICON_PAD_BACK:
        return UI_PANEL_PAD_BACK;
    default:
        return UI_PANEL_KEY;
    }
}

static f32 _entity_prompt_glyph_width_get(const Font* keyFont, const ControlGlyph* glyph)
{
    // Without a key font a named glyph measures 0. An icon is square, so its width is the glyph
    // height.
    if (glyph->keyName != nullptr)
        return keyFont != nullptr ? entity_keycap_width_get(keyFont, glyph->keyName, ENTITY_PROMPT_GLYPH_HEIGHT) : 0.0f;
    return glyph->icon != UI_ICON_COUNT ? ENTITY_PROMPT_GLYPH_HEIGHT : 0.0f;
}

// The font the prompt's key-cap writes its name in.
static const Font* _entity_prompt_key_font_get(const EntityPrompt* prompt, Ecs* ecs)
{
    const auto* name = ecs_component_get<ComponentText>(ecs, prompt->keycap.textID);
    return name != nullptr ? name->font : nullptr;
}

// The glyph's own width, and the room it takes on the line of `device`.
static f32 _entity_prompt_line_glyph_width_get(const EntityPrompt* prompt, Ecs* ecs, const EntityPromptLine* line)
{
    return _entity_prompt_glyph_width_get(_entity_prompt_key_font_get(prompt, ecs), &line->glyph);
}

static f32 _entity_prompt_line_slot_get(const EntityPrompt* prompt, f32 glyphWidth, InputDevice device)
{
    if (glyphWidth <= 0.0f)
        return 0.0f;
    return std::max(glyphWidth, prompt->glyphSlots[device == INPUT_DEVICE_PAD ? 1 : 0]);
}

static f32 _entity_prompt_line_width_get(const EntityPrompt* prompt, Ecs* ecs, const EntityPromptLine* line,
                                         InputDevice device)
{
    if (!line->isShown)
        return 0.0f;
    return _entity_prompt_words_width_get(prompt->font, line->before) +
           _entity_prompt_line_slot_get(prompt, _entity_prompt_line_glyph_width_get(prompt, ecs, line), device) +
           _entity_prompt_words_width_get(prompt->font, line->after);
}

// Sets words, place and colour of one of the two texts, and lays it out now.
static void _entity_prompt_words_set(const EntityPrompt* prompt, Ecs* ecs, EntityID id, const char* words, f32 x,
                                     f32 alpha)
{
    auto* text = ecs_component_get<ComponentText>(ecs, id);
    if (text == nullptr)
        return;
    std::memcpy(text->color, prompt->color, sizeof(vec4));
    // An empty text is made transparent but keeps its entity, ready for a device whose words do
    // fill it.
    text->color[3] = words[0] != '\0' ? alpha : 0.0f;
    text->position[0] = std::round(x);
    // Centres the text on the anchor's y, on a whole unit: an anchor at 100 with a font height of
    // 25 gives 87.5, rounded to 88.
    text->position[1] = std::round(prompt->anchor[1] - static_cast<f32>(font_height_get(prompt->font)) / 2.0f);
    text->position[2] = prompt->anchor[2] - 0.001f;
    // The length passed counts the terminating zero, so empty words pass 1.
    component_text_string_set(text, ecs, words, static_cast<s32>(std::strlen(words)) + 1);
    component_text_tick(&text->component, ecs);
}

static void _entity_prompt_layout(EntityPrompt* prompt, Ecs* ecs)
{
    EntityPromptLine line;
    _entity_prompt_line_get(prompt, prompt->device, &line);
    prompt->width = _entity_prompt_line_width_get(prompt, ecs, &line, prompt->device);
    const f32 shift = prompt->align == ENTITY_PROMPT_ALIGN_CENTER  ? prompt->width / 2.0f
                      : prompt->align == ENTITY_PROMPT_ALIGN_RIGHT ? prompt->width
                                                                   : 0.0f;
    const f32 left = std::round(prompt->anchor[0] - shift);
    const f32 alpha = prompt->color[3];
    const f32 glyphLeft = left + _entity_prompt_words_width_get(prompt->font, line.before);
    const UiPanelStyle capStyle = _entity_prompt_cap_style_get(prompt, &line);
    // A keyboard's key fills its slot; a controller's button or an icon keeps its shape and stands
    // in the middle of it.
    const bool isFilling = !line.isPadCap && capStyle == UI_PANEL_KEY;
    entity_keycap_min_width_set(&prompt->keycap, ecs, 0.0f);
    const f32 glyphWidth = _entity_prompt_line_glyph_width_get(prompt, ecs, &line);
    const f32 slotWidth = _entity_prompt_line_slot_get(prompt, glyphWidth, prompt->device);
    const f32 capLeft = isFilling ? glyphLeft : std::round(glyphLeft + (slotWidth - glyphWidth) / 2.0f);

    _entity_prompt_words_set(prompt, ecs, prompt->beforeID, line.before, left, alpha);
    _entity_prompt_words_set(prompt, ecs, prompt->afterID, line.after, glyphLeft + slotWidth, alpha);

    const f32 glyphTop = std::round(prompt->anchor[1] - ENTITY_PROMPT_GLYPH_HEIGHT / 2.0f);
    auto* name = ecs_component_get<ComponentText>(ecs, prompt->keycap.textID);
    if (line.glyph.keyName != nullptr) {
        entity_keycap_pad_set(&prompt->keycap, ecs, line.isPadCap);
        entity_keycap_style_set(&prompt->keycap, ecs, capStyle);
        entity_keycap_label_set(&prompt->keycap, ecs, line.glyph.keyName);
        entity_keycap_min_width_set(&prompt->keycap, ecs, isFilling ? slotWidth : 0.0f);
        entity_keycap_position_set(&prompt->keycap, ecs, capLeft, glyphTop);
        // The name's glyphs and their shadows are made again where the name now stands.
        if (name != nullptr)
            component_text_string_set(name, ecs, line.glyph.keyName, name->length + 1);
    } else if (name != nullptr) {
        // A hidden cap keeps no name: no stale key stays among the scene's words.
        component_text_string_set(name, ecs, "", 1);
    }
    entity_keycap_alpha_set(&prompt->keycap, ecs, line.glyph.keyName != nullptr ? alpha : 0.0f);
    // Laid out and coloured at once, also while the tick pass stands still.
    if (name != nullptr)
        component_text_tick(&name->component, ecs);

    auto* icon = ecs_component_get<ComponentTextureQuad>(ecs, prompt->iconID);
    if (icon != nullptr) {
        const bool isIcon = line.glyph.keyName == nullptr && line.glyph.icon != UI_ICON_COUNT;
        if (isIcon)
            entity_icon_set(ecs, prompt->iconID, line.glyph.icon);
        icon->position[0] = std::round(glyphLeft + slotWidth / 2.0f);
        icon->position[1] = prompt->anchor[1];
        icon->color[3] = isIcon ? alpha : 0.0f;
    }
}

void entity_prompt_add(EntityPrompt* out, Ecs* ecs, BufferType buffer, const Font* font, const Font* keyFont,
                       ControlType control, const char* mouseKeyboardWords, const char* padWords,
                       const vec3* anchor, EntityPromptAlign align)
{
    // Clears the whole record, so it must come before the fields are filled in.
    entity_prompt_none_set(out);
    out->control = control;
    out->words[0] = mouseKeyboardWords;
    out->words[1] = padWords;
    // Without control state the prompt starts with the mouse and keyboard words.
    out->device = ecs->control != nullptr ? ecs->control->device : INPUT_DEVICE_MOUSE_KEYBOARD;
    out->align = align;
    std::memcpy(out->anchor, *anchor, sizeof(vec3));
    out->font = font;
    for (u32 c = 0; c < 4; c++)
        out->color[c] = 1.0f;

    // The x and y given here are provisional, as the layout below replaces them. The icon's depth
    // is set here, since the layout writes only its x and y.
    const vec3 glyphPosition = {(*anchor)[0], (*anchor)[1], (*anchor)[2]};
    entity_keycap_add(&out->keycap, ecs, buffer, keyFont, ENTITY_PROMPT_KEYCAP_PLACEHOLDER, &glyphPosition,
                      ENTITY_PROMPT_GLYPH_HEIGHT);
    // The icon is a starting picture: the layout swaps it for the control's own or hides it.
    out->iconID = entity_icon_add(ecs, buffer, UI_ICON_PAD_A, &glyphPosition, ENTITY_PROMPT_GLYPH_HEIGHT);
    const vec3 wordsPosition = {(*anchor)[0], (*anchor)[1], (*anchor)[2] - 0.001f};
    out->beforeID = entity_text_add(ecs, font, buffer, "", &wordsPosition, -1);
    out->afterID = entity_text_add(ecs, font, buffer, "", &wordsPosition, -1);
    _entity_prompt_layout(out, ecs);
}

bool entity_prompt_tick(EntityPrompt* prompt, Ecs* ecs)
{
    // A record holding no prompt has nothing to lay out.
    if (ecs->control == nullptr || ecs->control->device == prompt->device || prompt->beforeID == ENTITY_NONE)
        return false;
    // Stored before the layout, which picks the words and glyph by this field.
    prompt->device = ecs->control->device;
    _entity_prompt_layout(prompt, ecs);
    return true;
}

void entity_prompt_color_set(EntityPrompt* prompt, Ecs* ecs, const vec4* color, const f32* shadowFace)
{
    std::memcpy(prompt->color, *color, sizeof(vec4));
    for (EntityID id : {prompt->beforeID, prompt->afterID}) {
        auto* text = ecs_component_get<ComponentText>(ecs, id);
        if (text != nullptr && shadowFace != nullptr)
            std::memcpy(text->shadowColor, COMPONENT_TEXT_SHADOW_COLOR_NONE, sizeof(vec4));
    }
    // The glyphs' shadows take their colour when they are made: the layout makes them again.
    _entity_prompt_layout(prompt, ecs);
}

void entity_prompt_pad_shaped_set(EntityPrompt* prompt, Ecs* ecs, bool isShaped)
{
    prompt->isPadShaped = isShaped;
    _entity_prompt_layout(prompt, ecs);
}

void entity_prompt_glyph_slots_set(EntityPrompt* prompt, Ecs* ecs, f32 keyboardWidth, f32 padWidth)
{
    prompt->glyphSlots[0] = keyboardWidth;
    prompt->glyphSlots[1] = padWidth;
    _entity_prompt_layout(prompt, ecs);
}

void entity_prompt_anchor_set(EntityPrompt* prompt, Ecs* ecs, const vec3* anchor)
{
    std::memcpy(prompt->anchor, *anchor, sizeof(vec3));
    _entity_prompt_layout(prompt, ecs);
}

// Needs no prompt, so a caller can reserve room for a glyph before adding one. Named controller
// buttons are measured as caps, just as they are drawn.
f32 entity_prompt_glyph_width_get(const Font* keyFont, ControlType control, InputDevice device)
{
    bool isPadCap = false;
    const ControlGlyph glyph = _entity_prompt_glyph_get(control, device, &isPadCap);
    return _entity_prompt_glyph_width_get(keyFont, &glyph);
}

f32 entity_prompt_width_get(const EntityPrompt* prompt, Ecs* ecs, InputDevice device)
{
    EntityPromptLine line;
    _entity_prompt_line_get(prompt, device, &line);
    return _entity_prompt_line_width_get(prompt, ecs, &line, device);
}

// `out` needs room for ENTITY_PROMPT_ID_COUNT ids: the panel pieces come first, then the cap's
// name, the icon and the two texts. An id may be ENTITY_NONE when the record holds no prompt.
void entity_prompt_ids_get(const EntityPrompt* prompt, EntityID* out)
{
    std::memcpy(out, prompt->keycap.panel.pieces, sizeof(prompt->keycap.panel.pieces));
    out[ENTITY_PANEL_PIECE_COUNT] = prompt->keycap.textID;
    out[ENTITY_PANEL_PIECE_COUNT + 1] = prompt->iconID;
    out[ENTITY_PANEL_PIECE_COUNT + 2] = prompt->beforeID;
    out[ENTITY_PANEL_PIECE_COUNT + 3] = prompt->afterID;
}

// Only resets the record and deletes no entity; on a live prompt the ids would be lost. The
// ENTITY_NONE in beforeID is what makes entity_prompt_tick skip the record.
void entity_prompt_none_set(EntityPrompt* prompt)
{
    *prompt = {};
    entity_keycap_none_set(&prompt->keycap);
    prompt->iconID = ENTITY_NONE;
    prompt->beforeID = ENTITY_NONE;
    prompt->afterID = ENTITY_NONE;
}

void entity_prompt_delete(EntityPrompt* prompt, Ecs* ecs)
{
    entity_keycap_delete(&prompt->keycap, ecs);
    // Some ids may already have been deleted with their group, so logging is off for these deletes
    // and then put back to what it was.
    const bool wasLog = ecs_log_set(ecs, false);
    for (EntityID id : {prompt->iconID, prompt->beforeID, prompt->afterID}) {
        if (id != ENTITY_NONE)
            ecs_entity_delete(ecs, id);
    }
    ecs_log_set(ecs, wasLog);
    entity_prompt_none_set(prompt);
}

} // namespace pondwick
