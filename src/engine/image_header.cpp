#include "engine/image_header.h"

#include "engine/file.h"
#include "engine/log.h"
#include "engine/png_check.h"

#include <SDL.h>

#include <cstring>

namespace pondwick {

static constexpr u8 PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The header chunk's data: width, height (4 bytes each), then five one-byte fields.
static constexpr u32 PNG_IHDR_LENGTH = 13;

// PNG stores its numbers big-endian.
static u32 _u32_big_endian_get(const u8* bytes)
{
    return ((u32)bytes[0] << 24) | ((u32)bytes[1] << 16) | ((u32)bytes[2] << 8) | (u32)bytes[3];
}

bool image_header_size_get(const u8* bytes, u64 count, ivec2* size)
{
    if (count < IMAGE_HEADER_BYTES || std::memcmp(bytes, PNG_SIGNATURE, sizeof(PNG_SIGNATURE)) != 0)
        return false;
    if (_u32_big_endian_get(bytes + 8) != PNG_IHDR_LENGTH || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return false;
    const u32 width = _u32_big_endian_get(bytes + 16);
    const u32 height = _u32_big_endian_get(bytes + 20);
    // The format allows 1 to 2^31 - 1 on each side.
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu)
        return false;
    (*size)[0] = (s32)width;
    (*size)[1] = (s32)height;
    return true;
}

bool image_size_check(const ivec2* size, s32 sideMax)
{
    if ((*size)[0] <= 0 || (*size)[1] <= 0 || (*size)[0] > sideMax || (*size)[1] > sideMax)
        return false;
    // At most 2^31 x 2^31 x 4: no overflow in 64 bits.
    return (u64)(*size)[0] * (u64)(*size)[1] * 4 <= IMAGE_BYTES_MAX;
}

bool image_header_check(const char* path, s32 sideMax, ivec2* sizeOut)
{
    char reason[PNG_CHECK_REASON_SIZE] = {};
    u64 count = 0;
    u8* bytes = file_whole_read(path, &count, reason, sizeof(reason));
    if (!bytes && std::strcmp(reason, "empty file") != 0) {
        log_error("Unable to load image: %s | %s", path, reason);
        return false;
    }

    ivec2 size = {0, 0};
    const bool isHeader = bytes && image_header_size_get(bytes, count, &size);
    const bool isSize = isHeader && image_size_check(&size, sideMax);
    const bool isWhole = isSize && png_check(bytes, count, reason);
    SDL_free(bytes);
    if (!isHeader) {
        log_error("Unable to load image: %s | %s", path, "Not a PNG picture (no valid PNG header)");
        return false;
    }
    if (!isSize) {
        log_error("Unable to load image: %s | Picture of %d x %d pixels is larger than the game can use "
                  "(%d pixels a side, %llu MB)",
                  path, size[0], size[1], sideMax, (unsigned long long)(IMAGE_BYTES_MAX / (1024 * 1024)));
        return false;
    }
    // Every chunk is checked now, so that damage is found at start-up, not when a scene first
    // shows the picture.
    if (!isWhole) {
        log_error("Unable to load image: %s | Damaged picture: %s", path, reason);
        return false;
    }
    if (sizeOut) {
        (*sizeOut)[0] = size[0];
        (*sizeOut)[1] = size[1];
    }
    return true;
}

} // namespace pondwick
