#pragma once
// GameFixture: the gtest base over the game fixture's functions (support/game_driver.h, where
// they are described): the real game, started once per test process and stepped without the clock.

#include "support/game_driver.h"

#include <gtest/gtest.h>

namespace pondwick {

// gtest base: starts the game before the first test of the suite and releases all
// input before each test; the scene and the progress carry over between tests.
class GameFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    // The running game (game_fixture_game), and the parts of it most tests read.
    Game* g();
    State* state();
    Ecs* ecs();
};

} // namespace pondwick
