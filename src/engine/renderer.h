#pragma once
// The renderer: the GL context, seven off-screen render buffers with their cameras, the shared
// quad geometry, and the composite of the buffers onto the window.

#include "core/types.h"
#include "engine/camera.h"
#include "engine/texture.h"
#include "engine/vbo.h"

#include <SDL.h>

namespace pondwick {

struct Window;
struct Resources;
struct Shader;

// Render buffers, composited in id order: 0 at the back, 6 in front.
enum BufferType : u32 {
    BUFFER_BACKGROUND = 0,
    BUFFER_PLANE,
    BUFFER_WORLD,
    BUFFER_WORLD_TOP,
    BUFFER_INTERFACE,
    BUFFER_INTERFACE_TOP,
    BUFFER_CURSOR,
    BUFFER_COUNT
};

// Coordinate size of each buffer: interface buffers measure 1280 × 720 units, play-field buffers
// 6400 × 3600 (one play-field unit is a fifth of a pixel). Every colour texture is window-sized.
inline constexpr ivec2 BUFFER_SIZES[BUFFER_COUNT] = {
    {1280, 720}, // BUFFER_BACKGROUND
    {6400, 3600}, // BUFFER_PLANE
    {6400, 3600}, // BUFFER_WORLD
    {6400, 3600}, // BUFFER_WORLD_TOP
    {1280, 720}, // BUFFER_INTERFACE
    {1280, 720}, // BUFFER_INTERFACE_TOP
    {1280, 720}, // BUFFER_CURSOR
};

// Colours applied to a whole buffer when it is composited onto the window.
struct Postprocessing {
    vec4 color;      // multiplies the buffer's pixels; (1, 1, 1, 1) leaves them unchanged
    vec4 colorCover; // red, green and blue are added to the pixels; (0, 0, 0) leaves them unchanged
};

struct Renderer {
    SDL_GLContext context;
    Window* window; // borrowed
    Camera cameras[BUFFER_COUNT];
    ivec2 bufferSizes[BUFFER_COUNT];
    Texture textures[BUFFER_COUNT]; // the buffers' colour textures
    u32 fbos[BUFFER_COUNT];
    u32 rbos[BUFFER_COUNT]; // depth-stencil attachments
    VBO vbo;                // quad vertices, rewritten by every quad draw
    VBO ebo;                // quad indices, rewritten by every quad draw
    u32 vao;
    // How renderer_buffer_clear empties a buffer: true clears its texture in place (GL 4.4 or
    // ARB_clear_texture), false clears through its framebuffer with glClear (any GL 3.3 driver).
    bool isTextureClear;
};

// Creates the GL context, GLEW, the quad geometry and the seven buffers (cameras when cameraFlag is 1).
void renderer_init(Renderer* renderer, Window* window, s32 cameraFlag, const ivec2* bufferSizes);
// Frees the buffers, the quad geometry and the GL context, then zeroes the record.
void renderer_free(Renderer* renderer);
// Sets the GL viewport to the window's current size.
void renderer_update(Renderer* renderer);
void renderer_clear_color_set(Renderer* renderer, const vec4* color);
// Clears colour and depth of the bound framebuffer (in the frame: the window).
void renderer_clear(Renderer* renderer);
// Swaps the window's buffers.
void renderer_present(Renderer* renderer);
// Directs drawing into a render buffer until renderer_buffer_unbind.
void renderer_buffer_use(Renderer* renderer, u32 buffer);
void renderer_buffer_unbind();
// Makes every pixel of the buffer transparent black; afterwards the window is bound again.
void renderer_buffer_clear(Renderer* renderer, u32 buffer);
// True when the driver offers glClearTexImage (GL 4.4 or ARB_clear_texture). GLEW must be started.
bool renderer_texture_clear_check();
void renderer_shader_use(Renderer* renderer, const Shader* shader);
// Maps a window pixel position into the coordinates of a buffer through its camera.
void renderer_buffer_position_from_window_position(const Renderer* renderer, u32 buffer, const vec2* windowPosition, vec2* out);
// Creates or frees one buffer's framebuffer, colour texture and renderbuffer.
void renderer_buffer_init(Renderer* renderer, u32 buffer);
void renderer_buffer_free(Renderer* renderer, u32 buffer);

// Composites one render buffer onto the window through its post-processing colours.
void buffer_draw(Renderer* renderer, Resources* resources, u32 buffer, const Postprocessing* postprocessing);
void postprocessing_init(Postprocessing* postprocessing, const vec4* color, const vec4* colorCover);

} // namespace pondwick
