#include <gtest/gtest.h>

#include "support/game_fixture.h"

#include "ecs/components/component_timer.h"
#include "engine/music.h"
#include "support/death_save.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <string>
#include <unistd.h>

namespace pondwick {

namespace {

class GameTest : public GameFixture { };

// A clock the loop test moves by hand.
u64 fakeNow = 0;
u64 fake_clock()
{
    return fakeNow;
}

bool pulsateTicked = false;
void pulsate_tick_mark(Component*, Ecs*)
{
    pulsateTicked = true;
}

} // namespace

TEST_F(GameTest, StartsOnTheTitleWithEveryBufferResetAndMusicPlaying)
{
    Game* g = game_fixture_game();
    EXPECT_EQ(g->state.type, STATE_TITLE);
    EXPECT_NE(g->window.handle, nullptr);
    EXPECT_EQ(g->ecs.input, &g->input);
    EXPECT_EQ(g->ecs.control, &g->control);
    EXPECT_EQ(g->ecs.renderer, &g->renderer);
    EXPECT_EQ(g->ecs.resources, &g->resources);
    EXPECT_EQ(g->ecs.postprocessing, g->postprocessing);
    EXPECT_TRUE(g->ecs.isLog);
    EXPECT_FALSE(music_muted_check());
    ivec2 size;
    window_size_get(&g->window, &size);
    EXPECT_EQ(size[0], 1280);
    EXPECT_EQ(size[1], 720);
}

TEST_F(GameTest, HoldingMPausesOnceAndTheNextPressResumes)
{
    ASSERT_FALSE(music_muted_check());
    game_fixture_key_set(SDL_SCANCODE_M, true);
    game_fixture_step(1);
    EXPECT_TRUE(music_muted_check());
    game_fixture_step(5);
    EXPECT_TRUE(music_muted_check());
    game_fixture_key_set(SDL_SCANCODE_M, false);
    game_fixture_step(1);
    EXPECT_TRUE(music_muted_check());
    game_fixture_key_tap(SDL_SCANCODE_M);
    EXPECT_FALSE(music_muted_check());
    EXPECT_EQ(Mix_PausedMusic(), 0);
}

// The close request ends the step right after the registry tick: that step's M press
// is never handled.
TEST_F(GameTest, QuitStepStopsAfterTheRegistryTickWithoutMusicToggle)
{
    Game* g = game_fixture_game();
    game_fixture_step(1);
    bool paused = music_muted_check();
    Ecs* ecs = &g->ecs;
    // A marker record whose tick (and nothing else) is ours for this test.
    ComponentList saved = ecs->lists[COMPONENT_PULSATE];
    ecs->lists[COMPONENT_PULSATE].tick = pulsate_tick_mark;
    EntityID id = ecs_entity_add(ecs);
    ecs->lists[COMPONENT_PULSATE].add = nullptr;
    ecs->lists[COMPONENT_PULSATE].delete_ = nullptr;
    ecs_component_add(ecs, COMPONENT_PULSATE, id);

    pulsateTicked = false;
    game_fixture_key_set(SDL_SCANCODE_M, true);
    game_fixture_quit_request();
    EXPECT_FALSE(game_fixture_step(1));
    EXPECT_TRUE(pulsateTicked);
    EXPECT_TRUE(control_pressed(&g->control, CONTROL_MUTE));
    EXPECT_EQ(music_muted_check(), paused);

    ecs_component_delete(ecs, COMPONENT_PULSATE, id);
    ecs->lists[COMPONENT_PULSATE].add = saved.add;
    ecs->lists[COMPONENT_PULSATE].delete_ = saved.delete_;
    ecs->lists[COMPONENT_PULSATE].tick = saved.tick;
    game_fixture_key_set(SDL_SCANCODE_M, false);
    game_fixture_step(1);
}

TEST_F(GameTest, AFrameShowsSomethingOtherThanTheClearColour)
{
    game_fixture_step(2);
    game_fixture_frame_draw();
    u32 lit = 0;
    for (s32 y = 0; y < 720; y += 40)
        for (s32 x = 0; x < 1280; x += 40) {
            u8 pixel[4];
            game_fixture_pixel_get(x, y, pixel);
            lit += pixel[0] + pixel[1] + pixel[2] > 0;
        }
    EXPECT_GT(lit, 0u);
    game_fixture_present();
}

TEST_F(GameTest, MousePositionMapsIntoBufferCoordinatesAndAngles)
{
    Game* g = game_fixture_game();
    game_fixture_mouse_position_set(640, 360);
    game_fixture_step(1);
    ASSERT_EQ(g->input.mouse.position[0], 640);
    vec2 interface;
    mouse_buffer_position_get(&g->input.mouse, BUFFER_INTERFACE, &g->renderer, &interface);
    EXPECT_FLOAT_EQ(interface[0], 640.0f);
    EXPECT_FLOAT_EQ(interface[1], 360.0f);
    vec2 world;
    mouse_buffer_position_get(&g->input.mouse, BUFFER_WORLD, &g->renderer, &world);
    EXPECT_FLOAT_EQ(world[0], 3200.0f); // a play-field unit is a fifth of a pixel
    EXPECT_FLOAT_EQ(world[1], 1800.0f);

    struct Case {
        f32 dx, dy; // origin relative to the cursor
        f32 angle;
    };
    const f32 pi = 3.14159265358979f;
    const Case cases[] = {
        {0.0f, -100.0f, pi / 2.0f},       // cursor straight below
        {0.0f, 100.0f, 3.0f * pi / 2.0f}, // straight above
        {100.0f, 0.0f, pi},               // to the left
        {-100.0f, 0.0f, 0.0f},            // to the right
    };
    for (const Case& c : cases) {
        vec2 origin = {world[0] + c.dx, world[1] + c.dy};
        f32 angle = mouse_angle_from_buffer_position_get(&g->input.mouse, BUFFER_WORLD, &g->renderer, &origin);
        EXPECT_NEAR(angle, c.angle, 1e-5f) << c.dx << ", " << c.dy;
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 2.0f * pi);
    }
}

// Through the real loop with a clock that jumps: a slow start-up runs no step before the
// first frame, a minute's freeze advances only the catch-up bound, and ordinary frames
// keep real time. A timer in the registry counts the steps that ran.
TEST_F(GameTest, TheLoopDoesNotReplayTimeItDidNotRun)
{
    Game* g = game_fixture_game();
    game_fixture_state_set(STATE_TITLE);
    const u32 START = 1000000;
    const EntityID id = ecs_entity_add(&g->ecs);
    ecs_component_add(&g->ecs, COMPONENT_TIMER, id);
    component_timer_init(ecs_component_get<ComponentTimer>(&g->ecs, id), &g->ecs, START);
    auto steps_get = [&]() {
        return START - (u32)(ecs_component_get<ComponentTimer>(&g->ecs, id))->value;
    };
    const Tick saved = g->tick;
    g->tick = {};
    g->tick.clock = fake_clock;

    fakeNow = 4000; // four seconds of start-up
    game_loop(g);
    EXPECT_EQ(steps_get(), 0u);

    fakeNow += 60000;
    game_loop(g);
    const u32 boundSteps = (TICK_CATCH_UP_MS - 1) / TICK_STEP_MS;
    EXPECT_EQ(steps_get(), boundSteps);

    // 10 ms were left over from the bound; every further 15 ms is one step.
    u64 elapsed = 10;
    for (u64 frame : {10, 200, 45, 120, 16}) {
        fakeNow += frame;
        elapsed += frame;
        game_loop(g);
        EXPECT_EQ(steps_get(), boundSteps + (elapsed - g->tick.accumulator) / TICK_STEP_MS) << frame;
        EXPECT_LE(g->tick.accumulator, TICK_STEP_MS);
    }
    EXPECT_EQ(steps_get(), boundSteps + (elapsed - 1) / TICK_STEP_MS);

    ecs_entity_delete(&g->ecs, id);
    g->tick = saved;
}

// The scene built at start-up has never ticked when the first frame is drawn (sprites would
// show whole sheets), so frames stay plain black until the first step has run.
TEST_F(GameTest, NoQuadIsDrawnBeforeTheFirstStep)
{
    Game* g = game_fixture_game();
    game_fixture_state_set(STATE_TITLE);
    static u32 drawnQuads;
    drawnQuads = 0;
    const EcsFunction savedDraw = g->ecs.lists[COMPONENT_TEXTURE_QUAD].draw;
    g->ecs.lists[COMPONENT_TEXTURE_QUAD].draw = [](Component*, Ecs*) { drawnQuads++; };
    const Tick saved = g->tick;
    g->tick = {};
    g->tick.clock = fake_clock;

    fakeNow = 2000;
    game_loop(g);
    EXPECT_EQ(g->tick.stepCount, 0u);
    EXPECT_EQ(drawnQuads, 0u);

    fakeNow += 16;
    game_loop(g);
    EXPECT_EQ(g->tick.stepCount, 1u);
    EXPECT_GT(drawnQuads, 0u);

    g->ecs.lists[COMPONENT_TEXTURE_QUAD].draw = savedDraw;
    g->tick = saved;
}

// Through the real loop: the close request arriving in SDL's queue ends the process
// with status 0 in the first step, before any frame is drawn.
TEST_F(GameTest, CloseRequestInTheLoopEndsTheProcessBeforeAnyDraw)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Game* g = game_fixture_game();
            // Any draw now ends the process with status 3 instead of 0.
            g->ecs.lists[COMPONENT_TEXTURE_QUAD].draw = [](Component*, Ecs*) { _exit(3); };
            EntityID id = ecs_entity_add(&g->ecs);
            ecs_component_add(&g->ecs, COMPONENT_TEXTURE_QUAD, id);
            SDL_Event quit = {};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            g->tick.accumulator = 16;
            for (;;)
                game_loop(g);
        },
        ::testing::ExitedWithCode(0), "");
}

// The title only reports the quit the player confirmed; the loop ends the process through the
// quit path, which keeps the progress: status 0, and the save file holds what was played.
TEST_F(GameTest, AQuitConfirmedOnTheTitleEndsTheProcessThroughTheLoopWithTheProgressSaved)
{
    game_fixture_state_set(STATE_TITLE);
    game_fixture_step(1);
    constexpr const char* FOLDER_VARIABLE = "PONDWICK_TEST_LOOP_QUIT_DIR";
    const std::string folder = death_save_folder_get(FOLDER_VARIABLE);
    ASSERT_FALSE(folder.empty());
    const auto quit = [&] {
        Game* g = game_fixture_game();
        setenv(SAVE_DATA_DIR_VARIABLE, folder.c_str(), 1);
        save_free(&g->save);
        save_init(&g->save);
        g->state.levelData[1] = {LEVEL_STATUS_SILVER, 4321, 333};
        game_fixture_key_tap(SDL_SCANCODE_ESCAPE);
        if (!g->state.title.isQuitAsked)
            _exit(4);
        // ENTER answers the question in the loop's own input sample.
        game_fixture_key_quick_tap(SDL_SCANCODE_RETURN);
        g->tick = {};
        g->tick.clock = fake_clock;
        fakeNow = 1000;
        game_loop(g); // the first pass only starts the clock
        for (int pass = 0; pass < 10; pass++) {
            fakeNow += 100;
            game_loop(g);
        }
        _exit(3); // the answer did not close the game
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(quit(), ::testing::ExitedWithCode(0), "");
    SaveData saved;
    ASSERT_TRUE(death_save_take(folder, FOLDER_VARIABLE, &saved));
    EXPECT_EQ(saved.levelData[1].status, LEVEL_STATUS_SILVER);
    EXPECT_EQ(saved.levelData[1].time, 4321);
    EXPECT_EQ(saved.levelData[1].score, 333);
}

} // namespace pondwick
