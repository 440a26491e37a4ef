/*
 * Starts the shared game through game_fixture_start; SetUp asks again, so a failed start fails
 * each test before its body runs.
 */
#include "support/game_fixture.h"

namespace pondwick {

void GameFixture::SetUpTestSuite()
{
    game_fixture_start();
}

void GameFixture::SetUp()
{
    ASSERT_TRUE(game_fixture_start());
    game_fixture_input_release_all();
}

Game* GameFixture::g()
{
    return game_fixture_game();
}

State* GameFixture::state()
{
    return &game_fixture_game()->state;
}

Ecs* GameFixture::ecs()
{
    return &game_fixture_game()->ecs;
}

} // namespace pondwick
