// Plays the real game with the autopilot and prints the playtest report.
//
//   autopilot [--levels 1,2,3,4,5] [--screenshots DIR] [--every STEPS] [--pictures DIR] [--report FILE]
//             [--start-wander STEPS] [--require-bronze] [--pad]
//
// Run it from the build directory (it reads res/) with a display (xvfb-run) and
// SDL_AUDIODRIVER=dummy. With --require-bronze it exits 1 when a level ends without a medal.

#include "autopilot.h"

#include "core/game_global.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

using namespace pondwick;

int main(int argc, char** argv)
{
    std::vector<u32> levels = {1, 2, 3, 4, 5};
    AutopilotOptions options = {"", 400, "", 0, false};
    std::string reportPath;
    bool isBronzeRequired = false;

    for (int i = 1; i < argc; i++) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--levels" && hasValue) {
            levels.clear();
            for (const char* p = argv[++i]; *p != '\0'; p++) {
                if (*p >= '1' && *p <= '5')
                    levels.push_back(static_cast<u32>(*p - '0'));
            }
        } else if (argument == "--screenshots" && hasValue) {
            options.screenshotDir = argv[++i];
        } else if (argument == "--pictures" && hasValue) {
            options.picturesDir = argv[++i];
        } else if (argument == "--start-wander" && hasValue) {
            options.startWanderSteps = static_cast<u32>(std::strtoul(argv[++i], nullptr, 10));
        } else if (argument == "--every" && hasValue) {
            options.everySteps = static_cast<u32>(std::strtoul(argv[++i], nullptr, 10));
        } else if (argument == "--report" && hasValue) {
            reportPath = argv[++i];
        } else if (argument == "--require-bronze") {
            isBronzeRequired = true;
        } else if (argument == "--pad") {
            options.isPad = true;
        } else {
            std::fprintf(stderr, "usage: autopilot [--levels 12345] [--screenshots DIR] [--every STEPS] "
                                 "[--pictures DIR] [--report FILE] [--start-wander STEPS] [--require-bronze] [--pad]\n");
            return 2;
        }
    }

    // The game keeps the player's progress in PONDWICK_DATA_DIR: a run of the autopilot gets a
    // fresh folder of its own, so it never touches a player's files.
    std::string dataDir;
    const char* givenDataDir = std::getenv("PONDWICK_DATA_DIR");
    if (givenDataDir == nullptr || givenDataDir[0] == '\0') {
        char pattern[] = "/tmp/pondwick-autopilot-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            std::fprintf(stderr, "autopilot: cannot make a data folder\n");
            return 1;
        }
        dataDir = pattern;
        setenv("PONDWICK_DATA_DIR", pattern, 1);
    }

    if (!autopilot_start(options.isPad))
        return 1;

    std::string report = "Playtest (autopilot):\n";
    bool isEveryLevelPassed = true;
    for (u32 level : levels) {
        const AutopilotResult result = autopilot_level_play(level, &options);
        const std::string line = autopilot_result_format(&result);
        report += line + "\n";
        std::printf("[PLAYTEST] %s\n", line.c_str());
        std::fflush(stdout);
        if (!result.isPlayed || result.medal == 0)
            isEveryLevelPassed = false;
    }

    if (!reportPath.empty()) {
        FILE* file = std::fopen(reportPath.c_str(), "w");
        if (file != nullptr) {
            std::fputs(report.c_str(), file);
            std::fclose(file);
        }
    }
    std::fflush(stdout);
    if (!dataDir.empty()) {
        std::error_code error;
        std::filesystem::remove_all(dataDir, error);
    }
    if (isBronzeRequired && !isEveryLevelPassed)
        std::_Exit(1);
    // The game's own quit path frees everything and ends the process with status 0.
    _game_quit(&game);
}
