/*
 * Settles the process's surroundings ahead of start-up: it scans the arguments for an option and
 * makes the folder that holds the resources the working directory. The search tries the current
 * directory first, then folders relative to the executable. Since changing directory would alter
 * what a relative save folder means, that variable is rewritten before the move.
 */
#include "core/launch.h"

#include "engine/log.h"
#include "game/save.h" // SAVE_DATA_DIR_VARIABLE

#include <SDL2/SDL.h> // SDL_GetBasePath

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h> // chdir, getcwd

// The installed share folder as seen from the installed executable's folder; set by the build.
#ifndef PONDWICK_SHARE_FROM_BIN
#define PONDWICK_SHARE_FROM_BIN "../share/pondwick"
#endif

namespace pondwick {

static constexpr const char* LAUNCH_RESOURCE_DIR = "res";
// Folders looked in, relative to the executable's: its own, then the installed share folder.
static constexpr const char* LAUNCH_SEARCH_DIRS[] = {".", PONDWICK_SHARE_FROM_BIN};
static constexpr unsigned LAUNCH_PATH_SIZE = 4096;

static bool _launch_is_directory(const char* path)
{
    struct stat status;
    return stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

static void _launch_data_dir_absolute_set()
{
    const char* variable = std::getenv(SAVE_DATA_DIR_VARIABLE);
    if (variable == nullptr || variable[0] == '\0' || variable[0] == '/')
        return;
    char directory[LAUNCH_PATH_SIZE];
    char absolute[LAUNCH_PATH_SIZE];
    if (getcwd(directory, sizeof(directory)) == nullptr)
        return;
    // The returned length is that of the untruncated text, so a path that doesn't fit leaves the
    // variable as it was. Started in /home/a, "saves" becomes "/home/a/saves".
    const int length = std::snprintf(absolute, sizeof(absolute), "%s/%s", directory, variable);
    if (length > 0 && static_cast<unsigned>(length) < sizeof(absolute))
        setenv(SAVE_DATA_DIR_VARIABLE, absolute, 1);
}

bool launch_argument_check(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; i++) {
        if (argv[i] != nullptr && std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

bool launch_resources_find()
{
    if (_launch_is_directory(LAUNCH_RESOURCE_DIR))
        return true;
    char* base = SDL_GetBasePath();
    if (base == nullptr)
        return false;
    bool isFound = false;
    for (const char* search : LAUNCH_SEARCH_DIRS) {
        char directory[LAUNCH_PATH_SIZE];
        char resources[LAUNCH_PATH_SIZE];
        // SDL's base path ends with a separator, so none is added here.
        const int length = std::snprintf(directory, sizeof(directory), "%s%s", base, search);
        const int resourcesLength = std::snprintf(resources, sizeof(resources), "%s/%s", directory, LAUNCH_RESOURCE_DIR);
        // This also rejects a cut-off directory: its 4095 characters plus "/res" can't fit in 4096
        // bytes.
        if (length < 0 || static_cast<unsigned>(resourcesLength) >= sizeof(resources) || !_launch_is_directory(resources))
            continue;
        // Must come before chdir, while getcwd still gives the starting folder.
        _launch_data_dir_absolute_set();
        if (chdir(directory) == 0) {
            log_print("[INFO] Reading resources from: %s\n", resources);
            isFound = true;
            break;
        }
    }
    SDL_free(base);
    return isFound;
}

} // namespace pondwick
