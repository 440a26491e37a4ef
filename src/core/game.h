#pragma once
// The game context: one program-wide record holding every subsystem, start-up,
// the fixed-step main loop and the quit path.

#include "core/tick.h"
#include "base/types.h"
#include "ecs/ecs.h"
#include "engine/control.h"
#include "engine/input.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/window.h"
#include "game/save.h"
#include "game/state.h"

namespace pondwick {

inline constexpr ivec2 WINDOW_SIZE = {1280, 720};
// The smallest window: the picture at half its size, where the smallest text still reads.
inline constexpr ivec2 WINDOW_SIZE_MIN = {640, 360};
inline constexpr vec4 RENDERER_CLEAR_COLOR = {0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr const char* WINDOW_TITLE = "Pondwick";
// Resizable; on a high-density screen the drawable has the screen's own pixels.
inline constexpr u32 WINDOW_FLAGS = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
// Longest sleep of the loop while the window is minimised, in milliseconds: steps still run.
inline constexpr s32 GAME_MINIMIZED_WAIT_MS = 100;
// Title of the message box of a failed start-up.
inline constexpr const char* GAME_FAIL_TITLE = "Pondwick cannot start";
// Set (to anything but empty), a failure shows no message box: for runs with nobody to dismiss one.
inline constexpr const char* GAME_NO_MESSAGE_BOX_VARIABLE = "PONDWICK_NO_MESSAGE_BOX";

struct Game {
    Ecs ecs; // first member
    Input input;
    Control control;
    Renderer renderer;
    Resources resources;
    State state;
    Tick tick;
    Window window;
    Postprocessing postprocessing[BUFFER_COUNT]; // one colour record per render buffer
    Save save;                                   // where progress is kept between runs
};

// Start-up in fixed order; ends the process through _game_resource_fail on a resource failure and
// through _game_fail on a platform failure.
void game_init(Game* game);
// One pass of the main loop: the steps the clock owes, then one drawn frame.
void game_loop(Game* game);
// One fixed step; returns false when it must end the game instead of going on.
using GameStepFunction = bool (*)(Game* game);

// Runs `step` while the accumulator holds more than 15 ms, taking 15 ms per step.
// Returns false as soon as a step returns false (that step's 15 ms stay unconsumed).
bool game_steps_run(Game* game, GameStepFunction step);
// One fixed step: input, controls, state machine, registry tick, then the quit check;
// returns false right there when the window's close request arrived in this step, or the
// player confirmed quitting on the title, before the music toggle. Otherwise toggles the music
// on CONTROL_MUTE and returns true. A picture the state machine could not load ends the process
// through _game_resource_fail right after the state machine's step.
bool game_step(Game* game);
// The part of game_step after the input sample (controls onwards), for callers that
// write the Input record themselves.
bool game_step_sampled(Game* game);
// Switches the state machine to `type` at once; a picture the new scene cannot load ends the
// process through _game_resource_fail.
void game_state_set(Game* game, StateType type);
// F11, or Alt with Enter, pressed this step: the window goes to desktop full screen or back.
void game_fullscreen_tick(Game* game);
// Draws and presents one frame: game_frame_compose, then the buffer swap.
void game_draw(Game* game);
// One frame up to the swap: viewport, update pass, clears, draw pass, composite of buffers 0 to 6.
void game_frame_compose(Game* game);
// Frees everything in reverse order, logs and ends the process with status 0. Never returns.
[[noreturn]] void _game_quit(Game* game);
// A start-up failure of the platform (SDL, window, GL context, GLEW, GL features): stops and joins
// the decoders' threads, shows the last error line in a message box where one can be shown (not
// with GAME_NO_MESSAGE_BOX_VARIABLE set), then takes the quit path with status 1.
[[noreturn]] void _game_fail(Game* game);
// A resource that cannot be loaded, at start-up or later (a scene's picture): logs
// "[ERROR] Unable to load resource! Exiting..." after the loader's and the resource's lines, then
// ends as _game_fail does, the box showing the loader's line.
[[noreturn]] void _game_resource_fail(Game* game);
// The quit path: frees whatever was started, in reverse order, logs "[INFO] Game exited" and ends
// the process with `status`. Never returns.
[[noreturn]] void _game_exit(Game* game, s32 status);

} // namespace pondwick
