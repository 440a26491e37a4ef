// What the whole-file check of the pictures adds to start-up: reading every picture and walking
// its PNG chunks (image_header_check, as start-up runs it for each), against reading only the
// header as start-up did before (the first 24 bytes), and against decoding the same pictures.
// Run from build/ (it reads res/gfx/).

#include <benchmark/benchmark.h>

#include "engine/image_header.h"
#include "engine/resource_paths.h"

#include <SDL.h>
#include <SDL_image.h>

namespace pondwick {

static void BM_PictureHeaderOnly(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* path : TEXTURE_PATHS) {
            SDL_RWops* file = SDL_RWFromFile(path, "rb");
            u8 bytes[IMAGE_HEADER_BYTES] = {};
            ivec2 size = {0, 0};
            if (!file || SDL_RWread(file, bytes, 1, sizeof(bytes)) != sizeof(bytes) ||
                !image_header_size_get(bytes, sizeof(bytes), &size))
                state.SkipWithError("run from the build directory");
            if (file)
                SDL_RWclose(file);
        }
}
BENCHMARK(BM_PictureHeaderOnly)->Unit(benchmark::kMillisecond);

static void BM_PictureWholeFileCheck(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* path : TEXTURE_PATHS)
            if (!image_header_check(path, 16384, nullptr))
                state.SkipWithError("run from the build directory");
}
BENCHMARK(BM_PictureWholeFileCheck)->Unit(benchmark::kMillisecond);

static void BM_PictureDecode(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* path : TEXTURE_PATHS) {
            SDL_Surface* surface = IMG_Load(path);
            if (!surface)
                state.SkipWithError("run from the build directory");
            SDL_FreeSurface(surface);
        }
}
BENCHMARK(BM_PictureDecode)->Unit(benchmark::kMillisecond);

} // namespace pondwick

BENCHMARK_MAIN();
