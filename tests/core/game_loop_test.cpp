#include <gtest/gtest.h>

#include "core/game.h"

#include <SDL2/SDL.h>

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
        {2000, 133, 5}, // a two-second start-up is caught up in the first pass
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

TEST(Tick, UpdateAccumulatesClockDeltas)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0);
    Tick tick = {};
    u64 first = tick_update(&tick);
    EXPECT_EQ(tick.previous, 0u);
    EXPECT_EQ(first, tick.current); // the first delta is the whole clock reading
    EXPECT_EQ(tick.accumulator, first);
    SDL_Delay(20);
    u64 before = tick.current;
    u64 second = tick_update(&tick);
    EXPECT_EQ(tick.previous, before);
    EXPECT_EQ(second, tick.current - before);
    EXPECT_GE(second, 20u);
    EXPECT_EQ(tick.delta, second);
    EXPECT_EQ(tick.accumulator, first + second);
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
