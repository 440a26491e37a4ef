/*
 * Loads and stores whole files as byte vectors, and edits PNG and Ogg bytes in place while keeping
 * their checksums consistent. The chunk and page walkers return byte offsets, and the checksum
 * setters take such an offset, so a test can walk the file, change bytes and then repair the
 * checksum, in that order. PNG numbers are stored high byte first, the Ogg checksum low byte
 * first.
 */
#include "support/damage.h"

#include "engine/ogg_check.h"

#include <fstream>
#include <iterator>

namespace pondwick {

std::vector<u8> damage_file_read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<u8>(std::istreambuf_iterator<char>(in), {});
}

bool damage_file_write(const std::string& path, const std::vector<u8>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write((const char*)bytes.data(), (std::streamsize)bytes.size());
    return (bool)out;
}

u32 damage_png_crc_get(const u8* bytes, size_t count)
{
    u32 crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < count; i++) {
        crc ^= bytes[i];
        // Zero minus the low bit is a mask of all ones or all zeros, so the polynomial is mixed in
        // only when a one is shifted out.
        for (int bit = 0; bit < 8; bit++)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

static void _u32_big_endian_set(u8* bytes, u32 value)
{
    bytes[0] = (u8)(value >> 24);
    bytes[1] = (u8)(value >> 16);
    bytes[2] = (u8)(value >> 8);
    bytes[3] = (u8)value;
}

void damage_png_size_set(std::vector<u8>* png, u32 width, u32 height)
{
    // Signature (8), IHDR length (4), "IHDR" (4), data (13), CRC (4).
    if (png->size() < 33)
        return;
    u8* chunk = png->data() + 12;
    _u32_big_endian_set(chunk + 4, width);
    _u32_big_endian_set(chunk + 8, height);
    // Must come after both sizes are written, since the CRC covers them. Width lands at file
    // offset 16, height at 20 and this CRC at 29.
    _u32_big_endian_set(chunk + 4 + 13, damage_png_crc_get(chunk, 4 + 13));
}

static u32 _u32_big_endian_get(const u8* bytes)
{
    return ((u32)bytes[0] << 24) | ((u32)bytes[1] << 16) | ((u32)bytes[2] << 8) | (u32)bytes[3];
}

std::vector<u64> damage_png_chunks_get(const std::vector<u8>& png)
{
    std::vector<u64> chunks;
    u64 offset = 8;
    // The first test guards the length read. The 12 counts the length, type and CRC fields, so a
    // chunk at 8 with 13 data bytes leads to 33.
    while (offset + 12 <= png.size() && offset + 12 + _u32_big_endian_get(&png[offset]) <= png.size()) {
        chunks.push_back(offset);
        offset += 12 + _u32_big_endian_get(&png[offset]);
    }
    return chunks;
}

void damage_png_chunk_crc_set(std::vector<u8>* png, u64 offset)
{
    const u32 length = _u32_big_endian_get(&(*png)[offset]);
    _u32_big_endian_set(&(*png)[offset + 8 + length], damage_png_crc_get(&(*png)[offset + 4], 4 + (size_t)length));
}

u64 damage_ogg_page_bytes_get(const std::vector<u8>& ogg, u64 offset)
{
    if (offset + 27 > ogg.size() || ogg[offset] != 'O' || ogg[offset + 1] != 'g' || ogg[offset + 2] != 'g' ||
        ogg[offset + 3] != 'S')
        return 0;
    const u32 segments = ogg[offset + 26];
    if (offset + 27 + segments > ogg.size())
        return 0;
    // Each table byte adds its segment's size: two segments of 255 and 10 give 27 + 2 + 265 = 294.
    u64 bytes = 27 + segments;
    for (u32 i = 0; i < segments; i++)
        bytes += ogg[offset + 27 + i];
    return offset + bytes <= ogg.size() ? bytes : 0;
}

std::vector<u64> damage_ogg_pages_get(const std::vector<u8>& ogg)
{
    std::vector<u64> pages;
    u64 offset = 0;
    // A whole page takes at least 27 bytes, so the walk moves forward until a zero ends it.
    while (u64 bytes = damage_ogg_page_bytes_get(ogg, offset)) {
        pages.push_back(offset);
        offset += bytes;
    }
    return pages;
}

void damage_ogg_crc_set(std::vector<u8>* ogg, u64 offset)
{
    // The checksum is taken with its own four bytes at zero; the page length is read from the
    // (possibly forged) segment table, cut to what the file holds.
    u64 bytes = 27;
    if (offset + 27 > ogg->size())
        return;
    const u32 segments = (*ogg)[offset + 26];
    bytes += segments;
    for (u32 i = 0; i < segments && offset + 27 + i < ogg->size(); i++)
        bytes += (*ogg)[offset + 27 + i];
    if (offset + bytes > ogg->size())
        bytes = ogg->size() - offset;
    u8* page = ogg->data() + offset;
    for (u32 i = 22; i < 26; i++)
        page[i] = 0;
    const u32 crc = ogg_crc_get(page, bytes);
    for (u32 i = 0; i < 4; i++)
        page[22 + i] = (u8)(crc >> (8 * i));
}

} // namespace pondwick
