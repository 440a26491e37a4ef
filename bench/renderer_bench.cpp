// Emptying the seven render buffers, as every frame does: in place with glClearTexImage where the
// driver offers it, or through each buffer's framebuffer with glClear. The two figures of one run
// (wall time, and processor time of all threads: the software drivers clear on worker threads)
// give the ratio that decides whether the in-place clear is worth using where it exists.
// Needs a display (xvfb-run) and the build's res/ directory as working directory.

#include <benchmark/benchmark.h>

#include "engine/gl_test_context.h"

namespace pondwick {

// Clears all seven buffers `state` times with one clear method; glFinish makes each pass count whole.
static void _buffers_clear_run(benchmark::State& state, bool isTextureClear)
{
    test::GlTestContext* gl = test::gl_test_context_get();
    if (isTextureClear && !renderer_texture_clear_check()) {
        state.SkipWithError("glClearTexImage is not offered by this driver");
        return;
    }
    const bool wasTextureClear = gl->renderer.isTextureClear;
    gl->renderer.isTextureClear = isTextureClear;
    renderer_update(&gl->renderer);
    for (auto _ : state) {
        for (u32 buffer = 0; buffer < BUFFER_COUNT; buffer++)
            renderer_buffer_clear(&gl->renderer, buffer);
        glFinish();
    }
    gl->renderer.isTextureClear = wasTextureClear;
    state.SetItemsProcessed(state.iterations() * BUFFER_COUNT);
}

static void BM_BuffersClearTexImage(benchmark::State& state)
{
    _buffers_clear_run(state, true);
}
BENCHMARK(BM_BuffersClearTexImage)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

static void BM_BuffersClearFramebuffer(benchmark::State& state)
{
    _buffers_clear_run(state, false);
}
BENCHMARK(BM_BuffersClearFramebuffer)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace pondwick

BENCHMARK_MAIN();
