#include "ecs/components/component_text.h"

#include "ecs/components/component_drop_shadow.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_glyph.h"
#include "engine/font.h"

#include <cmath>
#include <cstring>

namespace pondwick {

static constexpr vec2 SCALE_DEFAULT = {1.0f, 1.0f};
static constexpr vec3 POSITION_DEFAULT = {0.0f, 0.0f, 0.0f};

// The glyph texture of a character: a newline is drawn with the space's glyph, and so is anything
// outside the 128 codes that have a texture.
static const Texture* _component_text_glyph_texture_get(const Font* font, char c)
{
    s32 code = (s32)(unsigned char)c;

    if (c == '\n' || code >= FONT_GLYPH_COUNT)
        code = ' ';

    return &font->glyphs[code];
}

// Deletes every glyph entity (each takes its shadow sprite with it) and empties the list.
static void _component_text_glyphs_delete(ComponentText* text, Ecs* ecs)
{
    for (u32 i = 0; i < text->glyphs.length; i++)
        ecs_entity_delete(ecs, *(EntityID*)vector_get(&text->glyphs, (s32)i));

    vector_clear(&text->glyphs);
}

static bool _component_text_digit_check(char c)
{
    return c >= '0' && c <= '9';
}

// Room of one digit when digits are fixed: the widest digit's advance; 0 when they are not.
static f32 _component_text_digit_cell_get(const ComponentText* text)
{
    if (!text->isDigitFixed)
        return 0.0f;
    s32 widest = 0;
    for (char c = '0'; c <= '9'; c++) {
        GlyphMetrics metrics;
        font_glyph_metrics_init(text->font, &metrics, c);
        widest = metrics.advance > widest ? metrics.advance : widest;
    }
    return (f32)widest;
}

// Advance and kerning of character i, and where its glyph's ink stands from the pen: its left
// bearing, and a fixed digit is centred in its cell and has no kerning on either side.
static void _component_text_glyph_step_get(const ComponentText* text, s32 i, f32 digitCell, f32* advance, f32* kern,
                                           f32* inset)
{
    const char c = text->string[i];
    const char next = i + 1 < COMPONENT_TEXT_STRING_MAX ? text->string[i + 1] : '\0';
    GlyphMetrics metrics;
    font_glyph_metrics_init(text->font, &metrics, c);
    *advance = (f32)metrics.advance * text->scale[0];
    *kern = (f32)font_glyph_kerning_get(text->font, c, next) * text->scale[0];
    *inset = (f32)metrics.minx * text->scale[0];
    if (digitCell <= 0.0f)
        return;
    if (_component_text_digit_check(c)) {
        const f32 cell = digitCell * text->scale[0];
        *inset += std::round((cell - *advance) / 2.0f);
        *advance = cell;
    }
    if (_component_text_digit_check(c) || _component_text_digit_check(next))
        *kern = 0.0f;
}

f32 component_text_width_get(const ComponentText* text)
{
    if (!text->font)
        return 0.0f;
    const f32 digitCell = _component_text_digit_cell_get(text);
    f32 width = 0.0f;
    for (s32 i = 0; i < text->length && text->string[i] != '\n'; i++) {
        f32 advance, kern, inset;
        _component_text_glyph_step_get(text, i, digitCell, &advance, &kern, &inset);
        width += advance + (i + 1 < text->length && text->string[i + 1] != '\n' ? kern : 0.0f);
    }
    return width;
}

// Pen layout: advance plus kerning along a line; a newline, or a space once the line is wider than
// wrapWidth, starts the next line one line skip lower and becomes its first glyph without advancing.
// Each glyph lies 0.0001 in front of the one before it.
static void _component_text_glyphs_position_set(ComponentText* text, Ecs* ecs)
{
    if (!text->font)
        return;

    f32 lineSkip = (f32)font_line_skip_get(text->font);
    vec2 pen = {text->position[0], text->position[1]};
    f32 z = text->position[2];
    f32 lineWidth = 0.0f;

    const f32 digitCell = _component_text_digit_cell_get(text);

    for (s32 i = 0; i < text->length && i < (s32)text->glyphs.length; i++) {
        char c = text->string[i];

        f32 advance, kern, inset;
        _component_text_glyph_step_get(text, i, digitCell, &advance, &kern, &inset);

        bool isWrap = c == ' ' && text->wrapWidth != -1 && lineWidth > (f32)text->wrapWidth;

        if (c == '\n' || isWrap) {
            pen[0] = text->position[0];
            pen[1] = pen[1] + lineSkip * text->scale[1];
            lineWidth = 0.0f;
            advance = 0.0f;
            inset = 0.0f;
        }

        EntityID glyphID = *(EntityID*)vector_get(&text->glyphs, i);
        ComponentTextureQuad* quad = ecs_component_get<ComponentTextureQuad>(ecs, glyphID);

        if (quad) {
            quad->position[0] = pen[0] + inset;
            quad->position[1] = pen[1];
            quad->position[2] = z;
        }

        z -= COMPONENT_TEXT_GLYPH_DEPTH_STEP;
        pen[0] += advance + kern;
        lineWidth += advance + kern;
    }
}

// One glyph entity per character, all at the text's position until the layout moves them; the
// shadows are synchronised at once so that they stand at the laid-out places before the next draw.
static void _component_text_glyphs_create(ComponentText* text, Ecs* ecs)
{
    vec2 shadowOffset = {0.0f, std::trunc((f32)text->font->pointSize * COMPONENT_TEXT_SHADOW_OFFSET_FACTOR)};

    for (s32 i = 0; i < text->length; i++) {
        const Texture* texture = _component_text_glyph_texture_get(text->font, text->string[i]);
        vec2 size = {(f32)texture->width * text->scale[0], (f32)texture->height * text->scale[1]};
        EntityID id = entity_glyph_add(ecs, texture, text->buffer, &size, &text->position, &text->color,
                                       &text->shadowColor, &shadowOffset);
        vector_push(&text->glyphs, &id);
    }

    _component_text_glyphs_position_set(text, ecs);

    for (u32 i = 0; i < text->glyphs.length; i++) {
        EntityID glyphID = *(EntityID*)vector_get(&text->glyphs, (s32)i);
        Component* dropShadow = ecs_component_get(ecs, COMPONENT_DROP_SHADOW, glyphID);

        if (dropShadow)
            component_drop_shadow_tick(dropShadow, ecs);
    }
}

void component_text_add(Component* component, Ecs* ecs)
{
    (void)ecs;
    ComponentText* text = ecs_component_cast<ComponentText>(component);

    text->buffer = BUFFER_BACKGROUND;
    text->font = nullptr;
    vector_init(&text->glyphs, sizeof(EntityID));
    std::memset(text->string, 0, sizeof(text->string));
    text->wrapWidth = -1;
    text->length = 0;
    glm_vec2_copy((f32*)SCALE_DEFAULT, text->scale);
    glm_vec3_copy((f32*)POSITION_DEFAULT, text->position);
    glm_vec4_copy((f32*)OPAQUE, text->color);
    glm_vec4_copy((f32*)TRANSPARENT, text->colorCover);
    glm_vec4_copy((f32*)COMPONENT_TEXT_SHADOW_COLOR_DEFAULT, text->shadowColor);
    text->isDigitFixed = false;
}

void component_text_init(ComponentText* text, Ecs* ecs, const Font* font, BufferType buffer, const char* string,
                         const vec3* position, s32 length, s32 wrapWidth)
{
    text->font = font;
    text->buffer = buffer;
    glm_vec3_copy((f32*)*position, text->position);
    text->wrapWidth = wrapWidth;
    component_text_string_set(text, ecs, string, length);
}

// Glyph entities live in other lists, so creating and deleting them leaves this record in place.
void component_text_string_set(ComponentText* text, Ecs* ecs, const char* string, s32 length)
{
    _component_text_glyphs_delete(text, ecs);

    // Taken aside first: the caller may pass the text's own characters.
    char characters[COMPONENT_TEXT_STRING_MAX] = {};
    s32 count = 0;
    bool isAccepted = length > 0 && length <= COMPONENT_TEXT_STRING_MAX && string && text->font;

    // Never read past the caller's terminating zero, whatever length it passed.
    if (isAccepted) {
        count = (s32)strnlen(string, (size_t)length);
        std::memcpy(characters, string, (size_t)count);
    }

    // A refused string leaves an empty text rather than a length without glyphs.
    std::memcpy(text->string, characters, sizeof(text->string));
    text->length = count;

    if (count == 0)
        return;

    _component_text_glyphs_create(text, ecs);
}

// Glyph shadows take the red, green and blue of shadowColor (a change to it shows at the next tick,
// with no need to make the glyphs again) but the text's alpha, so a fading text fades its shadows
// too; a shadowColor of alpha zero keeps them hidden. The drop-shadow list ticks before this one, so a shadow follows its glyph's new position one
// tick later.
void component_text_tick(Component* component, Ecs* ecs)
{
    ComponentText* text = ecs_component_cast<ComponentText>(component);

    _component_text_glyphs_position_set(text, ecs);

    for (u32 i = 0; i < text->glyphs.length; i++) {
        EntityID glyphID = *(EntityID*)vector_get(&text->glyphs, (s32)i);
        ComponentTextureQuad* quad = ecs_component_get<ComponentTextureQuad>(ecs, glyphID);
        ComponentDropShadow* dropShadow =
            ecs_component_get<ComponentDropShadow>(ecs, glyphID);

        if (quad) {
            glm_vec4_copy(text->color, quad->color);
            glm_vec4_copy(text->colorCover, quad->colorCover);
        }

        if (!dropShadow || !dropShadow->isCreated)
            continue;
        // The drop shadow copies its own colour onto its sprite at each of its ticks.
        const f32 shadowAlpha = text->shadowColor[3] == 0.0f ? 0.0f : text->color[3];
        for (u32 c = 0; c < 3; c++)
            dropShadow->color[c] = text->shadowColor[c];
        dropShadow->color[3] = shadowAlpha;

        ComponentTextureQuad* shadow =
            ecs_component_get<ComponentTextureQuad>(ecs, dropShadow->shadowID);

        if (shadow) {
            for (u32 c = 0; c < 3; c++)
                shadow->color[c] = text->shadowColor[c];
            shadow->color[3] = shadowAlpha;
            glm_vec4_copy(text->colorCover, shadow->colorCover);
        }
    }
}

void component_text_delete(Component* component, Ecs* ecs)
{
    ComponentText* text = ecs_component_cast<ComponentText>(component);
    _component_text_glyphs_delete(text, ecs);
    vector_free(&text->glyphs);
    text->length = 0;
}

void component_text_release(Component* component, Ecs* ecs)
{
    (void)ecs;
    vector_free(&ecs_component_cast<ComponentText>(component)->glyphs);
}

} // namespace pondwick
