#pragma once
// A picture's size read from its PNG header, so that a file claiming a picture larger than
// the game can use is refused before a single pixel is decoded or any memory reserved for it.

#include "base/types.h"

namespace pondwick {

// Most bytes one decoded picture may take (RGBA): 64 MB, far above the game's largest
// picture (1280 x 720, 3.7 MB) and far below what a forged header can ask for.
inline constexpr u64 IMAGE_BYTES_MAX = 64ull * 1024 * 1024;
// The signature and the first chunk (IHDR) up to its width and height.
inline constexpr u64 IMAGE_HEADER_BYTES = 24;

// Reads width and height from the first IMAGE_HEADER_BYTES of a PNG file. False when the
// bytes are too few, do not begin with the PNG signature and an IHDR chunk of 13 bytes, or
// give a width or height of 0 or beyond 2^31 - 1.
bool image_header_size_get(const u8* bytes, u64 count, ivec2* size);
// True when a picture of `size` pixels fits a texture of at most `sideMax` pixels a side and
// IMAGE_BYTES_MAX bytes.
bool image_size_check(const ivec2* size, s32 sideMax);
// Reads the whole file (a regular file only) and checks its header and size as above, then every
// chunk (png_check), without decoding; `size` (may be null) receives the size. On a refusal logs
// "[ERROR] Unable to load image: <path> | <reason>" and returns false.
bool image_header_check(const char* path, s32 sideMax, ivec2* size);

} // namespace pondwick
