// The 1280 × 720 picture in windows of other sizes and in full screen: it is scaled to the largest
// rectangle of its aspect, centred, with black bars; the mouse maps from window coordinates to the
// picture, so the cursor sits under the pointer and buttons click where they are drawn.

#include "support/game_fixture.h"

#include "game/state.h"

#include <SDL2/SDL.h>

namespace pondwick {
namespace {

struct FitCase {
    const char* name;
    s32 width, height; // window size; 0 × 0 is desktop full screen (the display is 1280 × 720)
    ivec4 pictureRect; // expected x, y, width, height in drawable pixels
};

// Longest wait for the window system to apply a size. Xvfb has no window manager and applies one
// in milliseconds; the bound is for a machine so busy that the test process hardly runs.
constexpr u64 WINDOW_FIT_WAIT_MS = 20000;

// Waits until the window system has applied a size, by the clock rather than by a count of tries:
// true once the drawable reports it, false when the wait ran out.
bool _drawable_wait(s32 width, s32 height)
{
    const u64 deadline = SDL_GetTicks64() + WINDOW_FIT_WAIT_MS;
    for (;;) {
        SDL_PumpEvents();
        int w = 0;
        int h = 0;
        SDL_GL_GetDrawableSize(game_fixture_game()->window.handle, &w, &h);
        if (w == width && h == height)
            return true;
        if (SDL_GetTicks64() >= deadline)
            return false;
        SDL_Delay(5);
    }
}

class WindowFitTest : public GameFixture {
protected:
    // Every test leaves the window as the next one expects it: 1280 x 720, not full screen. A
    // window left otherwise fails here, where it happened, not in a later test.
    void TearDown() override
    {
        Window* window = &game_fixture_game()->window;
        if (window_fullscreen_check(window))
            fullscreen_exit(window, &game_fixture_game()->renderer);
        SDL_SetWindowSize(window->handle, 1280, 720);
        EXPECT_TRUE(_drawable_wait(1280, 720)) << "tear-down: the window did not come back to 1280 x 720";
        EXPECT_FALSE(window_fullscreen_check(window)) << "tear-down: the window is still in full screen";
    }

    // Gives the window the case's size; false when the window system did not apply it.
    bool window_fit(const FitCase& c)
    {
        Window* window = &game_fixture_game()->window;
        if (c.width == 0) {
            fullscreen_set(window, &game_fixture_game()->renderer);
            return _drawable_wait(1280, 720) && window_fullscreen_check(window);
        }
        SDL_SetWindowSize(window->handle, c.width, c.height);
        return _drawable_wait(c.width, c.height);
    }

    static std::array<s32, 3> rgb(s32 x, s32 y)
    {
        u8 pixel[4] = {};
        game_fixture_pixel_get(x, y, pixel);
        return {pixel[0], pixel[1], pixel[2]};
    }
};

const FitCase FIT_CASES[] = {
    {"narrower: bars above and below", 960, 720, {0, 90, 960, 540}},
    {"wider: bars left and right", 1200, 600, {67, 0, 1066, 600}},
    {"desktop full screen", 0, 0, {0, 0, 1280, 720}},
};

TEST(WindowFitRect, PictureRectangleKeepsTheAspectCentred)
{
    struct Case {
        ivec2 drawable;
        ivec4 expected;
    };
    const Case cases[] = {
        {{1280, 720}, {0, 0, 1280, 720}},
        {{2560, 1440}, {0, 0, 2560, 1440}},
        {{1920, 1200}, {0, 60, 1920, 1080}},
        {{3440, 1440}, {440, 0, 2560, 1440}},
        {{640, 720}, {0, 180, 640, 360}},
        {{1, 1}, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        ivec4 rect;
        renderer_picture_rect_get(&c.drawable, &rect);
        EXPECT_EQ(std::vector<s32>(rect, rect + 4), std::vector<s32>(c.expected, c.expected + 4))
            << "drawable " << c.drawable[0] << " x " << c.drawable[1];
    }
}

TEST_F(WindowFitTest, PictureIsScaledIntoItsRectangleWithBlackBars)
{
    game_fixture_state_set(STATE_TITLE);
    game_fixture_step(2);
    for (const FitCase& c : FIT_CASES) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(window_fit(c)) << "the window system did not apply the size";
        game_fixture_frame_draw();
        const Renderer* renderer = &game_fixture_game()->renderer;
        EXPECT_EQ(std::vector<s32>(renderer->pictureRect, renderer->pictureRect + 4),
                  std::vector<s32>(c.pictureRect, c.pictureRect + 4));
        const s32 x = c.pictureRect[0];
        const s32 y = c.pictureRect[1];
        const s32 w = c.pictureRect[2];
        const s32 h = c.pictureRect[3];
        // Bars (where there are any) are black; the title picture reaches every edge of its rectangle.
        if (x > 0) {
            EXPECT_EQ(rgb(x - 1, h / 2), (std::array<s32, 3>{0, 0, 0}));
            EXPECT_EQ(rgb(0, h / 2), (std::array<s32, 3>{0, 0, 0}));
        }
        if (y > 0) {
            EXPECT_EQ(rgb(w / 2, y - 1), (std::array<s32, 3>{0, 0, 0}));
            EXPECT_EQ(rgb(w / 2, 0), (std::array<s32, 3>{0, 0, 0}));
        }
        const s32 edges[][2] = {{x + 1, y + h / 2}, {x + w - 2, y + h / 2}, {x + w / 2, y + 1}, {x + w / 2, y + h - 2}};
        for (const auto& edge : edges) {
            const std::array<s32, 3> pixel = rgb(edge[0], edge[1]);
            EXPECT_GT(pixel[0] + pixel[1] + pixel[2], 60) << "picture edge pixel " << edge[0] << ", " << edge[1];
        }
    }
}

TEST_F(WindowFitTest, MouseMapsFromTheWindowIntoThePicture)
{
    game_fixture_state_set(STATE_TITLE);
    for (const FitCase& c : FIT_CASES) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(window_fit(c)) << "the window system did not apply the size";
        game_fixture_frame_draw();
        const Renderer* renderer = &game_fixture_game()->renderer;
        struct Point {
            vec2 window;
            vec2 interface; // buffers 0, 4, 5 and 6
            vec2 field;     // buffers 1 to 3
        };
        const f32 x = (f32)c.pictureRect[0];
        const f32 y = (f32)c.pictureRect[1];
        const f32 w = (f32)c.pictureRect[2];
        const f32 h = (f32)c.pictureRect[3];
        const Point points[] = {
            {{x, y}, {0.0f, 0.0f}, {0.0f, 0.0f}},
            {{x + w / 2, y + h / 2}, {640.0f, 360.0f}, {3200.0f, 1800.0f}},
            {{x + w, y + h}, {1280.0f, 720.0f}, {6400.0f, 3600.0f}},
        };
        for (const Point& p : points) {
            vec2 interface;
            vec2 field;
            renderer_buffer_position_from_window_position(renderer, BUFFER_CURSOR, &p.window, &interface);
            renderer_buffer_position_from_window_position(renderer, BUFFER_WORLD, &p.window, &field);
            EXPECT_NEAR(interface[0], p.interface[0], 0.01f) << "window " << p.window[0] << ", " << p.window[1];
            EXPECT_NEAR(interface[1], p.interface[1], 0.01f) << "window " << p.window[0] << ", " << p.window[1];
            // One field unit is a fifth of a picture pixel.
            EXPECT_NEAR(field[0], p.field[0], 0.2f);
            EXPECT_NEAR(field[1], p.field[1], 0.2f);
        }
    }
}

TEST_F(WindowFitTest, WindowKeepsItsMinimumSize)
{
    // Asked for sizes below 640 x 360 (in one direction or both), the window stops there, and the
    // picture still fills it at half size, where the smallest text is 12 pixels high.
    struct Case {
        ivec2 asked;
        ivec2 expected;
    };
    const Case cases[] = {
        {{160, 90}, {640, 360}},
        {{320, 720}, {640, 720}},
        {{1280, 200}, {1280, 360}},
    };
    Window* window = &game_fixture_game()->window;
    game_fixture_state_set(STATE_TITLE);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "asked " << c.asked[0] << " x " << c.asked[1]);
        SDL_SetWindowSize(window->handle, c.asked[0], c.asked[1]);
        ASSERT_TRUE(_drawable_wait(c.expected[0], c.expected[1])) << "the window did not stop at its minimum";
        ivec2 size;
        window_size_get(window, &size);
        EXPECT_EQ(size[0], c.expected[0]);
        EXPECT_EQ(size[1], c.expected[1]);
        game_fixture_frame_draw();
        ivec4 expectedRect;
        renderer_picture_rect_get(&c.expected, &expectedRect);
        const Renderer* renderer = &game_fixture_game()->renderer;
        EXPECT_EQ(std::vector<s32>(renderer->pictureRect, renderer->pictureRect + 4),
                  std::vector<s32>(expectedRect, expectedRect + 4));
        EXPECT_GE(renderer->pictureRect[2], WINDOW_SIZE_MIN[0]);
        EXPECT_GE(renderer->pictureRect[3], WINDOW_SIZE_MIN[1]);
    }
}

TEST_F(WindowFitTest, ButtonsClickWhereTheyAreDrawn)
{
    // The level 1 button is drawn around (256, 500) of the picture; a click there, at the window
    // position the scaled picture puts it, opens level 1. Where the unscaled mapping would send
    // it (the same window pixels read as picture pixels), there is no button.
    for (const FitCase& c : FIT_CASES) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(window_fit(c)) << "the window system did not apply the size";
        game_fixture_state_set(STATE_TITLE);
        game_fixture_frame_draw();
        const s32 x = c.pictureRect[0] + 256 * c.pictureRect[2] / 1280;
        const s32 y = c.pictureRect[1] + 500 * c.pictureRect[3] / 720;
        game_fixture_mouse_position_set(x, y);
        game_fixture_step(1);
        game_fixture_click(SDL_BUTTON_LEFT, 2);
        game_fixture_step(1);
        EXPECT_EQ(game_fixture_game()->state.type, STATE_CUTSCENE_ONE);
    }
    game_fixture_state_set(STATE_TITLE);
}

} // namespace
} // namespace pondwick
