#pragma once
// Fonts: one TrueType face at one point size, with a white glyph texture for each ASCII code.

#include "base/types.h"
#include "engine/texture.h"

#include <SDL_ttf.h>

namespace pondwick {

inline constexpr s32 FONT_GLYPH_COUNT = 128;

struct Font {
    TTF_Font* handle;
    Texture glyphs[FONT_GLYPH_COUNT]; // indexed by character code
    Texture atlas;                    // every glyph once more, side by side, for drawing text in one go
    u8* atlasPixels;                  // the atlas's pixels, rows from the top, kept for font_atlases_join
    s32 pointSize;
    bool isInitialized;
};

// A glyph's box as SDL_ttf reports it, in pixels.
struct GlyphMetrics {
    s32 minx;
    s32 miny;
    s32 maxx;
    s32 maxy;
    s32 advance;
};

// Opens the font and renders its 128 glyph textures; logs and returns false when the file cannot be opened.
bool font_init(Font* font, const char* path, s32 pointSize);
// Moves the atlases of the fonts into one texture, one under the other, and points their glyphs
// there, so text of different fonts is drawn together; each font's own atlas and the textures of
// the glyphs copied there are freed (their records keep size and place). Fonts without an atlas
// are left as they are. `out` is freed with texture_free after the fonts.
void font_atlases_join(Font* fonts, u32 count, Texture* out);
// Closes the font and frees its glyph textures, if it was initialised.
void font_free(Font* font);
void font_glyph_metrics_init(const Font* font, GlyphMetrics* out, char c);
// Width in pixels of the first `count` characters of `text` on one line: advances plus kerning.
f32 font_text_width_get(const Font* font, const char* text, u64 count);
// Kerning adjustment in pixels between two glyphs.
s32 font_glyph_kerning_get(const Font* font, char previous, char c);
// Recommended distance between baselines, in pixels.
s32 font_line_skip_get(const Font* font);
s32 font_height_get(const Font* font);
// Width of the glyph's box (maxx - minx), in pixels.
s32 font_glyph_width_get(const Font* font, char c);
// Renders one glyph, white with coverage in alpha, into a new texture (maxx - minx by the font height)
// whose first column is the ink's left edge: draw it at the pen position plus minx.
void font_glyph_texture_init(const Font* font, Texture* texture, char c);

} // namespace pondwick
