#pragma once
// 2D textures: 8-bit RGBA, clamped, nearest filtering; made from memory, surfaces or image files.

#include "base/types.h"

struct SDL_Surface;

namespace pondwick {

struct Texture {
    u32 id;             // GL texture name
    s32 width;          // pixels
    s32 height;         // pixels
    bool isInitialized; // true once the GL texture exists
    bool isOpaque;      // every pixel's alpha is 255 (known only for textures made from pixels)
    bool isClear;       // every pixel's alpha is 0: drawing it leaves every pixel as it was (same)
    // A copy of the picture also sits in a larger texture at (atlasX, atlasY) pixels, so quads of
    // different pictures of one set can be drawn together. Null when there is none.
    const Texture* atlas;
    s32 atlasX;
    s32 atlasY;
};

// Creates the texture with `size` pixels from tightly packed RGBA bytes (null: undefined content,
// not opaque).
void texture_init(Texture* texture, const ivec2* size, const void* pixels);
// Creates the texture from a surface; a surface that is not packed 4-byte RGBA is converted first.
void texture_surface_init(Texture* texture, const SDL_Surface* surface);
// Loads a PNG file into the texture; logs and returns false when the file cannot be loaded, is
// not a PNG, or its header claims a picture larger than a texture may be (checked before decoding).
bool texture_from_path_init(Texture* texture, const char* path);
// The second half of texture_from_path_init, for a picture decoded elsewhere (IMG_Load, on any
// thread): logs the loaded line and uploads and frees the surface, or, when it is null, logs the
// load error with `error` (the decoder's reason) and returns false.
bool texture_from_surface_loaded_init(Texture* texture, const char* path, SDL_Surface* surface, const char* error);
// Checks that the file is a PNG whose size can be read and used (as texture_from_path_init does
// first), without decoding it: on success the record holds that size, is initialised and has no
// GL texture yet (id 0); logs and returns false otherwise, leaving the record zeroed.
bool texture_from_path_check(Texture* texture, const char* path);
void texture_bind(const Texture* texture);
void texture_unbind();
// Sets a parameter of the bound texture.
void texture_parameter_set(u32 parameter, s32 value);
// Filters the texture smoothly when it is drawn larger or smaller than its pixels (it starts
// with nearest filtering, which keeps sprites crisp); does nothing to a texture not yet made.
void texture_filter_smooth_set(const Texture* texture);
// Sets every byte of level 0 to zero (transparent black).
void texture_clear(const Texture* texture);
// Sets the bytes of a rectangle of level 0 to zero; x and y count from the first row stored.
// Needs GL 4.4 or ARB_clear_texture, as texture_clear does.
void texture_rect_clear(const Texture* texture, s32 x, s32 y, s32 width, s32 height);
// Deletes the GL texture and zeroes the record.
void texture_free(Texture* texture);

// Creates a zero-filled 32-bit surface whose bytes are red, green, blue, alpha; free with SDL_FreeSurface.
void surface_rgba_init(SDL_Surface** out, const ivec2* size);

} // namespace pondwick
