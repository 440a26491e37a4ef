#include "engine/texture.h"

#include "engine/image_header.h"
#include "engine/log.h"

#include <GL/glew.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

namespace pondwick {

// Bytes per pixel of every texture: red, green, blue, alpha.
static constexpr s32 TEXTURE_PIXEL_BYTES = 4;

// True when the surface's bytes are red, green, blue, alpha per pixel with rows packed.
static bool _surface_rgba_packed_check(const SDL_Surface* surface)
{
    return surface->format->format == SDL_PIXELFORMAT_ABGR8888 && surface->pitch == surface->w * TEXTURE_PIXEL_BYTES;
}

// Reads every pixel's alpha: opaque when all are 255 (such a picture hides whatever lies behind
// it), clear when all are 0 (drawing it changes nothing). Neither is known without pixels.
static void _texture_alpha_scan(Texture* texture, const void* pixels, s32 pitch)
{
    texture->isOpaque = false;
    texture->isClear = false;
    if (pixels == nullptr)
        return;
    bool isOpaque = true;
    bool isClear = true;
    for (s32 y = 0; y < texture->height && (isOpaque || isClear); y++) {
        const u8* row = (const u8*)pixels + (u64)y * (u64)pitch;
        for (s32 x = 0; x < texture->width; x++) {
            const u8 alpha = row[x * TEXTURE_PIXEL_BYTES + 3];
            isOpaque = isOpaque && alpha == 255;
            isClear = isClear && alpha == 0;
        }
    }
    texture->isOpaque = isOpaque;
    texture->isClear = isClear;
}

void texture_init(Texture* texture, const ivec2* size, const void* pixels)
{
    glGenTextures(1, &texture->id);
    glBindTexture(GL_TEXTURE_2D, texture->id);

    texture->width = (*size)[0];
    texture->height = (*size)[1];

    // Rows of odd widths are packed, not padded to four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);

    texture_parameter_set(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    texture_parameter_set(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    texture_parameter_set(GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    texture_parameter_set(GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    texture->isInitialized = true;
    _texture_alpha_scan(texture, pixels, texture->width * TEXTURE_PIXEL_BYTES);

    texture_unbind();
}

void texture_surface_init(Texture* texture, const SDL_Surface* surface)
{
    ivec2 size = {surface->w, surface->h};

    if (_surface_rgba_packed_check(surface)) {
        texture_init(texture, &size, surface->pixels);
        return;
    }

    // Any other layout (palette, RGB, BGRA, padded rows) would be read wrongly or past its end.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_ABGR8888, 0);
    if (!converted) {
        texture_init(texture, &size, nullptr);
        return;
    }

    if (converted->pitch == converted->w * TEXTURE_PIXEL_BYTES) {
        texture_init(texture, &size, converted->pixels);
    } else {
        glPixelStorei(GL_UNPACK_ROW_LENGTH, converted->pitch / TEXTURE_PIXEL_BYTES);
        texture_init(texture, &size, converted->pixels);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        _texture_alpha_scan(texture, converted->pixels, converted->pitch);
    }

    SDL_FreeSurface(converted);
}

bool texture_from_path_init(Texture* texture, const char* path)
{
    *texture = {};

    // A forged size is refused here: the decoder would reserve the whole picture first.
    GLint sideMax = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &sideMax);
    if (!image_header_check(path, sideMax, nullptr))
        return false;

    // The decoder's reason is read only once it has failed.
    SDL_Surface* surface = IMG_Load(path);
    return texture_from_surface_loaded_init(texture, path, surface, surface ? "" : SDL_GetError());
}

bool texture_from_surface_loaded_init(Texture* texture, const char* path, SDL_Surface* surface, const char* error)
{
    *texture = {};
    if (!surface) {
        log_error("Unable to load image: %s | %s", path,
                  error != nullptr && error[0] != '\0' ? error : "The picture cannot be decoded");
        return false;
    }

    printf("[INFO] Loaded image: %s\n", path);
    fflush(stdout);

    texture_surface_init(texture, surface);
    SDL_FreeSurface(surface);
    return true;
}

bool texture_from_path_check(Texture* texture, const char* path)
{
    *texture = {};

    GLint sideMax = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &sideMax);
    ivec2 size = {0, 0};
    if (!image_header_check(path, sideMax, &size))
        return false;

    texture->width = size[0];
    texture->height = size[1];
    texture->isInitialized = true;
    return true;
}

void texture_bind(const Texture* texture)
{
    glBindTexture(GL_TEXTURE_2D, texture->id);
}

void texture_unbind()
{
    glBindTexture(GL_TEXTURE_2D, 0);
}

void texture_parameter_set(u32 parameter, s32 value)
{
    glTexParameteri(GL_TEXTURE_2D, parameter, value);
}

void texture_filter_smooth_set(const Texture* texture)
{
    if (texture == nullptr || texture->id == 0)
        return;
    glBindTexture(GL_TEXTURE_2D, texture->id);
    texture_parameter_set(GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    texture_parameter_set(GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    texture_unbind();
}

void texture_clear(const Texture* texture)
{
    texture_bind(texture);
    glClearTexImage(texture->id, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    texture_unbind();
}

void texture_rect_clear(const Texture* texture, s32 x, s32 y, s32 width, s32 height)
{
    glClearTexSubImage(texture->id, 0, x, y, 0, width, height, 1, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void texture_free(Texture* texture)
{
    glDeleteTextures(1, &texture->id);
    *texture = {};
}

void surface_rgba_init(SDL_Surface** out, const ivec2* size)
{
    *out = SDL_CreateRGBSurface(0, (*size)[0], (*size)[1], 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
}

} // namespace pondwick
