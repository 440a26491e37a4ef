// Loading of the catalogue's kinds: shader sources and their size limit, images in any pixel
// layout, font glyphs, sounds and music, and the log lines of each.

#include "support/output_capture.h"
#include "gl_test_context.h"

#include "engine/font.h"
#include "engine/music.h"
#include "engine/resource_font.h"
#include "engine/resource_paths.h"
#include "engine/resource_shader.h"
#include "engine/resource_texture.h"
#include "engine/sound.h"
#include "support/damage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace pondwick::test {
namespace {

namespace fs = std::filesystem;

// A temporary working directory with its own res/ tree; the previous directory is restored after.
class TempDir {
public:
    // Creates the folders but does not change the working directory. A test can therefore fill the
    // tree first and call enter() once everything is in place.
    TempDir()
    {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/pondwick_resources_XXXXXX";
        path = mkdtemp(pattern);
        previous = fs::current_path();
        fs::create_directories(path / "res/shader");
        fs::create_directories(path / "res/gfx");
        fs::create_directories(path / "res/sound");
    }
    ~TempDir()
    {
        // Leave the folder before deleting it; otherwise the process would be left in a directory
        // that no longer exists and later relative paths would fail.
        fs::current_path(previous);
        fs::remove_all(path);
    }
    // The working directory belongs to the whole process: after this call every relative "res/..."
    // path, in the loaders and in the tests alike, resolves inside the temporary tree.
    void enter()
    {
        fs::current_path(path);
    }
    // Writes below the temporary folder whether or not enter() was called, replacing any file
    // already there. The parent folder must exist: a stream that cannot open its file drops the
    // content without an error, so a test that needs more than the constructor's three folders
    // creates them itself.
    void write(const std::string& relative, const std::string& content)
    {
        std::ofstream(path / relative, std::ios::binary) << content;
    }

    fs::path path;
    fs::path previous;
};

// A file that cannot be opened gives an empty string, which the callers check for instead of an
// error code.
std::string _file_read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bytes of a whole 5 x 3 PNG, every pixel (10, 200, 30, 255); empty when it cannot be made.
std::string _small_png_get()
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr)
        return "";
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 200, 30, 255));
    // The file goes into the current directory, so callers enter their TempDir first; the picture
    // is then deleted along with the folder.
    const int saved = IMG_SavePNG(surface, "small.png");
    SDL_FreeSurface(surface);
    return saved == 0 ? _file_read("small.png") : "";
}

// The PNG with its image data zeroed past the zlib header and the checksums made good: a whole
// container whose pixels cannot be decoded.
std::string _png_pixels_garbled(const std::string& png)
{
    std::vector<u8> bytes(png.begin(), png.end());
    // Each offset points at a chunk's 4-byte length; the type follows at +4, the data at +8 and
    // the checksum after the data.
    for (u64 chunk : damage_png_chunks_get(bytes))
        if (std::memcmp(&bytes[chunk + 4], "IDAT", 4) == 0) {
            // PNG lengths are big-endian: the bytes 0, 0, 1, 4 give 260.
            const u64 length = ((u64)bytes[chunk] << 24) | ((u64)bytes[chunk + 1] << 16) | ((u64)bytes[chunk + 2] << 8) |
                               bytes[chunk + 3];
            // The data starts at chunk + 8, and its first two bytes, the zlib header, are kept.
            // With a length of 25 the remaining 23 bytes are zeroed, and the checksum behind them
            // is not touched.
            std::fill(bytes.begin() + (long)(chunk + 8 + 2), bytes.begin() + (long)(chunk + 8 + length), 0);
            // The checksum covers the data, so it is computed after the zeroing. With the old
            // value the container itself would be broken, and the case of good container but bad
            // pixels would not be tested.
            damage_png_chunk_crc_set(&bytes, chunk);
        }
    return std::string(bytes.begin(), bytes.end());
}

// The game's vertex source padded with a trailing comment to exactly `size` bytes.
std::string _source_padded(const std::string& source, size_t size)
{
    // The two slashes and the final newline need room, so `size` must be at least source.size() +
    // 3; below that the unsigned subtraction wraps round. For a source of 1000 bytes and a size of
    // 2047: 1002 bytes after the slashes, then 2047 - 1002 - 1 = 1044 x's, then the newline.
    std::string padded = source + "//";
    padded.append(size - padded.size() - 1, 'x');
    padded += "\n";
    return padded;
}

// Gives each test its own resource records and the real shader sources as strings, so a test can
// write changed copies of them into a TempDir.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gl = gl_test_context_get();
        resources = std::make_unique<Resources>();
        // Read here, while the working directory is still the build directory; once a test has
        // entered its TempDir this relative path leads elsewhere.
        vertexSource = _file_read("res/shader/texture_quad.vs");
        fragmentSource = _file_read("res/shader/texture_quad.fs");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with empty
        // sources.
        ASSERT_FALSE(vertexSource.empty()) << "run from the build directory";
    }
    // Loads every font of the catalogue; returns what the loading printed.
    std::string fonts_init_all()
    {
        // A font that fails is recorded and the loop goes on to the next. The failure does not
        // stop the calling test, so callers follow up with ASSERT_FALSE(HasFailure()) before they
        // touch any glyph.
        OutputCapture capture;
        capture.start();
        for (u32 id = 0; id < FONT_COUNT; id++)
            EXPECT_TRUE(resource_font_init(resources.get(), id));
        return capture.text_take();
    }
    void TearDown() override
    {
        // The test body's locals are already destroyed when TearDown runs, so a TempDir has put
        // the build directory back and the shader read below finds the real files.
        resources_free(resources.get());
        // Later tests read the real sources again.
        resource_shader_read();
    }

    GlTestContext* gl = nullptr;
    std::unique_ptr<Resources> resources;
    std::string vertexSource;
    std::string fragmentSource;
};

TEST_F(ResourcesTest, ShaderSourceOf2047BytesIsReadWholeAndCompiles)
{
    OutputCapture capture;
    TempDir dir;
    // 2047 bytes is the longest source accepted; the next test starts at 2048, one byte over.
    std::string source = _source_padded(vertexSource, 2047);
    ASSERT_EQ(source.size(), 2047u);
    dir.write("res/shader/texture_quad.vs", source);
    dir.write("res/shader/texture_quad.fs", fragmentSource);
    dir.enter();

    // Sources are read relative to the working directory, so this must come after dir.enter();
    // before it, the unpadded build files would be read.
    resource_shader_read();
    // Comparing the whole text catches the loss of even the last byte. Compiling would not show
    // it, as the padding is just a comment.
    EXPECT_EQ(std::string(resource_shader_vertex_source_get(SHADER_TEXTURE_QUAD)), source);

    capture.start();
    EXPECT_TRUE(resource_shader_init(resources.get(), SHADER_TEXTURE_QUAD));
    std::string log = capture.text_take();
    EXPECT_NE(log.find("[INFO] Initialized shader resource: res/shader/texture_quad.vs & res/shader/texture_quad.fs\n"),
              std::string::npos)
        << log;

    capture.start();
    resource_shader_free(resources.get(), SHADER_TEXTURE_QUAD);
    EXPECT_EQ(capture.text_take(),
              "[INFO] Freed shader resource: res/shader/texture_quad.vs & res/shader/texture_quad.fs\n");
}

TEST_F(ResourcesTest, ShaderSourceOf2048BytesOrMoreFailsItsResource)
{
    OutputCapture capture;
    // 2048 is the first size refused and 4000 lies well past it. The TempDir lives inside the
    // loop, so each size gets a new folder and the earlier one is gone.
    for (size_t size : {(size_t)2048, (size_t)4000}) {
        TempDir dir;
        dir.write("res/shader/texture_quad.vs", vertexSource);
        // Just the fragment stage is too long while the vertex stage is the real source, so one
        // bad stage must fail the pair.
        dir.write("res/shader/texture_quad.fs", _source_padded(fragmentSource, size));
        dir.enter();
        resource_shader_read();

        // Capturing starts after the sources were read, so the message about the length has to
        // come from resource_shader_init and not from the reading.
        capture.start();
        EXPECT_FALSE(resource_shader_init(resources.get(), SHADER_TEXTURE_QUAD));
        std::string log = capture.text_take();

        EXPECT_NE(log.find("[ERROR] Shader source is longer than 2047 bytes: res/shader/texture_quad.fs\n"),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find("[ERROR] Unable to initialize shader resource: res/shader/texture_quad.vs & "
                           "res/shader/texture_quad.fs\n"),
                  std::string::npos)
            << log;
        EXPECT_FALSE(resources->shaders[SHADER_TEXTURE_QUAD].isInitialized);

        // A failed resource is skipped silently when freeing.
        capture.start();
        resource_shader_free(resources.get(), SHADER_TEXTURE_QUAD);
        EXPECT_EQ(capture.text_take(), "");
    }
}

TEST_F(ResourcesTest, MissingShaderFileLeavesItsSlotEmptyAndFails)
{
    OutputCapture capture;
    TempDir dir;
    dir.write("res/shader/texture_quad.fs", fragmentSource);
    dir.enter();
    resource_shader_read();
    // An earlier read has already put the real vertex source in this slot. The failed read must
    // empty it, or the stale text would compile and hide the missing file.
    EXPECT_STREQ(resource_shader_vertex_source_get(SHADER_TEXTURE_QUAD), "");

    capture.start();
    EXPECT_FALSE(resource_shader_init(resources.get(), SHADER_TEXTURE_QUAD));
    std::string log = capture.text_take();
    // The match ends at the '#', which leaves the rest of the line open.
    EXPECT_NE(log.find("[ERROR] Unable to compile shader: #"), std::string::npos) << log;
}

// Images whose pixels are not packed 4-byte RGBA are converted before upload; their texture then
// holds the same colours, row 0 at the top.
TEST_F(ResourcesTest, ImagesOfAnyPixelLayoutBecomePackedRgbaTextures)
{
    OutputCapture capture;
    struct Layout {
        const char* name;
        u32 format;
    };
    // SDL names these formats from the highest bits of a 32-bit value, while the file names follow
    // the bytes in memory on a little-endian machine: ARGB8888 lies there as B, G, R, A and
    // ABGR8888 as R, G, B, A.
    const Layout layouts[] = {
        {"rgb24.png", SDL_PIXELFORMAT_RGB24},
        {"bgra.png", SDL_PIXELFORMAT_ARGB8888},
        {"rgba.png", SDL_PIXELFORMAT_ABGR8888},
    };
    // 3 × 2 pixels: odd width, so a 3-byte layout pads its rows.
    const u8 colours[6][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}, {40, 50, 60}, {70, 80, 90}};

    TempDir dir;
    dir.enter();
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, layout.format);
        ASSERT_NE(surface, nullptr);
        for (s32 y = 0; y < 2; y++)
            for (s32 x = 0; x < 3; x++) {
                // Row by row: the pixel x = 1, y = 1 takes entry 1 * 3 + 1 = 4, which is {40, 50,
                // 60}.
                const u8* c = colours[y * 3 + x];
                // Filling a 1 x 1 rectangle with a mapped colour lets SDL place the bytes, so the
                // same loop serves 3-byte and 4-byte formats.
                SDL_Rect pixel = {x, y, 1, 1};
                SDL_FillRect(surface, &pixel, SDL_MapRGBA(surface->format, c[0], c[1], c[2], 255));
            }
        std::string path = std::string("res/gfx/") + layout.name;
        ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(surface);

        // Loaded back, a 24-bit PNG is a padded RGB surface.
        Texture texture{};
        capture.start();
        ASSERT_TRUE(texture_from_path_init(&texture, path.c_str()));
        EXPECT_EQ(capture.text_take(), "[INFO] Loaded image: " + path + "\n");
        EXPECT_EQ(texture.width, 3);
        EXPECT_EQ(texture.height, 2);

        // The pixels come back in the order of `colours`, so index i serves both. A 3-byte row
        // here is 9 bytes padded to 12; an upload that took the rows as tightly packed would spoil
        // the second row. Alpha must read 255 even where the file had none.
        std::vector<u8> pixels = gl_test_texture_read(&texture);
        for (u32 i = 0; i < 6; i++) {
            EXPECT_EQ(pixels[i * 4 + 0], colours[i][0]) << "pixel " << i;
            EXPECT_EQ(pixels[i * 4 + 1], colours[i][1]) << "pixel " << i;
            EXPECT_EQ(pixels[i * 4 + 2], colours[i][2]) << "pixel " << i;
            EXPECT_EQ(pixels[i * 4 + 3], 255) << "pixel " << i;
        }
        // This texture is not part of `resources`, so TearDown would not free it.
        texture_free(&texture);
    }
}

TEST_F(ResourcesTest, MissingImageLogsBothLinesAndLeavesTheRecordZeroed)
{
    OutputCapture capture;
    TempDir dir;
    dir.enter();

    // A leftover value planted on purpose: the width must read 0 at the end, which shows that a
    // failed load clears the record.
    resources->textures[TEXTURE_TRAP].width = 99;
    capture.start();
    EXPECT_FALSE(resource_texture_init(resources.get(), TEXTURE_TRAP));
    std::string log = capture.text_take();

    // rfind with position 0 can match just at the start, so this asks that the log begins with the
    // text. The reason after the bar is left open.
    EXPECT_EQ(log.rfind("[ERROR] Unable to load image: res/gfx/trap.png | ", 0), 0u) << log;
    EXPECT_NE(log.find("\n[ERROR] Unable to initialize texture resource: res/gfx/trap.png\n"), std::string::npos)
        << log;
    EXPECT_EQ(resources->textures[TEXTURE_TRAP].width, 0);
    EXPECT_FALSE(resources->textures[TEXTURE_TRAP].isInitialized);
}

TEST_F(ResourcesTest, StoryPictureIsOnlyCheckedAtStartUpAndDecodedWhenShown)
{
    OutputCapture capture;
    TempDir dir;
    dir.enter();
    // The TempDir constructor makes res/gfx but not this subfolder, and dir.write does not create
    // parents.
    fs::create_directories(dir.path / "res/gfx/cutscene");
    const std::string whole = _small_png_get();
    ASSERT_FALSE(whole.empty());

    const u32 id = TEXTURE_CUTSCENE_C01S02;
    const std::string path = TEXTURE_PATHS[id];
    struct Case {
        const char* name;
        bool isWritten;
        std::string content;
        bool isChecked; // start-up accepts the file
        bool isShown;   // it decodes when its scene shows it
    };
    // A PNG signature takes 8 bytes and the header chunk 25, together 33. The 64-byte cut
    // therefore still holds the picture's size, and start-up has to look further to refuse it; the
    // 16-byte cut ends before the width.
    const Case cases[] = {
        {"a whole PNG", true, whole, true, true},
        {"cut to 64 bytes: found at start-up", true, whole.substr(0, 64), false, false},
        {"pixels garbled, checksums good: the container is whole, the pixels are not", true, _png_pixels_garbled(whole),
         true, false},
        {"missing", false, "", false, false},
        {"text", true, std::string("not a picture at all, only some words"), false, false},
        {"a PNG signature without its header chunk", true, whole.substr(0, 16), false, false},
    };
    // The case table holds for a deferred picture and no other kind; if the catalogue changed so
    // that this one is loaded at once, the test stops here instead of failing in confusing ways
    // below.
    ASSERT_TRUE(resource_texture_deferred_check(id));
    ASSERT_FALSE(resource_texture_deferred_check(TEXTURE_TRAP));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's file, so that "missing" really finds none. Removing a path
        // that does not exist is no error.
        fs::remove(dir.path / path);
        if (c.isWritten)
            dir.write(path, c.content);

        capture.start();
        const bool isChecked = resource_texture_init(resources.get(), id);
        std::string log = capture.text_take();
        // Fatal, because the branches below rely on the result being the expected one.
        ASSERT_EQ(isChecked, c.isChecked) << log;
        const Texture* texture = &resources->textures[id];
        if (!c.isChecked) {
            EXPECT_EQ(log.rfind("[ERROR] Unable to load image: " + path + " | ", 0), 0u) << log;
            // The records are not freed between cases. After the whole PNG this one is still
            // marked initialized, so the refused load that follows has to clear the mark itself.
            EXPECT_FALSE(texture->isInitialized);
            continue;
        }
        // Nothing decoded yet: the size comes from the header, there is no GL texture.
        EXPECT_EQ(log, "[INFO] Initialized texture resource: " + path + "\n");
        EXPECT_TRUE(texture->isInitialized);
        // OpenGL never hands out 0 as a texture name, so 0 stands for no texture.
        EXPECT_EQ(texture->id, 0u);
        EXPECT_EQ(texture->width, 5);
        EXPECT_EQ(texture->height, 3);

        capture.start();
        // The decoding happens here, so garbled pixels behind good checksums come to light at this
        // call and not at start-up.
        EXPECT_EQ(resource_texture_resident_set(resources.get(), id), c.isShown);
        log = capture.text_take();
        EXPECT_TRUE(texture->isInitialized); // the quit path still frees and logs it
        if (!c.isShown) {
            EXPECT_NE(log.find("[ERROR] Unable to initialize texture resource: " + path + "\n"), std::string::npos) << log;
            EXPECT_EQ(texture->id, 0u);
            continue;
        }
        ASSERT_NE(texture->id, 0u);
        // Index 1 is the green byte of the first pixel, which _small_png_get set to 200.
        EXPECT_EQ(gl_test_texture_read(texture)[1], 200);
        // Shown again while in memory: nothing is decoded twice.
        const u32 name = texture->id;
        EXPECT_TRUE(resource_texture_resident_set(resources.get(), id));
        EXPECT_EQ(texture->id, name);

        resource_texture_release(resources.get(), id);
        EXPECT_EQ(texture->id, 0u);
        EXPECT_TRUE(texture->isInitialized);
        // Asked with the saved name, since the record's own id is already back to 0. It shows that
        // the GL object was deleted and not just forgotten.
        EXPECT_EQ(glIsTexture(name), GL_FALSE);
    }
}

// Each file is loaded twice as the title picture, first directly and then after the background
// decoding has started, and results and logs must agree. The same file then serves as a level
// picture, which is checked first and uploaded by a separate call.
TEST_F(ResourcesTest, PicturesDecodedOnTheSecondThreadLoadAndFailAsWhenDecodedAtOnce)
{
    TempDir dir;
    dir.enter();
    const std::string whole = _small_png_get();
    ASSERT_FALSE(whole.empty());

    // One picture the title needs at start-up, and one of the levels' large pictures, which is only
    // checked then and uploaded when the title is left.
    const u32 title = TEXTURE_TRAP;
    const u32 level = TEXTURE_GAME_PLANE;
    // Checks that the two chosen pictures still belong to the two kinds the test tells apart.
    ASSERT_FALSE(resource_texture_background_check(title));
    ASSERT_TRUE(resource_texture_background_check(level));
    struct Case {
        const char* name;
        std::string content;
        bool isChecked; // start-up accepts the file
        bool isDecoded; // its pixels decode
    };
    const Case cases[] = {
        {"a whole PNG", whole, true, true},
        {"cut to 64 bytes: found at start-up", whole.substr(0, 64), false, false},
        {"pixels garbled, checksums good: the container is whole, the pixels are not", _png_pixels_garbled(whole), true,
         false},
        {"text", std::string("not a picture at all, only some words"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files must be in place before resource_textures_decode_start, since the other
        // thread may read them from then on.
        dir.write(TEXTURE_PATHS[title], c.content);
        dir.write(TEXTURE_PATHS[level], c.content);
        // What decoding at once logs for the same file is the reference.
        testing::internal::CaptureStdout();
        // Comes before the background decoding is started in this round, so that the log kept as
        // reference is that of a direct load.
        const bool isLoadedAtOnce = resource_texture_init(resources.get(), title);
        const std::string logAtOnce = testing::internal::GetCapturedStdout();
        ASSERT_EQ(isLoadedAtOnce, c.isDecoded);
        // Empties the record so that the second load starts from nothing and the first texture is
        // not leaked.
        resource_texture_free(resources.get(), title);

        resource_textures_decode_start();
        testing::internal::CaptureStdout();
        const bool isLoaded = resource_texture_init(resources.get(), title);
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(isLoaded, c.isDecoded);
        // Equality over the whole text also fixes the number and the order of the lines, so a
        // caller cannot tell from the log which thread did the decoding.
        EXPECT_EQ(log, logAtOnce);
        if (isLoaded) {
            EXPECT_EQ(gl_test_texture_read(&resources->textures[title])[1], 200);
        }

        const Texture* texture = &resources->textures[level];
        testing::internal::CaptureStdout();
        // The streamed part is evaluated on failure alone, where it ends the capture and shows the
        // log. On success the next line has to end it, as googletest allows one stdout capture at
        // a time.
        ASSERT_EQ(resource_texture_init(resources.get(), level), c.isChecked) << testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStdout();
        if (c.isChecked) {
            EXPECT_EQ(texture->id, 0u);
            testing::internal::CaptureStdout();
            // The result is false when a picture accepted at start-up turns out not to decode, as
            // with the garbled pixels.
            EXPECT_EQ(resource_textures_decoded_upload(resources.get()), c.isDecoded);
            log = testing::internal::GetCapturedStdout();
            EXPECT_TRUE(texture->isInitialized); // the quit path still frees and logs it
            const std::string path = TEXTURE_PATHS[level];
            if (c.isDecoded) {
                ASSERT_NE(texture->id, 0u);
                EXPECT_EQ(gl_test_texture_read(texture)[1], 200);
                EXPECT_EQ(log, "[INFO] Loaded image: " + path + "\n");
            } else {
                EXPECT_EQ(texture->id, 0u);
                EXPECT_EQ(log.rfind("[ERROR] Unable to load image: " + path + " | ", 0), 0u) << log;
                EXPECT_NE(log.find("\n[ERROR] Unable to initialize texture resource: " + path + "\n"), std::string::npos)
                    << log;
            }
            // Uploaded once: nothing is left to do.
            testing::internal::CaptureStdout();
            // True even after a failed picture: its failure was reported once and is neither tried
            // nor logged again.
            EXPECT_TRUE(resource_textures_decoded_upload(resources.get()));
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        }
        // Ends the background work before the records are freed and before the next round replaces
        // the files and starts it anew.
        resource_textures_decode_end();
        testing::internal::CaptureStdout();
        resource_texture_free(resources.get(), title);
        // Needed after a failed upload too, because the record is still marked initialized then.
        resource_texture_free(resources.get(), level);
        testing::internal::GetCapturedStdout();
    }
}

TEST_F(ResourcesTest, GlyphTexturesAreAsWideAsTheGlyphBoxAndAsTallAsTheFont)
{
    const std::string log = fonts_init_all();
    ASSERT_FALSE(HasFailure());
    EXPECT_NE(log.find("[INFO] Loaded font: res/font/default.ttf\n[INFO] Initialized font resource: res/font/default.ttf\n"),
              std::string::npos);

    for (u32 id = 0; id < FONT_COUNT; id++) {
        const Font* font = &resources->fonts[id];
        SCOPED_TRACE(testing::Message() << "font " << id);
        EXPECT_EQ(font->pointSize, FONT_SIZES[id]);

        // A mix of shapes: a capital, a descender, a wide letter, a digit and a low dot. All must
        // share the font's height whatever their own ink covers.
        for (char c : {'A', 'g', 'W', '1', '.'}) {
            GlyphMetrics metrics;
            font_glyph_metrics_init(font, &metrics, c);
            EXPECT_GT(metrics.maxx - metrics.minx, 0) << c;
            // The width is that of the ink box and not the pen advance: with minx 2 and maxx 20
            // the texture is 18 pixels wide.
            EXPECT_EQ(font->glyphs[(u8)c].width, metrics.maxx - metrics.minx) << c;
            EXPECT_EQ(font->glyphs[(u8)c].width, font_glyph_width_get(font, c)) << c;
            EXPECT_EQ(font->glyphs[(u8)c].height, font_height_get(font)) << c;
            EXPECT_TRUE(font->glyphs[(u8)c].isInitialized) << c;
        }

        // The space has an empty box.
        EXPECT_EQ(font->glyphs[(u8)' '].width, 0);
        EXPECT_EQ(font->glyphs[(u8)' '].height, font_height_get(font));

        // White glyph with its coverage in alpha, placed at the top-left corner.
        // Edge pixels keep their colour too: only the alpha carries the coverage.
        std::vector<u8> pixels = gl_test_texture_read(&font->glyphs[(u8)'A']);
        u32 covered = 0;
        u32 partial = 0;
        u32 darkened = 0;
        for (size_t i = 0; i < pixels.size(); i += 4) {
            // Each comparison adds 0 or 1. Alpha 255 is solid ink and 1 to 254 a smoothed edge;
            // `darkened` counts inked pixels that are not pure white, as edges blended towards
            // black would be.
            covered += pixels[i + 3] == 255;
            partial += pixels[i + 3] > 0 && pixels[i + 3] < 255;
            darkened += pixels[i + 3] > 0 && (pixels[i] != 255 || pixels[i + 1] != 255 || pixels[i + 2] != 255);
        }
        EXPECT_GT(covered, 10u);
        // At least one partly covered pixel is required, otherwise the check for darkened edges
        // would have no edge to look at.
        EXPECT_GT(partial, 0u);
        EXPECT_EQ(darkened, 0u);
    }

    // Larger point sizes give taller glyphs; each font owns its own textures.
    EXPECT_LT(resources->fonts[FONT_SMALL].glyphs[(u8)'A'].height, resources->fonts[FONT_DEFAULT].glyphs[(u8)'A'].height);
    EXPECT_LT(resources->fonts[FONT_DEFAULT].glyphs[(u8)'A'].height, resources->fonts[FONT_LARGE].glyphs[(u8)'A'].height);
    // Different names show that the sizes do not share one GL texture, so freeing one font leaves
    // the glyphs of the others alone.
    EXPECT_NE(resources->fonts[FONT_SMALL].glyphs[(u8)'A'].id, resources->fonts[FONT_DEFAULT].glyphs[(u8)'A'].id);
    EXPECT_NE(resources->fonts[FONT_DEFAULT].glyphs[(u8)'A'].id, resources->fonts[FONT_LARGE].glyphs[(u8)'A'].id);

    EXPECT_GT(font_line_skip_get(&resources->fonts[FONT_DEFAULT]), 0);
    // Kerning may pull this pair together but not push it apart; 0 is accepted for a font without
    // a kerning value for it.
    EXPECT_LE(font_glyph_kerning_get(&resources->fonts[FONT_DEFAULT], 'A', 'V'), 0);

    OutputCapture capture;
    capture.start();
    resource_font_free(resources.get(), FONT_SMALL);
    EXPECT_EQ(capture.text_take(), "[INFO] Freed font resource: res/font/default.ttf\n");
    EXPECT_FALSE(resources->fonts[FONT_SMALL].isInitialized);
}

// Ink of an RGBA image: the sum of its alpha and its rightmost column with any coverage (-1: none).
static void _ink_measure(const u8* pixels, s32 width, s32 height, s32 pitch, u64* total, s32* right)
{
    *total = 0;
    *right = -1;
    for (s32 y = 0; y < height; y++)
        for (s32 x = 0; x < width; x++) {
            // Rows are stepped by pitch because a surface may pad them. With a pitch of 16, the
            // pixel x = 2, y = 1 has its alpha at 16 + 8 + 3 = 27.
            const u8 alpha = pixels[(size_t)y * (size_t)pitch + (size_t)x * 4 + 3];
            *total += alpha;
            if (alpha > 0 && x > *right)
                *right = x;
        }
}

// SDL_ttf draws a glyph's ink its left bearing (minx) away from the pen, or shifts the surface
// when the bearing is negative. The glyph texture must hold all of that ink, its right edge
// included: the last stroke of an "n" or "m" must not be cut off by the bearing.
TEST_F(ResourcesTest, GlyphTexturesKeepAllTheInkSdlTtfDraws)
{
    fonts_init_all();
    ASSERT_FALSE(HasFailure());

    // Guards against an empty proof: if no tested glyph had a positive bearing, the comparison of
    // right edges would never exercise the shift.
    bool sawBearing = false;
    for (u32 id = 0; id < FONT_COUNT; id++) {
        const Font* font = &resources->fonts[id];
        for (char c : {'n', 'm', 'r', 'i', 'l', 'j', 'T', 'A', 'h', 'u'}) {
            SCOPED_TRACE(testing::Message() << "font " << id << " '" << c << "'");
            GlyphMetrics metrics;
            font_glyph_metrics_init(font, &metrics, c);
            sawBearing |= metrics.minx > 0;

            // The reference: the same glyph drawn directly by SDL_ttf with the font's own handle,
            // in white as in the textures.
            SDL_Surface* rendered = TTF_RenderGlyph_Blended(font->handle, (Uint16)c, SDL_Color{255, 255, 255, 255});
            ASSERT_NE(rendered, nullptr);
            // RGBA32 means the bytes R, G, B, A in memory on any machine, so alpha lies at offset
            // 3, where _ink_measure reads it.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
            // Freed before the assertion, which returns from the test when it fails and would
            // otherwise leak this surface.
            SDL_FreeSurface(rendered);
            ASSERT_NE(rgba, nullptr);
            u64 renderedTotal;
            s32 renderedRight;
            _ink_measure((const u8*)rgba->pixels, rgba->w, rgba->h, rgba->pitch, &renderedTotal, &renderedRight);
            SDL_FreeSurface(rgba);

            const Texture* glyph = &font->glyphs[(u8)c];
            std::vector<u8> pixels = gl_test_texture_read(glyph);
            u64 total;
            s32 right;
            // Pixels read back from the texture are tightly packed, so the pitch is simply four
            // bytes per pixel.
            _ink_measure(pixels.data(), glyph->width, glyph->height, glyph->width * 4, &total, &right);

            EXPECT_GT(total, 0u);
            // Equal sums mean that no ink was lost on any side, not just at the right edge that
            // the next check looks at.
            EXPECT_EQ(total, renderedTotal);
            // A positive bearing is blank space in SDL_ttf's surface that the texture leaves out:
            // with minx 3, ink ending at column 17 there ends at column 14 here. With a zero or
            // negative bearing the columns agree.
            EXPECT_EQ(right + (metrics.minx > 0 ? metrics.minx : 0), renderedRight);
            EXPECT_LT(right, glyph->width);
        }
    }
    EXPECT_TRUE(sawBearing) << "no glyph with a left bearing was checked";
}

TEST_F(ResourcesTest, EveryGlyphHasAnExactCopyInItsFontsAtlasInsideARepeatedEdge)
{
    fonts_init_all();
    ASSERT_FALSE(HasFailure());

    for (u32 id = 0; id < FONT_COUNT; id++) {
        const Font* font = &resources->fonts[id];
        SCOPED_TRACE(testing::Message() << "font " << id);
        const Texture* atlas = &font->atlas;
        ASSERT_TRUE(atlas->isInitialized);
        // Read back once per font; the lambda below then looks pixels up in this copy instead of
        // asking GL for each one.
        const std::vector<u8> atlasPixels = gl_test_texture_read(atlas);
        auto atlas_pixel = [&](s32 x, s32 y) {
            // Four bytes per pixel, row by row: in an atlas 256 wide, x = 10, y = 2 starts at (2 *
            // 256 + 10) * 4 = 2088. The coordinates must lie inside the atlas, so each glyph needs
            // a free pixel on every side.
            const size_t at = ((size_t)y * atlas->width + x) * 4;
            return std::vector<u8>(atlasPixels.begin() + at, atlasPixels.begin() + at + 4);
        };

        u32 copied = 0;
        for (s32 c = 0; c < FONT_GLYPH_COUNT; c++) {
            const Texture* glyph = &font->glyphs[c];
            // Control codes keep their own textures: text never draws them.
            if (glyph->width == 0 || c < ' ' || c == 127) {
                // Empty boxes such as the space, the codes below 32 and code 127 must not point
                // into the atlas.
                EXPECT_EQ(glyph->atlas, nullptr) << c;
                continue;
            }
            ASSERT_EQ(glyph->atlas, atlas) << c;
            copied++;
            const std::vector<u8> pixels = gl_test_texture_read(glyph);
            // Rows and columns -1 to the size: the border repeats the nearest edge pixel, so a
            // sample that strays onto it still shows the glyph's own edge.
            for (s32 y = -1; y <= glyph->height; y++)
                for (s32 x = -1; x <= glyph->width; x++) {
                    // Clamps to the nearest column of the glyph: with a width of 10, x = -1 reads
                    // column 0 and x = 10 reads column 9. The next line does the same for rows, so
                    // a corner of the border repeats the corner pixel.
                    const s32 gx = x < 0 ? 0 : (x >= glyph->width ? glyph->width - 1 : x);
                    const s32 gy = y < 0 ? 0 : (y >= glyph->height ? glyph->height - 1 : y);
                    const size_t at = ((size_t)gy * glyph->width + gx) * 4;
                    ASSERT_EQ(atlas_pixel(glyph->atlasX + x, glyph->atlasY + y),
                              std::vector<u8>(pixels.begin() + at, pixels.begin() + at + 4))
                        << "glyph " << c << " at " << x << ", " << y;
                }
        }
        // The visible ASCII characters '!' to '~' are 94, so more than 90 copies means that nearly
        // all of them were compared.
        EXPECT_GT(copied, 90u);
    }
}

TEST_F(ResourcesTest, JoinedAtlasHoldsEveryGlyphAsItsFontsAtlasDid)
{
    fonts_init_all();
    ASSERT_FALSE(HasFailure());

    // Every glyph with its border, as its own font's atlas holds it.
    struct Copy {
        u32 font;
        s32 c;
        std::vector<u8> pixels;
    };
    // Taken before the join, which frees the fonts' atlases and gives the glyphs new positions.
    std::vector<Copy> copies;
    for (u32 id = 0; id < FONT_COUNT; id++) {
        const Font* font = &resources->fonts[id];
        const std::vector<u8> atlasPixels = gl_test_texture_read(&font->atlas);
        for (s32 c = 0; c < FONT_GLYPH_COUNT; c++) {
            const Texture* glyph = &font->glyphs[c];
            if (glyph->atlas == nullptr)
                continue;
            Copy copy = {id, c, {}};
            // Starts one row above the glyph and ends one below, each row reaching one pixel out
            // on both sides. A glyph of 10 x 32 gives 34 rows of 12 pixels, 1632 bytes.
            for (s32 y = glyph->atlasY - 1; y <= glyph->atlasY + glyph->height; y++) {
                const size_t at = ((size_t)y * font->atlas.width + glyph->atlasX - 1) * 4;
                copy.pixels.insert(copy.pixels.end(), atlasPixels.begin() + at,
                                   atlasPixels.begin() + at + (size_t)(glyph->width + 2) * 4);
            }
            copies.push_back(copy);
        }
    }

    Texture joined = {};
    // The glyphs point at `joined` itself afterwards, so it has to stay where it is for as long as
    // they are used.
    font_atlases_join(resources->fonts, FONT_COUNT, &joined);
    ASSERT_TRUE(joined.isInitialized);
    // A power of two shares no bit with the number below it: 512 & 511 is 0, while 768 & 767 is
    // 512.
    EXPECT_EQ(joined.height & (joined.height - 1), 0) << "a power of two";
    const std::vector<u8> joinedPixels = gl_test_texture_read(&joined);
    for (u32 id = 0; id < FONT_COUNT; id++)
        EXPECT_EQ(resources->fonts[id].atlas.id, 0u) << "font " << id << "'s own atlas is freed";
    for (const Copy& copy : copies) {
        const Texture* glyph = &resources->fonts[copy.font].glyphs[copy.c];
        ASSERT_EQ(glyph->atlas, &joined) << "font " << copy.font << " glyph " << copy.c;
        EXPECT_EQ(glyph->id, 0u) << "drawn from the atlas only";
        std::vector<u8> pixels;
        for (s32 y = glyph->atlasY - 1; y <= glyph->atlasY + glyph->height; y++) {
            // The same cut as before the join, but with the joined texture's width as the row
            // length and the glyph's new position. The two byte runs can then be compared
            // directly.
            const size_t at = ((size_t)y * joined.width + glyph->atlasX - 1) * 4;
            pixels.insert(pixels.end(), joinedPixels.begin() + at, joinedPixels.begin() + at + (size_t)(glyph->width + 2) * 4);
        }
        EXPECT_EQ(pixels, copy.pixels) << "font " << copy.font << " glyph " << copy.c;
    }
    // A glyph left out of the atlases is still drawn, from its own texture.
    for (u32 id = 0; id < FONT_COUNT; id++)
        for (s32 c : {0, 9, 10, 127}) {
            const Texture* glyph = &resources->fonts[id].glyphs[c];
            EXPECT_EQ(glyph->atlas, nullptr) << "font " << id << " glyph " << c;
            // A glyph with an empty box has nothing to draw, so a texture of its own is not
            // demanded.
            if (glyph->width > 0) {
                EXPECT_NE(glyph->id, 0u) << "font " << id << " glyph " << c;
            }
        }
    // Three fonts with more than 90 glyphs each; without this the comparison loop could pass on an
    // almost empty list.
    EXPECT_GT(copies.size(), 3u * 90u);
    // Owned by this test and not by `resources`, so it is freed by hand.
    texture_free(&joined);
}

TEST_F(ResourcesTest, MissingFontFailsAndItsFreeDoesNothing)
{
    OutputCapture capture;
    Font font{};
    capture.start();
    EXPECT_FALSE(font_init(&font, "res/font/missing.ttf", 32));
    std::string log = capture.text_take();
    EXPECT_EQ(log.rfind("[ERROR] Unable to load font: res/font/missing.ttf | ", 0), 0u) << log;

    capture.start();
    font_free(&font);
    // The record never became initialized, so freeing it must neither log nor touch anything.
    EXPECT_EQ(capture.text_take(), "");
    EXPECT_FALSE(font.isInitialized);
}

// A mono 16-bit WAV of `frames` silent samples (SDL_mixer reads WAV as well as OGG).
std::string _wav_silence(u32 frames)
{
    // Lowest byte first, as WAV needs: 44100 is 0xAC44 and becomes 44 AC 00 00.
    auto le32 = [](u32 v) { return std::string{(char)(v & 255), (char)((v >> 8) & 255), (char)((v >> 16) & 255), (char)(v >> 24)}; };
    auto le16 = [](u16 v) { return std::string{(char)(v & 255), (char)(v >> 8)}; };
    // One channel of 16-bit samples, so two bytes per frame.
    u32 bytes = frames * 2;
    // The RIFF size counts everything after its own field: 36 bytes of header plus the samples.
    // Five seconds at 44100 Hz are 220500 frames, so 441000 data bytes and a RIFF size of 441036.
    // The rate of 88200 bytes per second is 44100 * 2.
    return "RIFF" + le32(36 + bytes) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(44100) + le32(88200) + le16(2) +
           le16(16) + "data" + le32(bytes) + std::string(bytes, '\0');
}

TEST_F(ResourcesTest, SoundsPlayOnSeparateChannelsAndMusicReplacesMusic)
{
    OutputCapture capture;
    TempDir dir;
    // Five seconds is long enough that the playback is still running when the checks below ask for
    // it.
    dir.write("res/sound/long.wav", _wav_silence(44100 * 5));
    dir.enter();

    Sound sound{};
    capture.start();
    ASSERT_TRUE(sound_init(&sound, "res/sound/long.wav"));
    EXPECT_EQ(capture.text_take(), "[INFO] Loaded sound: res/sound/long.wav\n");

    // Mix_Playing(-1) counts every channel, so anything left playing by an earlier test has to
    // stop before the count of 2 means something.
    Mix_HaltChannel(-1);
    sound_play(&sound);
    // The second play of the same sound takes another channel instead of restarting the first.
    sound_play(&sound);
    EXPECT_EQ(Mix_Playing(-1), 2);
    // -1 addresses all channels, so both copies stop before the sound they play from is freed.
    sound_channel_stop(-1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    sound_free(&sound);
    EXPECT_FALSE(sound.isInitialized);

    Music first{};
    Music second{};
    ASSERT_TRUE(music_init(&first, "res/sound/long.wav"));
    ASSERT_TRUE(music_init(&second, "res/sound/long.wav"));
    music_play(&first, false);
    EXPECT_TRUE(music_is_playing_check());
    // Started without stopping the first: SDL_mixer plays one music at a time, so the second takes
    // its place.
    music_play(&second, true);
    EXPECT_TRUE(music_is_playing_check());
    music_pause();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    music_resume();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    // Stops the looping music before its record is freed.
    music_stop();
    EXPECT_FALSE(music_is_playing_check());
    music_free(&first);
    music_free(&second);
}

TEST_F(ResourcesTest, MissingSoundAndMusicFailAndTheirFreesDoNothing)
{
    OutputCapture capture;
    Sound sound{};
    Music music{};
    capture.start();
    EXPECT_FALSE(sound_init(&sound, "res/sound/missing.ogg"));
    EXPECT_FALSE(music_init(&music, "res/music/missing.ogg"));
    std::string log = capture.text_take();
    EXPECT_EQ(log.rfind("[ERROR] Unable to load sound: res/sound/missing.ogg | ", 0), 0u) << log;
    // Both failures share one log. The leading newline requires the music's line to start a line
    // of its own after the sound's.
    EXPECT_NE(log.find("\n[ERROR] Unable to load music: res/music/missing.ogg | "), std::string::npos) << log;

    capture.start();
    // Neither record was loaded, so both frees must pass without a log line.
    sound_free(&sound);
    music_free(&music);
    EXPECT_EQ(capture.text_take(), "");
}

} // namespace
} // namespace pondwick::test
