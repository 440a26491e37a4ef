#include <gtest/gtest.h>

#include "core/game.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace pondwick {

namespace {

std::string file_text(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

// Without res/ the first resource fails: game_init takes the ordinary quit path,
// frees what was loaded and ends the process with status 0 after "Game exited".
TEST(GameStart, MissingResourcesEndTheProcessThroughTheQuitPath)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string dir = ::testing::TempDir() + "pondwick_no_res";
    const std::string log = dir + "/start.log";
    ASSERT_EQ(system(("mkdir -p " + dir + " && rm -f " + log).c_str()), 0);
    EXPECT_EXIT(
        {
            if (chdir(dir.c_str()) != 0 || !std::freopen(log.c_str(), "w", stdout))
                _exit(2);
            game_init(&game);
            _exit(3); // game_init must not return
        },
        ::testing::ExitedWithCode(0), "");

    std::string text = file_text(log);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.rfind("[INFO] Initializing game\n", 0), 0u) << text;
    size_t failed = text.find("[ERROR] Unable to load resource! Exiting...\n");
    size_t quitting = text.find("[INFO] Quitting SDL2\n");
    ASSERT_NE(failed, std::string::npos) << text;
    ASSERT_NE(quitting, std::string::npos) << text;
    EXPECT_LT(failed, quitting);
    const std::string last = "[INFO] Quitting SDL2\n[INFO] Game exited\n";
    EXPECT_EQ(text.substr(text.size() - last.size()), last) << text;
    // The satellite libraries came up before the failure.
    EXPECT_NE(text.find("[INFO] Initialized SDL2 (Video)\n[INFO] Initialized SDL2 (Timer)\n[INFO] Initialized SDL_image\n"
                        "[INFO] Initialized SDL_ttf\n[INFO] Initialized SDL_mixer\n"),
              std::string::npos)
        << text;
}

} // namespace pondwick
