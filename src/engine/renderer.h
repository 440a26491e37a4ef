#pragma once
// The renderer: the GL context, seven off-screen render buffers with their cameras, the shared
// quad geometry, and the composite of the buffers onto the window.

#include "base/types.h"
#include "engine/camera.h"
#include "engine/texture.h"
#include "engine/texture_quad.h"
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

// The picture the game draws, in pixels: every buffer's colour texture has this size, and the
// picture is scaled to fit the window.
inline constexpr ivec2 RENDERER_PICTURE_SIZE = {1280, 720};

// Coordinate size of each buffer: interface buffers measure 1280 × 720 units, play-field buffers
// 6400 × 3600 (one play-field unit is a fifth of a pixel). Every colour texture is window-sized.
inline constexpr ivec2 BUFFER_SIZES[BUFFER_COUNT] = {
    {1280, 720},  // BUFFER_BACKGROUND
    {6400, 3600}, // BUFFER_PLANE
    {6400, 3600}, // BUFFER_WORLD
    {6400, 3600}, // BUFFER_WORLD_TOP
    {1280, 720},  // BUFFER_INTERFACE
    {1280, 720},  // BUFFER_INTERFACE_TOP
    {1280, 720},  // BUFFER_CURSOR
};

// Colours applied to a whole buffer when it is composited onto the window.
struct Postprocessing {
    vec4 color;      // multiplies the buffer's pixels; (1, 1, 1, 1) leaves them unchanged
    vec4 colorCover; // red, green and blue are added to the pixels; (0, 0, 0) leaves them unchanged
};

// One corner of a queued quad: placed by its model matrix, in its buffer's units (window pixels
// for a composite), with the quad's colours repeated on every corner.
struct RendererVertex {
    f32 position[2];
    f32 uv[2];
    f32 color[4];
    f32 colorCover[4];
};

// Consecutive quads of one batch that share a texture: one draw call.
struct RendererRun {
    const Texture* texture;
    u32 quadFirst; // within the batch
    u32 quadCount;
};

// Window pixels are grouped in square tiles; a buffer is cleared and composited only on the tiles
// its quads touched.
inline constexpr s32 RENDERER_TILE_SIZE = 32;
inline constexpr s32 RENDERER_TILE_COLUMNS = 40; // 1280 / 32
inline constexpr s32 RENDERER_TILE_ROWS = 23;    // 720 / 32, rounded up
inline constexpr u32 RENDERER_TILE_WORDS = (RENDERER_TILE_COLUMNS * RENDERER_TILE_ROWS + 63) / 64;

// A pixel rectangle of the window, top-left origin: columns x0 to x1 - 1, rows y0 to y1 - 1.
struct RendererRect {
    s32 x0;
    s32 y0;
    s32 x1;
    s32 y1;
};

// The quads one buffer received this frame, in drawing order.
struct RendererBatch {
    RendererVertex* vertices; // four per quad
    RendererRun* runs;
    u32 quadCount;
    u32 quadCapacity;
    u32 runCount;
    u32 runCapacity;
    u32 vertexFirst;                // where the batch's vertices start in this frame's upload
    bool isOpaque;                  // every quad is an opaque picture with plain colours
    u64 tiles[RENDERER_TILE_WORDS]; // tiles touched this frame
};

// Working room for putting a batch's quads in fewer runs (renderer_frame_draw), kept from frame
// to frame: sized for the largest batch so far.
struct RendererRegroup {
    RendererVertex* vertices; // the batch's corners in their new order
    u32 vertexQuadCapacity;   // quads `vertices` holds
    RendererRect* rects;      // each quad's window pixel bounds
    u32* next;                // the next quad of the same group (not read after a group's last)
    u32 quadCapacity;         // quads `rects`, `next` and `groups` hold
    struct Group {
        const Texture* texture;
        RendererRect bounds; // around every quad of the group
        u32 first;
        u32 last;
    } * groups;
};

struct Renderer {
    SDL_GLContext context;
    Window* window; // borrowed
    Camera cameras[BUFFER_COUNT];
    ivec2 bufferSizes[BUFFER_COUNT];
    Texture textures[BUFFER_COUNT]; // the buffers' colour textures
    // False until the buffer is first drawn into, cleared or composited: till then it has neither
    // texture nor framebuffer (a buffer drawn straight onto the window may never need them).
    bool isBufferStored[BUFFER_COUNT];
    u32 fbos[BUFFER_COUNT]; // colour attachment only: drawing never tests depth
    VBO vbo;                // quad vertices, streamed every frame
    VBO ebo;                // six indices per quad, written once for `indexQuadCount` quads
    u32 vao;
    u32 indexQuadCount;
    RendererBatch batches[BUFFER_COUNT];
    RendererBatch composite; // window-pixel quads that composite the buffers, one run per buffer
    // Plain opaque quads of a buffer split this frame, with its post-processing colours: drawn
    // straight onto the window outside the rectangle composited from the buffer.
    RendererBatch splits[BUFFER_COUNT];
    RendererRegroup regroup;
    // Uniform locations of the quad shader, looked up once per program.
    u32 uniformProgram;
    s32 uniformProjection;
    s32 uniformView;
    s32 uniformTexture;
    // Where the 1280 × 720 picture goes: the window's drawable size (pixels, which a high-density
    // screen has more of than window coordinates), and inside it the largest rectangle of the
    // picture's aspect, centred (x, y from the top-left, width, height), with bars around it.
    ivec2 drawableSize;
    ivec4 pictureRect;
    // Off-screen picture, made on the first frame that needs scaling; 0 while the drawable has the
    // picture's own size and frames go straight onto the window.
    u32 pictureFbo;
    Texture pictureTexture;
    // How renderer_buffer_clear empties a buffer: true clears its texture in place (GL 4.4 or
    // ARB_clear_texture), false clears through its framebuffer with glClear (any GL 3.3 driver).
    bool isTextureClear;
    // Frame pacing: vsync when the driver offers it, else a wait between frames of one refresh.
    bool isVsync;
    u64 framePeriod; // performance-counter ticks per display refresh; 0 without a cap
    u64 frameLast;   // counter at the end of the last paced frame
};

// Creates the GL context, GLEW, the quad geometry and the seven buffers' cameras; each buffer's framebuffer is made and checked complete, then freed until first needed.
// Returns false after an error line with SDL's, GLEW's or GL's reason when the context cannot be made,
// GLEW cannot start, the driver offers less than GL 3.3 or a buffer is incomplete; the record is
// then zeroed and nothing is left to free.
bool renderer_init(Renderer* renderer, Window* window, const ivec2* bufferSizes);
// Frees the buffers, the quad geometry and the GL context, then zeroes the record.
void renderer_free(Renderer* renderer);
// Starts a frame: reads the drawable size, fits the picture into it, binds where the picture is
// drawn (the window when the sizes agree, else the off-screen picture) and sets the viewport to it.
void renderer_update(Renderer* renderer);
// Ends a frame before the swap: a picture drawn off screen is scaled onto the window into
// `pictureRect`, the bars around it black.
void renderer_picture_show(Renderer* renderer);
// The largest rectangle of the picture's aspect inside a drawable of `drawableSize`, centred:
// x, y from the top-left, width, height, in drawable pixels.
void renderer_picture_rect_get(const ivec2* drawableSize, ivec4* out);
// Maps a position in SDL's window coordinates to the picture's 1280 × 720 coordinates, through the
// window-to-drawable scale and the picture rectangle. Positions on the bars map outside the picture.
void renderer_picture_position_from_window_position(const Renderer* renderer, const vec2* windowPosition, vec2* out);
void renderer_clear_color_set(Renderer* renderer, const vec4* color);
// Clears colour and depth of the bound framebuffer (in the frame: the window).
void renderer_clear(Renderer* renderer);
// Swaps the window's buffers.
void renderer_present(Renderer* renderer);
// Directs drawing into a render buffer until renderer_buffer_unbind (making its framebuffer and
// texture first, if it has none yet).
void renderer_buffer_use(Renderer* renderer, u32 buffer);
void renderer_buffer_unbind();
// Makes every pixel of the buffer transparent black; afterwards the window is bound again.
void renderer_buffer_clear(Renderer* renderer, u32 buffer);
// True when the driver offers glClearTexImage (GL 4.4 or ARB_clear_texture). GLEW must be started.
bool renderer_texture_clear_check();
void renderer_shader_use(Renderer* renderer, const Shader* shader);
// Maps a window position into the coordinates of a buffer: to picture coordinates first, then through
// the buffer's camera.
void renderer_buffer_position_from_window_position(const Renderer* renderer, u32 buffer, const vec2* windowPosition, vec2* out);
// Without vsync, waits until one display refresh has passed since the last call, so the loop
// draws no more frames than the display shows.
void renderer_frame_wait(Renderer* renderer);
// Creates or frees one buffer's framebuffer and colour texture.
void renderer_buffer_init(Renderer* renderer, u32 buffer);
void renderer_buffer_free(Renderer* renderer, u32 buffer);

// Queues one textured quad for its buffer; corners span (0, 0) to `size` before `model` places them.
void renderer_quad_add(Renderer* renderer, u32 buffer, const Texture* texture, const vec2* uvMin, const vec2* uvMax,
                       const mat4* model, const vec2* size, const vec4* color, const vec4* colorCover,
                       TextureQuadFlip flip);
// Draws the queued quads of every buffer and composites buffers 0 to 6 onto the framebuffer bound
// at the call (the window, cleared by the caller), then empties the queues. Only the buffers that received quads are
// drawn; a buffer of opaque pictures with plain colours is drawn straight onto the window with
// its post-processing colours, others go through their render buffer, composited only where
// their quads lie; a buffer of large plain pictures with a few others upon them takes the first
// way outside a rectangle around those others and the second inside it; what an opaque quad
// hides entirely is not drawn.
void renderer_frame_draw(Renderer* renderer, const Shader* shader, const Postprocessing* postprocessing);
// Points the quad shader's uniforms at the given matrices and texture unit 0.
void renderer_shader_matrices_set(Renderer* renderer, const Shader* shader, const mat4* view, const mat4* projection);
// Uploads `quadCount` quads of vertices into the stream buffer, making the index buffer long enough.
void renderer_vertices_upload(Renderer* renderer, const RendererVertex* vertices, u32 quadCount);
// Draws `quadCount` uploaded quads starting at quad `quadFirst` with one texture.
void renderer_quads_draw(Renderer* renderer, const Texture* texture, u32 quadFirst, u32 quadCount);

void postprocessing_init(Postprocessing* postprocessing, const vec4* color, const vec4* colorCover);

} // namespace pondwick
