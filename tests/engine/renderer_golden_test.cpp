// Golden frames: whole window pictures of fixed scenes, compared exactly with the reference
// frames in tests/golden/. A change that is meant to leave the picture alone must pass as it is.
//
// To regenerate every reference frame after a change that alters the picture on purpose (look
// at the new frames before committing them), run from the build directory:
//   PONDWICK_GOLDEN_UPDATE=1 xvfb-run -a -s "-screen 0 1280x720x24" tests/engine_tests --gtest_filter='RendererGolden.*'
// On a mismatch the test writes the frame it drew and a diff image (differing pixels in red over
// a darkened copy of the reference) into golden_failures/ under the build directory and prints
// their paths and the number of differing pixels.
//
// Each scene is built from a fresh state with fixed progress, a fixed random seed and fixed input,
// so the scenes do not depend on one another or on their order.

#include "support/game_fixture.h"
#include "support/scene_fixture.h"

#include "ecs/components/component_food.h"
#include "ecs/components/component_timer.h"
#include "engine/random.h"
#include "game/level/result.h"
#include "game/state.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <GL/glew.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace pondwick {
namespace {

constexpr s32 FRAME_WIDTH = WINDOW_SIZE[0];
constexpr s32 FRAME_HEIGHT = WINDOW_SIZE[1];
constexpr s32 FRAME_PIXEL_BYTES = 3;

// Rows top-down, three bytes (red, green, blue) per pixel: what the player sees.
using Frame = std::vector<u8>;

Frame frame_read()
{
    Frame frame((size_t)FRAME_WIDTH * FRAME_HEIGHT * FRAME_PIXEL_BYTES);
    Frame rows(frame.size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, FRAME_WIDTH, FRAME_HEIGHT, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    const size_t pitch = (size_t)FRAME_WIDTH * FRAME_PIXEL_BYTES;
    for (s32 y = 0; y < FRAME_HEIGHT; y++) // GL rows run bottom-up
        std::memcpy(frame.data() + (size_t)y * pitch, rows.data() + (size_t)(FRAME_HEIGHT - 1 - y) * pitch, pitch);
    return frame;
}

Frame frame_draw_read()
{
    game_fixture_frame_draw();
    return frame_read();
}

bool frame_save(const Frame& frame, const std::string& path)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<u8*>(frame.data()), FRAME_WIDTH, FRAME_HEIGHT,
                                                              24, FRAME_WIDTH * FRAME_PIXEL_BYTES, SDL_PIXELFORMAT_RGB24);
    if (surface == nullptr)
        return false;
    const bool isSaved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return isSaved;
}

// The picture in the file as rows of red, green, blue; empty when it cannot be read or has
// another size.
Frame frame_load(const std::string& path)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr)
        return {};
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (surface == nullptr)
        return {};
    Frame frame;
    if (surface->w == FRAME_WIDTH && surface->h == FRAME_HEIGHT) {
        frame.resize((size_t)FRAME_WIDTH * FRAME_HEIGHT * FRAME_PIXEL_BYTES);
        const size_t pitch = (size_t)FRAME_WIDTH * FRAME_PIXEL_BYTES;
        for (s32 y = 0; y < FRAME_HEIGHT; y++)
            std::memcpy(frame.data() + (size_t)y * pitch, (const u8*)surface->pixels + (size_t)y * surface->pitch, pitch);
    }
    SDL_FreeSurface(surface);
    return frame;
}

struct FrameDifference {
    u64 pixelCount; // pixels with any channel different
    s32 channelMax; // largest difference of one channel
    s32 firstX;     // first differing pixel in reading order, -1 when none
    s32 firstY;
};

FrameDifference frame_difference_get(const Frame& expected, const Frame& actual, Frame* diff)
{
    FrameDifference difference = {0, 0, -1, -1};
    if (diff != nullptr)
        diff->assign(expected.size(), 0);
    for (size_t pixel = 0; pixel < expected.size() / FRAME_PIXEL_BYTES; pixel++) {
        bool isDifferent = false;
        for (s32 c = 0; c < FRAME_PIXEL_BYTES; c++) {
            const s32 delta = std::abs((s32)expected[pixel * FRAME_PIXEL_BYTES + c] - (s32)actual[pixel * FRAME_PIXEL_BYTES + c]);
            if (delta > 0)
                isDifferent = true;
            if (delta > difference.channelMax)
                difference.channelMax = delta;
        }
        if (isDifferent && difference.pixelCount++ == 0) {
            difference.firstX = (s32)(pixel % FRAME_WIDTH);
            difference.firstY = (s32)(pixel / FRAME_WIDTH);
        }
        if (diff != nullptr)
            for (s32 c = 0; c < FRAME_PIXEL_BYTES; c++)
                (*diff)[pixel * FRAME_PIXEL_BYTES + c] =
                    isDifferent ? (c == 0 ? 255 : 0) : (u8)(expected[pixel * FRAME_PIXEL_BYTES + c] / 4);
    }
    return difference;
}

std::string path_absolute_get(const std::string& path)
{
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return path;
    std::string absolute(resolved);
    std::free(resolved);
    return absolute;
}

// Progress with every kind of title entry: medals of each kind, an open level, a locked one.
constexpr LevelData PROGRESS_MIXED[LEVEL_COUNT] = {
    {LEVEL_STATUS_GOLD, 5010, 412},
    {LEVEL_STATUS_SILVER, 8123, 455},
    {LEVEL_STATUS_BRONZE, 9001, 371},
    {LEVEL_STATUS_UNLOCKED, 0, 120},
    {LEVEL_STATUS_LOCKED, -1, -1},
};

struct GoldenScene {
    const char* name;
    std::function<void()> build;
};

class RendererGolden : public GameFixture {
protected:
    static void SetUpTestSuite()
    {
        // Never the player's own files: progress goes to a fresh folder of this run.
        static char dataDir[] = "/tmp/pondwick_golden_XXXXXX";
        if (mkdtemp(dataDir) != nullptr)
            setenv("PONDWICK_DATA_DIR", dataDir, 1);
        GameFixture::SetUpTestSuite();
    }

    // A scene from a clean start: fixed seed, fixed progress, no input held, the cursor placed.
    void scene_begin(StateType type, const LevelData* progress, s32 mouseX, s32 mouseY)
    {
        random_seed_set(0);
        if (progress != nullptr) {
            std::memcpy(state()->levelData, progress, sizeof(state()->levelData));
        } else {
            for (u32 i = 0; i < LEVEL_COUNT; i++)
                state()->levelData[i] = {i == 0 ? LEVEL_STATUS_UNLOCKED : LEVEL_STATUS_LOCKED, -1, -1};
        }
        game_fixture_input_release_all();
        game_fixture_mouse_position_set(mouseX, mouseY);
        game_fixture_state_set(type);
    }

    // A virtual controller plugged in, heard by the game.
    void pad_scene_attach()
    {
        ASSERT_TRUE(game_fixture_pad_attach());
        game_fixture_step(2);
    }

    // A level in play: the countdown skipped, then the creature chases the cursor across the
    // field for a while, so food, shadows, meters and messages are all on screen.
    void level_play(StateType type, u32 steps)
    {
        scene_begin(type, nullptr, 400, 300);
        game_fixture_key_tap(SDL_SCANCODE_SPACE);
        game_fixture_step(steps / 2);
        game_fixture_mouse_position_set(900, 520);
        game_fixture_step(steps - steps / 2);
    }
};

TEST_F(RendererGolden, EverySceneDrawsItsReferenceFrame)
{
    const GoldenScene scenes[] = {
        {"title", [&] {
             scene_begin(STATE_TITLE, nullptr, 1180, 590);
             game_fixture_step(40);
         }},
        {"title_progress", [&] {
             scene_begin(STATE_TITLE, PROGRESS_MIXED, 866, 456); // resting on the focused card
             game_fixture_step(40);
         }},
        {"cutscene_one", [&] {
             // A click completes the narration: the continue mark shows, the skip hint is still there.
             scene_begin(STATE_CUTSCENE_ONE, nullptr, 640, 360);
             game_fixture_step(60);
             game_fixture_click(SDL_BUTTON_LEFT, 2);
             game_fixture_step(20);
         }},
        {"level_one", [&] { level_play(STATE_LEVEL_ONE, 240); }},
        {"level_two", [&] { level_play(STATE_LEVEL_TWO, 240); }},
        {"level_three", [&] { level_play(STATE_LEVEL_THREE, 240); }},
        {"level_four", [&] { level_play(STATE_LEVEL_FOUR, 240); }},
        {"level_five", [&] { level_play(STATE_LEVEL_FIVE, 240); }},
        {"level_two_paused", [&] {
             level_play(STATE_LEVEL_TWO, 240);
             game_fixture_key_tap(SDL_SCANCODE_P);
             game_fixture_step(10);
         }},
        {"ending_ok", [&] {
             scene_begin(STATE_ENDING_OK, nullptr, 640, 360);
             game_fixture_step(60);
         }},
        {"ending_good", [&] {
             scene_begin(STATE_ENDING_GOOD, nullptr, 640, 360);
             game_fixture_step(60);
         }},
        {"ending_best", [&] {
             scene_begin(STATE_ENDING_BEST, nullptr, 640, 360);
             game_fixture_step(60);
         }},
        // Last, so the scenes above draw as they always did.
        {"level_one_paused", [&] {
             level_play(STATE_LEVEL_ONE, 240);
             game_fixture_key_tap(SDL_SCANCODE_P);
             game_fixture_step(10);
         }},
        {"level_one_result", [&] {
             // Silver reached, then time up; the panel after its wait, with the continue mark.
             level_play(STATE_LEVEL_ONE, 240);
             Level* level = &state()->level;
             ecs_component_get<ComponentFood>(&g()->ecs, level->targetID)->count = 262;
             game_fixture_step(1);
             level->medalTime = 5010;
             ecs_component_get<ComponentTimer>(&g()->ecs, level->timerID)->value = 0;
             game_fixture_step(LEVEL_RESULT_WAIT_TICKS + 20);
         }},
        // After a controller: its buttons stand where the keys did (the title's corner, its
        // prompt; the pause panel's rows).
        {"title_pad", [&] {
             scene_begin(STATE_TITLE, PROGRESS_MIXED, 1200, 700);
             pad_scene_attach();
             game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
             game_fixture_step(40);
         }},
        {"cutscene_two_pad", [&] {
             // A later scene's picture, and the prompts with the controller's buttons.
             scene_begin(STATE_CUTSCENE_TWO, nullptr, 640, 360);
             pad_scene_attach();
             game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_A);
             game_fixture_step(20);
         }},
        {"level_one_paused_pad", [&] {
             level_play(STATE_LEVEL_ONE, 240);
             pad_scene_attach();
             game_fixture_pad_button_tap(SDL_CONTROLLER_BUTTON_START);
             game_fixture_step(10);
         }},
        // A click on a locked level: its answer on the heading's ribbon, clear of the queen.
        {"title_locked_answer", [&] {
             scene_begin(STATE_TITLE, PROGRESS_MIXED, 1024, 500);
             game_fixture_step(10);
             game_fixture_click(SDL_BUTTON_LEFT, 2);
             game_fixture_step(20);
         }},
    };

    const bool isUpdate = std::getenv("PONDWICK_GOLDEN_UPDATE") != nullptr;
    const std::string goldenDir = PONDWICK_GOLDEN_DIR;
    const std::string failureDir = "golden_failures";

    for (const GoldenScene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        scene.build();
        const Frame actual = frame_draw_read();
        // A controller pulled out pauses a level: that happens in this scene, not the next.
        game_fixture_pad_detach();
        game_fixture_step(2);
        const std::string goldenPath = goldenDir + "/" + scene.name + ".png";

        if (isUpdate) {
            EXPECT_TRUE(frame_save(actual, goldenPath)) << "cannot write " << goldenPath;
            std::printf("[GOLDEN] wrote %s\n", goldenPath.c_str());
            continue;
        }

        const Frame expected = frame_load(goldenPath);
        ASSERT_FALSE(expected.empty()) << "no 1280x720 reference frame at " << goldenPath
                                       << "; regenerate with PONDWICK_GOLDEN_UPDATE=1";
        Frame diff;
        const FrameDifference difference = frame_difference_get(expected, actual, &diff);
        if (difference.pixelCount == 0)
            continue;

        mkdir(failureDir.c_str(), 0755);
        const std::string actualPath = failureDir + "/" + scene.name + ".actual.png";
        const std::string diffPath = failureDir + "/" + scene.name + ".diff.png";
        frame_save(actual, actualPath);
        frame_save(diff, diffPath);
        ADD_FAILURE() << difference.pixelCount << " pixels differ (largest channel difference "
                      << difference.channelMax << ", first at " << difference.firstX << ", " << difference.firstY
                      << ")\n  drawn: " << path_absolute_get(actualPath)
                      << "\n  diff:  " << path_absolute_get(diffPath) << "\n  reference: " << goldenPath;
    }
    game_fixture_state_set(STATE_TITLE);
}

// An unchanged scene draws the same frame every time: sprites of equal depth that overlap must
// not trade places between frames.
TEST_F(RendererGolden, UnchangedBusySceneDrawsIdenticalConsecutiveFrames)
{
    scene_fixture_busiest_build();
    game_fixture_step(60);
    const Frame first = frame_draw_read();
    for (u32 frame = 1; frame <= 2; frame++) {
        const Frame next = frame_draw_read();
        const FrameDifference difference = frame_difference_get(first, next, nullptr);
        EXPECT_EQ(difference.pixelCount, 0u) << "frame " << frame << ": largest channel difference "
                                             << difference.channelMax << ", first at " << difference.firstX << ", "
                                             << difference.firstY;
    }
    game_fixture_state_set(STATE_TITLE);
}

} // namespace
} // namespace pondwick
