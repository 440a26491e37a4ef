#include "engine/font.h"

#include <SDL.h>

#include <cstdio>

namespace pondwick {

// Glyphs are rendered white; text is tinted later through the quad colour.
static constexpr SDL_Color FONT_GLYPH_COLOR = {255, 255, 255, 255};

bool font_init(Font* font, const char* path, s32 pointSize)
{
    font->handle = TTF_OpenFont(path, pointSize);
    if (!font->handle) {
        printf("[ERROR] Unable to load font: %s | %s\n", path, SDL_GetError());
        fflush(stdout);
        return false;
    }

    printf("[INFO] Loaded font: %s\n", path);
    fflush(stdout);

    font->pointSize = pointSize;
    font->isInitialized = true;

    for (s32 c = 0; c < FONT_GLYPH_COUNT; c++)
        font_glyph_texture_init(font, &font->glyphs[c], (char)c);

    return true;
}

void font_free(Font* font)
{
    if (!font->isInitialized)
        return;

    TTF_CloseFont(font->handle);
    for (s32 c = 0; c < FONT_GLYPH_COUNT; c++)
        texture_free(&font->glyphs[c]);

    font->isInitialized = false;
}

void font_glyph_metrics_init(const Font* font, GlyphMetrics* out, char c)
{
    *out = {};
    TTF_GlyphMetrics(font->handle, (Uint16)(unsigned char)c, &out->minx, &out->maxx, &out->miny, &out->maxy,
                     &out->advance);
}

s32 font_glyph_kerning_get(const Font* font, char previous, char c)
{
    return TTF_GetFontKerningSizeGlyphs(font->handle, (Uint16)(unsigned char)previous, (Uint16)(unsigned char)c);
}

s32 font_line_skip_get(const Font* font)
{
    return TTF_FontLineSkip(font->handle);
}

s32 font_height_get(const Font* font)
{
    return TTF_FontHeight(font->handle);
}

s32 font_glyph_width_get(const Font* font, char c)
{
    GlyphMetrics metrics;
    font_glyph_metrics_init(font, &metrics, c);
    return metrics.maxx - metrics.minx;
}

void font_glyph_texture_init(const Font* font, Texture* texture, char c)
{
    GlyphMetrics metrics;
    font_glyph_metrics_init(font, &metrics, c);

    ivec2 size = {metrics.maxx - metrics.minx, font_height_get(font)};
    if (size[0] < 0)
        size[0] = 0;

    SDL_Surface* surface = nullptr;
    surface_rgba_init(&surface, &size);

    // A code the font cannot render yields no surface; its texture then stays transparent.
    SDL_Surface* glyph = TTF_RenderGlyph_Blended(font->handle, (Uint16)(unsigned char)c, FONT_GLYPH_COLOR);
    if (glyph && surface) {
        // Copied, not blended: blending onto the transparent surface would darken the edges
        // (red, green and blue times coverage) instead of keeping them white.
        SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(glyph, nullptr, surface, nullptr);
    }
    if (glyph)
        SDL_FreeSurface(glyph);

    if (surface) {
        texture_surface_init(texture, surface);
        SDL_FreeSurface(surface);
    } else {
        texture_init(texture, &size, nullptr);
    }
}

} // namespace pondwick
