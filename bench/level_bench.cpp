// Figures of the busiest scene: level 5 in play with a full wave, sticky traps and
// messages. Run from the build directory under a display (xvfb-run) with
// SDL_AUDIODRIVER=dummy:
//   cd build && xvfb-run -a -s "-screen 0 1280x720x24" bench/level_bench
// It prints the start-up time (game_init to the first presented frame), the cost of a
// whole fixed step and of the registry's tick pass against the 15 ms step, the frame
// time against the 16.7 ms of a 60 Hz display, and the peak resident memory.

#include "support/game_driver.h"
#include "support/scene_fixture.h"

#include "ecs/ecs.h"
#include "game/state.h"

#include <benchmark/benchmark.h>
#include <SDL2/SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

using namespace pondwick;

namespace {

f64 startupMilliseconds = 0.0;

u64 entity_count_get(const Ecs* ecs)
{
    u64 count = 0;
    for (u32 i = 0; i < COMPONENT_COUNT; i++)
        count += ecs->lists[i].components.length;
    return count;
}

// The creature runs back and forth across the field, so bodies move and collide.
void input_move(u64 iteration)
{
    if (iteration % 240 == 0)
        game_fixture_mouse_position_set(200, 150);
    else if (iteration % 240 == 120)
        game_fixture_mouse_position_set(1100, 600);
}

void BM_LevelFiveStep(benchmark::State& state)
{
    scene_fixture_busiest_build();
    u64 i = 0;
    for (auto _ : state) {
        input_move(i++);
        game_fixture_step(1);
    }
    state.counters["entities"] = static_cast<f64>(entity_count_get(&game_fixture_game()->ecs));
    state.counters["steps_per_s"] = benchmark::Counter(static_cast<f64>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelFiveStep)->MinTime(2.0)->Unit(benchmark::kMicrosecond);

void BM_LevelFiveTickPass(benchmark::State& state)
{
    scene_fixture_busiest_build();
    Ecs* ecs = &game_fixture_game()->ecs;
    for (auto _ : state)
        ecs_tick(ecs);
}
BENCHMARK(BM_LevelFiveTickPass)->MinTime(2.0)->Unit(benchmark::kMicrosecond);

void BM_LevelFiveFrame(benchmark::State& state)
{
    scene_fixture_busiest_build();
    for (auto _ : state) {
        game_fixture_frame_draw(); // ends with glFinish, so the frame is really drawn
        game_fixture_present();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<f64>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelFiveFrame)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    const auto start = std::chrono::steady_clock::now();
    game_fixture_start();
    game_fixture_frame_draw();
    game_fixture_present();
    startupMilliseconds = std::chrono::duration<f64, std::milli>(std::chrono::steady_clock::now() - start).count();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\nStart-up (game_init to the first presented frame): %.0f ms (target 1500 ms)\n", startupMilliseconds);
    std::printf("Peak resident memory: %.1f MB (target 300 MB)\n", static_cast<f64>(usage.ru_maxrss) / 1024.0);
    std::fflush(stdout);
    std::_Exit(0);
}
