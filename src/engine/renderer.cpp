#include "engine/renderer.h"

#include "engine/fbo.h"
#include "engine/glew.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/shader.h"
#include "engine/texture_quad.h"
#include "engine/vao.h"
#include "engine/window.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace pondwick {

// Refresh rate assumed when the display does not report one.
static constexpr s32 RENDERER_REFRESH_RATE_DEFAULT = 60;

// Quads the index buffer first covers; it grows in doublings when a frame needs more.
static constexpr u32 RENDERER_INDEX_QUADS_INITIAL = 2048;

// Describes the vertex layout in the renderer's vertex array (stream buffer and index buffer).
static void _renderer_vertex_layout_set(Renderer* renderer)
{
    vao_bind(&renderer->vao);
    vbo_bind(&renderer->vbo);
    constexpr s32 stride = sizeof(RendererVertex);
    vertex_attribute_set(0, 2, GL_FLOAT, stride, offsetof(RendererVertex, position));
    vertex_attribute_set(1, 2, GL_FLOAT, stride, offsetof(RendererVertex, uv));
    vertex_attribute_set(2, 4, GL_FLOAT, stride, offsetof(RendererVertex, color));
    vertex_attribute_set(3, 4, GL_FLOAT, stride, offsetof(RendererVertex, colorCover));
    vbo_bind(&renderer->ebo);
    vao_unbind();
}

// Makes the index buffer hold the two triangles of at least `quadCount` quads.
static void _renderer_indices_reserve(Renderer* renderer, u32 quadCount)
{
    if (quadCount <= renderer->indexQuadCount)
        return;
    u32 capacity = renderer->indexQuadCount > 0 ? renderer->indexQuadCount : RENDERER_INDEX_QUADS_INITIAL;
    while (capacity < quadCount)
        capacity *= 2;
    u32* indices = (u32*)std::malloc((u64)capacity * TEXTURE_QUAD_INDEX_COUNT * sizeof(u32));
    if (indices == nullptr)
        return;
    for (u32 quad = 0; quad < capacity; quad++)
        for (u32 i = 0; i < TEXTURE_QUAD_INDEX_COUNT; i++)
            indices[quad * TEXTURE_QUAD_INDEX_COUNT + i] = quad * TEXTURE_QUAD_VERTEX_COUNT + TEXTURE_QUAD_INDICES[i];
    vao_bind(&renderer->vao);
    vbo_bind(&renderer->ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, (GLsizeiptr)((u64)capacity * TEXTURE_QUAD_INDEX_COUNT * sizeof(u32)), indices,
                 GL_STATIC_DRAW);
    vao_unbind();
    std::free(indices);
    renderer->indexQuadCount = capacity;
}

// Room for one more quad and one more run; false when memory ran out (the quad is dropped).
static bool _renderer_batch_reserve(RendererBatch* batch)
{
    if (batch->quadCount == batch->quadCapacity) {
        const u32 capacity = batch->quadCapacity > 0 ? batch->quadCapacity * 2 : 64;
        void* vertices = std::realloc(batch->vertices, (u64)capacity * TEXTURE_QUAD_VERTEX_COUNT * sizeof(RendererVertex));
        if (vertices == nullptr)
            return false;
        batch->vertices = (RendererVertex*)vertices;
        batch->quadCapacity = capacity;
    }
    if (batch->runCount == batch->runCapacity) {
        const u32 capacity = batch->runCapacity > 0 ? batch->runCapacity * 2 : 16;
        void* runs = std::realloc(batch->runs, (u64)capacity * sizeof(RendererRun));
        if (runs == nullptr)
            return false;
        batch->runs = (RendererRun*)runs;
        batch->runCapacity = capacity;
    }
    return true;
}

static void _renderer_batch_free(RendererBatch* batch)
{
    std::free(batch->vertices);
    std::free(batch->runs);
    *batch = {};
}

// Empties the batch for the next frame, keeping its storage.
static void _renderer_batch_reset(RendererBatch* batch)
{
    batch->quadCount = 0;
    batch->runCount = 0;
    batch->vertexFirst = 0;
    batch->isOpaque = false;
    std::memset(batch->tiles, 0, sizeof(batch->tiles));
}

// Appends one quad's corners to the batch, extending the last run when the texture is the same.
static RendererVertex* _renderer_batch_quad_push(RendererBatch* batch, const Texture* texture)
{
    if (!_renderer_batch_reserve(batch))
        return nullptr;
    RendererRun* last = batch->runCount > 0 ? &batch->runs[batch->runCount - 1] : nullptr;
    if (last != nullptr && last->texture == texture)
        last->quadCount++;
    else
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the reserve left room in runs, which the analyzer does not follow
        batch->runs[batch->runCount++] = {texture, batch->quadCount, 1};
    return &batch->vertices[(u64)batch->quadCount++ * TEXTURE_QUAD_VERTEX_COUNT];
}

static void _renderer_regroup_free(RendererRegroup* regroup)
{
    std::free(regroup->vertices);
    std::free(regroup->rects);
    std::free(regroup->next);
    std::free(regroup->groups);
    *regroup = {};
}

// A failed start-up: deletes the context, if any, and zeroes the record. Returns false.
static bool _renderer_init_fail(Renderer* renderer)
{
    if (renderer->context)
        SDL_GL_DeleteContext(renderer->context);
    *renderer = {};
    return false;
}

bool renderer_init(Renderer* renderer, Window* window, const ivec2* bufferSizes)
{
    *renderer = {};
    renderer->window = window;

    renderer->context = SDL_GL_CreateContext(window->handle);
    if (!renderer->context) {
        log_error("Unable to create OpenGL 3.3 core context | %s", SDL_GetError());
        return _renderer_init_fail(renderer);
    }
    if (!glew_init())
        return _renderer_init_fail(renderer);
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!GLEW_VERSION_3_3) {
        log_error("OpenGL 3.3 is required | the driver offers %s (%s)", version ? version : "no version",
                  device ? device : "unknown device");
        return _renderer_init_fail(renderer);
    }
    log_print("[INFO] OpenGL %s | %s\n", version, device ? device : "unknown device");
    // Measured with bench/renderer_bench: where the driver offers it, the in-place clear costs less
    // than a framebuffer clear; every GL 3.3 driver can do the latter.
    renderer->isTextureClear = renderer_texture_clear_check();
    log_print("[INFO] Render buffers are cleared with %s\n",
              renderer->isTextureClear ? "glClearTexImage" : "glClear (no GL 4.4 or ARB_clear_texture)");

    // Adaptive vsync first (a late frame is shown at once rather than a refresh later), then
    // regular vsync; without either, frames are capped at the display's refresh rate.
    renderer->isVsync = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    SDL_DisplayMode mode = {};
    const s32 display = SDL_GetWindowDisplayIndex(window->handle);
    const s32 refresh = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                            ? mode.refresh_rate
                            : RENDERER_REFRESH_RATE_DEFAULT;
    renderer->framePeriod = SDL_GetPerformanceFrequency() / (u64)refresh;

    vao_init(&renderer->vao);
    vbo_init(&renderer->vbo, GL_ARRAY_BUFFER, true);
    vbo_init(&renderer->ebo, GL_ELEMENT_ARRAY_BUFFER, false);
    _renderer_vertex_layout_set(renderer);
    _renderer_indices_reserve(renderer, RENDERER_INDEX_QUADS_INITIAL);

    for (u32 i = 0; i < BUFFER_COUNT; i++) {
        renderer->bufferSizes[i][0] = bufferSizes[i][0];
        renderer->bufferSizes[i][1] = bufferSizes[i][1];

        const vec2 size = {(f32)bufferSizes[i][0], (f32)bufferSizes[i][1]};
        camera_orthographic_init(&renderer->cameras[i], &size);
    }
    // Every buffer's framebuffer has the same attachment, a picture-sized texture, so one check
    // stands for them all. The one checked is kept: every screen draws into the interface
    // buffer. The others get their texture when first needed (making them all here cost a
    // tenth of the start-up).
    renderer_buffer_init(renderer, BUFFER_INTERFACE);
    fbo_bind(&renderer->fbos[BUFFER_INTERFACE]);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    fbo_unbind();
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log_error("Render buffer %u is incomplete | framebuffer status 0x%04X", (u32)BUFFER_INTERFACE, status);
        renderer_free(renderer);
        return false;
    }

    // Straight alpha: quads are blended over what their buffer already holds, buffers over the window.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    // Every vertex reaches GL depth 0 (the cameras flatten z) and the depth-stencil attachments are
    // never cleared, so a depth test could only hide quads at random. What covers what is decided by
    // drawing order alone, from the very first frame on.
    glDepthFunc(GL_LESS);
    glDisable(GL_DEPTH_TEST);
    return true;
}

void renderer_free(Renderer* renderer)
{
    // A renderer whose start-up failed, or that was never started, holds no GL objects.
    if (!renderer->context) {
        *renderer = {};
        return;
    }
    if (renderer->pictureFbo != 0) {
        texture_free(&renderer->pictureTexture);
        fbo_free(&renderer->pictureFbo);
    }
    for (u32 i = 0; i < BUFFER_COUNT; i++)
        renderer_buffer_free(renderer, i);

    vao_free(&renderer->vao);
    vbo_free(&renderer->vbo);
    vbo_free(&renderer->ebo);
    for (RendererBatch& batch : renderer->batches)
        _renderer_batch_free(&batch);
    for (RendererBatch& batch : renderer->splits)
        _renderer_batch_free(&batch);
    _renderer_batch_free(&renderer->composite);
    _renderer_regroup_free(&renderer->regroup);

    SDL_GL_DeleteContext(renderer->context);

    *renderer = {};
}

void renderer_picture_rect_get(const ivec2* drawableSize, ivec4* out)
{
    const s64 width = (*drawableSize)[0];
    const s64 height = (*drawableSize)[1];
    const s64 pictureWidth = RENDERER_PICTURE_SIZE[0];
    const s64 pictureHeight = RENDERER_PICTURE_SIZE[1];
    // Wider than the picture: bars left and right; otherwise bars above and below.
    s64 fitWidth = width;
    s64 fitHeight = height;
    if (width * pictureHeight > height * pictureWidth)
        fitWidth = height * pictureWidth / pictureHeight;
    else
        fitHeight = width * pictureHeight / pictureWidth;
    (*out)[0] = (s32)((width - fitWidth) / 2);
    (*out)[1] = (s32)((height - fitHeight) / 2);
    (*out)[2] = (s32)fitWidth;
    (*out)[3] = (s32)fitHeight;
}

// True when the picture fills the whole drawable at its own size: no scaling, no bars.
static bool _renderer_picture_direct_check(const Renderer* renderer)
{
    return renderer->drawableSize[0] == RENDERER_PICTURE_SIZE[0] && renderer->drawableSize[1] == RENDERER_PICTURE_SIZE[1];
}

void renderer_update(Renderer* renderer)
{
    window_drawable_size_get(renderer->window, &renderer->drawableSize);
    renderer_picture_rect_get(&renderer->drawableSize, &renderer->pictureRect);

    if (!_renderer_picture_direct_check(renderer) && renderer->pictureFbo == 0) {
        fbo_init(&renderer->pictureFbo);
        fbo_bind(&renderer->pictureFbo);
        texture_init(&renderer->pictureTexture, &RENDERER_PICTURE_SIZE, nullptr);
        fbo_texture_set(&renderer->pictureTexture);
    }
    if (_renderer_picture_direct_check(renderer))
        fbo_unbind();
    else
        fbo_bind(&renderer->pictureFbo);
    glViewport(0, 0, RENDERER_PICTURE_SIZE[0], RENDERER_PICTURE_SIZE[1]);
}

void renderer_picture_show(Renderer* renderer)
{
    if (_renderer_picture_direct_check(renderer) || renderer->pictureFbo == 0)
        return;
    const s32* rect = renderer->pictureRect;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, renderer->pictureFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, renderer->drawableSize[0], renderer->drawableSize[1]);
    f32 clearColor[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    // Whole multiples keep every picture pixel a sharp block; other scales are smoothed.
    const bool isWholeScale = rect[2] % RENDERER_PICTURE_SIZE[0] == 0 && rect[3] % RENDERER_PICTURE_SIZE[1] == 0;
    // GL counts rows from the bottom.
    const s32 bottom = renderer->drawableSize[1] - rect[1] - rect[3];
    glBlitFramebuffer(0, 0, RENDERER_PICTURE_SIZE[0], RENDERER_PICTURE_SIZE[1], rect[0], bottom, rect[0] + rect[2],
                      bottom + rect[3], GL_COLOR_BUFFER_BIT, isWholeScale ? GL_NEAREST : GL_LINEAR);
    fbo_unbind();
}

void renderer_picture_position_from_window_position(const Renderer* renderer, const vec2* windowPosition, vec2* out)
{
    ivec2 window;
    window_size_get(renderer->window, &window);
    for (u32 axis = 0; axis < 2; axis++) {
        const f32 drawable = (f32)renderer->drawableSize[axis];
        // Before the first frame nothing is known of the drawable: the window is taken as the picture.
        if (renderer->pictureRect[2 + axis] <= 0 || window[axis] <= 0) {
            (*out)[axis] = (*windowPosition)[axis];
            continue;
        }
        const f32 pixel = (*windowPosition)[axis] * drawable / (f32)window[axis];
        (*out)[axis] = (pixel - (f32)renderer->pictureRect[axis]) * (f32)RENDERER_PICTURE_SIZE[axis] /
                       (f32)renderer->pictureRect[2 + axis];
    }
}

void renderer_clear_color_set(Renderer* renderer, const vec4* color)
{
    (void)renderer;
    glClearColor((*color)[0], (*color)[1], (*color)[2], (*color)[3]);
}

void renderer_clear(Renderer* renderer)
{
    (void)renderer;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void renderer_present(Renderer* renderer)
{
    SDL_GL_SwapWindow(renderer->window->handle);
}

void renderer_frame_wait(Renderer* renderer)
{
    if (renderer->isVsync || renderer->framePeriod == 0)
        return;
    u64 now = SDL_GetPerformanceCounter();
    const u64 due = renderer->frameLast + renderer->framePeriod;
    if (renderer->frameLast != 0 && now < due) {
        SDL_Delay((u32)((due - now) * 1000 / SDL_GetPerformanceFrequency()));
        now = SDL_GetPerformanceCounter();
    }
    renderer->frameLast = now;
}

// Makes a buffer's framebuffer and texture the first time they are needed.
static void _renderer_buffer_store(Renderer* renderer, u32 buffer)
{
    if (renderer->isBufferStored[buffer])
        return;
    // Whatever framebuffer is bound (the window or the off-screen picture) stays bound.
    s32 bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    renderer_buffer_init(renderer, buffer);
    glBindFramebuffer(GL_FRAMEBUFFER, (u32)bound);
}

void renderer_buffer_use(Renderer* renderer, u32 buffer)
{
    _renderer_buffer_store(renderer, buffer);
    fbo_bind(&renderer->fbos[buffer]);
}

void renderer_buffer_unbind()
{
    fbo_unbind();
}

void renderer_buffer_clear(Renderer* renderer, u32 buffer)
{
    _renderer_buffer_store(renderer, buffer);
    if (renderer->isTextureClear) {
        texture_clear(&renderer->textures[buffer]);
        return;
    }
    // The clear colour belongs to the window's clear; it is put back for whoever clears next.
    f32 clearColor[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    fbo_bind(&renderer->fbos[buffer]);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    fbo_unbind();
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
}

bool renderer_texture_clear_check()
{
    return GLEW_VERSION_4_4 || GLEW_ARB_clear_texture;
}

void renderer_shader_use(Renderer* renderer, const Shader* shader)
{
    (void)renderer;
    shader_use(shader);
}

void renderer_buffer_position_from_window_position(const Renderer* renderer, u32 buffer, const vec2* windowPosition,
                                                   vec2* out)
{
    const Camera* camera = &renderer->cameras[buffer];

    vec2 picture;
    renderer_picture_position_from_window_position(renderer, windowPosition, &picture);

    for (u32 axis = 0; axis < 2; axis++) {
        f32 s = camera->size[axis];
        (*out)[axis] = (picture[axis] / (f32)RENDERER_PICTURE_SIZE[axis]) * s + 0.5f * s * (1.0f - camera->zoom) +
                       camera->position[axis];
    }
}

void renderer_buffer_init(Renderer* renderer, u32 buffer)
{
    // Every colour texture has the picture's size in pixels, whatever the buffer's coordinate size.
    ivec2 size = {RENDERER_PICTURE_SIZE[0], RENDERER_PICTURE_SIZE[1]};

    fbo_init(&renderer->fbos[buffer]);
    fbo_bind(&renderer->fbos[buffer]);

    texture_init(&renderer->textures[buffer], &size, nullptr);
    texture_bind(&renderer->textures[buffer]);
    fbo_texture_set(&renderer->textures[buffer]);

    fbo_unbind();
    renderer->isBufferStored[buffer] = true;
}

void renderer_buffer_free(Renderer* renderer, u32 buffer)
{
    texture_free(&renderer->textures[buffer]);
    fbo_free(&renderer->fbos[buffer]);
    renderer->isBufferStored[buffer] = false;
}

void postprocessing_init(Postprocessing* postprocessing, const vec4* color, const vec4* colorCover)
{
    glm_vec4_copy(*const_cast<vec4*>(color), postprocessing->color);
    glm_vec4_copy(*const_cast<vec4*>(colorCover), postprocessing->colorCover);
}

} // namespace pondwick

namespace pondwick {

void renderer_quad_add(Renderer* renderer, u32 buffer, const Texture* texture, const vec2* uvMin, const vec2* uvMax,
                       const mat4* model, const vec2* size, const vec4* color, const vec4* colorCover,
                       TextureQuadFlip flip)
{
    // A picture with no visible pixel blends to what was there, whatever its colours; a quad of no
    // width or no height (a glyph with an empty box) covers no pixel.
    if (texture->isClear || (*size)[0] == 0.0f || (*size)[1] == 0.0f)
        return;
    RendererBatch* batch = &renderer->batches[buffer];
    const bool isFirst = batch->quadCount == 0;

    // A picture with a copy in an atlas is drawn from there, so that neighbours in drawing order
    // from the same set share one draw.
    const Texture* drawn = texture;
    vec2 atlasUvMin;
    vec2 atlasUvMax;
    if (texture->atlas != nullptr) {
        drawn = texture->atlas;
        const f32 scale[2] = {1.0f / (f32)drawn->width, 1.0f / (f32)drawn->height};
        const f32 offset[2] = {(f32)texture->atlasX, (f32)texture->atlasY};
        const f32 extent[2] = {(f32)texture->width, (f32)texture->height};
        for (u32 axis = 0; axis < 2; axis++) {
            atlasUvMin[axis] = (offset[axis] + (*uvMin)[axis] * extent[axis]) * scale[axis];
            atlasUvMax[axis] = (offset[axis] + (*uvMax)[axis] * extent[axis]) * scale[axis];
        }
        uvMin = &atlasUvMin;
        uvMax = &atlasUvMax;
    }

    RendererVertex* vertices = _renderer_batch_quad_push(batch, drawn);
    if (vertices == nullptr)
        return;
    texture_quad_corners_place(size, uvMin, uvMax, flip, model, color, colorCover, vertices);

    // An opaque picture drawn with plain colours leaves exactly its texels in the buffer.
    const bool isPlain = texture->isOpaque && (*color)[0] == 1.0f && (*color)[1] == 1.0f && (*color)[2] == 1.0f &&
                         (*color)[3] == 1.0f && (*colorCover)[0] == 0.0f && (*colorCover)[1] == 0.0f &&
                         (*colorCover)[2] == 0.0f;
    batch->isOpaque = isFirst ? isPlain : batch->isOpaque && isPlain;
}

void renderer_vertices_upload(Renderer* renderer, const RendererVertex* vertices, u32 quadCount)
{
    _renderer_indices_reserve(renderer, quadCount);
    vbo_bind(&renderer->vbo);
    glBufferData(GL_ARRAY_BUFFER, (GLsizeiptr)((u64)quadCount * TEXTURE_QUAD_VERTEX_COUNT * sizeof(RendererVertex)),
                 vertices, GL_STREAM_DRAW);
}

void renderer_shader_matrices_set(Renderer* renderer, const Shader* shader, const mat4* view, const mat4* projection)
{
    renderer_shader_use(renderer, shader);
    if (renderer->uniformProgram != shader->id) {
        renderer->uniformProgram = shader->id;
        renderer->uniformProjection = glGetUniformLocation(shader->id, "u_projection");
        renderer->uniformView = glGetUniformLocation(shader->id, "u_view");
        renderer->uniformTexture = glGetUniformLocation(shader->id, "u_texture");
    }
    glUniformMatrix4fv(renderer->uniformProjection, 1, GL_FALSE, (const f32*)*projection);
    glUniformMatrix4fv(renderer->uniformView, 1, GL_FALSE, (const f32*)*view);
    glUniform1i(renderer->uniformTexture, 0);
}

void renderer_quads_draw(Renderer* renderer, const Texture* texture, u32 quadFirst, u32 quadCount)
{
    vao_bind(&renderer->vao);
    glActiveTexture(GL_TEXTURE0);
    texture_bind(texture);
    glDrawElements(GL_TRIANGLES, (GLsizei)(quadCount * TEXTURE_QUAD_INDEX_COUNT), GL_UNSIGNED_INT,
                   (const void*)((u64)quadFirst * TEXTURE_QUAD_INDEX_COUNT * sizeof(u32)));
    vao_unbind();
}

// Window pixel rectangle that holds every pixel a quad of the batch can touch, through the
// buffer's camera (pv = projection × view), one pixel wider on each side for rounding.
static RendererRect _renderer_quad_bounds_get(const RendererVertex* vertices, const mat4* pv, s32 width, s32 height)
{
    f32 minX = 1e30f;
    f32 minY = 1e30f;
    f32 maxX = -1e30f;
    f32 maxY = -1e30f;
    const mat4& m = *pv;
    for (u32 i = 0; i < TEXTURE_QUAD_VERTEX_COUNT; i++) {
        const f32 x = vertices[i].position[0];
        const f32 y = vertices[i].position[1];
        const f32 clipX = m[0][0] * x + m[1][0] * y + m[3][0];
        const f32 clipY = m[0][1] * x + m[1][1] * y + m[3][1];
        const f32 pixelX = (clipX + 1.0f) * 0.5f * (f32)width;
        const f32 pixelY = (1.0f - clipY) * 0.5f * (f32)height;
        minX = pixelX < minX ? pixelX : minX;
        maxX = pixelX > maxX ? pixelX : maxX;
        minY = pixelY < minY ? pixelY : minY;
        maxY = pixelY > maxY ? pixelY : maxY;
    }
    RendererRect rect;
    // Clamped in floats first: a quad far off screen must not overflow the integers.
    rect.x0 = (s32)std::floor(glm_clamp(minX - 1.0f, 0.0f, (f32)width));
    rect.y0 = (s32)std::floor(glm_clamp(minY - 1.0f, 0.0f, (f32)height));
    rect.x1 = (s32)std::ceil(glm_clamp(maxX + 1.0f, 0.0f, (f32)width));
    rect.y1 = (s32)std::ceil(glm_clamp(maxY + 1.0f, 0.0f, (f32)height));
    return rect;
}

// The pixels an unturned quad surely covers: its rectangle less one pixel on each side for
// rounding. Empty (x0 >= x1) for a turned quad.
static RendererRect _renderer_quad_inside_get(const RendererVertex* vertices, const mat4* pv, s32 width, s32 height)
{
    RendererRect empty = {0, 0, 0, 0};
    const bool isUpright = vertices[0].position[0] == vertices[1].position[0] &&
                           vertices[2].position[0] == vertices[3].position[0] &&
                           vertices[0].position[1] == vertices[3].position[1] &&
                           vertices[1].position[1] == vertices[2].position[1];
    if (!isUpright)
        return empty;
    RendererRect bounds = _renderer_quad_bounds_get(vertices, pv, width, height);
    // Bounds are one pixel wider than the quad on each side, plus the rounding outwards.
    RendererRect inside = {bounds.x0 + 3, bounds.y0 + 3, bounds.x1 - 3, bounds.y1 - 3};
    if (inside.x0 >= inside.x1 || inside.y0 >= inside.y1)
        return empty;
    return inside;
}

static void _renderer_tiles_mark(u64* tiles, const RendererRect* rect)
{
    if (rect->x0 >= rect->x1 || rect->y0 >= rect->y1)
        return;
    const s32 column1 = (rect->x1 - 1) / RENDERER_TILE_SIZE;
    const s32 row1 = (rect->y1 - 1) / RENDERER_TILE_SIZE;
    for (s32 row = rect->y0 / RENDERER_TILE_SIZE; row <= row1; row++)
        for (s32 column = rect->x0 / RENDERER_TILE_SIZE; column <= column1; column++) {
            const u32 tile = (u32)(row * RENDERER_TILE_COLUMNS + column);
            tiles[tile / 64] |= (u64)1 << (tile % 64);
        }
}

static bool _renderer_tile_check(const u64* tiles, s32 column, s32 row)
{
    const u32 tile = (u32)(row * RENDERER_TILE_COLUMNS + column);
    return (tiles[tile / 64] >> (tile % 64)) & 1;
}

// The touched tiles as rectangles: one per run of touched tiles in a row, grown downwards over
// the rows below while they have a run with the same columns, clipped to the window. Returns how
// many were written (at most RENDERER_TILE_COLUMNS * RENDERER_TILE_ROWS / 2 + rows).
static u32 _renderer_tile_rects_get(const u64* tiles, s32 width, s32 height, RendererRect* out)
{
    u32 count = 0;
    u32 rowFirst = 0; // the rectangles reaching the row above start here
    for (s32 row = 0; row < RENDERER_TILE_ROWS; row++) {
        const u32 above = rowFirst;
        u32 aboveEnd = count;
        rowFirst = count;
        s32 column = 0;
        while (column < RENDERER_TILE_COLUMNS) {
            if (!_renderer_tile_check(tiles, column, row)) {
                column++;
                continue;
            }
            const s32 first = column;
            while (column < RENDERER_TILE_COLUMNS && _renderer_tile_check(tiles, column, row))
                column++;
            RendererRect rect = {first * RENDERER_TILE_SIZE, row * RENDERER_TILE_SIZE, column * RENDERER_TILE_SIZE,
                                 (row + 1) * RENDERER_TILE_SIZE};
            rect.x1 = rect.x1 < width ? rect.x1 : width;
            rect.y1 = rect.y1 < height ? rect.y1 : height;
            if (rect.x0 >= rect.x1 || rect.y0 >= rect.y1)
                continue;
            u32 grown = aboveEnd;
            for (u32 i = above; i < aboveEnd; i++)
                if (out[i].x0 == rect.x0 && out[i].x1 == rect.x1 && out[i].y1 == rect.y0)
                    grown = i;
            if (grown == aboveEnd) {
                out[count++] = rect;
                continue;
            }
            // Grown rectangles stay among those that reach this row.
            out[grown].y1 = rect.y1;
            const RendererRect moved = out[grown];
            for (u32 i = grown; i + 1 < count; i++)
                out[i] = out[i + 1];
            out[count - 1] = moved;
            aboveEnd--;
            rowFirst--;
        }
    }
    return count;
}

// The parts of `rects` (disjoint) outside `hole`, up to four for each: the band above the hole,
// the band below it, and the pieces left and right of it. Returns how many were written.
static u32 _renderer_rects_subtract(const RendererRect* rects, u32 count, const RendererRect* hole, RendererRect* out)
{
    u32 written = 0;
    for (u32 i = 0; i < count; i++) {
        const RendererRect& rect = rects[i];
        const RendererRect cut = {std::max(rect.x0, hole->x0), std::max(rect.y0, hole->y0), std::min(rect.x1, hole->x1),
                                  std::min(rect.y1, hole->y1)};
        if (cut.x0 >= cut.x1 || cut.y0 >= cut.y1) {
            out[written++] = rect;
            continue;
        }
        const RendererRect pieces[4] = {
            {rect.x0, rect.y0, rect.x1, cut.y0}, // above
            {rect.x0, cut.y1, rect.x1, rect.y1}, // below
            {rect.x0, cut.y0, cut.x0, cut.y1},   // left
            {cut.x1, cut.y0, rect.x1, cut.y1},   // right
        };
        for (const RendererRect& piece : pieces)
            if (piece.x0 < piece.x1 && piece.y0 < piece.y1)
                out[written++] = piece;
    }
    return written;
}

// Restricts drawing to a window rectangle (GL counts rows from the bottom).
static void _renderer_scissor_set(const RendererRect* rect, s32 height)
{
    glScissor(rect->x0, height - rect->y1, rect->x1 - rect->x0, rect->y1 - rect->y0);
}

// Makes the rectangles of a buffer transparent black: in place where the driver can (no draw,
// no shader), else through its framebuffer with the scissor, which stays bound.
static void _renderer_tiles_clear(Renderer* renderer, u32 buffer, const RendererRect* rects, u32 count, s32 height)
{
    if (renderer->isTextureClear) {
        // Render textures store their bottom row first.
        for (u32 i = 0; i < count; i++)
            texture_rect_clear(&renderer->textures[buffer], rects[i].x0, height - rects[i].y1, rects[i].x1 - rects[i].x0,
                               rects[i].y1 - rects[i].y0);
        return;
    }
    renderer_buffer_use(renderer, buffer);
    f32 clearColor[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glEnable(GL_SCISSOR_TEST);
    for (u32 i = 0; i < count; i++) {
        _renderer_scissor_set(&rects[i], height);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
}

// Draws the runs of a batch; the vertices are in this frame's upload.
static void _renderer_batch_draw(Renderer* renderer, const RendererBatch* batch)
{
    for (u32 i = 0; i < batch->runCount; i++) {
        const RendererRun* run = &batch->runs[i];
        renderer_quads_draw(renderer, run->texture, batch->vertexFirst / TEXTURE_QUAD_VERTEX_COUNT + run->quadFirst,
                            run->quadCount);
    }
}

// Draws a batch onto the bound target, only inside `clips` when there are any.
static void _renderer_batch_clipped_draw(Renderer* renderer, const RendererBatch* batch, const RendererRect* clips,
                                         u32 clipCount, s32 height)
{
    if (clipCount == 0) {
        _renderer_batch_draw(renderer, batch);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    for (u32 i = 0; i < clipCount; i++) {
        _renderer_scissor_set(&clips[i], height);
        _renderer_batch_draw(renderer, batch);
    }
    glDisable(GL_SCISSOR_TEST);
}

// One window-pixel quad that copies a rectangle of a buffer's texture onto the same place of the
// window, through the post-processing colours. Render textures store their bottom row first.
static void _renderer_composite_quad_add(Renderer* renderer, u32 buffer, const RendererRect* rect,
                                         const Postprocessing* postprocessing)
{
    const Texture* texture = &renderer->textures[buffer];
    RendererVertex* vertices = _renderer_batch_quad_push(&renderer->composite, texture);
    if (vertices == nullptr)
        return;
    const f32 width = (f32)texture->width;
    const f32 height = (f32)texture->height;
    const f32 x[4] = {(f32)rect->x0, (f32)rect->x0, (f32)rect->x1, (f32)rect->x1};
    const f32 y[4] = {(f32)rect->y0, (f32)rect->y1, (f32)rect->y1, (f32)rect->y0};
    for (u32 i = 0; i < TEXTURE_QUAD_VERTEX_COUNT; i++) {
        vertices[i].position[0] = x[i];
        vertices[i].position[1] = y[i];
        vertices[i].uv[0] = x[i] / width;
        vertices[i].uv[1] = 1.0f - y[i] / height;
        std::memcpy(vertices[i].color, postprocessing->color, sizeof(vertices[i].color));
        std::memcpy(vertices[i].colorCover, postprocessing->colorCover, sizeof(vertices[i].colorCover));
    }
}

static bool _renderer_rects_overlap_check(const RendererRect* a, const RendererRect* b)
{
    return a->x0 < b->x1 && b->x0 < a->x1 && a->y0 < b->y1 && b->y0 < a->y1;
}

// Room in the regroup storage for a batch of `quadCount` quads; false when memory ran out.
static bool _renderer_regroup_reserve(RendererRegroup* regroup, u32 quadCount)
{
    if (quadCount > regroup->vertexQuadCapacity) {
        void* vertices = std::realloc(regroup->vertices, (u64)quadCount * TEXTURE_QUAD_VERTEX_COUNT * sizeof(RendererVertex));
        if (vertices == nullptr)
            return false;
        regroup->vertices = (RendererVertex*)vertices;
        regroup->vertexQuadCapacity = quadCount;
    }
    if (quadCount > regroup->quadCapacity) {
        void* rects = std::realloc(regroup->rects, (u64)quadCount * sizeof(RendererRect));
        if (rects != nullptr)
            regroup->rects = (RendererRect*)rects;
        void* next = std::realloc(regroup->next, (u64)quadCount * sizeof(u32));
        if (next != nullptr)
            regroup->next = (u32*)next;
        void* groups = std::realloc(regroup->groups, (u64)quadCount * sizeof(RendererRegroup::Group));
        if (groups != nullptr)
            regroup->groups = (RendererRegroup::Group*)groups;
        if (rects == nullptr || next == nullptr || groups == nullptr)
            return false;
        regroup->quadCapacity = quadCount;
    }
    return true;
}

// Rect tests one quad may spend looking for an earlier run of its texture.
static constexpr u32 RENDERER_REGROUP_TESTS = 256;

// Puts the batch's quads in fewer runs of one texture without changing a pixel: a quad joins the
// latest earlier run of its texture when it shares no pixel with any quad drawn between that run
// and itself, since quads that share no pixel blend the same in either order. Pixels are judged
// by each quad's window bounds through the buffer's camera (pv), which hold every pixel it covers.
static void _renderer_batch_regroup(RendererRegroup* regroup, RendererBatch* batch, const mat4* pv, s32 width, s32 height)
{
    if (batch->runCount < 2 || !_renderer_regroup_reserve(regroup, batch->quadCount))
        return;
    RendererRegroup::Group* groups = regroup->groups;
    u32 groupCount = 0;
    for (u32 run = 0; run < batch->runCount; run++) {
        const RendererRun* source = &batch->runs[run];
        for (u32 quad = source->quadFirst; quad < source->quadFirst + source->quadCount; quad++) {
            const RendererRect rect =
                _renderer_quad_bounds_get(&batch->vertices[(u64)quad * TEXTURE_QUAD_VERTEX_COUNT], pv, width, height);
            regroup->rects[quad] = rect;
            // Back through the groups: the first of the same texture takes the quad, unless a group
            // on the way has a quad under it.
            s64 target = -1;
            u32 tests = 0;
            for (s64 g = (s64)groupCount - 1; g >= 0; g--) {
                const RendererRegroup::Group* group = &groups[g];
                if (group->texture == source->texture) {
                    target = g;
                    break;
                }
                if (!_renderer_rects_overlap_check(&group->bounds, &rect))
                    continue;
                bool isBlocked = false;
                for (u32 other = group->first;; other = regroup->next[other]) {
                    if (++tests > RENDERER_REGROUP_TESTS || _renderer_rects_overlap_check(&regroup->rects[other], &rect)) {
                        isBlocked = true;
                        break;
                    }
                    if (other == group->last)
                        break;
                }
                if (isBlocked)
                    break;
            }
            if (target < 0) {
                groups[groupCount++] = {source->texture, rect, quad, quad};
                continue;
            }
            RendererRegroup::Group* group = &groups[target];
            regroup->next[group->last] = quad;
            group->last = quad;
            group->bounds = {std::min(group->bounds.x0, rect.x0), std::min(group->bounds.y0, rect.y0),
                             std::max(group->bounds.x1, rect.x1), std::max(group->bounds.y1, rect.y1)};
        }
    }
    if (groupCount == batch->runCount)
        return;

    // The quads in group order, one run per group.
    u32 written = 0;
    for (u32 g = 0; g < groupCount; g++) {
        batch->runs[g] = {groups[g].texture, written, 0};
        for (u32 quad = groups[g].first;; quad = regroup->next[quad]) {
            std::memcpy(&regroup->vertices[(u64)written * TEXTURE_QUAD_VERTEX_COUNT],
                        &batch->vertices[(u64)quad * TEXTURE_QUAD_VERTEX_COUNT],
                        TEXTURE_QUAD_VERTEX_COUNT * sizeof(RendererVertex));
            written++;
            batch->runs[g].quadCount++;
            if (quad == groups[g].last)
                break;
        }
    }
    batch->runCount = groupCount;
    // The batch takes the reordered corners; its old storage becomes the next working room.
    RendererVertex* vertices = batch->vertices;
    const u32 capacity = batch->quadCapacity;
    batch->vertices = regroup->vertices;
    batch->quadCapacity = regroup->vertexQuadCapacity;
    regroup->vertices = vertices;
    regroup->vertexQuadCapacity = capacity;
}

// True for corners that carry plain colours: white at full alpha, no cover.
static bool _renderer_vertex_plain_check(const RendererVertex* vertex)
{
    return vertex->color[0] == 1.0f && vertex->color[1] == 1.0f && vertex->color[2] == 1.0f && vertex->color[3] == 1.0f &&
           vertex->colorCover[0] == 0.0f && vertex->colorCover[1] == 0.0f && vertex->colorCover[2] == 0.0f;
}

static s64 _renderer_rect_area_get(const RendererRect* rect)
{
    return rect->x0 < rect->x1 && rect->y0 < rect->y1 ? (s64)(rect->x1 - rect->x0) * (rect->y1 - rect->y0) : 0;
}

// Puts a buffer's post-processing colours in one quad's corners.
static void _renderer_quad_colours_set(RendererVertex* vertices, const Postprocessing* colours)
{
    for (u32 i = 0; i < TEXTURE_QUAD_VERTEX_COUNT; i++) {
        std::memcpy(vertices[i].color, colours->color, sizeof(vertices[i].color));
        std::memcpy(vertices[i].colorCover, colours->colorCover, sizeof(vertices[i].colorCover));
    }
}

// A buffer whose quads are mostly plain opaque pictures with a few others among them (the field
// with something small upon it) is split: outside the window rectangle around the others its
// pixels are exactly the plain pictures' texels, which go straight onto the window like a
// direct buffer's; inside it the buffer is drawn and composited as usual. Fills `split` with
// the plain quads and returns the rectangle: empty when the others lie off the window, and when
// the split is not worth it (then `split` stays empty).
static RendererRect _renderer_batch_split(RendererBatch* split, const RendererBatch* batch, const mat4* pv, s32 width,
                                          s32 height, const Postprocessing* colours)
{
    RendererRect hole = {width, height, 0, 0};
    s64 plainArea = 0;
    u64 tiles[RENDERER_TILE_WORDS] = {};
    for (u32 run = 0; run < batch->runCount; run++) {
        const RendererRun* source = &batch->runs[run];
        for (u32 quad = source->quadFirst; quad < source->quadFirst + source->quadCount; quad++) {
            const RendererVertex* vertices = &batch->vertices[(u64)quad * TEXTURE_QUAD_VERTEX_COUNT];
            const RendererRect bounds = _renderer_quad_bounds_get(vertices, pv, width, height);
            _renderer_tiles_mark(tiles, &bounds);
            if (source->texture->isOpaque && _renderer_vertex_plain_check(vertices)) {
                plainArea += _renderer_rect_area_get(&bounds);
                continue;
            }
            if (_renderer_rect_area_get(&bounds) == 0)
                continue;
            hole = {std::min(hole.x0, bounds.x0), std::min(hole.y0, bounds.y0), std::max(hole.x1, bounds.x1),
                    std::max(hole.y1, bounds.y1)};
        }
    }
    static RendererRect tileRects[RENDERER_TILE_COLUMNS * RENDERER_TILE_ROWS];
    const u32 tileRectCount = _renderer_tile_rects_get(tiles, width, height, tileRects);
    s64 tileArea = 0;
    for (u32 i = 0; i < tileRectCount; i++)
        tileArea += _renderer_rect_area_get(&tileRects[i]);
    // Worth it when the composite shrinks to well under half of what it would cover.
    const s64 holeArea = _renderer_rect_area_get(&hole);
    if (plainArea == 0 || holeArea * 2 > tileArea)
        return {0, 0, 0, 0};
    for (u32 run = 0; run < batch->runCount; run++) {
        const RendererRun* source = &batch->runs[run];
        for (u32 quad = source->quadFirst; quad < source->quadFirst + source->quadCount; quad++) {
            const RendererVertex* vertices = &batch->vertices[(u64)quad * TEXTURE_QUAD_VERTEX_COUNT];
            if (!source->texture->isOpaque || !_renderer_vertex_plain_check(vertices))
                continue;
            RendererVertex* copy = _renderer_batch_quad_push(split, source->texture);
            if (copy == nullptr) {
                _renderer_batch_reset(split);
                return {0, 0, 0, 0};
            }
            std::memcpy(copy, vertices, TEXTURE_QUAD_VERTEX_COUNT * sizeof(RendererVertex));
            _renderer_quad_colours_set(copy, colours);
        }
    }
    return holeArea > 0 ? hole : RendererRect{0, 0, 0, 0};
}

void renderer_frame_draw(Renderer* renderer, const Shader* shader, const Postprocessing* postprocessing)
{
    const s32 width = RENDERER_PICTURE_SIZE[0];
    const s32 height = RENDERER_PICTURE_SIZE[1];
    // The composite goes into whatever is bound now: the window in the game.
    s32 target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    // Rectangles of the window are cut out with the scissor, which is right only while the
    // composite fills the viewport at the buffers' own size.
    s32 viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const bool isViewportPlain = viewport[0] == 0 && viewport[1] == 0 && viewport[2] == width && viewport[3] == height;

    mat4 pvs[BUFFER_COUNT];
    for (u32 buffer = 0; buffer < BUFFER_COUNT; buffer++) {
        mat4 view;
        mat4 projection;
        camera_view_get(&renderer->cameras[buffer], &view);
        camera_projection_get(&renderer->cameras[buffer], &projection);
        glm_mat4_mul(projection, view, pvs[buffer]);
        _renderer_batch_regroup(&renderer->regroup, &renderer->batches[buffer], &pvs[buffer], width, height);
    }

    // A buffer of plain opaque pictures goes straight onto the window with its post-processing
    // colours in its corners: texel × colour + cover is what its composite would give. A split
    // buffer does the same with its plain pictures outside its hole. The last such buffer that
    // fully covers a rectangle hides that rectangle of every buffer before it, but for the split
    // buffer's hole, where its composite shows them through. The largest such rectangle wins; a
    // buffer with nothing drawn before it hides nothing.
    bool isDirect[BUFFER_COUNT] = {};
    RendererRect holes[BUFFER_COUNT] = {};
    u32 coverBuffer = 0;
    RendererRect cover = {0, 0, 0, 0};
    bool isAnyBefore = false;
    for (u32 buffer = 0; buffer < BUFFER_COUNT; buffer++) {
        RendererBatch* batch = &renderer->batches[buffer];
        RendererBatch* split = &renderer->splits[buffer];
        const Postprocessing* colours = &postprocessing[buffer];
        isDirect[buffer] = batch->quadCount > 0 && batch->isOpaque;
        const bool isCoverUseful = isAnyBefore;
        isAnyBefore = isAnyBefore || batch->quadCount > 0;
        if (!isDirect[buffer] && batch->quadCount > 0 && isViewportPlain)
            holes[buffer] = _renderer_batch_split(split, batch, &pvs[buffer], width, height, colours);
        RendererBatch* direct = isDirect[buffer] ? batch : split;
        for (u32 quad = 0; quad < direct->quadCount; quad++) {
            RendererVertex* vertices = &direct->vertices[(u64)quad * TEXTURE_QUAD_VERTEX_COUNT];
            if (isDirect[buffer])
                _renderer_quad_colours_set(vertices, colours);
            if (!isCoverUseful || colours->color[3] != 1.0f)
                continue;
            const RendererRect inside = _renderer_quad_inside_get(vertices, &pvs[buffer], width, height);
            const s64 area = _renderer_rect_area_get(&inside);
            if (area > 0 && area >= _renderer_rect_area_get(&cover)) {
                cover = inside;
                coverBuffer = buffer;
            }
        }
    }
    const RendererRect window = {0, 0, width, height};
    const bool hasCover = cover.x0 < cover.x1 && isViewportPlain;
    // Where the buffers behind the cover are drawn: around it, and in the hole of a split cover.
    RendererRect hidden[5];
    u32 hiddenCount = hasCover ? _renderer_rects_subtract(&window, 1, &cover, hidden) : 0;
    const RendererRect* coverHole = &holes[coverBuffer];
    if (hasCover && _renderer_rects_overlap_check(coverHole, &cover))
        hidden[hiddenCount++] = {std::max(cover.x0, coverHole->x0), std::max(cover.y0, coverHole->y0),
                                 std::min(cover.x1, coverHole->x1), std::min(cover.y1, coverHole->y1)};

    // Other buffers that received quads are composited only on the tiles their quads touched:
    // the rest of their texture is transparent and would change nothing. A split buffer is
    // composited on its hole alone.
    static RendererRect tileRects[BUFFER_COUNT][RENDERER_TILE_COLUMNS * RENDERER_TILE_ROWS];
    u32 tileRectCounts[BUFFER_COUNT] = {};
    _renderer_batch_reset(&renderer->composite);
    for (u32 buffer = 0; buffer < BUFFER_COUNT; buffer++) {
        RendererBatch* batch = &renderer->batches[buffer];
        if (batch->quadCount == 0 || isDirect[buffer])
            continue;
        if (renderer->splits[buffer].quadCount > 0) {
            tileRects[buffer][0] = holes[buffer];
            tileRectCounts[buffer] = _renderer_rect_area_get(&holes[buffer]) > 0 ? 1 : 0;
        } else {
            for (u32 quad = 0; quad < batch->quadCount; quad++) {
                const RendererRect bounds = _renderer_quad_bounds_get(
                    &batch->vertices[(u64)quad * TEXTURE_QUAD_VERTEX_COUNT], &pvs[buffer], width, height);
                _renderer_tiles_mark(batch->tiles, &bounds);
            }
            tileRectCounts[buffer] = _renderer_tile_rects_get(batch->tiles, width, height, tileRects[buffer]);
        }
        if (tileRectCounts[buffer] == 0)
            continue;
        _renderer_buffer_store(renderer, buffer);
        for (u32 i = 0; i < tileRectCounts[buffer]; i++)
            _renderer_composite_quad_add(renderer, buffer, &tileRects[buffer][i], &postprocessing[buffer]);
    }

    // One upload for the whole frame: every batch, the split buffers' plain quads, then the
    // composite quads.
    RendererBatch* uploads[2 * BUFFER_COUNT + 1];
    for (u32 buffer = 0; buffer < BUFFER_COUNT; buffer++) {
        uploads[buffer] = &renderer->batches[buffer];
        uploads[BUFFER_COUNT + buffer] = &renderer->splits[buffer];
    }
    uploads[2 * BUFFER_COUNT] = &renderer->composite;
    u32 quadTotal = 0;
    for (const RendererBatch* batch : uploads)
        quadTotal += batch->quadCount;
    _renderer_indices_reserve(renderer, quadTotal);
    vbo_bind(&renderer->vbo);
    glBufferData(GL_ARRAY_BUFFER, (GLsizeiptr)((u64)quadTotal * TEXTURE_QUAD_VERTEX_COUNT * sizeof(RendererVertex)),
                 nullptr, GL_STREAM_DRAW);
    u32 vertexFirst = 0;
    for (RendererBatch* batch : uploads) {
        batch->vertexFirst = vertexFirst;
        const u64 bytes = (u64)batch->quadCount * TEXTURE_QUAD_VERTEX_COUNT * sizeof(RendererVertex);
        if (bytes > 0)
            glBufferSubData(GL_ARRAY_BUFFER, (GLintptr)((u64)vertexFirst * sizeof(RendererVertex)), (GLsizeiptr)bytes,
                            batch->vertices);
        vertexFirst += batch->quadCount * TEXTURE_QUAD_VERTEX_COUNT;
    }

    Camera windowCamera;
    const vec2 windowSize = {(f32)width, (f32)height};
    camera_orthographic_init(&windowCamera, &windowSize);
    mat4 windowView;
    mat4 windowProjection;
    camera_view_get(&windowCamera, &windowView);
    camera_projection_get(&windowCamera, &windowProjection);

    // Buffer 0 at the back, buffer 6 in front.
    for (u32 buffer = 0; buffer < BUFFER_COUNT; buffer++) {
        RendererBatch* batch = &renderer->batches[buffer];
        const RendererBatch* split = &renderer->splits[buffer];
        if (batch->quadCount == 0)
            continue;
        const bool isHidden = hasCover && buffer < coverBuffer;
        const RendererRect* clips = isHidden ? hidden : nullptr;
        const u32 clipCount = isHidden ? hiddenCount : 0;
        if (isHidden && clipCount == 0)
            continue;

        mat4 view;
        mat4 projection;
        camera_view_get(&renderer->cameras[buffer], &view);
        camera_projection_get(&renderer->cameras[buffer], &projection);

        if (isDirect[buffer] || split->quadCount > 0) {
            // Opaque texels at full alpha blend to exactly themselves: the blend (which reads
            // every pixel underneath) is left out.
            const bool isBlendless = postprocessing[buffer].color[3] == 1.0f;
            // A split buffer's plain quads are drawn everywhere but in its hole.
            RendererRect outside[20];
            const u32 outsideCount =
                isDirect[buffer] ? 0 : _renderer_rects_subtract(isHidden ? clips : &window, isHidden ? clipCount : 1, &holes[buffer], outside);
            if (isDirect[buffer] || outsideCount > 0) {
                if (isBlendless)
                    glDisable(GL_BLEND);
                renderer_shader_matrices_set(renderer, shader, &view, &projection);
                if (isDirect[buffer])
                    _renderer_batch_clipped_draw(renderer, batch, clips, clipCount, height);
                else
                    _renderer_batch_clipped_draw(renderer, split, outside, outsideCount, height);
                if (isBlendless)
                    glEnable(GL_BLEND);
            }
            if (isDirect[buffer] || tileRectCounts[buffer] == 0)
                continue;
        }

        // Only the touched tiles are cleared: the composite reads nothing else.
        _renderer_tiles_clear(renderer, buffer, tileRects[buffer], tileRectCounts[buffer], height);
        renderer_buffer_use(renderer, buffer);
        renderer_shader_matrices_set(renderer, shader, &view, &projection);
        if (split->quadCount > 0) {
            // The composite reads the hole alone.
            glEnable(GL_SCISSOR_TEST);
            _renderer_scissor_set(&holes[buffer], height);
            _renderer_batch_draw(renderer, batch);
            glDisable(GL_SCISSOR_TEST);
        } else {
            _renderer_batch_draw(renderer, batch);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, (u32)target);

        renderer_shader_matrices_set(renderer, shader, &windowView, &windowProjection);
        for (u32 i = 0; i < renderer->composite.runCount; i++) {
            const RendererRun* run = &renderer->composite.runs[i];
            if (run->texture != &renderer->textures[buffer])
                continue;
            RendererBatch one = renderer->composite;
            one.runs = (RendererRun*)run;
            one.runCount = 1;
            _renderer_batch_clipped_draw(renderer, &one, clips, clipCount, height);
        }
    }

    for (RendererBatch& batch : renderer->batches)
        _renderer_batch_reset(&batch);
    for (RendererBatch& batch : renderer->splits)
        _renderer_batch_reset(&batch);
}

} // namespace pondwick
