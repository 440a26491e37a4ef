#pragma once
// A hidden 1280 × 720 window with the game's GL context, renderer and texture-quad shader, made
// once per test program and kept until it exits. Needs a display (xvfb-run) and the build's res/
// directory as working directory. Also helpers to read pixels back from textures and framebuffers.

#include "engine/fbo.h"
#include "engine/renderer.h"
#include "engine/resource_shader.h"
#include "engine/resources.h"
#include "engine/texture.h"
#include "engine/window.h"

#include <GL/glew.h>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace pondwick::test {

struct GlTestContext {
    Window window{};
    Renderer renderer{};
    std::unique_ptr<Resources> resources = std::make_unique<Resources>();
    Postprocessing postprocessing[BUFFER_COUNT]{};
    bool isShaderLoaded = false;
};

// Starts SDL with the game's GL attributes and opens the hidden window (once per program).
inline void gl_test_sdl_start()
{
    static bool isStarted = false;
    if (isStarted)
        return;
    isStarted = true;

    // Without a display SDL falls back to its offscreen driver, where the pixels read back would
    // not be the window's. Said in the game's own words, so the test run knows the fault.
    const bool isVideoUp = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_AUDIO) == 0;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!isVideoUp || !driver || std::strcmp(driver, "offscreen") == 0) {
        std::printf("[ERROR] Unable to initialize SDL2 (Video) | no display found (set DISPLAY or WAYLAND_DISPLAY)\n");
        std::fflush(stdout);
        std::exit(1);
    }
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    Mix_OpenAudio(44100, AUDIO_S16LSB, 8, 2048);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
}

// The shared context; the renderer's GL context is current afterwards.
inline GlTestContext* gl_test_context_get()
{
    static GlTestContext* context = nullptr;
    if (context) {
        SDL_GL_MakeCurrent(context->window.handle, context->renderer.context);
        return context;
    }

    gl_test_sdl_start();
    context = new GlTestContext();
    const ivec2 size = {1280, 720};
    window_init(&context->window, "Pondwick test", &size, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    renderer_init(&context->renderer, &context->window, BUFFER_SIZES);
    for (Postprocessing& p : context->postprocessing)
        postprocessing_init(&p, &OPAQUE, &TRANSPARENT);

    resource_shader_read();
    context->isShaderLoaded = resource_shader_init(context->resources.get(), SHADER_TEXTURE_QUAD);
    return context;
}

// RGBA bytes of level 0 of a texture, rows as stored (row 0 first).
inline std::vector<u8> gl_test_texture_read(const Texture* texture)
{
    std::vector<u8> pixels((size_t)texture->width * texture->height * 4, 0xCD);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    texture_bind(texture);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    texture_unbind();
    return pixels;
}

// An off-screen window-sized target, standing in for the window when compositing, so that pixels
// can be read back whatever the display does with a hidden window.
struct GlTestTarget {
    Texture texture{};
    u32 fbo = 0;

    GlTestTarget(s32 width = 1280, s32 height = 720)
    {
        const ivec2 size = {width, height};
        texture_init(&texture, &size, nullptr);
        fbo_init(&fbo);
        fbo_bind(&fbo);
        fbo_texture_set(&texture);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    ~GlTestTarget()
    {
        fbo_unbind();
        fbo_free(&fbo);
        texture_free(&texture);
    }
    void bind()
    {
        fbo_bind(&fbo);
    }

    // RGBA of the pixel at window position (x, y), y measured from the top as on screen.
    std::array<s32, 4> pixel(s32 x, s32 y)
    {
        u8 rgba[4] = {};
        fbo_bind(&fbo);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, texture.height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
};

} // namespace pondwick::test
