// Checks the images that gfxgen draws into res/gfx: format, fixed sizes, that every
// frame the game shows has a picture with clear surroundings, that feet sit where the
// game puts the shadows, and that generation is repeatable byte for byte.
// Runs from the build directory, where res/ and tools/gfxgen/gfxgen live.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "ecs/entities/entity_target.h" // the mistress's frame size
#include "engine/ui_kit_layout.h"       // the focus ring's size
#include "game/level/level.h" // the world tint of the level that uses one
#include "game/state.h"       // each level's colour cast

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const GFX_DIR = "res/gfx";
constexpr int MISTRESS = pondwick::TARGET_ATLAS_FRAME_SIZE[0];
const char* const GENERATOR = "tools/gfxgen/gfxgen";
const char* const FONT = "res/font/default.ttf";

// A loaded image as straight RGBA bytes.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    uint8_t alpha(int x, int y) const
    {
        return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3];
    }
};

bool pixels_load(const std::string& path, Pixels* pixels)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        return false;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        return false;
    }
    pixels->width = converted->w;
    pixels->height = converted->h;
    pixels->rgba.resize(static_cast<size_t>(converted->w) * converted->h * 4);
    SDL_LockSurface(converted);
    for (int y = 0; y < converted->h; y++) {
        const uint8_t* row = static_cast<const uint8_t*>(converted->pixels) + static_cast<size_t>(y) * converted->pitch;
        std::copy(row, row + converted->w * 4, pixels->rgba.begin() + static_cast<size_t>(y) * converted->w * 4);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

std::vector<char> file_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Statistics of one frame (a rectangle of an image).
struct Frame {
    int opaque = 0;        // pixels with alpha above half
    int visible = 0;       // pixels with any alpha
    int borderVisible = 0; // visible pixels on the frame's outermost ring
    int lowestRow = -1;    // lowest row (frame-relative) holding an opaque pixel
    int left = 1 << 30, right = -1, top = 1 << 30;
    uint64_t checksum = 0;
};

Frame frame_measure(const Pixels& image, int x0, int y0, int w, int h)
{
    Frame frame;
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            const uint8_t a = image.alpha(x0 + x, y0 + y);
            const size_t i = (static_cast<size_t>(y0 + y) * image.width + x0 + x) * 4;
            frame.checksum = frame.checksum * 1099511628211ull ^
                             (image.rgba[i] | image.rgba[i + 1] << 8 | image.rgba[i + 2] << 16 | static_cast<uint32_t>(a) << 24);
            if (a == 0) {
                continue;
            }
            frame.visible++;
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                frame.borderVisible++;
            }
            if (a > 127) {
                frame.opaque++;
                frame.lowestRow = std::max(frame.lowestRow, y);
                frame.left = std::min(frame.left, x);
                frame.right = std::max(frame.right, x);
                frame.top = std::min(frame.top, y);
            }
        }
    }
    return frame;
}

struct ImageCase {
    const char* name;
    int width; // 0: free size
    int height;
    bool isOpaque; // covers its whole quad
};

// Every image of res/gfx; the sizes given are the ones the game's frame grids need
// (or, for free sizes, the ones the interface shows without scaling).
const ImageCase IMAGES[] = {
    {"default", 0, 0, true},
    {"cursor", 32, 32, false},
    {"logo", 500, 250, false},
    {"titleBG", 1280, 720, true},
    {"levelSelectButtons", 640, 256, false},
    {"levelSelectIcons", 320, 64, false},
    {"meter", 206, 38, false},
    {"meterStamina", 0, 0, true},
    {"meterPower", 0, 0, true},
    {"medals", 96, 32, false},
    {"gameBG", 1280, 720, true},
    {"gameBGAutumn", 1280, 720, true},
    {"gamePlane", 0, 0, true},
    {"gamePlaneAutumn", 0, 0, true},
    {"gamePlaneNight", 0, 0, true},
    {"shadow", 0, 0, false},
    {"player", 480, 256, false},
    {"target", MISTRESS * 5, MISTRESS * 5, false},
    {"collectible", 192, 32, false},
    {"smoke", 1024, 128, false},
    {"trap", 0, 0, false},
    {"foliage", 192, 32, false},
    {"focusRing", pondwick::UI_FOCUS_RING_SIZE, pondwick::UI_FOCUS_RING_SIZE, false},
};

Pixels image_get(const char* name)
{
    Pixels pixels;
    EXPECT_TRUE(pixels_load(std::string(GFX_DIR) + "/" + name + ".png", &pixels)) << name << ": " << IMG_GetError();
    return pixels;
}

TEST(GfxImages, EveryImageIsAnEightBitRgbaPngOfItsSize)
{
    for (const ImageCase& c : IMAGES) {
        SCOPED_TRACE(c.name);
        const std::vector<char> bytes = file_bytes(fs::path(GFX_DIR) / (std::string(c.name) + ".png"));
        ASSERT_GT(bytes.size(), 33u);
        // IHDR follows the 8-byte signature: width, height, bit depth (byte 24), colour type (byte 25).
        EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
        EXPECT_EQ(bytes[24], 8);
        EXPECT_EQ(bytes[25], 6) << "colour type must be RGBA";
        const Pixels pixels = image_get(c.name);
        if (c.width != 0) {
            EXPECT_EQ(pixels.width, c.width);
            EXPECT_EQ(pixels.height, c.height);
        } else {
            EXPECT_GT(pixels.width, 0);
            EXPECT_GT(pixels.height, 0);
        }
        if (c.isOpaque) {
            const Frame all = frame_measure(pixels, 0, 0, pixels.width, pixels.height);
            int fullyOpaque = 0;
            for (size_t i = 3; i < pixels.rgba.size(); i += 4) {
                fullyOpaque += pixels.rgba[i] == 255;
            }
            EXPECT_EQ(fullyOpaque, pixels.width * pixels.height) << "a backdrop must have no holes";
            EXPECT_EQ(all.visible, pixels.width * pixels.height);
        }
    }
}

struct AtlasCase {
    const char* name;
    int frameWidth;
    int frameHeight;
    int rows;
    int columns;
    std::vector<int> shown; // frame indices the game draws
    bool isFieldSprite;     // stands on the field: needs clear surroundings
    double minCoverage;     // least share of opaque pixels per shown frame
    bool isFading = false;  // translucent by design: count every visible pixel instead
};

const AtlasCase ATLASES[] = {
    {"player", 96, 64, 4, 5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, true, 0.15},
    {"target", MISTRESS, MISTRESS, 5, 5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, true, 0.08},
    {"collectible", 32, 32, 1, 6, {0, 1, 2, 3, 4, 5}, true, 0.2},
    {"smoke", 128, 128, 1, 8, {0, 1, 2, 3, 4, 5, 6, 7}, true, 0.06, true},
    {"foliage", 32, 32, 1, 6, {0, 1, 2, 3, 4, 5}, true, 0.15},
    {"levelSelectButtons", 128, 128, 2, 5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false, 0.7},
    {"levelSelectIcons", 64, 64, 1, 5, {0, 1, 2, 3, 4}, false, 0.2},
    {"medals", 32, 32, 1, 3, {0, 1, 2}, false, 0.2},
};

TEST(GfxImages, EveryShownFrameHasAPictureWithClearSurroundings)
{
    for (const AtlasCase& c : ATLASES) {
        SCOPED_TRACE(c.name);
        const Pixels image = image_get(c.name);
        ASSERT_EQ(image.width, c.frameWidth * c.columns);
        ASSERT_EQ(image.height, c.frameHeight * c.rows);
        for (int index : c.shown) {
            SCOPED_TRACE(index);
            // Frames are numbered row by row from the top-left, as the atlas reads them.
            const Frame f = frame_measure(image, (index % c.columns) * c.frameWidth, (index / c.columns) * c.frameHeight, c.frameWidth,
                                          c.frameHeight);
            EXPECT_GE(c.isFading ? f.visible : f.opaque, c.minCoverage * c.frameWidth * c.frameHeight);
            if (c.isFieldSprite) {
                EXPECT_EQ(f.borderVisible, 0) << "frame edge must be transparent so no neighbour bleeds in";
                EXPECT_LT(f.visible, c.frameWidth * c.frameHeight * 0.8);
            }
        }
    }
}

TEST(GfxImages, SingleSpritesHaveClearEdges)
{
    // Drawn over other pictures (and the logo pulses in size): a visible edge pixel
    // would show as a hard rectangle around them.
    for (const char* name : {"trap", "shadow", "logo", "cursor", "focusRing"}) {
        SCOPED_TRACE(name);
        const Pixels image = image_get(name);
        const Frame f = frame_measure(image, 0, 0, image.width, image.height);
        EXPECT_EQ(f.borderVisible, 0);
        EXPECT_GT(f.visible, image.width * image.height / 20);
    }
}

TEST(GfxImages, FeetRestOnTheFrameBottomWhereTheShadowLies)
{
    // The game centres each shadow on the bottom edge of the sprite's quad.
    const Pixels player = image_get("player");
    for (int row = 0; row < 4; row++) {
        for (int column = 0; column < 4; column++) { // the lunge (column 4) is airborne
            const Frame f = frame_measure(player, column * 96, row * 64, 96, 64);
            EXPECT_GE(f.lowestRow, 64 - 8) << "row " << row << " column " << column;
        }
    }
    const Pixels target = image_get("target");
    for (int stage = 0; stage < 5; stage++) {
        for (int pose = 0; pose < 5; pose++) {
            const Frame f = frame_measure(target, pose * MISTRESS, stage * MISTRESS, MISTRESS, MISTRESS);
            EXPECT_GE(f.lowestRow, MISTRESS - 16) << "stage " << stage << " pose " << pose;
        }
    }
}

TEST(GfxImages, MistressGrowsClearlyFromStageToStage)
{
    const Pixels target = image_get("target");
    int previousArea = 0;
    int previousTop = 1 << 30;
    for (int stage = 0; stage < 5; stage++) {
        const Frame f = frame_measure(target, 0, stage * MISTRESS, MISTRESS, MISTRESS);
        EXPECT_GT(f.opaque, previousArea * 1.15) << "stage " << stage;
        EXPECT_LT(f.top, previousTop) << "stage " << stage;
        previousArea = f.opaque;
        previousTop = f.top;
    }
}

TEST(GfxImages, AnimationFramesDifferFromEachOther)
{
    const Pixels player = image_get("player");
    for (int row = 0; row < 4; row++) {
        std::vector<uint64_t> sums;
        for (int column = 0; column < 5; column++) {
            sums.push_back(frame_measure(player, column * 96, row * 64, 96, 64).checksum);
        }
        std::sort(sums.begin(), sums.end());
        EXPECT_EQ(std::unique(sums.begin(), sums.end()), sums.end()) << "row " << row;
    }
    // The left row is the right row mirrored, not a copy.
    EXPECT_NE(frame_measure(player, 0, 0, 96, 64).checksum, frame_measure(player, 0, 64, 96, 64).checksum);
    const Pixels target = image_get("target");
    for (int stage = 0; stage < 5; stage++) {
        std::vector<uint64_t> sums;
        for (int pose = 0; pose < 5; pose++) {
            sums.push_back(frame_measure(target, pose * MISTRESS, stage * MISTRESS, MISTRESS, MISTRESS).checksum);
        }
        std::sort(sums.begin(), sums.end());
        EXPECT_EQ(std::unique(sums.begin(), sums.end()), sums.end()) << "stage " << stage;
    }
}

TEST(GfxImages, SmokePuffSwellsAndFades)
{
    const Pixels smoke = image_get("smoke");
    int previousWidth = 0;
    double previousMeanAlpha = 256;
    for (int k = 0; k < 8; k++) {
        const Frame f = frame_measure(smoke, k * 128, 0, 128, 128);
        uint64_t alphaSum = 0;
        int left = 128, right = -1;
        for (int y = 0; y < 128; y++) {
            for (int x = 0; x < 128; x++) {
                const uint8_t a = smoke.alpha(k * 128 + x, y);
                alphaSum += a;
                if (a > 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        const double meanAlpha = static_cast<double>(alphaSum) / f.visible;
        EXPECT_GE(right - left, previousWidth) << "frame " << k;
        previousWidth = right - left;
        EXPECT_LE(meanAlpha, previousMeanAlpha + 1) << "frame " << k;
        previousMeanAlpha = meanAlpha;
    }
    EXPECT_LT(previousMeanAlpha, 100);
}

TEST(GfxImages, MeterFrameLeavesItsWindowClearForTheFill)
{
    const Pixels meter = image_get("meter");
    // The fill lies behind the frame from (3, 3) to (203, 35); its middle must show through.
    EXPECT_LT(meter.alpha(103, 24), 100);
    EXPECT_LT(meter.alpha(20, 28), 100);
    EXPECT_EQ(meter.alpha(0, 19) > 0 || meter.alpha(1, 19) > 0, true) << "the frame has a visible edge";
}

TEST(GfxImages, CursorTipIsTheTopLeftCorner)
{
    // The game puts the cursor's top-left corner on the mouse.
    const Pixels cursor = image_get("cursor");
    int nearTip = 0;
    for (int y = 0; y < 6; y++) {
        for (int x = 0; x < 6; x++) {
            nearTip += cursor.alpha(x, y) > 127;
        }
    }
    EXPECT_GT(nearTip, 3);
    EXPECT_LT(cursor.alpha(31, 0), 10);
}

// The field's sprite sheets: frame size, grid, and how large the game draws a frame on
// screen against its texture (a 384-unit creature on the 6400-unit field over 1280 pixels).
struct FieldSheet {
    const char* name;
    int frameWidth;
    int frameHeight;
    int columns;
    std::vector<int> frames;
    double screenScale;
};

const FieldSheet FIELD_SHEETS[] = {
    {"player", 96, 64, 5, {0, 1, 4, 7, 10, 15, 16, 19}, 0.8},
    {"target", MISTRESS, MISTRESS, 5, {0, 2, 3, 12, 24}, 1.0}, // drawn at her size on screen
    {"collectible", 32, 32, 6, {0, 1, 2, 3, 4, 5}, 0.8},
};

// Premultiplied RGBA of one texel, in 0 to 1.
void texel_get(const Pixels& image, int x, int y, double out[4])
{
    const size_t i = (static_cast<size_t>(y) * image.width + x) * 4;
    const double a = image.rgba[i + 3] / 255.0;
    for (int c = 0; c < 3; c++) {
        out[c] = image.rgba[i + c] / 255.0 * a;
    }
    out[3] = a;
}

TEST(GfxImages, FieldSpritesHoldNoDetailFinerThanAScreenPixel)
{
    // The game samples the nearest texel, and a sprite drawn at 0.8 of its texture shows four
    // texels in five, which ones changing as it moves: detail finer than a screen pixel turns
    // into stair steps and shimmer. Such detail shows in the second differences between
    // neighbouring texels; against the first differences (all the picture's edges), they
    // stay small in a texture that holds only what the screen can show.
    for (const FieldSheet& sheet : FIELD_SHEETS) {
        const Pixels image = image_get(sheet.name);
        for (int frame : sheet.frames) {
            SCOPED_TRACE(std::string(sheet.name) + " frame " + std::to_string(frame));
            const int x0 = (frame % sheet.columns) * sheet.frameWidth;
            const int y0 = (frame / sheet.columns) * sheet.frameHeight;
            double fine = 0, edges = 0;
            for (int y = 1; y < sheet.frameHeight - 1; y++) {
                for (int x = 1; x < sheet.frameWidth - 1; x++) {
                    double centre[4] = {}, left[4] = {}, right[4] = {}, up[4] = {}, down[4] = {};
                    texel_get(image, x0 + x, y0 + y, centre);
                    texel_get(image, x0 + x - 1, y0 + y, left);
                    texel_get(image, x0 + x + 1, y0 + y, right);
                    texel_get(image, x0 + x, y0 + y - 1, up);
                    texel_get(image, x0 + x, y0 + y + 1, down);
                    for (int c = 0; c < 4; c++) {
                        fine += std::pow(left[c] - 2 * centre[c] + right[c], 2) + std::pow(up[c] - 2 * centre[c] + down[c], 2);
                        edges += std::pow(right[c] - centre[c], 2) + std::pow(down[c] - centre[c], 2);
                    }
                }
            }
            ASSERT_GT(edges, 0);
            EXPECT_LT(fine / edges, 1.1);
        }
    }
}

TEST(GfxImages, FieldSpritesCarryALightRimAndTheMistressADarkLineAroundTheirOutline)
{
    // The outermost ring of each sprite (opaque texels beside a nearly clear one) is light, so
    // the sprite stands off the ground and off its neighbours under every level's cast. The
    // mistress, large enough to stand off the ground by herself, is closed by a dark line
    // instead: a light rim round her read as a sticker pasted on the field. The food's and the
    // potions' rims are closed by a dark line, which holds them apart from light ground.
    for (const FieldSheet& sheet : FIELD_SHEETS) {
        const Pixels image = image_get(sheet.name);
        for (int frame : sheet.frames) {
            if (std::string(sheet.name) == "collectible" && frame == 4) {
                continue; // the amulet is lifted by its own glow
            }
            SCOPED_TRACE(std::string(sheet.name) + " frame " + std::to_string(frame));
            const int x0 = (frame % sheet.columns) * sheet.frameWidth;
            const int y0 = (frame / sheet.columns) * sheet.frameHeight;
            // Her line has a faint shade outside it: her ring is the opaque texels beside that shade.
            const bool isMistress = std::string(sheet.name) == "target";
            const int clear = isMistress ? 128 : 40;
            double light = 0;
            int edge = 0;
            for (int y = 1; y < sheet.frameHeight - 1; y++) {
                for (int x = 1; x < sheet.frameWidth - 1; x++) {
                    if (image.alpha(x0 + x, y0 + y) < 128) {
                        continue;
                    }
                    const bool isEdge = image.alpha(x0 + x - 1, y0 + y) < clear || image.alpha(x0 + x + 1, y0 + y) < clear ||
                                        image.alpha(x0 + x, y0 + y - 1) < clear || image.alpha(x0 + x, y0 + y + 1) < clear;
                    if (!isEdge) {
                        continue;
                    }
                    const size_t i = (static_cast<size_t>(y0 + y) * image.width + x0 + x) * 4;
                    light += (0.3 * image.rgba[i] + 0.59 * image.rgba[i + 1] + 0.11 * image.rgba[i + 2]) / 255.0;
                    edge++;
                }
            }
            ASSERT_GT(edge, 0);
            if (isMistress) {
                EXPECT_LT(light / edge, 0.3);
                continue;
            }
            // The creature's broad light rim is closed by a thin dark line, and so are the rims of
            // the food and the potions, which must read on autumn's straw too; the line shares
            // their outermost texels: they stay light on the whole, if less so than a plain rim.
            const bool isPickupLined = std::string(sheet.name) == "collectible" && frame <= 2;
            const double lightest = std::string(sheet.name) == "player" ? 0.5 : (isPickupLined ? 0.45 : 0.6);
            EXPECT_GT(light / edge, lightest);
            if (!isPickupLined) {
                continue;
            }
            // Outside that ring, where the sprite fades into the ground, lies the dark line.
            double fade = 0;
            int faded = 0;
            for (int y = 1; y < sheet.frameHeight - 1; y++) {
                for (int x = 1; x < sheet.frameWidth - 1; x++) {
                    const int a = image.alpha(x0 + x, y0 + y);
                    if (a < 40 || a >= 128) {
                        continue;
                    }
                    const size_t i = (static_cast<size_t>(y0 + y) * image.width + x0 + x) * 4;
                    fade += (0.3 * image.rgba[i] + 0.59 * image.rgba[i + 1] + 0.11 * image.rgba[i + 2]) / 255.0;
                    faded++;
                }
            }
            ASSERT_GT(faded, 0);
            EXPECT_LT(fade / faded, 0.35);
        }
    }
}

TEST(GfxImages, PotionsKeepTheirColoursApartUnderEveryLevelsCast)
{
    // The world buffer shows texel x tint + cover. The two potions' liquids (their strongly
    // coloured texels) must stay apart in every level, and the power potion must still read
    // as green where the cast is a plain cover, down to the darkest level.
    const Pixels image = image_get("collectible");
    auto liquid_cast = [&](int frame, const pondwick::LevelSettings& settings, double out[3]) {
        double sum[3] = {0, 0, 0};
        int count = 0;
        for (int y = 0; y < 32; y++) {
            for (int x = 0; x < 32; x++) {
                const size_t i = (static_cast<size_t>(y) * image.width + frame * 32 + x) * 4;
                const uint8_t* p = &image.rgba[i];
                if (p[3] < 200 || std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) < 90) {
                    continue;
                }
                for (int c = 0; c < 3; c++) {
                    const double tint = settings.isWorldTint ? pondwick::LEVEL_WORLD_TINT_COLOR[c] : 1.0;
                    sum[c] += std::clamp(p[c] / 255.0 * tint + settings.colorCover[c], 0.0, 1.0);
                }
                count++;
            }
        }
        ASSERT_GT(count, 20);
        for (int c = 0; c < 3; c++) {
            out[c] = sum[c] / count;
        }
    };
    for (int level = 0; level < static_cast<int>(pondwick::LEVEL_COUNT); level++) {
        SCOPED_TRACE(level + 1);
        const pondwick::LevelSettings& settings = pondwick::LEVEL_SETTINGS[level];
        double stamina[3] = {}, power[3] = {};
        liquid_cast(1, settings, stamina);
        liquid_cast(2, settings, power);
        EXPECT_GT(std::hypot(power[0] - stamina[0], power[1] - stamina[1], power[2] - stamina[2]), 0.1);
        if (!settings.isWorldTint) {
            EXPECT_GT(power[1] - std::max(power[0], power[2]), 0.05) << "power reads as green";
        }
    }
}

TEST(GfxGenerator, SameSourcesGiveByteIdenticalFiles)
{
    const fs::path base = fs::temp_directory_path() / ("gfxgen_test_" + std::to_string(getpid()));
    const fs::path first = base / "a";
    const fs::path second = base / "b";
    fs::create_directories(first);
    fs::create_directories(second);
    for (const fs::path& dir : {first, second}) {
        const std::string command = std::string(GENERATOR) + " " + dir.string() + " " + FONT;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    for (const ImageCase& c : IMAGES) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string(c.name) + ".png";
        const std::vector<char> a = file_bytes(first / file);
        ASSERT_FALSE(a.empty());
        EXPECT_TRUE(a == file_bytes(second / file));
        // The build's own copy came from the same generator.
        EXPECT_TRUE(a == file_bytes(fs::path(GFX_DIR) / file));
    }
    fs::remove_all(base);
}

TEST(GfxGenerator, RejectsAMissingFontAndBadArguments)
{
    const fs::path dir = fs::temp_directory_path() / ("gfxgen_bad_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string noFont = std::string(GENERATOR) + " " + dir.string() + " /nonexistent.ttf 2>/dev/null";
    EXPECT_NE(std::system(noFont.c_str()), 0);
    const std::string noArgs = std::string(GENERATOR) + " 2>/dev/null";
    EXPECT_NE(std::system(noArgs.c_str()), 0);
    fs::remove_all(dir);
}

} // namespace
