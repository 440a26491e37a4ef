#include "support/damage.h"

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
    _u32_big_endian_set(chunk + 4 + 13, damage_png_crc_get(chunk, 4 + 13));
}

} // namespace pondwick
