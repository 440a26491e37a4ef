// The renderer under a real GL context: buffer clearing, quad drawing with its colour rule, the
// composite onto the window, depth order of sprites, and window-to-buffer mapping.

#include "support/output_capture.h"
#include "gl_test_context.h"

#include "ecs/ecs.h"
#include "ecs/entities/entity_sprite.h"
#include "engine/control.h"
#include "engine/input.h"
#include "engine/shader.h"
#include "engine/texture_quad.h"
#include "engine/vbo.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace pondwick::test {
namespace {

using Pixel = std::array<s32, 4>;

// Channels are signed s32, so a difference below zero does not wrap. EXPECT_NEAR is non-fatal, so
// one call reports all four channels when several are wrong.
void _pixel_expect_near(const Pixel& actual, const Pixel& expected, s32 tolerance, const char* what)
{
    for (u32 i = 0; i < 4; i++)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << ", channel " << i;
}

// A texture of `width` × `height` pixels from RGBA bytes, row 0 on top.
Texture _texture_make(s32 width, s32 height, const u8* rgba)
{
    // The texture starts zeroed and texture_init fills it from the bytes. The caller owns the
    // result and ends its life with texture_free.
    Texture texture{};
    const ivec2 size = {width, height};
    texture_init(&texture, &size, rgba);
    return texture;
}

// Composites one render buffer onto whatever framebuffer is bound, one textured quad through its
// post-processing colours: the plain way the renderer's frame pass must match.
void buffer_draw(GlTestContext* gl, u32 buffer, const Postprocessing* postprocessing)
{
    // The target must be bound before the call, because nothing here chooses one. A buffer that
    // has no pixels yet is created first, so that there is a texture to sample.
    Renderer* renderer = &gl->renderer;
    if (!renderer->isBufferStored[buffer]) {
        // The caller's framebuffer is remembered because creating the buffer may bind another one.
        // Without putting it back, the quad below could land in the buffer itself instead of on
        // the target.
        s32 bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        renderer_buffer_init(renderer, buffer);
        glBindFramebuffer(GL_FRAMEBUFFER, (u32)bound);
    }
    mat4 model;
    glm_mat4_identity(model);
    // The quad is sized in the buffer's own coordinate units, not in pixels. Seen through that
    // buffer's camera it fills the target: 6400 × 3600 units for BUFFER_WORLD cover 1280 × 720
    // pixels, 5 units to a pixel.
    const vec2 size = {(f32)renderer->bufferSizes[buffer][0], (f32)renderer->bufferSizes[buffer][1]};
    mat4 view;
    mat4 projection;
    camera_projection_get(&renderer->cameras[buffer], &projection);
    camera_view_get(&renderer->cameras[buffer], &view);
    // Buffers are laid over one another at the same depth, so the order of the calls has to decide
    // what is in front. A depth test could reject the later ones.
    glDisable(GL_DEPTH_TEST);
    // Rendered textures store their bottom row first; the vertical flip shows the buffer upright.
    texture_quad_draw(&renderer->textures[buffer], renderer, &gl->resources->shaders[SHADER_TEXTURE_QUAD],
                      &TEXTURE_QUAD_UV_MIN_DEFAULT, &TEXTURE_QUAD_UV_MAX_DEFAULT, &model, &view, &projection, &size,
                      &postprocessing->color, &postprocessing->colorCover, TEXTURE_QUAD_FLIP_VERTICAL);
}

// Draws a texture over the whole coordinate rectangle of a render buffer, as a sprite does.
void _buffer_fill(GlTestContext* gl, u32 buffer, const Texture* texture, const vec4* color, const vec4* cover)
{
    // The quad starts at the origin with an identity model and takes the buffer's full coordinate
    // size, so the texture is stretched over each of the buffer's pixels, whatever its own size.
    Renderer* renderer = &gl->renderer;
    mat4 model;
    mat4 view;
    mat4 projection;
    glm_mat4_identity(model);
    camera_view_get(&renderer->cameras[buffer], &view);
    camera_projection_get(&renderer->cameras[buffer], &projection);
    vec2 size = {(f32)renderer->bufferSizes[buffer][0], (f32)renderer->bufferSizes[buffer][1]};

    // The buffer is bound just for this one draw. After the unbind further drawing no longer goes
    // to the buffer, so a test that draws to a GlTestTarget next binds that target first.
    renderer_buffer_use(renderer, buffer);
    texture_quad_draw(texture, renderer, &gl->resources->shaders[SHADER_TEXTURE_QUAD], &TEXTURE_QUAD_UV_MIN_DEFAULT,
                      &TEXTURE_QUAD_UV_MAX_DEFAULT, &model, &view, &projection, &size, color, cover,
                      TEXTURE_QUAD_FLIP_NONE);
    renderer_buffer_unbind();
}

// Pixel of a render buffer's colour texture at window position (x, y) from the top. Rendered
// textures store their bottom row first.
Pixel _buffer_pixel(GlTestContext* gl, u32 buffer, s32 x, s32 y)
{
    // The whole texture is read back for one pixel, so this suits single checks, not loops over an
    // image. The position must lie inside the buffer; it is not checked.
    const Texture* texture = &gl->renderer.textures[buffer];
    std::vector<u8> pixels = gl_test_texture_read(texture);
    // Turns a row counted from the top into one counted from the bottom. For (5, 5) in a 1280 ×
    // 720 buffer the row is 720 - 1 - 5 = 714, and the byte offset is (714 × 1280 + 5) × 4 =
    // 3655700.
    size_t at = ((size_t)(texture->height - 1 - y) * texture->width + x) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

// Fixture for the tests that use the renderer from gl_test_context_get. They change settings on
// that renderer and on GL itself, so a test that switches isTextureClear or blending puts it back
// before it ends.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gl = gl_test_context_get();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs its draws
        // with a shader that failed to load.
        ASSERT_TRUE(gl->isShaderLoaded) << "res/shader must hold the texture quad shader";
        renderer_update(&gl->renderer);
        // Every buffer is emptied before each test, so pixels drawn by an earlier test cannot
        // reach a later composite.
        for (u32 i = 0; i < BUFFER_COUNT; i++)
            renderer_buffer_clear(&gl->renderer, i);
    }

    // Borrowed from gl_test_context_get and set anew in SetUp; the fixture does not free it.
    GlTestContext* gl = nullptr;
};

// Uses TEST and not the fixture, with a window and renderer of its own, because the state under
// test is the one right after initialisation. On the fixture's renderer an earlier composite could
// already have turned the depth test off and hidden a wrong starting state.
TEST(RendererFirstFrame, DrawsWithoutDepthTestAgainstUnclearedAttachments)
{
    gl_test_sdl_start();
    Window window{};
    const ivec2 windowSize = {1280, 720};
    window_init(&window, "first frame", &windowSize, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    Renderer renderer{};
    renderer_init(&renderer, &window, BUFFER_SIZES);
    renderer_update(&renderer);

    // No composite has run yet: this is the first frame's draw pass.
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));

    auto resources = std::make_unique<Resources>();
    resource_shader_read();
    ASSERT_TRUE(resource_shader_init(resources.get(), SHADER_TEXTURE_QUAD));

    const u8 red[] = {255, 0, 0, 255};
    Texture texture = _texture_make(1, 1, red);
    renderer_buffer_clear(&renderer, BUFFER_WORLD);

    mat4 model;
    mat4 view;
    mat4 projection;
    glm_mat4_identity(model);
    camera_view_get(&renderer.cameras[BUFFER_WORLD], &view);
    camera_projection_get(&renderer.cameras[BUFFER_WORLD], &projection);
    // The full coordinate size of BUFFER_WORLD, so the quad covers every pixel, the centre
    // included.
    const vec2 size = {6400.0f, 3600.0f};
    // The same quad is drawn twice at one depth, with the buffer bound and released each time.
    // With the depth test off, neither pass can be rejected by what the depth values happen to be.
    for (u32 i = 0; i < 2; i++) {
        renderer_buffer_use(&renderer, BUFFER_WORLD);
        texture_quad_draw(&texture, &renderer, &resources->shaders[SHADER_TEXTURE_QUAD], &TEXTURE_QUAD_UV_MIN_DEFAULT,
                          &TEXTURE_QUAD_UV_MAX_DEFAULT, &model, &view, &projection, &size, &OPAQUE, &TRANSPARENT,
                          TEXTURE_QUAD_FLIP_NONE);
        renderer_buffer_unbind();
    }

    std::vector<u8> pixels = gl_test_texture_read(&renderer.textures[BUFFER_WORLD]);
    // Byte offset of column 640 in row 360: (360 × 1280 + 640) × 4 = 1845760. The quad has one
    // colour throughout, so it does not matter that rows are stored from the bottom.
    size_t centre = ((size_t)360 * 1280 + 640) * 4;
    EXPECT_EQ(pixels[centre], 255);
    EXPECT_EQ(pixels[centre + 3], 255);

    // GL objects have to be deleted while their context still exists, so the texture and the
    // shader go before the renderer and the window.
    texture_free(&texture);
    resource_shader_free(resources.get(), SHADER_TEXTURE_QUAD);
    renderer_free(&renderer);
    window_free(&window);
}

TEST_F(RendererTest, TextureClearZeroesEveryByte)
{
    // 3 × 2 pixels of four bytes, 24 bytes of 0xFF. Reading them back first proves that the upload
    // worked; otherwise the zeros expected after the clear could come from a texture that was
    // never filled.
    std::vector<u8> full(3 * 2 * 4, 0xFF);
    Texture texture = _texture_make(3, 2, full.data());
    ASSERT_EQ(gl_test_texture_read(&texture), full);

    texture_clear(&texture);
    EXPECT_EQ(gl_test_texture_read(&texture), std::vector<u8>(3 * 2 * 4, 0));
    texture_free(&texture);
    // Freeing must also reset the struct: an id of 0 names no texture in GL, so a stale handle
    // cannot be used by mistake.
    EXPECT_FALSE(texture.isInitialized);
    EXPECT_EQ(texture.id, 0u);
}

TEST_F(RendererTest, BufferClearMakesEveryPixelTransparentBlackEitherWay)
{
    // The in-place clear needs GL 4.4 or ARB_clear_texture; the framebuffer clear works on any GL 3.3
    // driver. Both must leave the same buffer, the window bound and the window's clear colour as it was.
    struct Case {
        const char* name;
        bool isTextureClear;
    };
    const Case cases[] = {{"glClearTexImage", true}, {"glClear through the framebuffer", false}};
    // The flag belongs to the fixture's renderer, which outlives this loop, so its value is kept
    // and restored once both ways have been tried.
    const bool wasTextureClear = gl->renderer.isTextureClear;
    const u8 white[] = {255, 255, 255, 255};
    Texture texture = _texture_make(1, 1, white);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A driver without the in-place clear skips that case and still runs the framebuffer one.
        if (c.isTextureClear && !renderer_texture_clear_check())
            continue;
        gl->renderer.isTextureClear = c.isTextureClear;
        _buffer_fill(gl, BUFFER_INTERFACE, &texture, &OPAQUE, &TRANSPARENT);
        // Shows that the buffer really holds white before it is cleared. Were it already empty,
        // the check for zeros would pass without any clearing.
        ASSERT_EQ(_buffer_pixel(gl, BUFFER_INTERFACE, 5, 5), (Pixel{255, 255, 255, 255}));

        // A clear colour other than transparent black, so a framebuffer clear has to set its own
        // colour and then put this one back. All four values are exact in binary floating point,
        // which is why they can be compared for equality below.
        glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
        renderer_buffer_clear(&gl->renderer, BUFFER_INTERFACE);
        std::vector<u8> pixels = gl_test_texture_read(&gl->renderer.textures[BUFFER_INTERFACE]);
        EXPECT_EQ(pixels, std::vector<u8>(pixels.size(), 0));

        // Starts at -1, a value no framebuffer binding has, so a query that wrote nothing could
        // not pass for the expected 0, the window's framebuffer.
        s32 bound = -1;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        EXPECT_EQ(bound, 0);
        f32 clearColor[4] = {};
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
        EXPECT_EQ(std::vector<f32>(clearColor, clearColor + 4), (std::vector<f32>{0.25f, 0.5f, 0.75f, 1.0f}));
    }
    gl->renderer.isTextureClear = wasTextureClear;
    texture_free(&texture);
}

TEST_F(RendererTest, CompositedPlayFieldBufferCoversTheWindowUpright)
{
    // Top-left red, top-right green, bottom-left blue, bottom-right white.
    const u8 corners[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    // Four different corners make any mirroring visible: a vertical flip would swap red with blue,
    // a horizontal one red with green.
    Texture texture = _texture_make(2, 2, corners);
    _buffer_fill(gl, BUFFER_WORLD, &texture, &OPAQUE, &TRANSPARENT);

    // The target comes after _buffer_fill, which ends by unbinding the buffer. Bound earlier, it
    // would no longer be the framebuffer that buffer_draw composites onto.
    GlTestTarget window;
    window.bind();
    buffer_draw(gl, BUFFER_WORLD, &gl->postprocessing[BUFFER_WORLD]);

    struct Case {
        s32 x, y;
        Pixel expected;
    };
    // Each of the 2 × 2 texels covers 640 × 360 window pixels, so the colours must change between
    // columns 639 and 640 and between rows 359 and 360. The outer corners catch a quad that falls
    // short of the edge; the four pixels around the centre catch a shift by one pixel or a blend
    // of neighbouring texels.
    const Case cases[] = {
        {0, 0, {255, 0, 0, 255}},
        {639, 359, {255, 0, 0, 255}},
        {1279, 0, {0, 255, 0, 255}},
        {640, 359, {0, 255, 0, 255}},
        {0, 719, {0, 0, 255, 255}},
        {639, 360, {0, 0, 255, 255}},
        {1279, 719, {255, 255, 255, 255}},
        {640, 360, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "window pixel " << c.x << ", " << c.y);
        EXPECT_EQ(window.pixel(c.x, c.y), c.expected);
    }
    texture_free(&texture);
}

TEST_F(RendererTest, CompositeOfAnEmptyBufferLeavesTheWindowUnchanged)
{
    GlTestTarget window;
    // Each channel is written as n / 255 so that it is stored as exactly n in eight bits, which
    // lets the check below ask for equality.
    glClearColor(10.0f / 255.0f, 20.0f / 255.0f, 30.0f / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    // SetUp has emptied the buffers, so each texel is transparent black. Blended over the target
    // it must leave the colour as it was, however many buffers are stacked.
    for (u32 i = 0; i < BUFFER_COUNT; i++)
        buffer_draw(gl, i, &gl->postprocessing[i]);

    EXPECT_EQ(window.pixel(0, 0), (Pixel{10, 20, 30, 255}));
    EXPECT_EQ(window.pixel(700, 500), (Pixel{10, 20, 30, 255}));
}

TEST_F(RendererTest, PostprocessingColourMultipliesAndCoverAddsWhenCompositing)
{
    const u8 grey[] = {200, 100, 40, 255};
    Texture texture = _texture_make(1, 1, grey);
    // The texture is opaque and drawn with neutral colours, so the buffer holds exactly the texel,
    // and the change measured below comes from the postprocessing alone.
    _buffer_fill(gl, BUFFER_BACKGROUND, &texture, &OPAQUE, &TRANSPARENT);

    Postprocessing postprocessing;
    const vec4 color = {0.5f, 0.5f, 0.5f, 1.0f};
    // A cover may be negative, which darkens a channel, while a positive value brightens it. Red
    // and green test one sign each, and blue has none, so it shows the multiplication by itself.
    const vec4 cover = {-0.05f, 0.1f, 0.0f, 0.0f};
    postprocessing_init(&postprocessing, &color, &cover);

    GlTestTarget window;
    window.bind();
    buffer_draw(gl, BUFFER_BACKGROUND, &postprocessing);
    // 200 / 2 - 0.05 × 255, 100 / 2 + 0.1 × 255, 40 / 2.
    _pixel_expect_near(window.pixel(100, 100), {87, 75, 20, 255}, 1, "dimmed, cast");
    texture_free(&texture);
}

TEST_F(RendererTest, ShaderMultipliesByColourAndAddsOnlyTheCoverRgb)
{
    const u8 texel[] = {200, 100, 50, 128};
    Texture texture = _texture_make(1, 1, texel);

    // The quad goes straight onto the target with no render buffer in between, so the pixel read
    // back is what the shader wrote.
    GlTestTarget target;
    target.bind();
    // Raw shader output, without blending over the target.
    glDisable(GL_BLEND);

    mat4 model;
    mat4 view;
    mat4 projection;
    glm_mat4_identity(model);
    // The interface camera's units match window pixels one to one, so a quad of 1280 × 720 units
    // fills the target.
    camera_view_get(&gl->renderer.cameras[BUFFER_INTERFACE], &view);
    camera_projection_get(&gl->renderer.cameras[BUFFER_INTERFACE], &projection);
    const vec2 size = {1280.0f, 720.0f};
    const vec4 color = {0.5f, 1.0f, 1.0f, 1.0f};
    // The cover's alpha of 0.7 is there to be ignored. Added to the texel's 128 it would give 128
    // + 178.5, cut off at 255, far outside the tolerance of 1.
    const vec4 cover = {0.1f, 0.2f, 0.0f, 0.7f};
    texture_quad_draw(&texture, &gl->renderer, &gl->resources->shaders[SHADER_TEXTURE_QUAD],
                      &TEXTURE_QUAD_UV_MIN_DEFAULT, &TEXTURE_QUAD_UV_MAX_DEFAULT, &model, &view, &projection, &size,
                      &color, &cover, TEXTURE_QUAD_FLIP_NONE);
    // Blending is put back straight after the draw, since other tests composite translucent pixels
    // and depend on it.
    glEnable(GL_BLEND);

    // Red 200 × 0.5 + 0.1 × 255; green 100 + 0.2 × 255; blue unchanged; alpha without the cover's.
    _pixel_expect_near(target.pixel(640, 360), {126, 151, 50, 128}, 1, "shaded texel");

    // The sprite defaults, colour (1, 1, 1, 1) and cover (0, 0, 0, 1), leave the texel unchanged.
    glDisable(GL_BLEND);
    // With blending off this draw replaces the first one completely, so any pixel of the target
    // will do for the check. Multiplying by 1 and adding 0 involves no rounding, hence the exact
    // comparison.
    const vec4 spriteCover = {0.0f, 0.0f, 0.0f, 1.0f};
    texture_quad_draw(&texture, &gl->renderer, &gl->resources->shaders[SHADER_TEXTURE_QUAD],
                      &TEXTURE_QUAD_UV_MIN_DEFAULT, &TEXTURE_QUAD_UV_MAX_DEFAULT, &model, &view, &projection, &size,
                      &OPAQUE, &spriteCover, TEXTURE_QUAD_FLIP_NONE);
    glEnable(GL_BLEND);
    EXPECT_EQ(target.pixel(10, 10), (Pixel{200, 100, 50, 128}));
    texture_free(&texture);
}

TEST_F(RendererTest, SpritesAreDrawnFarthestBackFirstWhateverTheirOrderOfCreation)
{
    const u8 red[] = {255, 0, 0, 255};
    const u8 green[] = {0, 255, 0, 255};
    Texture redTexture = _texture_make(1, 1, red);
    Texture greenTexture = _texture_make(1, 1, green);

    Input input{};
    Control control{};
    auto ecs = std::make_unique<Ecs>();

    // Both passes build the same scene and expect the same picture. In the first pass the front
    // sprite is created first, so drawing in creation order would paint the red one over it.
    for (u32 order = 0; order < 2; order++) {
        SCOPED_TRACE(testing::Message() << "creation order " << order);
        // The ECS is set up and freed again in each pass, so sprites from the first order cannot
        // appear in the second.
        ecs_init(ecs.get(), &gl->renderer, &control, &input, gl->resources.get(), gl->postprocessing);
        const vec2 size = {1000.0f, 1000.0f};
        // A larger z lies farther back: the sprite at 0.5 must be covered by the one at 0.1. Both
        // have the same place and size, so wherever they are drawn the last one decides the
        // colour.
        const vec3 back = {3200.0f, 1800.0f, 0.5f};
        const vec3 front = {3200.0f, 1800.0f, 0.1f};
        if (order == 0) {
            entity_sprite_add(ecs.get(), &greenTexture, BUFFER_WORLD, ORIGIN_CENTER, &size, &front);
            entity_sprite_add(ecs.get(), &redTexture, BUFFER_WORLD, ORIGIN_CENTER, &size, &back);
        } else {
            entity_sprite_add(ecs.get(), &redTexture, BUFFER_WORLD, ORIGIN_CENTER, &size, &back);
            entity_sprite_add(ecs.get(), &greenTexture, BUFFER_WORLD, ORIGIN_CENTER, &size, &front);
        }

        GlTestTarget window;
        // The target is bound once, before ecs_draw, and not again. The binding therefore has to
        // hold until renderer_frame_draw composites the buffers onto it.
        window.bind();
        ecs_draw(ecs.get());
        renderer_frame_draw(&gl->renderer, &gl->resources->shaders[SHADER_TEXTURE_QUAD], gl->postprocessing);

        // Centre (3200, 1800) of the play field is window pixel (640, 360); the quads span 200 pixels.
        EXPECT_EQ(window.pixel(640, 360), (Pixel{0, 255, 0, 255}));
        // 1000 units at 5 to a pixel make 200 pixels, centred on column 640, so the quads run from
        // column 540 to 740. Column 545 is just inside and 530 just outside, where the target must
        // stay empty.
        EXPECT_EQ(window.pixel(545, 360), (Pixel{0, 255, 0, 255}));
        EXPECT_EQ(window.pixel(530, 360), (Pixel{0, 0, 0, 0}));
        ecs_free(ecs.get());
    }

    texture_free(&redTexture);
    texture_free(&greenTexture);
}

TEST_F(RendererTest, QuadNotYetInitialisedDrawsNothing)
{
    Input input{};
    Control control{};
    auto ecs = std::make_unique<Ecs>();
    ecs_init(ecs.get(), &gl->renderer, &control, &input, gl->resources.get(), gl->postprocessing);

    // The argument is evaluated first, so the component goes to a newly made entity. Its quad is
    // given no texture, size or buffer here, and drawing has to cope with that state.
    ecs_component_add(ecs.get(), COMPONENT_TEXTURE_QUAD, ecs_entity_add(ecs.get()));
    renderer_buffer_clear(&gl->renderer, BUFFER_BACKGROUND);
    ecs_draw(ecs.get());

    std::vector<u8> pixels = gl_test_texture_read(&gl->renderer.textures[BUFFER_BACKGROUND]);
    EXPECT_EQ(pixels, std::vector<u8>(pixels.size(), 0));
    ecs_free(ecs.get());
}

TEST_F(RendererTest, WindowPositionsMapIntoEachBuffersCoordinates)
{
    struct Case {
        u32 buffer;
        vec2 window;
        vec2 expected;
    };
    // Positions scale by coordinate size over window size. For the play field that is 6400 / 1280
    // = 5, so (640, 360) becomes (3200, 1800); the interface has a factor of 1. The cases take in
    // both extreme corners, where the origin must stay at the origin.
    const Case cases[] = {
        {BUFFER_WORLD, {1280.0f, 720.0f}, {6400.0f, 3600.0f}},
        {BUFFER_PLANE, {640.0f, 360.0f}, {3200.0f, 1800.0f}},
        {BUFFER_INTERFACE, {640.0f, 360.0f}, {640.0f, 360.0f}},
        {BUFFER_CURSOR, {0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        vec2 out;
        renderer_buffer_position_from_window_position(&gl->renderer, c.buffer, &c.window, &out);
        EXPECT_FLOAT_EQ(out[0], c.expected[0]) << "buffer " << c.buffer;
        EXPECT_FLOAT_EQ(out[1], c.expected[1]) << "buffer " << c.buffer;
    }
}

TEST_F(RendererTest, BuffersAreWindowSizedAndKeepTheirCoordinateSizes)
{
    for (u32 i = 0; i < BUFFER_COUNT; i++) {
        // The textures' width and height follow the window even for buffers with larger coordinate
        // sizes; the camera does the scaling between the two.
        EXPECT_EQ(gl->renderer.textures[i].width, 1280);
        EXPECT_EQ(gl->renderer.textures[i].height, 720);
        EXPECT_EQ(gl->renderer.bufferSizes[i][0], BUFFER_SIZES[i][0]);
        EXPECT_EQ(gl->renderer.bufferSizes[i][1], BUFFER_SIZES[i][1]);
        EXPECT_EQ(gl->renderer.cameras[i].type, CAMERA_TYPE_ORTHOGRAPHIC);
        // A buffer's pixels are made when it is first used; its framebuffer is complete from then on.
        renderer_buffer_use(&gl->renderer, i);
        EXPECT_TRUE(gl->renderer.isBufferStored[i]);
        EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), (GLenum)GL_FRAMEBUFFER_COMPLETE);
        // Ends the binding made by renderer_buffer_use, so each pass and the next test start
        // without a render buffer bound.
        fbo_unbind();
    }
    // The loop compares against the BUFFER_SIZES table and would follow any change to it. These
    // literals pin the units that the positions written out in the other tests rely on.
    EXPECT_EQ(gl->renderer.bufferSizes[BUFFER_WORLD][0], 6400);
    EXPECT_EQ(gl->renderer.bufferSizes[BUFFER_INTERFACE][0], 1280);
}

TEST_F(RendererTest, BufferUsageFollowsTheDynamicFlag)
{
    for (bool isDynamic : {true, false}) {
        VBO vbo{};
        vbo_init(&vbo, GL_ARRAY_BUFFER, isDynamic);
        // GL_BUFFER_USAGE is asked of whatever buffer is bound to GL_ARRAY_BUFFER, so the buffer
        // must be bound and already filled when the query runs: the usage hint is given with the
        // data.
        vbo_bind(&vbo);
        const f32 data[4] = {};
        vbo_buffer(&vbo, sizeof(data), data);
        s32 usage = 0;
        glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_USAGE, &usage);
        EXPECT_EQ(usage, isDynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
        vbo_free(&vbo);
        // Freeing resets the id to 0, which names no buffer.
        EXPECT_EQ(vbo.id, 0u);
    }
}

TEST_F(RendererTest, FailedShaderLogsTheDriverLogAndFreesNothing)
{
    OutputCapture capture;
    struct Case {
        const char* name;
        const char* vertex;
        const char* fragment;
        const char* errorPrefix;
    };
    const Case cases[] = {
        {"a stage that does not compile", "#version 330 core\nvoid main() { oops }\n",
         "#version 330 core\nvoid main() {}\n", "[ERROR] Unable to compile shader: #"},
        // Both stages compile; the two declare one uniform with different types.
        {"stages that do not link", "#version 330 core\nuniform float u_shared;\nvoid main() { gl_Position = vec4(u_shared); }\n",
         "#version 330 core\nuniform vec2 u_shared;\nout vec4 f_color;\nvoid main() { f_color = vec4(u_shared, 0.0, 1.0); }\n",
         "[ERROR] Unable to link shader: #"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Capture starts afresh for each case, so a message from the first cannot satisfy the
        // check of the second.
        capture.start();
        Shader shader{};
        bool isLoaded = shader_init(&shader, c.vertex, c.fragment);
        // The log is taken before the checks run, so their own output cannot end up in it.
        std::string log = capture.text_take();

        EXPECT_FALSE(isLoaded);
        // A failed shader must look as if it had never been loaded, with its flag unset and no
        // program id left behind.
        EXPECT_FALSE(shader.isInitialized);
        EXPECT_EQ(shader.id, 0u);
        EXPECT_NE(log.find(c.errorPrefix), std::string::npos) << log;
        // The driver's own words follow the program number.
        EXPECT_GT(log.size(), std::string(c.errorPrefix).size() + 8) << log;
        // Freeing after a failed load must be harmless: there is no program to delete, and no GL
        // error may be raised.
        shader_free(&shader);
        EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    }
}

TEST_F(RendererTest, UnknownUniformNameChangesNothing)
{
    OutputCapture capture;
    const Shader* shader = &gl->resources->shaders[SHADER_TEXTURE_QUAD];
    // Uniform writes go to the program in use, so the shader is made current first. Without a
    // current program the writes themselves could raise an error.
    shader_use(shader);
    // GL may hold several error flags, and each call returns and clears one. Emptying them first
    // means that the final check sees just what the three setters caused.
    while (glGetError() != GL_NO_ERROR) {
    }
    capture.start();
    const vec4 value = {1.0f, 2.0f, 3.0f, 4.0f};
    // GL gives location -1 for a name the program lacks and silently ignores writes to it. The
    // setters, one for each value type, must add neither an error nor a log line of their own.
    shader_uniform_vec4_set(shader, "u_missing", &value);
    shader_uniform_f32_set(shader, "u_missing", 1.0f);
    shader_uniform_bool_set(shader, "u_missing", true);
    EXPECT_EQ(capture.text_take(), "");
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

} // namespace
} // namespace pondwick::test

namespace pondwick::test {
namespace {

// One quad of a frame: where it goes and how it is drawn.
struct FrameQuad {
    // Chooses the target buffer and with it the units: the same size covers a fifth of the width
    // on the 6400-wide play field that it covers on the 1280-wide interface.
    u32 buffer;
    u32 texture; // index into the case's textures
    vec2 size;
    vec3 position; // top-left corner in the buffer's units
    // Radians, turning the quad about its own top-left corner, as _frame_quad_model_get builds it.
    f32 rotation;
    vec4 color;
    // Just the first three values have an effect. The shader ignores the cover's alpha, which the
    // cases set to 1 as the sprite defaults do.
    vec4 colorCover;
};

// Writes into the caller's matrix, since an array parameter is passed as a pointer. Both ways of
// drawing a frame take their model from here, so a difference in pixels cannot come from the
// placement.
void _frame_quad_model_get(const FrameQuad& quad, mat4 model)
{
    const vec3 axis = {0.0f, 0.0f, 1.0f};
    glm_mat4_identity(model);
    // The cglm calls multiply from the right, so the rotation applies to the quad first and the
    // translation moves it afterwards. In the other order the quad would swing around the buffer's
    // origin. The casts are needed because cglm takes non-const vectors that it merely reads.
    glm_translate(model, const_cast<f32*>(quad.position));
    glm_rotate(model, quad.rotation, const_cast<f32*>(axis));
}

// The way every frame was drawn before buffers were batched: each quad into its buffer at once,
// then every buffer composited whole onto the window in order.
void _frame_draw_whole(GlTestContext* gl, const FrameQuad* quads, u32 count, const Texture* textures)
{
    // Fills the buffers and stops there; the caller does the compositing with buffer_draw. It also
    // leaves its own target unbound, so the caller has to bind it again.
    Renderer* renderer = &gl->renderer;
    const Shader* shader = &gl->resources->shaders[SHADER_TEXTURE_QUAD];
    // Buffers without quads are emptied too, because the caller composites every one of them and
    // old pixels would show.
    for (u32 i = 0; i < BUFFER_COUNT; i++)
        renderer_buffer_clear(renderer, i);
    for (u32 i = 0; i < count; i++) {
        const FrameQuad& quad = quads[i];
        mat4 model;
        mat4 view;
        mat4 projection;
        _frame_quad_model_get(quad, model);
        camera_view_get(&renderer->cameras[quad.buffer], &view);
        camera_projection_get(&renderer->cameras[quad.buffer], &projection);
        // The buffer is bound and released for each quad, so quads of different buffers may follow
        // one another in any order, while those within one buffer stack as listed.
        renderer_buffer_use(renderer, quad.buffer);
        texture_quad_draw(&textures[quad.texture], renderer, shader, &TEXTURE_QUAD_UV_MIN_DEFAULT,
                          &TEXTURE_QUAD_UV_MAX_DEFAULT, &model, &view, &projection, &quad.size, &quad.color,
                          &quad.colorCover, TEXTURE_QUAD_FLIP_NONE);
        renderer_buffer_unbind();
    }
}

TEST_F(RendererTest, FrameDrawGivesThePixelsOfDrawingEveryBufferAndCompositingItWhole)
{
    // Pictures: opaque noise, half-transparent noise, and a small opaque one.
    std::vector<u8> opaque(64 * 64 * 4);
    std::vector<u8> translucent(64 * 64 * 4);
    // Every fourth byte is alpha. The noise is fixed, so a failure repeats: byte 1 of the opaque
    // picture is 2654435761 >> 24 = 158. In the translucent one alpha varies as well; the first
    // pixel's, at byte 3, is (3 × 40503 + 7) >> 3 = 15189, which keeps 85 in eight bits.
    for (size_t i = 0; i < opaque.size(); i++) {
        opaque[i] = (i % 4 == 3) ? 255 : (u8)((i * 2654435761u) >> 24);
        translucent[i] = (u8)((i * 40503u + 7) >> 3);
    }
    std::vector<u8> clear(64 * 64 * 4);
    // Colour is left in the invisible pixels, for example 28 in the red of the second pixel, so
    // that any path that ignores alpha would make it show.
    for (size_t i = 0; i < clear.size(); i++)
        clear[i] = (i % 4 == 3) ? 0 : (u8)(i * 7);
    Texture textures[3] = {_texture_make(64, 64, opaque.data()), _texture_make(64, 64, translucent.data()),
                           _texture_make(64, 64, clear.data())};
    // The cases are about opaque, translucent and invisible pictures. If texture_init classed one
    // of these wrongly, their names would no longer describe what is tested, so the test stops
    // here.
    ASSERT_TRUE(textures[0].isOpaque);
    ASSERT_FALSE(textures[1].isOpaque);
    ASSERT_FALSE(textures[0].isClear || textures[1].isClear);
    ASSERT_TRUE(textures[2].isClear);

    const Postprocessing neutral = {{1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.0f}};
    // Multiplies and then adds, so even black texels change: a red of 200 becomes 200 × 0.35 + 0.3
    // × 255 = 146.5, and a red of 0 becomes 76.5.
    const Postprocessing dusk = {{0.35f, 0.2f, 0.2f, 1.0f}, {0.3f, 0.15f, 0.0f, 0.0f}};
    const Postprocessing dimmed = {{0.5f, 0.5f, 0.5f, 1.0f}, {-0.05f, -0.05f, -0.05f, 0.0f}};
    // An alpha of 0.5 lets the layers beneath show through, so an opaque picture in such a buffer
    // must not be treated as hiding them.
    const Postprocessing faded = {{1.0f, 1.0f, 1.0f, 0.5f}, {0.0f, 0.0f, 0.0f, 0.0f}};

    struct Case {
        const char* name;
        // In drawing order; within one buffer a later quad lies over an earlier one.
        std::vector<FrameQuad> quads;
        // Indexed by buffer, in the order in which the buffers are composited.
        Postprocessing postprocessing[BUFFER_COUNT];
    };
    // Sizes and positions are in each buffer's own units. The field of 5925 × 3100 at (250, 250)
    // ends at (6175, 3350), which is window columns 50 to 1235 and rows 50 to 670, so a rim of
    // background stays visible. Quads at x = 9000 lie wholly off the 6400-wide buffer. Overlapping
    // quads with alternating pictures give the wrong colours if they are regrouped by texture
    // without regard to overlap.
    const Case cases[] = {
        {"opaque background under an opaque field that hides most of it, both cast",
         {{BUFFER_BACKGROUND, 0, {1280, 720}, {0, 0, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_PLANE, 0, {5925, 3100}, {250, 250, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_WORLD, 1, {700, 500}, {3000, 1500, 0}, 0.3f, {1, 1, 1, 1}, {0, 0, 0, 1}}},
         {dimmed, dimmed, dusk, neutral, neutral, neutral, neutral}},
        {"scattered translucent and tinted quads, turned, across buffers",
         {{BUFFER_WORLD, 1, {300, 200}, {100, 100, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_WORLD, 0, {333, 251}, {5900.4f, 3300.2f, 0}, 1.1f, {0.5f, 1.0f, 0.7f, 0.8f}, {0.1f, 0, 0, 1}},
          {BUFFER_WORLD, 1, {1000, 900}, {3001, 1201, 0}, -0.4f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_INTERFACE, 0, {17, 33}, {640.5f, 20.25f, 0}, 0.0f, {0.2f, 0.9f, 0.9f, 1.0f}, {0, 0, 0, 1}},
          {BUFFER_INTERFACE, 1, {1280, 40}, {0, 680, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_CURSOR, 1, {32, 32}, {1270, 710, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}}},
         {neutral, neutral, dusk, neutral, neutral, neutral, neutral}},
        {"an opaque picture that is faded, tinted or cast hides nothing",
         {{BUFFER_BACKGROUND, 1, {1280, 720}, {0, 0, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_PLANE, 0, {6400, 3600}, {0, 0, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_WORLD, 0, {6400, 3600}, {0, 0, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_INTERFACE, 0, {1280, 720}, {0, 0, 0}, 0.0f, {0.9f, 0.9f, 0.9f, 1.0f}, {0, 0, 0, 1}},
          {BUFFER_INTERFACE_TOP, 0, {600, 300}, {300, 200, 0}, 0.0f, {1, 1, 1, 1}, {0.2f, 0, 0, 1}}},
         {neutral, faded, neutral, neutral, neutral, neutral, neutral}},
        {"a picture without a visible pixel changes nothing, whatever its colours",
         {{BUFFER_WORLD, 1, {900, 700}, {2000, 1000, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_WORLD, 2, {1200, 800}, {1800, 900, 0}, 0.2f, {1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}},
          {BUFFER_INTERFACE, 2, {1280, 720}, {0, 0, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_INTERFACE_TOP, 2, {200, 100}, {100, 100, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}}},
         {neutral, neutral, dusk, neutral, dimmed, neutral, neutral}},
        {"two pictures alternating, some quads apart and some overlapping, translucent over opaque",
         {{BUFFER_WORLD, 0, {400, 100}, {100, 100, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_WORLD, 1, {600, 500}, {150, 50, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_WORLD, 0, {400, 100}, {2000, 100, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_WORLD, 1, {600, 500}, {2050, 50, 0}, 0.0f, {0.5f, 0.8f, 1.0f, 0.7f}, {0, 0, 0, 1}},
          {BUFFER_WORLD, 0, {400, 100}, {400, 300, 0}, 0.3f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_WORLD, 1, {300, 300}, {4000, 2000, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_WORLD, 0, {400, 100}, {4100, 2100, 0}, 0.0f, {1, 1, 1, 1}, {0.1f, 0, 0, 1}},
          {BUFFER_WORLD, 1, {300, 300}, {4150, 2150, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_WORLD, 0, {400, 100}, {5000, 3000, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_WORLD, 1, {10, 10}, {5004, 3004, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_WORLD, 0, {7, 7}, {5006, 3006, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_WORLD, 1, {400, 100}, {9000, 3000, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_WORLD, 0, {400, 100}, {9000, 3000, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}}},
         {neutral, neutral, dusk, neutral, neutral, neutral, neutral}},
        {"a translucent quad on an opaque field in the field's own buffer, both cast",
         {{BUFFER_BACKGROUND, 0, {1280, 720}, {0, 0, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_PLANE, 0, {5925, 3100}, {250, 250, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_PLANE, 1, {500, 200}, {3000, 1500, 0}, 0.0f, {1, 1, 1, 1}, {-0.1f, 0.2f, 0, 1}},
          {BUFFER_WORLD, 1, {700, 500}, {2800, 1400, 0}, 0.3f, {1, 1, 1, 1}, {0, 0, 0, 1}}},
         {dimmed, dusk, neutral, neutral, neutral, neutral, neutral}},
        {"translucent quads at the field's edge and off it, one turned, one picture dimmed",
         {{BUFFER_BACKGROUND, 1, {1280, 720}, {0, 0, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_PLANE, 1, {400, 300}, {100, 3400, 0}, 0.6f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_PLANE, 0, {5925, 3100}, {250, 250, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_PLANE, 0, {600, 600}, {1000, 900, 0}, 0.0f, {0.8f, 0.8f, 0.8f, 1}, {0, 0, 0, 1}},
          {BUFFER_PLANE, 1, {300, 200}, {200, 300, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_PLANE, 1, {300, 200}, {9000, 300, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}}},
         {neutral, dusk, neutral, neutral, neutral, neutral, neutral}},
        {"a field with a translucent quad, partly hidden by an opaque picture in front",
         {{BUFFER_BACKGROUND, 0, {1280, 720}, {0, 0, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_PLANE, 0, {3000, 2000}, {250, 250, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_PLANE, 1, {500, 400}, {2000, 1200, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_INTERFACE, 0, {800, 600}, {450, 100, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}}},
         {neutral, dimmed, neutral, neutral, dusk, neutral, neutral}},
        {"a faded field with a translucent quad upon it",
         {{BUFFER_BACKGROUND, 0, {1280, 720}, {0, 0, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_PLANE, 0, {6400, 3600}, {0, 0, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_PLANE, 1, {500, 400}, {3000, 1500, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}}},
         {neutral, faded, neutral, neutral, neutral, neutral, neutral}},
        {"a quad of no width or no height changes nothing, between quads of one picture",
         {{BUFFER_INTERFACE, 1, {300, 200}, {100, 100, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_INTERFACE, 0, {0, 30}, {150, 120, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_INTERFACE, 0, {40, 0}, {150, 120, 0}, 0.7f, {1, 1, 1, 1}, {0, 0, 0, 1}},
          {BUFFER_INTERFACE, 1, {300, 200}, {250, 150, 0}, 0.0f, {1, 1, 1, 1}, {0, 0, 0, 1}}},
         {neutral, neutral, neutral, neutral, neutral, neutral, neutral}},
    };

    // Buffers are emptied in place where the driver can, else through their framebuffers: both
    // must give the same window.
    const bool wasTextureClear = gl->renderer.isTextureClear;
    for (const bool isTextureClear : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(isTextureClear ? "cleared in place" : "cleared through the framebuffer");
            if (isTextureClear && !renderer_texture_clear_check())
                continue;
            gl->renderer.isTextureClear = isTextureClear;
            const u32 count = (u32)c.quads.size();

            GlTestTarget whole;
            whole.bind();
            _frame_draw_whole(gl, c.quads.data(), count, textures);
            // _frame_draw_whole ended by unbinding its buffer, so the target needs binding again
            // before it is cleared and composited onto.
            whole.bind();
            // A coloured background makes a wrong blend visible that black would hide. The batched
            // half must start from the same colour.
            glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            for (u32 i = 0; i < BUFFER_COUNT; i++)
                buffer_draw(gl, i, &c.postprocessing[i]);
            // buffer_draw ends on the window; bring the stand-in back before reading.
            std::vector<u8> expected(1280 * 720 * 4);
            whole.bind();
            glReadPixels(0, 0, 1280, 720, GL_RGBA, GL_UNSIGNED_BYTE, expected.data());

            // The render buffers still hold the reference's pixels at this point and are not
            // cleared by the test. The frame pass has to empty whatever buffers it uses, or the
            // leftovers show up as differing pixels.
            GlTestTarget batched;
            batched.bind();
            glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            for (const FrameQuad& quad : c.quads) {
                mat4 model;
                _frame_quad_model_get(quad, model);
                // The model matrix lives for one pass of the loop, while the drawing happens after
                // it. The call therefore has to take what it needs from the pointer at once.
                renderer_quad_add(&gl->renderer, quad.buffer, &textures[quad.texture], &TEXTURE_QUAD_UV_MIN_DEFAULT,
                                  &TEXTURE_QUAD_UV_MAX_DEFAULT, &model, &quad.size, &quad.color, &quad.colorCover,
                                  TEXTURE_QUAD_FLIP_NONE);
            }
            renderer_frame_draw(&gl->renderer, &gl->resources->shaders[SHADER_TEXTURE_QUAD], c.postprocessing);
            std::vector<u8> actual(1280 * 720 * 4);
            batched.bind();
            // Both images are read with the bottom row first, so they can be compared byte by byte
            // without a flip.
            glReadPixels(0, 0, 1280, 720, GL_RGBA, GL_UNSIGNED_BYTE, actual.data());

            u64 differing = 0;
            // Compares red, green and blue with no tolerance and leaves out the target's alpha.
            // Differing pixels are counted, so a bad frame gives one failure with a number instead
            // of up to 921600 of them.
            for (size_t i = 0; i < actual.size(); i += 4)
                differing += std::memcmp(&actual[i], &expected[i], 3) != 0;
            EXPECT_EQ(differing, 0u);
        }
    // The renderer's clearing method goes back to what it was, and the clear colour and the
    // binding are set to plain values, so later tests do not inherit this test's settings.
    gl->renderer.isTextureClear = wasTextureClear;
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    renderer_buffer_unbind();
    // Taken by reference so that texture_free works on the array's own entries and not on copies.
    for (Texture& texture : textures)
        texture_free(&texture);
}

} // namespace
} // namespace pondwick::test
