#include <gtest/gtest.h>

#include "core/game_global.h"
#include "game/state.h"
#include "support/damage.h"
#include "support/game_driver.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Without res/ the first resource fails: game_init takes the quit path, frees what was loaded and
// ends the process with status 1 (a failure, for a launcher or a script) after "Game exited".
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
            setenv(GAME_NO_MESSAGE_BOX_VARIABLE, "1", 1);
            game_init(&game);
            _exit(3); // game_init must not return
        },
        ::testing::ExitedWithCode(1), "");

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

namespace {

// A damaged picture (see the tests below) and what the game must make of it.
struct DamagedPicture {
    const char* picture;
    bool isFoundAtStart; // false: found once the title is up, by `play`
    const char* reason;  // how the loader's line goes on after the bar
    void (*damage)(std::vector<u8>* png);
    void (*play)(); // what is done once the title is up; null: level 1 is chosen
};

// Zeroes the pixel data past each IDAT chunk's stream header and makes the checksums good again:
// the file looks whole, and only decoding it finds the damage.
void _damage_pixels_zero(std::vector<u8>* png)
{
    for (u64 chunk : damage_png_chunks_get(*png))
        if (std::memcmp(&(*png)[chunk + 4], "IDAT", 4) == 0) {
            const u64 length = ((u64)(*png)[chunk] << 24) | ((u64)(*png)[chunk + 1] << 16) |
                               ((u64)(*png)[chunk + 2] << 8) | (*png)[chunk + 3];
            std::fill(png->begin() + (long)(chunk + 8 + 2), png->begin() + (long)(chunk + 8 + length), 0);
            damage_png_chunk_crc_set(png, chunk);
        }
}

// Starts the game on a copy of res/ with the picture damaged and, if the title comes up, leaves it.
// The game must end with the loader's, the resource's and the exit lines (a reason after the bar,
// never an empty one), the quit path and status 1. One death test per test: gtest runs the test
// again in the child up to its death test, and anything that stopped it on the way would pass for
// a death.
void _damaged_picture_check(const DamagedPicture& c)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A folder of this test's own: ctest runs the damaged-picture tests side by side, and one's
    // clean-up must not delete the copy another is starting from.
    const std::string dir = ::testing::TempDir() + "pondwick_damaged_picture_" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string log = dir + "/start.log";
    const std::string picture = c.picture;
    // A copy of res/ made of links with the damaged picture in its own file. res/ itself may be a
    // link (the sanitizer build shares the main build's), so the copy starts from its real path:
    // writing through a link would damage the shared pictures.
    ASSERT_EQ(system(("rm -rf " + dir + " && mkdir -p " + dir + "/data && cp -rs \"$(realpath res)\" " + dir +
                      "/res && rm " + dir + "/" + picture)
                         .c_str()),
              0);
    std::vector<u8> bytes = damage_file_read(picture);
    ASSERT_GT(bytes.size(), 10000u);
    c.damage(&bytes);
    ASSERT_TRUE(damage_file_write(dir + "/" + picture, bytes));
    EXPECT_EXIT(
        {
            if (chdir(dir.c_str()) != 0 || !std::freopen(log.c_str(), "w", stdout))
                _exit(2);
            setenv("PONDWICK_DATA_DIR", (dir + "/data").c_str(), 1);
            setenv(GAME_NO_MESSAGE_BOX_VARIABLE, "1", 1);
            game_init(&game);
            std::printf("[TEST] The title is up\n");
            std::fflush(stdout);
            if (c.play != nullptr)
                c.play();
            else
                game_state_set(&game, STATE_CUTSCENE_ONE);
            _exit(3); // the scene must not be built
        },
        ::testing::ExitedWithCode(1), "");

    const std::string text = file_text(log);
    const size_t up = text.find("[TEST] The title is up\n");
    const std::string loaderLine = "[ERROR] Unable to load image: " + picture + " | ";
    const size_t loader = text.find(loaderLine);
    const size_t failed = text.find("[ERROR] Unable to initialize texture resource: " + picture +
                                    "\n[ERROR] Unable to load resource! Exiting...\n");
    ASSERT_NE(loader, std::string::npos) << text;
    ASSERT_NE(failed, std::string::npos) << text;
    EXPECT_LT(loader, failed);
    const size_t reasonAt = loader + loaderLine.size();
    const std::string reason = text.substr(reasonAt, text.find('\n', reasonAt) - reasonAt);
    EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << reason;
    EXPECT_GT(reason.size(), std::string(c.reason).size()) << reason;
    if (c.isFoundAtStart) {
        EXPECT_EQ(up, std::string::npos) << text;
    } else {
        ASSERT_NE(up, std::string::npos) << text;
        EXPECT_LT(up, loader);
    }
    EXPECT_NE(text.find("[INFO] No message box shown | PONDWICK_NO_MESSAGE_BOX is set\n"), std::string::npos) << text;
    const std::string last = "[INFO] Quitting SDL2\n[INFO] Game exited\n";
    EXPECT_EQ(text.substr(text.size() - last.size()), last) << text;
}

} // namespace

// Every picture is checked whole at start-up without being decoded: damage the chunk checksums
// catch ends start-up before the title, even in a picture only a scene decodes.
TEST(GameStart, AStoryPictureWithBytesDoubledEndsStartUpWithStatusOne)
{
    _damaged_picture_check({"res/gfx/cutscene/c01s01.png", true, "Damaged picture: chunk ", [](std::vector<u8>* png) {
                                const long middle = (long)png->size() / 2;
                                const std::vector<u8> copy(png->begin() + middle, png->begin() + middle + 5000);
                                png->insert(png->begin() + middle, copy.begin(), copy.end());
                            },
                            nullptr});
}

TEST(GameStart, ACutLevelPictureEndsStartUpWithStatusOne)
{
    _damaged_picture_check(
        {"res/gfx/gamePlane.png", true, "Damaged picture: chunk ", [](std::vector<u8>* png) { png->resize(200); }, nullptr});
}

// Damage made to look whole (checksums made good) is met by the decoder: for a level's large
// picture, decoded while the title runs, when the title is left. It ends the game the same way,
// with the decoder's reason.
TEST(GameStart, ALevelPictureThatCannotBeDecodedEndsTheGameWithStatusOneWhenTheTitleIsLeft)
{
    _damaged_picture_check({"res/gfx/gamePlane.png", false, "", _damage_pixels_zero, nullptr});
}

// A story picture after the first is loaded by the cutscene's own step when the player moves on.
// The step hands the failure back and the game ends through the same path, with status 1.
TEST(GameStart, AStoryPictureThatCannotBeDecodedEndsTheGameWithStatusOneWhenItsSceneComes)
{
    _damaged_picture_check({"res/gfx/cutscene/c01s02.png", false, "", _damage_pixels_zero, [] {
                                game_state_set(&game, STATE_CUTSCENE_ONE);
                                // The first click completes the narration, the next one moves on.
                                for (u32 click = 0; click < 4; click++) {
                                    game_fixture_click(SDL_BUTTON_LEFT);
                                    game_fixture_step(5);
                                }
                            }});
}

} // namespace pondwick
