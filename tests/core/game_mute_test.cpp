#include <gtest/gtest.h>

#include "game/level/level_fixture.h"

#include "engine/music.h"

#include <SDL2/SDL_mixer.h>

namespace pondwick {

namespace {

class GameMuteTest : public LevelFixture {
protected:
    void TearDown() override
    {
        LevelFixture::TearDown();
        music_mute_set(false);
    }

    // Silent: the mixer holds the piece paused at zero volume.
    bool music_silent_check()
    {
        return Mix_PausedMusic() == 1 && Mix_VolumeMusic(-1) == 0;
    }
    bool music_heard_check()
    {
        return Mix_PlayingMusic() == 1 && Mix_PausedMusic() == 0 && Mix_VolumeMusic(-1) > 0;
    }
};

} // namespace

// M on the title, then every scene that starts its own music: none of them is heard until M again.
TEST_F(GameMuteTest, TheMuteHoldsAcrossEverySceneUntilMIsPressedAgain)
{
    game_fixture_state_set(STATE_TITLE);
    game_fixture_step(1);
    ASSERT_TRUE(music_heard_check());
    game_fixture_key_tap(SDL_SCANCODE_M);
    ASSERT_TRUE(music_muted_check());
    EXPECT_TRUE(music_silent_check());

    const StateType scenes[] = {STATE_CUTSCENE_ONE, STATE_LEVEL_ONE, STATE_ENDING_OK, STATE_TITLE};
    for (StateType scene : scenes) {
        SCOPED_TRACE(scene);
        game_fixture_state_set(scene);
        game_fixture_step(2);
        EXPECT_TRUE(music_silent_check());
    }
    // Play begins with the game music: still silent.
    level_start(STATE_LEVEL_TWO);
    countdown_skip();
    EXPECT_TRUE(level()->isStarted);
    EXPECT_TRUE(music_silent_check());
    EXPECT_TRUE(music_muted_check());

    game_fixture_key_tap(SDL_SCANCODE_M);
    EXPECT_FALSE(music_muted_check());
    EXPECT_TRUE(music_heard_check());
}

// The setting as restored from a save: set before a scene, that scene's music starts silent.
TEST_F(GameMuteTest, AMuteSetBeforeASceneKeepsItsMusicSilentAndAQuickMLiftsIt)
{
    music_mute_set(true);
    game_fixture_state_set(STATE_CUTSCENE_TWO);
    EXPECT_TRUE(music_silent_check());
    game_fixture_key_quick_tap(SDL_SCANCODE_M);
    game_fixture_step(4);
    EXPECT_FALSE(music_muted_check());
    EXPECT_TRUE(music_heard_check());
}

} // namespace pondwick
