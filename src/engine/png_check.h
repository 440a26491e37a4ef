#pragma once
// The PNG container of a picture, walked chunk by chunk without decoding a pixel: the signature,
// every chunk's length, name and checksum, the header first and whole, the image data in one run
// and opening a zlib stream, the end chunk last with nothing after it. Damage anywhere in a file
// (flipped, missing, doubled or zeroed bytes, a file cut short) breaks one of these; only bytes
// changed together with their chunk's checksum pass, and those the decoder meets later.

#include "base/types.h"

namespace pondwick {

// Longest reason png_check writes, terminator included.
inline constexpr u64 PNG_CHECK_REASON_SIZE = 96;

// The CRC-32 of PNG chunks (polynomial 0xEDB88320, reflected, start and final xor 0xFFFFFFFF).
u32 png_crc_get(const u8* bytes, u64 count);
// True when the bytes are a whole PNG file as above. Otherwise writes why (with the chunk's number,
// name and offset where there is one) into `reason` and returns false.
bool png_check(const u8* bytes, u64 count, char reason[PNG_CHECK_REASON_SIZE]);

} // namespace pondwick
