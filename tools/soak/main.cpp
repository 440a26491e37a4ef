// Soaks the real game with seeded random input and prints the figures.
//
//   soak [--steps N] [--seed S] [--draw-every K] [--watchdog SECONDS] [--no-autopilot] [--verbose]
//
// Run it from the build directory (it reads res/) with a display (xvfb-run) and
// SDL_AUDIODRIVER=dummy. Exits 0 through the game's own quit path when nothing crashed,
// hung or grew from visit to visit of a scene; 1 otherwise.

#include "soak.h"

#include "core/game.h"
#include "support/game_driver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace pondwick;

int main(int argc, char** argv)
{
    SoakOptions options = SOAK_DEFAULT_OPTIONS;
    for (int i = 1; i < argc; i++) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--steps") == 0 && hasValue) {
            options.steps = std::strtoull(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--draw-every") == 0 && hasValue) {
            options.drawEvery = static_cast<u32>(std::strtoul(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--watchdog") == 0 && hasValue) {
            options.watchdog = static_cast<u32>(std::strtoul(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--no-autopilot") == 0) {
            options.isAutopilot = false;
        } else if (std::strcmp(argv[i], "--verbose") == 0) {
            options.isVerbose = true;
        } else {
            std::fprintf(stderr, "usage: soak [--steps N] [--seed S] [--draw-every K] [--watchdog SECONDS] [--no-autopilot] [--verbose]\n");
            return 2;
        }
    }

    const auto start = std::chrono::steady_clock::now();
    SoakReport report;
    if (!soak_run(&options, &report))
        return 1;
    const f64 seconds = std::chrono::duration<f64>(std::chrono::steady_clock::now() - start).count();

    std::printf("%s", soak_report_format(&report).c_str());
    std::printf("[SOAK] seed %llu, %.1f s, %.0f steps per second\n", static_cast<unsigned long long>(options.seed),
                seconds, static_cast<f64>(report.steps) / seconds);
    std::fflush(stdout);
    if (!report.isBounded)
        std::_Exit(1);

    // The ordinary way out: a close request, then the game's quit path (status 0).
    game_fixture_quit_request();
    game_fixture_step(1);
    _game_quit(game_fixture_game());
}
