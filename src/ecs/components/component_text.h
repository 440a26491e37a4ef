#pragma once
// ComponentText: a string drawn as one glyph entity per character, each with a drop shadow.

#include "ecs/ecs_component.h"
#include "engine/renderer.h" // BufferType
#include "engine/vector.h"

namespace pondwick {

struct Font;
struct Texture;

inline constexpr s32 COMPONENT_TEXT_STRING_MAX = 1024;             // characters a text can hold
inline constexpr f32 COMPONENT_TEXT_GLYPH_DEPTH_STEP = 0.0001f;    // each later glyph lies this much in front
inline constexpr f32 COMPONENT_TEXT_SHADOW_OFFSET_FACTOR = 0.125f; // shadow drop as a share of the point size
inline constexpr vec4 COMPONENT_TEXT_SHADOW_COLOR_DEFAULT = {0.0f, 0.0f, 0.0f, 1.0f};
// For words on a plate or paper that need no shadow. A shadow in the plate's own colour is not
// enough: a half-covered texel of it blends the buffer's alpha below one, so the picture behind
// the plate shows through as a faint ghost outline of the words under them. At alpha zero the
// shadow leaves both colour and alpha untouched.
inline constexpr vec4 COMPONENT_TEXT_SHADOW_COLOR_NONE = {0.0f, 0.0f, 0.0f, 0.0f};

struct ComponentText {
    Component component;
    BufferType buffer;                      // render buffer of the glyph quads
    const Font* font;                       // borrowed from the resources
    Vector glyphs;                          // EntityID per character, in string order
    char string[COMPONENT_TEXT_STRING_MAX]; // zero-filled after the last character
    s32 wrapWidth;                          // pixels; a space breaks the line once it is wider than this; -1: no wrapping
    s32 length;                             // characters in string, and glyphs
    vec2 scale;                             // multiplies glyph sizes, advances and line skip
    vec3 position;                          // top-left of the first glyph; z of the first glyph
    vec4 color;                             // colour of every glyph
    vec4 colorCover;                        // cover colour of every glyph and shadow
    vec4 shadowColor;                       // colour of the glyph shadows; alpha zero hides them, any other alpha is the text's
    bool isDigitFixed;                      // every digit takes the widest digit's room: counters and clocks keep still
};
PONDWICK_COMPONENT_CHECK(ComponentText, COMPONENT_TEXT);

// Add callback: buffer 0, no font, no glyphs, wrapWidth -1, scale (1, 1), white, no cover, black shadows,
// proportional digits.
void component_text_add(Component* component, Ecs* ecs);
// Stores font, buffer, position and wrapWidth, then sets the first `length` characters of string.
void component_text_init(ComponentText* text, Ecs* ecs, const Font* font, BufferType buffer, const char* string,
                         const vec3* position, s32 length, s32 wrapWidth);
// Replaces the characters and rebuilds every glyph; more than 1024 characters leave an empty text.
void component_text_string_set(ComponentText* text, Ecs* ecs, const char* string, s32 length);
// Width of the laid-out first line in buffer units (scale and fixed digits included).
f32 component_text_width_get(const ComponentText* text);
// Tick callback: lays the glyphs out and copies the text's colours to glyphs and shadows.
void component_text_tick(Component* component, Ecs* ecs);
// Delete callback: deletes every glyph entity (and so its shadow) and frees the glyph list.
void component_text_delete(Component* component, Ecs* ecs);

// Release callback: frees the glyphs list when the registry empties without deleting.
void component_text_release(Component* component, Ecs* ecs);

} // namespace pondwick
