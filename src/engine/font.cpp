#include "engine/font.h"

#include "engine/file.h"
#include "engine/log.h"

#include <GL/glew.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pondwick {

// Glyphs are rendered white; text is tinted later through the quad colour.
static constexpr SDL_Color FONT_GLYPH_COLOR = {255, 255, 255, 255};

// The atlas is this wide; glyphs fill it in rows, each inside a border of one pixel that repeats
// its edge, so a glyph sampled at its very edge shows its own pixels as its own texture would.
static constexpr s32 FONT_ATLAS_WIDTH = 1024;
static constexpr s32 FONT_ATLAS_BORDER = 1;

// The glyph rendered white onto a transparent surface of its box's width and the font's height;
// null when no surface could be made. Free with SDL_FreeSurface. The ink comes first on the
// surface: the text layout puts the glyph at its pen position plus its left bearing (minx).
static SDL_Surface* _font_glyph_surface_get(const Font* font, char c)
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
        // SDL_ttf draws the ink from the pen plus the left bearing, or from the surface's left
        // edge when the bearing is negative (the surface then starts left of the pen); the copy
        // starts where the ink does, or a glyph loses as many columns on its right.
        SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_NONE);
        SDL_Rect ink = {metrics.minx > 0 ? metrics.minx : 0, 0, size[0], size[1]};
        SDL_BlitSurface(glyph, &ink, surface, nullptr);
    }
    if (glyph)
        SDL_FreeSurface(glyph);
    return surface;
}

// The glyph's own texture from its surface; without a surface, an empty texture of the glyph's
// box width (the surface's would-be size) and the font's height.
static void _font_glyph_texture_from_surface_init(Texture* texture, const SDL_Surface* surface, s32 height)
{
    if (surface) {
        texture_surface_init(texture, surface);
        return;
    }
    const ivec2 size = {0, height};
    texture_init(texture, &size, nullptr);
}

// True for a glyph the atlas holds: a printable character with pixels, no wider than the atlas.
// Control codes (text never draws them; the font gives them its box for a missing glyph) keep
// their own textures, which spares the largest font's atlas half its rows.
static bool _font_atlas_glyph_check(s32 c, const SDL_Surface* surface)
{
    return c >= ' ' && c < 127 && surface != nullptr && surface->w > 0 && surface->h > 0 &&
           surface->w + 2 * FONT_ATLAS_BORDER <= FONT_ATLAS_WIDTH;
}

// Copies every printable glyph with a surface into one texture and points the glyph textures at it.
static void _font_atlas_init(Font* font, SDL_Surface* const* surfaces)
{
    s32 positions[FONT_GLYPH_COUNT][2] = {};
    s32 x = 0;
    s32 y = 0;
    s32 rowHeight = 0;
    for (s32 c = 0; c < FONT_GLYPH_COUNT; c++) {
        const SDL_Surface* surface = surfaces[c];
        if (!_font_atlas_glyph_check(c, surface))
            continue; // drawn from its own texture
        const s32 width = surface->w + 2 * FONT_ATLAS_BORDER;
        const s32 height = surface->h + 2 * FONT_ATLAS_BORDER;
        if (x + width > FONT_ATLAS_WIDTH) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        positions[c][0] = x + FONT_ATLAS_BORDER;
        positions[c][1] = y + FONT_ATLAS_BORDER;
        x += width;
        rowHeight = height > rowHeight ? height : rowHeight;
    }
    s32 atlasHeight = 1;
    while (atlasHeight < y + rowHeight)
        atlasHeight *= 2;

    const u64 pitch = (u64)FONT_ATLAS_WIDTH * 4;
    u8* pixels = (u8*)std::calloc((u64)atlasHeight * pitch, 1);
    if (pixels == nullptr)
        return;
    for (s32 c = 0; c < FONT_GLYPH_COUNT; c++) {
        const SDL_Surface* surface = surfaces[c];
        if (!_font_atlas_glyph_check(c, surface))
            continue;
        // Rows -1 to h and columns -1 to w: the border repeats the nearest edge pixel.
        for (s32 row = -FONT_ATLAS_BORDER; row < surface->h + FONT_ATLAS_BORDER; row++) {
            const s32 sourceRow = row < 0 ? 0 : (row >= surface->h ? surface->h - 1 : row);
            const u8* source = (const u8*)surface->pixels + (u64)sourceRow * (u64)surface->pitch;
            u8* target = pixels + (u64)(positions[c][1] + row) * pitch;
            for (s32 column = -FONT_ATLAS_BORDER; column < surface->w + FONT_ATLAS_BORDER; column++) {
                const s32 sourceColumn = column < 0 ? 0 : (column >= surface->w ? surface->w - 1 : column);
                std::memcpy(target + (u64)(positions[c][0] + column) * 4, source + (u64)sourceColumn * 4, 4);
            }
        }
        font->glyphs[c].atlas = &font->atlas;
        font->glyphs[c].atlasX = positions[c][0];
        font->glyphs[c].atlasY = positions[c][1];
    }
    const ivec2 size = {FONT_ATLAS_WIDTH, atlasHeight};
    texture_init(&font->atlas, &size, pixels);
    // Joining the atlases copies from here rather than reading the texture back from the driver.
    font->atlasPixels = pixels;
}

bool font_init(Font* font, const char* path, s32 pointSize)
{
    font->handle = file_regular_check(path) ? TTF_OpenFont(path, pointSize) : nullptr;
    if (!font->handle) {
        log_error("Unable to load font: %s | %s", path, file_regular_check(path) ? SDL_GetError() : FILE_NOT_REGULAR_REASON);
        return false;
    }

    printf("[INFO] Loaded font: %s\n", path);
    fflush(stdout);

    font->pointSize = pointSize;
    font->isInitialized = true;

    SDL_Surface* surfaces[FONT_GLYPH_COUNT];
    for (s32 c = 0; c < FONT_GLYPH_COUNT; c++) {
        surfaces[c] = _font_glyph_surface_get(font, (char)c);
        _font_glyph_texture_from_surface_init(&font->glyphs[c], surfaces[c], font_height_get(font));
    }
    _font_atlas_init(font, surfaces);
    for (SDL_Surface* surface : surfaces)
        if (surface)
            SDL_FreeSurface(surface);

    return true;
}

void font_atlases_join(Font* fonts, u32 count, Texture* out)
{
    *out = {};
    s32 rows = 0;
    for (u32 i = 0; i < count; i++)
        if (fonts[i].isInitialized && fonts[i].atlas.isInitialized)
            rows += fonts[i].atlas.height;
    if (rows == 0)
        return;
    // A height of a power of two, as each font's own: texture coordinates stay exact fractions.
    s32 height = 1;
    while (height < rows)
        height *= 2;
    const u64 pitch = (u64)FONT_ATLAS_WIDTH * 4;
    u8* pixels = (u8*)std::calloc((u64)height * pitch, 1);
    if (pixels == nullptr)
        return;
    s32 y = 0;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (u32 i = 0; i < count; i++) {
        const Texture* atlas = &fonts[i].atlas;
        if (!fonts[i].isInitialized || !atlas->isInitialized)
            continue;
        if (fonts[i].atlasPixels != nullptr) {
            std::memcpy(pixels + (u64)y * pitch, fonts[i].atlasPixels, (u64)atlas->height * pitch);
        } else {
            texture_bind(atlas);
            glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels + (u64)y * pitch);
        }
        y += atlas->height;
    }
    const ivec2 size = {FONT_ATLAS_WIDTH, height};
    texture_init(out, &size, pixels);
    std::free(pixels);

    y = 0;
    for (u32 i = 0; i < count; i++) {
        Font* font = &fonts[i];
        if (!font->isInitialized || !font->atlas.isInitialized)
            continue;
        // A glyph drawn from the joined atlas needs no texture of its own: only its record stays
        // (size, alpha facts, place in the atlas).
        for (Texture& glyph : font->glyphs)
            if (glyph.atlas == &font->atlas) {
                glyph.atlas = out;
                glyph.atlasY += y;
                glDeleteTextures(1, &glyph.id);
                glyph.id = 0;
            }
        y += font->atlas.height;
        texture_free(&font->atlas);
        std::free(font->atlasPixels);
        font->atlasPixels = nullptr;
    }
}

void font_free(Font* font)
{
    if (!font->isInitialized)
        return;

    TTF_CloseFont(font->handle);
    for (s32 c = 0; c < FONT_GLYPH_COUNT; c++)
        texture_free(&font->glyphs[c]);
    texture_free(&font->atlas);
    std::free(font->atlasPixels);
    font->atlasPixels = nullptr;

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
    SDL_Surface* surface = _font_glyph_surface_get(font, c);
    _font_glyph_texture_from_surface_init(texture, surface, font_height_get(font));
    if (surface)
        SDL_FreeSurface(surface);
}

f32 font_text_width_get(const Font* font, const char* text, u64 count)
{
    f32 width = 0.0f;
    for (u64 i = 0; i < count; i++) {
        GlyphMetrics metrics;
        font_glyph_metrics_init(font, &metrics, text[i]);
        width += static_cast<f32>(metrics.advance);
        if (i + 1 < count)
            width += static_cast<f32>(font_glyph_kerning_get(font, text[i], text[i + 1]));
    }
    return width;
}

} // namespace pondwick
