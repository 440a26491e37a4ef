#pragma once
// The game fixture's functions: the real game, started once per process and stepped without
// the clock. Callers set the mouse, buttons and keys for the next steps, run steps (the game's
// own step after the input sample: controls, state machine, registry tick, quit check, music
// toggle), draw a frame and read window pixels back. Nothing here uses GoogleTest, so the
// autopilot, the soak and the benchmarks drive the game through the same functions; tests
// take them with the gtest base GameFixture from support/game_fixture.h.
//
// Requirements: run from the build directory (res/ is read from the working
// directory) with a display (xvfb-run) and SDL_AUDIODRIVER=dummy, as ctest does.
//
// Usage:
//   class TitleTest : public GameFixture {};
//   TEST_F(TitleTest, ClickOnLevelOneStartsCutscene) {
//       game_fixture_state_set(STATE_TITLE);       // fresh scene, progress kept
//       game_fixture_mouse_position_set(640, 360); // window pixels
//       game_fixture_click(SDL_BUTTON_LEFT);       // down 2 steps, then up 1 step
//       game_fixture_step(1);
//       EXPECT_EQ(game_fixture_game()->state.type, STATE_CUTSCENE_ONE);
//   }
//
// Progress: game_fixture_start points PONDWICK_DATA_DIR at a fresh temporary folder (removed
// when the process ends), so tests, the autopilot and the soak never touch a player's file.
//
// Everything here works on the one global `game`. The process is never ended by the
// fixture: a window close request is only reported (game_fixture_step returns false),
// and a game_init that would end the process (missing resources) fails the run instead.

#include "core/game.h"

namespace pondwick {

// Starts the real game once per process (game_init); later calls do nothing.
// Returns false when it could not start (then the process has already failed loudly).
bool game_fixture_start();
// The running game (the global `game`).
Game* game_fixture_game();
// The fresh progress folder made by game_fixture_start (empty text before it).
const char* game_fixture_data_dir_get();

// Input for the following steps. Keys are SDL scancodes (0 to 254), buttons SDL button
// numbers (1 to 5), positions window pixels. Values stay until changed.
void game_fixture_key_set(u32 scancode, bool isDown);
void game_fixture_mouse_button_set(u32 button, bool isDown);
void game_fixture_mouse_position_set(s32 x, s32 y);
// Makes the next step see a window close request (once), as the quit event would.
void game_fixture_quit_request();
// Makes the next step see the window lose the focus (once), as switching away or minimising would.
void game_fixture_focus_lose();
// All keys and buttons up (the mouse position stays).
void game_fixture_input_release_all();

// Runs `count` fixed steps. Each step first writes the Input record the way input_tick
// does (current -> previous, then the values set above; SDL's queue is drained and
// ignored), then runs the game's step. Returns false as soon as a step reported the
// close request (the step stops right after the registry tick, as in the game); true otherwise.
bool game_fixture_step(u32 count = 1);
// Presses a key for `heldSteps` steps, then releases it for one step.
void game_fixture_key_tap(u32 scancode, u32 heldSteps = 1);
// Presses a mouse button for `heldSteps` steps (2 makes buttons click), then releases it for one step.
void game_fixture_click(u32 button, u32 heldSteps = 2);
// A key (or button) that goes down and up again between two samples, as the game's poll would
// have taken it off SDL's queue: the following steps see it through the game's latch (down for
// two steps, then up). Nothing is stepped here.
void game_fixture_key_quick_tap(u32 scancode);
void game_fixture_mouse_quick_click(u32 button);

// A virtual game controller (SDL's virtual joystick, mapped as a standard controller): plugged in
// and pulled out as a real one would be, seen by the game from the next step's poll on. Buttons
// are SDL_CONTROLLER_BUTTON_*, axes SDL_CONTROLLER_AXIS_* with sticks -1 to 1 (y down) and
// triggers 0 to 1; values stay until changed and reach the game one step after they are set.
// Attaching returns false (and says why) when SDL cannot make one.
bool game_fixture_pad_attach();
void game_fixture_pad_detach();
void game_fixture_pad_button_set(u32 button, bool isDown);
void game_fixture_pad_axis_set(u32 axis, f32 value);
// Presses a controller button for `heldSteps` steps, then releases it; returns once the game has
// seen the release (the steps are one more each way, as the values arrive a step late).
void game_fixture_pad_button_tap(u32 button, u32 heldSteps = 1);

// Switches the state machine to `type` at once (the game's own game_state_set).
void game_fixture_state_set(StateType type);
// Draws one frame into the window's back buffer (everything but the swap).
void game_fixture_frame_draw();
// RGBA of the window pixel (x, y), y from the top, as last drawn by game_fixture_frame_draw.
void game_fixture_pixel_get(s32 x, s32 y, u8 out[4]);
// Swaps the window's buffers (shows the last drawn frame).
void game_fixture_present();

} // namespace pondwick
