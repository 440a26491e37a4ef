// The generated assets in res/: every picture is an 8-bit RGBA PNG (colour type 6) at the size its
// sprite sheet or scene needs, and every sound and music file decodes.

#include "engine/resource_paths.h"
#include "game/cutscene.h" // the size a story picture is shown at

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace pondwick {
namespace {

namespace fs = std::filesystem;

// Checks asset files on disk against the tables of paths, with no window or GL context. The
// picture tests pass each path to one header reader, which decodes no pixels, and compare the
// fields it returns with the expected format or size. The audio tests share one mixer device,
// opened before the first of them and closed after the last, because decoding needs it open. Paths
// are relative, so the working directory must be the one that holds res/.
struct PngHeader {
    bool isPng;
    u32 width;
    u32 height;
    u32 bitDepth;
    u32 colorType;
};

// PNG stores its numbers most significant byte first. Each byte is widened to u32 before the
// shift, since a byte of 0x80 or more shifted by 24 would overflow a signed int. Bytes 00 00 05 00
// give 1280.
u32 _be32(const unsigned char* p)
{
    return ((u32)p[0] << 24) | ((u32)p[1] << 16) | ((u32)p[2] << 8) | (u32)p[3];
}

// Reads the signature and the IHDR chunk, which always comes first.
PngHeader _png_header_read(const fs::path& path)
{
    // 33 bytes are the 8 of the signature plus the whole IHDR chunk: 4 length, 4 type, 13 data, 4
    // checksum. Zeroed, so a missing file reads as size 0 x 0.
    unsigned char bytes[33] = {};
    std::ifstream in(path, std::ios::binary);
    in.read((char*)bytes, sizeof(bytes));
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PngHeader header{};
    // A short read fails here, but the fields below are filled in regardless, so callers that need
    // a real PNG must look at isPng.
    header.isPng = in.gcount() == (std::streamsize)sizeof(bytes) && std::equal(signature, signature + 8, bytes) &&
                   std::string((const char*)bytes + 12, 4) == "IHDR";
    header.width = _be32(bytes + 16);
    header.height = _be32(bytes + 20);
    header.bitDepth = bytes[24];
    header.colorType = bytes[25];
    return header;
}

struct SizeCase {
    TextureType id;
    u32 width;
    u32 height;
};

// Sheets whose frame grids the prefabs rely on.
const SizeCase FIXED_SIZES[] = {
    {TEXTURE_PLAYER, 480, 256},
    {TEXTURE_TARGET, 1025, 1025}, // five by five frames of 205, her size on screen
    {TEXTURE_COLLECTIBLE, 192, 32},
    {TEXTURE_FOLIAGE, 192, 32},
    {TEXTURE_SMOKE, 1024, 128},
    {TEXTURE_LEVEL_SELECT_BUTTONS, 640, 256},
    {TEXTURE_LEVEL_SELECT_ICONS, 320, 64},
    {TEXTURE_MEDALS, 96, 32},
};

TEST(Assets, EveryCataloguedPictureIsAn8BitRgbaPng)
{
    for (u32 id = 0; id < TEXTURE_COUNT; id++) {
        SCOPED_TRACE(TEXTURE_PATHS[id]);
        // Stops the whole test at the first missing file.
        ASSERT_TRUE(fs::exists(TEXTURE_PATHS[id])) << "build target all (or the generators) first";
        PngHeader header = _png_header_read(TEXTURE_PATHS[id]);
        EXPECT_TRUE(header.isPng);
        EXPECT_EQ(header.bitDepth, 8u);
        EXPECT_EQ(header.colorType, 6u);
        EXPECT_GT(header.width, 0u);
        EXPECT_GT(header.height, 0u);
    }
}

TEST(Assets, EveryPngUnderResIsAn8BitRgbaPng)
{
    u32 count = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator("res")) {
        if (entry.path().extension() != ".png")
            continue;
        count++;
        PngHeader header = _png_header_read(entry.path());
        EXPECT_TRUE(header.isPng) << entry.path();
        EXPECT_EQ(header.bitDepth, 8u) << entry.path();
        EXPECT_EQ(header.colorType, 6u) << entry.path();
    }
    // Keeps the loop from passing on a tree with few or no pictures in it.
    EXPECT_GE(count, (u32)TEXTURE_COUNT);
}

TEST(Assets, SpriteSheetsHaveTheirFixedSizes)
{
    for (const SizeCase& c : FIXED_SIZES) {
        // isPng is not tested here; a missing file still fails, as its size reads 0 x 0.
        PngHeader header = _png_header_read(TEXTURE_PATHS[c.id]);
        EXPECT_EQ(header.width, c.width) << TEXTURE_PATHS[c.id];
        EXPECT_EQ(header.height, c.height) << TEXTURE_PATHS[c.id];
    }
}

// Story pictures are drawn at the size the cutscene shows them, so they are never scaled on
// screen.
TEST(Assets, CutsceneScenesHaveTheirShownSizeAndEndingsFillTheWindow)
{
    const u32 shownWidth = static_cast<u32>(CUTSCENE_SPRITE_SIZE[0]);
    const u32 shownHeight = static_cast<u32>(CUTSCENE_PICTURE_HEIGHT);
    // Walks the enum by number, last id included, so the scene ids must stay contiguous and in
    // this order.
    for (u32 id = TEXTURE_CUTSCENE_C01S01; id <= TEXTURE_CUTSCENE_C06S13; id++) {
        PngHeader header = _png_header_read(TEXTURE_PATHS[id]);
        EXPECT_EQ(header.width, shownWidth) << TEXTURE_PATHS[id];
        EXPECT_EQ(header.height, shownHeight) << TEXTURE_PATHS[id];
    }
    for (u32 id = TEXTURE_CUTSCENE_ENDING; id <= TEXTURE_CUTSCENE_ENDING3; id++) {
        PngHeader header = _png_header_read(TEXTURE_PATHS[id]);
        EXPECT_EQ(header.width, 1280u) << TEXTURE_PATHS[id];
        EXPECT_EQ(header.height, 720u) << TEXTURE_PATHS[id];
    }
}

class AudioAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The final 0 keeps a driver already set in the environment. It must come before SDL_Init,
        // which reads the variable.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SDL_Init(SDL_INIT_AUDIO);
        Mix_Init(MIX_INIT_OGG);
        isOpen = Mix_OpenAudio(44100, AUDIO_S16LSB, 8, 2048) == 0;
    }
    static void TearDownTestSuite()
    {
        Mix_CloseAudio();
        SDL_Quit();
    }

    // Decodes a whole OGG file; true when it yields at least one sample.
    static bool decode_check(const char* path)
    {
        // Converts to the open device's format, so it fails unless Mix_OpenAudio succeeded first.
        Mix_Chunk* chunk = Mix_LoadWAV(path);
        if (!chunk)
            return false;
        bool hasSamples = chunk->alen > 0;
        Mix_FreeChunk(chunk);
        return hasSamples;
    }

    static bool ogg_signature_check(const char* path)
    {
        char bytes[4] = {};
        // A file that can't be opened leaves the four zeros, which don't match.
        std::ifstream(path, std::ios::binary).read(bytes, 4);
        return std::string(bytes, 4) == "OggS";
    }

    static inline bool isOpen = false;
};

TEST_F(AudioAssets, EverySoundAndMusicFileIsAnOggThatDecodes)
{
    // Without a device every decode below would fail, so one message replaces them all.
    ASSERT_TRUE(isOpen) << SDL_GetError();
    for (u32 id = 0; id < SOUND_COUNT; id++) {
        EXPECT_TRUE(ogg_signature_check(SOUND_PATHS[id])) << SOUND_PATHS[id];
        EXPECT_TRUE(decode_check(SOUND_PATHS[id])) << SOUND_PATHS[id] << " | " << SDL_GetError();
    }
    for (u32 id = 0; id < MUSIC_COUNT; id++) {
        EXPECT_TRUE(ogg_signature_check(MUSIC_PATHS[id])) << MUSIC_PATHS[id];
        EXPECT_TRUE(decode_check(MUSIC_PATHS[id])) << MUSIC_PATHS[id] << " | " << SDL_GetError();
        // Music is also opened through the mixer's streaming loader, a separate path from the
        // chunk decoding above.
        Mix_Music* music = Mix_LoadMUS(MUSIC_PATHS[id]);
        EXPECT_NE(music, nullptr) << MUSIC_PATHS[id];
        if (music)
            Mix_FreeMusic(music);
    }
}

} // namespace
} // namespace pondwick
