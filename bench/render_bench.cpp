// Figures of the renderer, each against a reference drawn in the same process and GL context,
// so a busy machine slows both alike. Run from the build directory:
//   cd build && SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" bench/render_bench
// It prints:
//   - start-up (game_init to the first presented frame) against opening an empty 1280x720
//     GL 3.3 window and presenting one cleared frame;
//   - the busiest scene's frame (level 5 in play: full wave, sticky traps, four messages) against
//     a frame that clears the window, draws one full-window textured quad from a 1280x720
//     texture with alpha blending and swaps; and the CPU time of the game's own thread per frame;
//   - the pixels that differ between two consecutive frames of that unchanged scene;
//   - the peak resident memory through a play of levels 1 to 5 (each cutscene, then the level).
// With PONDWICK_RENDER_BENCH_PROFILE=N it only builds the busiest scene, draws N frames of it and
// exits, printing nothing: a run to record with a profiler (perf record --call-graph dwarf).

#include "support/game_driver.h"
#include "support/scene_fixture.h"

#include "game/state.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include <unistd.h>

using namespace pondwick;

namespace {

f64 wall_ms()
{
    return std::chrono::duration<f64, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

f64 thread_cpu_ms()
{
    timespec time = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return (f64)time.tv_sec * 1000.0 + (f64)time.tv_nsec / 1.0e6;
}

// Resident memory now, in MB (0 when /proc cannot be read).
f64 rss_mb()
{
    FILE* file = std::fopen("/proc/self/statm", "r");
    if (file == nullptr)
        return 0.0;
    unsigned long pages = 0;
    unsigned long resident = 0;
    const int read = std::fscanf(file, "%lu %lu", &pages, &resident);
    std::fclose(file);
    return read == 2 ? (f64)resident * (f64)sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0) : 0.0;
}

f64 median(std::vector<f64> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Opens an empty 1280x720 GL 3.3 core window, presents one cleared frame and closes it again.
f64 empty_window_ms()
{
    const f64 start = wall_ms();
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_OPENGL);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    const f64 elapsed = wall_ms() - start;
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return elapsed;
}

// The reference frame's GL objects: one full-window quad textured from a 1280x720 picture.
struct ReferenceQuad {
    GLuint program;
    GLuint vao;
    GLuint vbo;
    GLuint texture;
};

GLuint shader_compile(GLenum type, const char* source)
{
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

ReferenceQuad reference_quad_init()
{
    const char* vertexSource = "#version 330 core\n"
                               "layout (location = 0) in vec2 a_position;\n"
                               "out vec2 v_uv;\n"
                               "void main() { v_uv = a_position * 0.5 + 0.5; gl_Position = vec4(a_position, 0.0, 1.0); }\n";
    const char* fragmentSource = "#version 330 core\n"
                                 "in vec2 v_uv;\n"
                                 "uniform sampler2D u_texture;\n"
                                 "out vec4 o_color;\n"
                                 "void main() { o_color = texture(u_texture, v_uv); }\n";
    ReferenceQuad quad = {};
    quad.program = glCreateProgram();
    GLuint vertex = shader_compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = shader_compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(quad.program, vertex);
    glAttachShader(quad.program, fragment);
    glLinkProgram(quad.program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);

    const f32 corners[12] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &quad.vao);
    glBindVertexArray(quad.vao);
    glGenBuffers(1, &quad.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, quad.vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(f32), nullptr);
    glEnableVertexAttribArray(0);
    glBindVertexArray(0);

    // A half-transparent picture, so blending really runs on every pixel.
    std::vector<u8> pixels((size_t)1280 * 720 * 4);
    for (size_t i = 0; i < pixels.size(); i++)
        pixels[i] = (u8)((i * 2654435761u) >> 24);
    glGenTextures(1, &quad.texture);
    glBindTexture(GL_TEXTURE_2D, quad.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1280, 720, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    return quad;
}

void reference_quad_free(ReferenceQuad* quad)
{
    glDeleteTextures(1, &quad->texture);
    glDeleteBuffers(1, &quad->vbo);
    glDeleteVertexArrays(1, &quad->vao);
    glDeleteProgram(quad->program);
}

// Clear, one blended full-window quad, swap: the frame every figure of drawing is measured against.
void reference_frame_draw(const ReferenceQuad* quad)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, 1280, 720);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(quad->program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, quad->texture);
    glUniform1i(glGetUniformLocation(quad->program, "u_texture"), 0);
    glBindVertexArray(quad->vao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    glFinish();
    game_fixture_present();
}

void game_frame_draw()
{
    game_fixture_frame_draw(); // ends with glFinish, so the frame is really drawn
    game_fixture_present();
}

std::vector<u8> window_pixels_read()
{
    std::vector<u8> pixels((size_t)1280 * 720 * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 1280, 720, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

u64 pixels_differing_count(const std::vector<u8>& a, const std::vector<u8>& b)
{
    u64 count = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        if (std::memcmp(&a[i], &b[i], 3) != 0)
            count++;
    return count;
}

// Every level after its cutscene: the countdown skipped, the creature sent back and forth,
// a frame drawn every fourth step.
void levels_play()
{
    const StateType cutscenes[LEVEL_COUNT] = {STATE_CUTSCENE_ONE, STATE_CUTSCENE_TWO, STATE_CUTSCENE_THREE,
                                              STATE_CUTSCENE_FOUR, STATE_CUTSCENE_FIVE};
    for (u32 level = 0; level < LEVEL_COUNT; level++) {
        game_fixture_input_release_all();
        game_fixture_state_set(cutscenes[level]);
        for (u32 step = 0; step < 120; step++) {
            game_fixture_step(1);
            if (step % 4 == 0)
                game_frame_draw();
        }
        game_fixture_state_set((StateType)(STATE_LEVEL_ONE + level));
        game_fixture_key_tap(SDL_SCANCODE_SPACE);
        for (u32 step = 0; step < 480; step++) {
            if (step % 120 == 0)
                game_fixture_mouse_position_set(200, 150);
            else if (step % 120 == 60)
                game_fixture_mouse_position_set(1100, 600);
            game_fixture_step(1);
            if (step % 4 == 0)
                game_frame_draw();
        }
    }
}

} // namespace

int main()
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Mesa's software rasteriser splits a frame over one thread per core. The reference frame (one
    // blended quad over the whole window) gains from that far more than the busiest scene (many
    // small quads), so the frame ratio grew with the core count: 2.4x with two threads, 3.6x to
    // 3.9x with fifteen, the same build. Two threads, the machine the targets were set on, unless
    // the caller chooses.
    setenv("LP_NUM_THREADS", "2", 0);
    char dataDir[] = "/tmp/pondwick_bench_XXXXXX";
    if (mkdtemp(dataDir) != nullptr)
        setenv("PONDWICK_DATA_DIR", dataDir, 1);

    // Start-up: the empty window first (warms the driver's files the same way for both), then
    // alternate so neither side always runs on a colder cache.
    empty_window_ms();
    const f64 emptyMs = empty_window_ms();
    const f64 start = wall_ms();
    game_fixture_start();
    game_frame_draw();
    const f64 startupMs = wall_ms() - start;
    const f64 startupRss = rss_mb();

    // Frames: the busiest scene and the reference, interleaved in blocks.
    scene_fixture_busiest_build();
    game_fixture_step(60);
    const char* profileFrames = std::getenv("PONDWICK_RENDER_BENCH_PROFILE");
    if (profileFrames != nullptr) {
        for (long frame = std::strtol(profileFrames, nullptr, 10); frame > 0; frame--)
            game_frame_draw();
        std::_Exit(0);
    }
    ReferenceQuad quad = reference_quad_init();
    for (u32 i = 0; i < 10; i++) {
        game_frame_draw();
        reference_frame_draw(&quad);
    }
    std::vector<f64> gameMs;
    std::vector<f64> gameThreadMs;
    std::vector<f64> referenceMs;
    for (u32 block = 0; block < 20; block++) {
        for (u32 i = 0; i < 5; i++) {
            const f64 wall = wall_ms();
            const f64 cpu = thread_cpu_ms();
            game_frame_draw();
            gameThreadMs.push_back(thread_cpu_ms() - cpu);
            gameMs.push_back(wall_ms() - wall);
        }
        for (u32 i = 0; i < 5; i++) {
            const f64 wall = wall_ms();
            reference_frame_draw(&quad);
            referenceMs.push_back(wall_ms() - wall);
        }
    }
    reference_quad_free(&quad);

    game_fixture_frame_draw();
    const std::vector<u8> first = window_pixels_read();
    game_fixture_frame_draw();
    const u64 differing = pixels_differing_count(first, window_pixels_read());

    levels_play();
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);

    const f64 frame = median(gameMs);
    const f64 reference = median(referenceMs);
    std::printf("\n");
    std::printf("Busiest scene frame: %.1f ms, reference frame %.1f ms: %.2fx (target at most 2.8x)\n", frame, reference,
                frame / reference);
    std::printf("Game thread per frame: %.2f ms CPU (target at most 2 ms)\n", median(gameThreadMs));
    std::printf("Start-up: %.0f ms, empty window %.0f ms: %.2fx (target at most 3.0x)\n", startupMs, emptyMs,
                startupMs / emptyMs);
    std::printf("Peak resident memory through levels 1 to 5: %.0f MB (target at most 200 MB); %.0f MB after start-up\n",
                (f64)usage.ru_maxrss / 1024.0, startupRss);
    std::printf("Consecutive frames of the unchanged busiest scene: %llu pixels differ (target 0)\n",
                (unsigned long long)differing);
    std::fflush(stdout);
    std::_Exit(0);
}
