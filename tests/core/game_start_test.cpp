#include <gtest/gtest.h>

#include "core/game_global.h"
#include "game/state.h"

#include <cstdio>
#include <cstdlib>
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

// The levels' large pictures are only checked at start-up and decoded on a second thread while the
// title runs. One whose header is whole but whose pixels are cut lets the title come up; the first
// scene after it ends the game with the lines and the quit path of a broken file at start-up.
TEST(GameStart, ALevelPictureThatCannotBeDecodedEndsTheGameWhenTheTitleIsLeft)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string dir = ::testing::TempDir() + "pondwick_cut_picture";
    const std::string log = dir + "/start.log";
    const std::string picture = "res/gfx/gamePlane.png";
    // A copy of res/ made of links, with the play field cut to its first 200 bytes. res/ itself may
    // be a link (the sanitizer build shares the main build's), so the copy starts from its real
    // path: copying the link would make the cut below land in the shared pictures.
    ASSERT_EQ(system(("rm -rf " + dir + " && mkdir -p " + dir + "/data && cp -rs \"$(realpath res)\" " + dir + "/res && rm " +
                      dir + "/" + picture + " && head -c 200 " + picture + " > " + dir + "/" + picture)
                         .c_str()),
              0);
    EXPECT_EXIT(
        {
            if (chdir(dir.c_str()) != 0 || !std::freopen(log.c_str(), "w", stdout))
                _exit(2);
            setenv("PONDWICK_DATA_DIR", (dir + "/data").c_str(), 1);
            game_init(&game);
            std::printf("[TEST] The title is up\n");
            std::fflush(stdout);
            _state_set(&game.state, STATE_CUTSCENE_ONE);
            _exit(3); // the scene must not be built
        },
        ::testing::ExitedWithCode(0), "");

    std::string text = file_text(log);
    const size_t checked = text.find("[INFO] Initialized texture resource: " + picture + "\n");
    const size_t up = text.find("[TEST] The title is up\n");
    const size_t decoded = text.find("[ERROR] Unable to load image: " + picture + " | ");
    const size_t failed = text.find("[ERROR] Unable to initialize texture resource: " + picture + "\n"
                                                                                                  "[ERROR] Unable to load resource! Exiting...\n");
    const size_t freed = text.find("[INFO] Freed texture resource: " + picture + "\n");
    ASSERT_NE(checked, std::string::npos) << text;
    ASSERT_NE(up, std::string::npos) << text;
    ASSERT_NE(decoded, std::string::npos) << text;
    ASSERT_NE(failed, std::string::npos) << text;
    ASSERT_NE(freed, std::string::npos) << text;
    EXPECT_LT(checked, up);
    EXPECT_LT(up, decoded);
    EXPECT_LT(decoded, failed);
    EXPECT_LT(failed, freed);
    const std::string last = "[INFO] Quitting SDL2\n[INFO] Game exited\n";
    EXPECT_EQ(text.substr(text.size() - last.size()), last) << text;
}

} // namespace pondwick
