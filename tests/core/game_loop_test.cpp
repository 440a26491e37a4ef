#include <gtest/gtest.h>

#include "core/game.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace pondwick {

namespace {

// Step stand-in that counts and can ask to stop at a given step.
u32 stepCount = 0;
u32 stopAtStep = 0; // 0: never

bool counting_step(Game*)
{
    stepCount++;
    return stepCount != stopAtStep;
}

// Game is large; keep the one used here in static storage like the real one.
Game loopGame;

} // namespace

TEST(GameLoop, StepsRunWhileMoreThanOneStepIsPending)
{
    struct Case {
        u64 accumulator;
        u32 steps;
        u64 left;
    };
    const Case cases[] = {
        {0, 0, 0},
        {15, 0, 15},
        {16, 1, 1},
        {30, 1, 15},
        {31, 2, 1},
        {45, 2, 15},
        {2000, 133, 5}, // the run itself has no bound: the clock reading bounds what is owed
    };
    for (const Case& c : cases) {
        loopGame.tick.accumulator = c.accumulator;
        stepCount = 0;
        stopAtStep = 0;
        EXPECT_TRUE(game_steps_run(&loopGame, counting_step));
        EXPECT_EQ(stepCount, c.steps) << c.accumulator;
        EXPECT_EQ(loopGame.tick.accumulator, c.left) << c.accumulator;
    }
}

TEST(GameLoop, AStepThatEndsTheGameStopsTheRunAtOnce)
{
    loopGame.tick.accumulator = 100;
    stepCount = 0;
    stopAtStep = 2;
    EXPECT_FALSE(game_steps_run(&loopGame, counting_step));
    EXPECT_EQ(stepCount, 2u);
    EXPECT_EQ(loopGame.tick.accumulator, 85u); // only the first step was consumed
    stopAtStep = 0;
}

namespace {

// A clock the test moves by hand.
u64 fakeNow = 0;
u64 fake_clock()
{
    return fakeNow;
}

// One pass of the loop without the frame: read the clock, run the steps it owes.
u32 pass_run(Game* g)
{
    tick_update(&g->tick);
    stepCount = 0;
    stopAtStep = 0;
    game_steps_run(g, counting_step);
    return stepCount;
}

void fake_loop_start(Game* g, u64 now)
{
    g->tick = {};
    g->tick.clock = fake_clock;
    fakeNow = now;
}

} // namespace

TEST(Tick, StartUpIsNotCaughtUp)
{
    // However long start-up took, the first pass runs no step: the first frame comes first.
    for (u64 startUp : {0ull, 16ull, 2000ull, 60000ull}) {
        fake_loop_start(&loopGame, startUp);
        EXPECT_EQ(pass_run(&loopGame), 0u) << startUp;
        EXPECT_EQ(loopGame.tick.delta, 0u);
        EXPECT_EQ(loopGame.tick.accumulator, 0u);
        // From there on the clock counts.
        fakeNow += 16;
        EXPECT_EQ(pass_run(&loopGame), 1u) << startUp;
        EXPECT_EQ(loopGame.tick.accumulator, 1u);
    }
}

TEST(Tick, AJumpOfTheClockAdvancesAtMostTheCatchUpBound)
{
    const u32 boundSteps = (TICK_CATCH_UP_MS - 1) / TICK_STEP_MS; // 16 steps
    struct Case {
        u64 jump;
        u32 steps;
    };
    const Case cases[] = {
        {220, 15},
        {235, 16},      // the longest pause kept whole with 15 ms already pending
        {236, 16},      // from here on the rest is dropped
        {20000, 16},    // a 20 s freeze
        {60000, 16},    // a minute with the lid closed
        {86400000, 16}, // a day
    };
    for (const Case& c : cases) {
        fake_loop_start(&loopGame, 1000);
        pass_run(&loopGame);
        fakeNow += 15; // 15 ms pending, no step yet
        EXPECT_EQ(pass_run(&loopGame), 0u);
        fakeNow += c.jump;
        u32 steps = pass_run(&loopGame);
        EXPECT_EQ(steps, c.steps) << c.jump;
        EXPECT_LE(steps, boundSteps) << c.jump;
        EXPECT_EQ(loopGame.tick.accumulator, 10u) << c.jump;
        // The game goes on in real time after the jump.
        fakeNow += 150;
        EXPECT_EQ(pass_run(&loopGame), 10u) << c.jump;
    }
}

TEST(Tick, OrdinaryFramesKeepRealTime)
{
    // Frames of 10 to 200 ms, seeded: every 15 ms of clock time is one step, none lost.
    u32 seed = 20;
    for (u32 round = 0; round < 3; round++) {
        fake_loop_start(&loopGame, 5000);
        pass_run(&loopGame);
        u64 elapsed = 0;
        u64 steps = 0;
        for (u32 frame = 0; frame < 5000; frame++) {
            seed = seed * 1664525u + 1013904223u;
            const u64 length = 10 + (seed >> 8) % 191;
            fakeNow += length;
            elapsed += length;
            steps += pass_run(&loopGame);
            ASSERT_EQ(steps * TICK_STEP_MS + loopGame.tick.accumulator, elapsed) << "frame " << frame;
        }
        EXPECT_LE(loopGame.tick.accumulator, TICK_STEP_MS);
    }
}

// Without a clock of its own the tick reads SDL's: each reading lies between two readings of SDL's
// clock taken around it, however long the machine takes in between. What the tick makes of the
// readings is checked against its own fields, never against how long a sleep lasted.
TEST(Tick, ReadsSdlsClockByDefault)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0);
    Tick tick = {};
    u64 before = SDL_GetTicks64();
    EXPECT_EQ(tick_update(&tick), 0u);
    u64 after = SDL_GetTicks64();
    EXPECT_GE(tick.current, before);
    EXPECT_LE(tick.current, after);
    EXPECT_EQ(tick.previous, tick.current);
    SDL_Delay(20);
    const u64 first = tick.current;
    before = SDL_GetTicks64();
    const u64 second = tick_update(&tick);
    after = SDL_GetTicks64();
    EXPECT_GE(tick.current, before);
    EXPECT_LE(tick.current, after);
    EXPECT_GE(tick.current, first + 20);
    EXPECT_EQ(tick.previous, first);
    EXPECT_EQ(second, tick.current - first);
    EXPECT_EQ(tick.delta, second);
    EXPECT_EQ(tick.accumulator, std::min(second, TICK_CATCH_UP_MS));
    SDL_Quit();
}

TEST(Tick, StepCheckIsStrictlyGreaterThanFifteen)
{
    struct Case {
        u64 accumulator;
        bool expected;
    };
    const Case cases[] = {{0, false}, {15, false}, {16, true}, {1000, true}};
    for (const Case& c : cases) {
        Tick tick = {};
        tick.accumulator = c.accumulator;
        EXPECT_EQ(tick_step_check(&tick), c.expected) << c.accumulator;
    }
}

} // namespace pondwick
