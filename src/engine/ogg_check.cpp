/*
 * Decides whether a file is an undamaged Ogg container without decoding its audio. ogg_file_check
 * loads the file and hands it to ogg_check, which walks from page to page, each page's own sizes
 * giving the start of the next. A page is first measured, then checksummed, and only then matched
 * against the state of its logical stream. The first failure ends the walk, with the reason
 * written by _fail.
 */
#include "engine/ogg_check.h"

#include "engine/file.h"

#include <SDL.h>

#include <array>
#include <cstdio>
#include <cstring>

namespace pondwick {

// Page header: "OggS", version, flags, granule position (8), serial (4), sequence (4), CRC (4),
// segment count; then the segment table, one lacing value per segment.
static constexpr u64 OGG_PAGE_HEADER_BYTES = 27;
static constexpr u64 OGG_CRC_OFFSET = 22;
static constexpr u8 OGG_FLAG_CONTINUED = 0x01;
static constexpr u8 OGG_FLAG_BEGIN = 0x02;
static constexpr u8 OGG_FLAG_END = 0x04;
// Logical streams followed at once; a music file has one (a chained file has one after another).
static constexpr u32 OGG_STREAMS_MAX = 8;

// Entry i is the checksum remainder of the single byte i, worked out highest bit first at compile
// time, so that _crc_update takes a whole byte per step.
static constexpr std::array<u32, 256> OGG_CRC_TABLE = [] {
    std::array<u32, 256> table = {};
    for (u32 i = 0; i < 256; i++) {
        u32 crc = i << 24;
        for (int bit = 0; bit < 8; bit++)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        table[i] = crc;
    }
    return table;
}();

struct OggStream {
    u32 serial;
    u32 nextSequence;
    bool isPacketOpen; // its last page's last packet goes on in its next page
    bool isEnded;
};

static u32 _u32_little_endian_get(const u8* bytes)
{
    return (u32)bytes[0] | ((u32)bytes[1] << 8) | ((u32)bytes[2] << 16) | ((u32)bytes[3] << 24);
}

// Returns false in every case, so that a check can write its reason and leave in one statement.
static bool _fail(char* reason, u32 page, u64 offset, const char* what)
{
    std::snprintf(reason, OGG_CHECK_REASON_SIZE, "page %u at byte %llu: %s", page, (unsigned long long)offset, what);
    return false;
}

// Takes and returns the running value, so a page can be summed in several stretches: each call
// goes on where the last one stopped.
static u32 _crc_update(u32 crc, const u8* bytes, u64 count)
{
    for (u64 i = 0; i < count; i++)
        crc = (crc << 8) ^ OGG_CRC_TABLE[(crc >> 24) ^ bytes[i]];
    return crc;
}

u32 ogg_crc_get(const u8* bytes, u64 count)
{
    return _crc_update(0, bytes, count);
}

bool ogg_check(const u8* bytes, u64 count, char reason[OGG_CHECK_REASON_SIZE])
{
    OggStream streams[OGG_STREAMS_MAX] = {};
    u32 streamCount = 0;
    u64 offset = 0;
    u32 page = 0;
    if (count == 0)
        return _fail(reason, 0, 0, "empty file");

    while (offset < count) {
        const u8* header = bytes + offset;
        const u64 left = count - offset;
        // Each size is checked before the bytes it covers are read: the fixed header here, then
        // the segment table, then the whole page. A new field read must stay behind the check that
        // covers it.
        if (left < OGG_PAGE_HEADER_BYTES)
            return _fail(reason, page, offset, "page header cut short");
        if (std::memcmp(header, "OggS", 4) != 0 || header[4] != 0)
            return _fail(reason, page, offset, "no page begins here");
        const u8 flags = header[5];
        if (flags & ~(OGG_FLAG_CONTINUED | OGG_FLAG_BEGIN | OGG_FLAG_END))
            return _fail(reason, page, offset, "unknown page flags");
        const u32 segments = header[26];
        if (left < OGG_PAGE_HEADER_BYTES + segments)
            return _fail(reason, page, offset, "segment table cut short");
        u64 bodyBytes = 0;
        // The body is as long as the sum of the lacing values: 255, 255 and 90 make 600 bytes.
        for (u32 i = 0; i < segments; i++)
            bodyBytes += header[OGG_PAGE_HEADER_BYTES + i];
        const u64 pageBytes = OGG_PAGE_HEADER_BYTES + segments + bodyBytes;
        if (left < pageBytes)
            return _fail(reason, page, offset, "page cut short");

        // The checksum covers the whole page with its own field read as zero.
        static constexpr u8 ZERO[4] = {};
        // Three stretches: bytes 0 to 21, four zeros in place of the stored checksum, then byte 26
        // to the end of the page. The last stretch holds at least the segment count.
        u32 crc = _crc_update(0, header, OGG_CRC_OFFSET);
        crc = _crc_update(crc, ZERO, sizeof(ZERO));
        crc = _crc_update(crc, header + OGG_CRC_OFFSET + 4, pageBytes - OGG_CRC_OFFSET - 4);
        if (crc != _u32_little_endian_get(header + OGG_CRC_OFFSET))
            return _fail(reason, page, offset, "checksum does not match");

        const u32 serial = _u32_little_endian_get(header + 14);
        const u32 sequence = _u32_little_endian_get(header + 18);
        OggStream* stream = nullptr;
        // Ended streams are passed over, so a later stream may use the same serial again, as long
        // as it opens with a begin page.
        for (u32 i = 0; i < streamCount; i++)
            if (streams[i].serial == serial && !streams[i].isEnded)
                stream = &streams[i];
        if (flags & OGG_FLAG_BEGIN) {
            if (stream || sequence != 0)
                return _fail(reason, page, offset, "stream begins twice");
            // An ended stream keeps its slot, so the limit counts every stream begun in the file,
            // and a ninth begin page fails.
            if (streamCount == OGG_STREAMS_MAX)
                return _fail(reason, page, offset, "too many streams");
            stream = &streams[streamCount++];
            *stream = {serial, 0, false, false};
        }
        if (!stream)
            return _fail(reason, page, offset, "page of no open stream");
        if (sequence != stream->nextSequence)
            return _fail(reason, page, offset, "page out of sequence");
        // The flag must agree with how the stream's previous page ended; a begin page starts with
        // no open packet, so it may not be flagged as continued.
        if (stream->isPacketOpen != ((flags & OGG_FLAG_CONTINUED) != 0))
            return _fail(reason, page, offset, "packet continuation broken");
        // A lacing value of 255 means the packet goes on, and a smaller one ends it. A page
        // without segments ends nothing, so the open state carries over.
        if (segments > 0)
            stream->isPacketOpen = header[OGG_PAGE_HEADER_BYTES + segments - 1] == 255;
        stream->nextSequence++;
        if (flags & OGG_FLAG_END) {
            if (stream->isPacketOpen)
                return _fail(reason, page, offset, "stream ends inside a packet");
            stream->isEnded = true;
        }
        // The page is known to fit in what is left, so the offset can reach count but not pass it.
        offset += pageBytes;
        page++;
    }

    // A file cut exactly between two pages passes every page check; only the lack of an end page
    // gives it away.
    for (u32 i = 0; i < streamCount; i++)
        if (!streams[i].isEnded)
            return _fail(reason, page, offset, "stream never ends (file cut short)");
    return true;
}

bool ogg_file_check(const char* path, char reason[OGG_CHECK_REASON_SIZE])
{
    u64 size = 0;
    u8* bytes = file_whole_read(path, &size, reason, OGG_CHECK_REASON_SIZE);
    // A null buffer skips the check and counts as a failure. SDL_free accepts null, so both
    // outcomes share the same way out.
    const bool isWhole = bytes && ogg_check(bytes, size, reason);
    SDL_free(bytes);
    return isWhole;
}

} // namespace pondwick
