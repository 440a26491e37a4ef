#pragma once
// Damage for resource files, for tests of the loaders: forged sizes with their checksums made
// good again, so that a loader meets the forgery itself rather than a checksum error.

#include "base/types.h"

#include <string>
#include <vector>

namespace pondwick {

// The whole file, or an empty vector when it cannot be read.
std::vector<u8> damage_file_read(const std::string& path);
// Writes the bytes as the whole file; false when it cannot be written.
bool damage_file_write(const std::string& path, const std::vector<u8>& bytes);

// CRC-32 as PNG chunks use it (over the chunk type and data).
u32 damage_png_crc_get(const u8* bytes, size_t count);
// Sets the width and height in the IHDR chunk of a PNG and recomputes the chunk's CRC.
void damage_png_size_set(std::vector<u8>* png, u32 width, u32 height);
// Offsets of the PNG chunks found by walking the file from its signature (stops at the first chunk
// that does not fit in the file).
std::vector<u64> damage_png_chunks_get(const std::vector<u8>& png);
// Recomputes the checksum of the PNG chunk at `offset`.
void damage_png_chunk_crc_set(std::vector<u8>* png, u64 offset);

// Offsets of the Ogg pages found by walking the file from its start (stops at the first byte
// that does not begin a whole page).
std::vector<u64> damage_ogg_pages_get(const std::vector<u8>& ogg);
// Bytes of the Ogg page at `offset`, header included (0 when no whole page is there).
u64 damage_ogg_page_bytes_get(const std::vector<u8>& ogg, u64 offset);
// Recomputes the checksum of the Ogg page at `offset`.
void damage_ogg_crc_set(std::vector<u8>* ogg, u64 offset);

} // namespace pondwick
