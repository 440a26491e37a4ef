#pragma once
// The Ogg container of a music file, walked page by page: every page's structure and checksum,
// the order of its pages and the end of its stream. Damage anywhere in a file (flipped, missing,
// doubled or zeroed bytes, a file cut short) breaks one of these, wherever it lies; only bytes
// changed together with their page's checksum pass.

#include "base/types.h"

namespace pondwick {

// Longest reason ogg_check writes, terminator included.
inline constexpr u64 OGG_CHECK_REASON_SIZE = 96;

// The CRC-32 of Ogg pages (polynomial 0x04C11DB7, no reflection, start 0) over `count` bytes.
u32 ogg_crc_get(const u8* bytes, u64 count);
// True when the bytes are whole Ogg pages with good checksums, in sequence, each logical stream
// begun and ended, nothing after the last page. Otherwise writes why (with the page's number and
// offset) into `reason` and returns false.
bool ogg_check(const u8* bytes, u64 count, char reason[OGG_CHECK_REASON_SIZE]);
// Reads the whole file and checks it as above; a file that cannot be read fails with SDL's error.
bool ogg_file_check(const char* path, char reason[OGG_CHECK_REASON_SIZE]);

} // namespace pondwick
