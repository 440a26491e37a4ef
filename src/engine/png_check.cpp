/*
 * Decides whether a byte buffer is a whole, well-formed PNG without unpacking the picture.
 * png_check walks the chunks in file order, checking each one's size and checksum before its
 * meaning, and carries a few facts forward: the colour type, whether a palette was met, and where
 * the run of image data stands. The walk succeeds only at an end chunk that closes the buffer. The
 * compressed pixels are covered by the chunk checksums and a look at their two-byte zlib header,
 * not by inflating them.
 */
#include "engine/png_check.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace pondwick {

static constexpr u8 PNG_SIGNATURE_BYTES[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// A chunk: length (4), name (4), data, checksum (4) over name and data.
static constexpr u64 PNG_CHUNK_OVERHEAD = 12;
static constexpr u32 PNG_CHUNK_LENGTH_MAX = 0x7FFFFFFFu;
static constexpr u32 PNG_HEADER_LENGTH = 13;
static constexpr u32 PNG_PALETTE_ENTRIES_MAX = 256;
static constexpr u8 PNG_COLOR_TYPE_PALETTE = 3;

// Eight tables, so that the checksum takes eight bytes a step: the pictures are checked whole at
// start-up, and a byte at a time would cost several times as long.
static constexpr std::array<std::array<u32, 256>, 8> PNG_CRC_TABLES = [] {
    std::array<std::array<u32, 256>, 8> tables = {};
    for (u32 i = 0; i < 256; i++) {
        u32 crc = i;
        for (int bit = 0; bit < 8; bit++)
            crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        tables[0][i] = crc;
    }
    // tables[k][i] is the remainder of byte i followed by k zero bytes, each table being the one
    // before it moved on by one more zero byte. Table 0 must therefore be complete first.
    for (u32 k = 1; k < 8; k++)
        for (u32 i = 0; i < 256; i++)
            tables[k][i] = (tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFF];
    return tables;
}();

static u32 _u32_big_endian_get(const u8* bytes)
{
    return ((u32)bytes[0] << 24) | ((u32)bytes[1] << 16) | ((u32)bytes[2] << 8) | (u32)bytes[3];
}

// Built from shifts, so the checksum comes out the same whatever the byte order of the machine.
static u32 _u32_little_endian_get(const u8* bytes)
{
    return (u32)bytes[0] | ((u32)bytes[1] << 8) | ((u32)bytes[2] << 16) | ((u32)bytes[3] << 24);
}

u32 png_crc_get(const u8* bytes, u64 count)
{
    const auto& t = PNG_CRC_TABLES;
    u32 crc = 0xFFFFFFFFu;
    // The running checksum is folded into the first four bytes, then all eight are looked up at
    // once. The first byte has seven more after it in the step and so uses t[7]; the last has none
    // and uses t[0]. A header chunk's 17 bytes of name and data take two such steps and one single
    // byte below.
    for (; count >= 8; count -= 8, bytes += 8) {
        const u32 one = _u32_little_endian_get(bytes) ^ crc;
        const u32 two = _u32_little_endian_get(bytes + 4);
        crc = t[7][one & 0xFF] ^ t[6][(one >> 8) & 0xFF] ^ t[5][(one >> 16) & 0xFF] ^ t[4][one >> 24] ^
              t[3][two & 0xFF] ^ t[2][(two >> 8) & 0xFF] ^ t[1][(two >> 16) & 0xFF] ^ t[0][two >> 24];
    }
    for (; count > 0; count--, bytes++)
        crc = (crc >> 8) ^ t[0][(crc ^ *bytes) & 0xFF];
    return crc ^ 0xFFFFFFFFu;
}

static bool _fail(char* reason, const char* what)
{
    std::snprintf(reason, PNG_CHECK_REASON_SIZE, "%s", what);
    return false;
}

static bool _chunk_fail(char* reason, u32 chunk, const u8* name, u64 offset, const char* what)
{
    std::snprintf(reason, PNG_CHECK_REASON_SIZE, "chunk %u (%.4s) at byte %llu: %s", chunk, (const char*)name,
                  (unsigned long long)offset, what);
    return false;
}

// Chunk names are four ASCII letters, so anything else shows that the walk has landed on bytes
// that are not a chunk.
static bool _chunk_name_check(const u8* name)
{
    for (u32 i = 0; i < 4; i++)
        if (!((name[i] >= 'A' && name[i] <= 'Z') || (name[i] >= 'a' && name[i] <= 'z')))
            return false;
    return true;
}

// Bit depths each colour type allows (grey, -, RGB, palette, grey + alpha, -, RGBA).
static bool _header_fields_check(const u8* data)
{
    // Reads bytes 0 to 12 of the data, so the caller must have checked the chunk's length first.
    const u32 width = _u32_big_endian_get(data);
    const u32 height = _u32_big_endian_get(data + 4);
    const u8 depth = data[8];
    const u8 colorType = data[9];
    if (width == 0 || height == 0 || width > PNG_CHUNK_LENGTH_MAX || height > PNG_CHUNK_LENGTH_MAX)
        return false;
    bool isDepthAllowed = false;
    switch (colorType) {
    case 0: isDepthAllowed = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16; break;
    case 3: isDepthAllowed = depth == 1 || depth == 2 || depth == 4 || depth == 8; break;
    case 2:
    case 4:
    case 6: isDepthAllowed = depth == 8 || depth == 16; break;
    // Colour types outside the list, such as 1 or 5, leave isDepthAllowed false and are refused.
    default: break;
    }
    // Compression method 0, filter method 0, interlace none (0) or Adam7 (1).
    return isDepthAllowed && data[10] == 0 && data[11] == 0 && data[12] <= 1;
}

bool png_check(const u8* bytes, u64 count, char reason[PNG_CHECK_REASON_SIZE])
{
    // The length test comes first, so a short or empty buffer is never compared past its end.
    if (count < sizeof(PNG_SIGNATURE_BYTES) || std::memcmp(bytes, PNG_SIGNATURE_BYTES, sizeof(PNG_SIGNATURE_BYTES)) != 0)
        return _fail(reason, "no PNG signature");

    u64 offset = sizeof(PNG_SIGNATURE_BYTES);
    u32 chunk = 0;
    u8 colorType = 0;
    bool hasPalette = false;
    bool isDataBegun = false; // an image data chunk was met
    bool isDataEnded = false; // ... and another chunk came after it
    u8 streamHead[2] = {};    // the first two bytes of the image data: the zlib stream's header
    u32 streamHeadCount = 0;
    while (offset < count) {
        const u8* header = bytes + offset;
        const u64 left = count - offset;
        const u8* name = left >= 8 ? header + 4 : (const u8*)"????";
        if (left < PNG_CHUNK_OVERHEAD)
            return _chunk_fail(reason, chunk, name, offset, "chunk cut short");
        const u32 length = _u32_big_endian_get(header);
        // The name found here is left out of the message, since its bytes may not be printable.
        if (!_chunk_name_check(name) || length > PNG_CHUNK_LENGTH_MAX)
            return _chunk_fail(reason, chunk, (const u8*)"????", offset, "no chunk begins here");
        // The subtraction cannot wrap, because at least PNG_CHUNK_OVERHEAD bytes are known to be
        // left. Adding to length instead would need care about overflow.
        if (left - PNG_CHUNK_OVERHEAD < length)
            return _chunk_fail(reason, chunk, name, offset, "chunk cut short");
        const u8* data = header + 8;
        // The checksum covers the name and the data but not the length field, hence the 4. It is
        // stored right after the data.
        if (png_crc_get(name, 4 + (u64)length) != _u32_big_endian_get(data + length))
            return _chunk_fail(reason, chunk, name, offset, "checksum does not match");

        const bool isHeader = std::memcmp(name, "IHDR", 4) == 0;
        const bool isData = std::memcmp(name, "IDAT", 4) == 0;
        // One comparison catches both faults: a first chunk that is no header, and a header that
        // is not the first chunk.
        if ((chunk == 0) != isHeader)
            return _chunk_fail(reason, chunk, name, offset, isHeader ? "header chunk twice" : "header chunk not first");
        if (isHeader) {
            // The length is tested first, since _header_fields_check reads all 13 bytes.
            if (length != PNG_HEADER_LENGTH || !_header_fields_check(data))
                return _chunk_fail(reason, chunk, name, offset, "header of no picture the format allows");
            colorType = data[9];
        } else if (isData) {
            if (isDataEnded)
                return _chunk_fail(reason, chunk, name, offset, "image data split by another chunk");
            if (colorType == PNG_COLOR_TYPE_PALETTE && !hasPalette)
                return _chunk_fail(reason, chunk, name, offset, "image data before the palette");
            isDataBegun = true;
            // The zlib header may be spread over several chunks, for example two of one byte each,
            // and empty chunks add nothing. The count therefore runs on from chunk to chunk.
            for (u32 i = 0; i < length && streamHeadCount < 2; i++)
                streamHead[streamHeadCount++] = data[i];
        } else if (std::memcmp(name, "PLTE", 4) == 0) {
            if (hasPalette || isDataBegun)
                return _chunk_fail(reason, chunk, name, offset, "palette twice or after the image data");
            // Three bytes an entry: 768 bytes is the full 256 entries, while 7 bytes or 771 are
            // refused.
            if (length == 0 || length % 3 != 0 || length / 3 > PNG_PALETTE_ENTRIES_MAX)
                return _chunk_fail(reason, chunk, name, offset, "palette of no size the format allows");
            hasPalette = true;
        } else if (std::memcmp(name, "IEND", 4) == 0) {
            if (!isDataBegun)
                return _chunk_fail(reason, chunk, name, offset, "no image data");
            // Deflate (method 8, window at most 32 KB), no preset dictionary, header checksum good.
            const u32 cmf = streamHead[0];
            const u32 flg = streamHead[1];
            // For the common header 0x78 0x9C, the low half of 0x78 is method 8, its high half 7
            // is the 32 KB window, and 120 * 256 + 156 = 30876 = 31 * 996, so the check passes.
            if (streamHeadCount < 2 || (cmf & 0x0F) != 8 || (cmf >> 4) > 7 || (flg & 0x20) || (cmf * 256 + flg) % 31 != 0)
                return _chunk_fail(reason, chunk, name, offset, "image data is no zlib stream");
            if (length != 0)
                return _chunk_fail(reason, chunk, name, offset, "end chunk with data");
            // left counts from the start of this chunk, so an empty end chunk that closes the file
            // leaves exactly its own 12 bytes.
            if (left != PNG_CHUNK_OVERHEAD)
                return _chunk_fail(reason, chunk, name, offset, "bytes after the end chunk");
            return true;
        } else if (name[0] >= 'A' && name[0] <= 'Z') {
            // A chunk the decoder must understand and cannot.
            return _chunk_fail(reason, chunk, name, offset, "unknown critical chunk");
        }
        // Any other chunk after the image data closes the run for good, and a later image data
        // chunk then fails. Chunks whose name starts with a small letter are optional: they reach
        // this point with only their frame and checksum checked.
        if (isDataBegun && !isData)
            isDataEnded = true;
        offset += PNG_CHUNK_OVERHEAD + length;
        chunk++;
    }
    // Reached when the bytes run out exactly between two chunks, or right after the signature; a
    // cut inside a chunk has already failed above.
    return _fail(reason, "no end chunk (file cut short)");
}

} // namespace pondwick
