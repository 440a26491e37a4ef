/*
 * Hands one temporary folder from a test to its re-run process through an environment variable.
 * The first call makes the folder and sets the variable; a process that inherits it gets the same
 * path back, until death_save_take reads the save and clears both.
 */
#include "support/death_save.h"

#include "support/game_driver.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace pondwick {

std::string death_save_folder_get(const char* variable)
{
    const char* known = std::getenv(variable);
    if (known != nullptr && known[0] != '\0')
        return known;
    char made[] = "/tmp/pondwick-death-save-XXXXXX";
    if (mkdtemp(made) == nullptr)
        return "";
    setenv(variable, made, 1);
    return made;
}

bool death_save_take(const std::string& folder, const char* variable, SaveData* out)
{
    std::filesystem::create_directories(game_fixture_data_dir_get());
    std::ifstream file(folder + "/" + SAVE_FILE_NAME);
    // The text is read whole before the folder is removed, because the failure message still
    // prints it.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    file.close();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    unsetenv(variable);
    if (save_parse(text.c_str(), text.size(), out, nullptr) == SAVE_PARSE_OK)
        return true;
    std::printf("[TEST] The save file in %s did not parse:\n%s\n", folder.c_str(), text.c_str());
    return false;
}

} // namespace pondwick
