// The PNG container check every picture gets at start-up: whole files pass, and damage anywhere
// is found without decoding a pixel, with the chunk it broke.

#include <gtest/gtest.h>

#include "engine/png_check.h"
#include "support/damage.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace pondwick {
namespace {

namespace fs = std::filesystem;

std::string _reason_get(const std::vector<u8>& bytes)
{
    char reason[PNG_CHECK_REASON_SIZE] = {};
    return png_check(bytes.data(), bytes.size(), reason) ? "" : reason;
}

u32 _chunk_length_get(const std::vector<u8>& png, u64 chunk)
{
    return ((u32)png[chunk] << 24) | ((u32)png[chunk + 1] << 16) | ((u32)png[chunk + 2] << 8) | (u32)png[chunk + 3];
}

} // namespace

TEST(PngCheck, TheChecksumIsTheOnePngUses)
{
    // Lengths around the eight-byte steps of the fast path, against the plain bitwise form.
    std::vector<u8> bytes(100);
    for (u64 i = 0; i < bytes.size(); i++)
        bytes[i] = (u8)(i * 37 + 11);
    for (u64 count : {0, 1, 7, 8, 9, 15, 16, 17, 99, 100})
        EXPECT_EQ(png_crc_get(bytes.data(), count), damage_png_crc_get(bytes.data(), count)) << count;
    EXPECT_EQ(png_crc_get((const u8*)"IEND", 4), 0xAE426082u);
}

TEST(PngCheck, EveryGeneratedPictureIsWhole)
{
    u32 files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator("res/gfx"))
        if (entry.path().extension() == ".png") {
            EXPECT_EQ(_reason_get(damage_file_read(entry.path())), "") << entry.path();
            files++;
        }
    EXPECT_GT(files, 40u) << "run from the build directory";
}

// Damage in a story picture, which only a scene decodes: each kind is found, in the chunk it broke.
TEST(PngCheck, DamageAnywhereIsFound)
{
    const std::vector<u8> original = damage_file_read("res/gfx/cutscene/c01s01.png");
    const std::vector<u64> chunks = damage_png_chunks_get(original);
    ASSERT_GT(chunks.size(), 3u);
    ASSERT_EQ(_reason_get(original), "");
    // The image data chunks, and the one in their middle (or the only one).
    std::vector<u64> data;
    for (u64 chunk : chunks)
        if (std::memcmp(&original[chunk + 4], "IDAT", 4) == 0)
            data.push_back(chunk);
    ASSERT_FALSE(data.empty());
    const u64 middle = data[data.size() / 2];
    const u64 middleLength = _chunk_length_get(original, middle);
    const u64 end = chunks.back();
    ASSERT_EQ(std::memcmp(&original[end + 4], "IEND", 4), 0);

    struct Case {
        const char* name;
        std::string reason; // part of the reason; "" when the file must pass
        void (*damage)(std::vector<u8>* png, u64 middle, u64 middleLength, u64 end);
        bool isFound = true; // false for the one case that passes (with reason "")
    };
    const Case cases[] = {
        {"one byte flipped in the image data", "checksum does not match",
         [](std::vector<u8>* b, u64 m, u64 l, u64) { (*b)[m + 8 + l / 2] ^= 0x20; }},
        {"5 000 bytes doubled in the middle", "chunk ",
         [](std::vector<u8>* b, u64, u64, u64) {
             const long half = (long)b->size() / 2;
             const std::vector<u8> copy(b->begin() + half, b->begin() + half + 5000);
             b->insert(b->begin() + half, copy.begin(), copy.end());
         }},
        {"64 bytes zeroed", "checksum does not match",
         [](std::vector<u8>* b, u64 m, u64 l, u64) {
             std::fill(b->begin() + (long)(m + l / 2), b->begin() + (long)(m + l / 2 + 64), 0);
         }},
        {"cut inside the image data", "chunk cut short",
         [](std::vector<u8>* b, u64 m, u64 l, u64) { b->resize(m + 8 + l / 2); }},
        {"cut before the end chunk", "no end chunk", [](std::vector<u8>* b, u64, u64, u64 e) { b->resize(e); }},
        {"bytes after the end chunk", "bytes after the end chunk", [](std::vector<u8>* b, u64, u64, u64) { b->push_back('x'); }},
        {"the signature changed", "no PNG signature", [](std::vector<u8>* b, u64, u64, u64) { (*b)[1] = 'p'; }},
        {"a chunk length forged", "chunk ",
         [](std::vector<u8>* b, u64 m, u64, u64) { (*b)[m + 3] ^= 0x01; }},
        {"image data split by a text chunk", "image data split by another chunk",
         [](std::vector<u8>* b, u64, u64, u64 e) {
             // A text chunk after the image data, then a copy of its last chunk, then the end.
             std::vector<u8> chunk = {0, 0, 0, 1, 't', 'E', 'X', 't', 'x', 0, 0, 0, 0};
             damage_png_chunk_crc_set(&chunk, 0);
             const std::vector<u64> all = damage_png_chunks_get(*b);
             u64 lastData = 0;
             for (u64 c : all)
                 if (std::memcmp(&(*b)[c + 4], "IDAT", 4) == 0)
                     lastData = c;
             const std::vector<u8> copy(b->begin() + (long)lastData, b->begin() + (long)e);
             b->insert(b->begin() + (long)e, copy.begin(), copy.end());
             b->insert(b->begin() + (long)e, chunk.begin(), chunk.end());
         }},
        {"an unknown critical chunk, checksum good", "unknown critical chunk",
         [](std::vector<u8>* b, u64 m, u64, u64) {
             std::memcpy(&(*b)[m + 4], "IDAX", 4);
             damage_png_chunk_crc_set(b, m);
         }},
        {"the header's colour type forged, checksum good", "header of no picture the format allows",
         [](std::vector<u8>* b, u64, u64, u64) {
             (*b)[8 + 8 + 9] = 5;
             damage_png_chunk_crc_set(b, 8);
         }},
        // Changed pixels with their chunk's checksum made good make a valid container: the decoder
        // meets the change, if it breaks anything.
        {"image data changed with the checksum made good", "",
         [](std::vector<u8>* b, u64 m, u64 l, u64) {
             (*b)[m + 8 + l / 2] ^= 0x20;
             damage_png_chunk_crc_set(b, m);
         },
         false},
    };
    for (const Case& c : cases) {
        std::vector<u8> bytes = original;
        c.damage(&bytes, middle, middleLength, end);
        const std::string reason = _reason_get(bytes);
        if (c.isFound)
            EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": \"" << reason << "\"";
        else
            EXPECT_EQ(reason, "") << c.name;
    }
}

} // namespace pondwick
