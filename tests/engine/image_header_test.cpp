// Picture sizes read from the PNG header before decoding, and forged sizes refused before any
// memory is reserved for their pixels.

#include "support/output_capture.h"
#include "gl_test_context.h"

#include "engine/image_header.h"
#include "engine/resource_paths.h"
#include "engine/resource_texture.h"
#include "support/damage.h"

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace pondwick::test {
namespace {

namespace fs = std::filesystem;

// The header of a 3 x 2 PNG: signature, IHDR length 13, "IHDR", width, height.
std::vector<u8> _header(u32 width, u32 height)
{
    std::vector<u8> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (u32 value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back((u8)(value >> shift));
    return bytes;
}

// Peak resident memory of this process so far, in bytes.
u64 _peak_memory_get()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return (u64)usage.ru_maxrss * 1024;
}

} // namespace

TEST(ImageHeader, SizeIsReadOnlyFromAPngSignatureAndHeaderChunk)
{
    struct Case {
        const char* name;
        std::vector<u8> bytes;
        bool isRead;
        s32 width, height;
    };
    std::vector<Case> cases = {
        {"plain", _header(3, 2), true, 3, 2},
        {"largest side the format allows", _header(0x7FFFFFFF, 1), true, 0x7FFFFFFF, 1},
        {"width beyond the format", _header(0x80000000u, 1), false, 0, 0},
        {"zero width", _header(0, 2), false, 0, 0},
        {"zero height", _header(3, 0), false, 0, 0},
        {"empty", {}, false, 0, 0},
    };
    Case badSignature = {"signature damaged", _header(3, 2), false, 0, 0};
    badSignature.bytes[1] = 'Q';
    Case badLength = {"header chunk of 14 bytes", _header(3, 2), false, 0, 0};
    badLength.bytes[11] = 14;
    Case otherChunk = {"first chunk not IHDR", _header(3, 2), false, 0, 0};
    otherChunk.bytes[12] = 'i';
    Case shortHeader = {"one byte short", _header(3, 2), false, 0, 0};
    shortHeader.bytes.pop_back();
    cases.push_back(shortHeader);
    cases.push_back(badSignature);
    cases.push_back(badLength);
    cases.push_back(otherChunk);

    for (const Case& c : cases) {
        ivec2 size = {-1, -1};
        EXPECT_EQ(image_header_size_get(c.bytes.data(), c.bytes.size(), &size), c.isRead) << c.name;
        if (c.isRead) {
            EXPECT_EQ(size[0], c.width) << c.name;
            EXPECT_EQ(size[1], c.height) << c.name;
        }
    }
}

TEST(ImageHeader, SizeMustFitATextureAndTheByteCap)
{
    struct Case {
        ivec2 size;
        s32 sideMax;
        bool isUsable;
    };
    const Case cases[] = {
        {{1280, 720}, 16384, true},
        {{16384, 1}, 16384, true},
        {{16385, 1}, 16384, false},
        {{1, 16385}, 16384, false},
        {{4096, 4096}, 16384, true}, // exactly the byte cap
        {{4097, 4096}, 16384, false},
        {{16384, 16384}, 16384, false}, // a whole gigabyte
        {{1000000, 128}, 16384, false},
        {{2048, 2048}, 2048, true},
        {{2049, 8}, 2048, false}, // a smaller GL limit is honoured
        {{0, 5}, 16384, false},
        {{5, -1}, 16384, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(image_size_check(&c.size, c.sideMax), c.isUsable) << c.size[0] << " x " << c.size[1];
}

// A PNG whose header claims 1,000,000 x 128 or 32,768 x 32,768 pixels (checksum made good) fails
// with the loader's and the resource's error lines, and the process's peak memory stays where it was.
TEST(ImageHeader, ForgedSizesFailBeforeAnyLargeAllocation)
{
    OutputCapture capture;
    GlTestContext* gl = gl_test_context_get();
    (void)gl;
    const std::vector<u8> cursor = damage_file_read("res/gfx/cursor.png");
    ASSERT_GT(cursor.size(), 33u) << "run from the build directory";

    char pattern[] = "/tmp/pondwick_image_header_XXXXXX";
    const fs::path dir = mkdtemp(pattern);
    const fs::path previous = fs::current_path();
    fs::create_directories(dir / "res/gfx");
    fs::current_path(dir);

    fs::create_directories(dir / "res/gfx/cutscene");
    const u32 sizes[][2] = {{1000000, 128}, {32768, 32768}};
    // A picture decoded at start-up, and a story picture whose header alone is read then.
    for (u32 id : {(u32)TEXTURE_TRAP, (u32)TEXTURE_CUTSCENE_C01S02}) {
        const std::string path = TEXTURE_PATHS[id];
        for (const auto& size : sizes) {
            SCOPED_TRACE(path + ": " + std::to_string(size[0]) + " x " + std::to_string(size[1]));
            std::vector<u8> forged = cursor;
            damage_png_size_set(&forged, size[0], size[1]);
            ASSERT_TRUE(damage_file_write(path, forged));

            auto resources = std::make_unique<Resources>();
            const u64 peakBefore = _peak_memory_get();
            capture.start();
            const bool isLoaded = resource_texture_init(resources.get(), id);
            const std::string log = capture.text_take();
            const u64 peakAfter = _peak_memory_get();

            EXPECT_FALSE(isLoaded);
            EXPECT_FALSE(resources->textures[id].isInitialized);
            EXPECT_EQ(log.rfind("[ERROR] Unable to load image: " + path + " | ", 0), 0u) << log;
            EXPECT_NE(log.find("\n[ERROR] Unable to initialize texture resource: " + path + "\n"), std::string::npos)
                << log;
            // The smaller forgery alone would have taken 512 MB of pixels.
            EXPECT_LT(peakAfter - peakBefore, 16ull * 1024 * 1024)
                << "peak before " << peakBefore << ", after " << peakAfter;
            std::printf("[MEMORY] %s, %u x %u header: peak resident memory %llu kB before, %llu kB after\n",
                        path.c_str(), size[0], size[1], (unsigned long long)(peakBefore / 1024),
                        (unsigned long long)(peakAfter / 1024));
        }
    }

    fs::current_path(previous);
    fs::remove_all(dir);
}

} // namespace pondwick::test
