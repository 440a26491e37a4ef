// What the whole-file check of the music adds to start-up: reading and walking the five pieces'
// Ogg pages, against opening the same five pieces with the mixer (what loading them costs anyway).
// Run from build/ (it reads res/music/).

#include <benchmark/benchmark.h>

#include "engine/ogg_check.h"
#include "engine/resource_paths.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace pondwick {

static void BM_MusicOpenWithTheMixer(benchmark::State& state)
{
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_AUDIO);
    Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048);
    for (auto _ : state)
        for (const char* path : MUSIC_PATHS) {
            Mix_Music* music = Mix_LoadMUS(path);
            if (!music)
                state.SkipWithError("run from the build directory");
            Mix_FreeMusic(music);
        }
    Mix_CloseAudio();
    SDL_Quit();
}
BENCHMARK(BM_MusicOpenWithTheMixer)->Unit(benchmark::kMillisecond);

static void BM_MusicWholeFileCheck(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* path : MUSIC_PATHS) {
            char reason[OGG_CHECK_REASON_SIZE] = {};
            if (!ogg_file_check(path, reason))
                state.SkipWithError(reason);
        }
}
BENCHMARK(BM_MusicWholeFileCheck)->Unit(benchmark::kMillisecond);

} // namespace pondwick

BENCHMARK_MAIN();
