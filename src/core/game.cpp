#include "core/game.h"

#include "engine/log.h"
#include "engine/music.h"
#include "engine/random.h"
#include "engine/resource_sound.h"
#include "engine/resource_texture.h"
#include "engine/sdl.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pondwick {

void game_init(Game* game)
{
    log_print("%s\n", "[INFO] Initializing game");
    std::memset(game, 0, sizeof(*game));
    random_seed_set(0);
    // Plain file reads: no SDL subsystem is needed yet.
    resource_shader_read();
    if (!sdl_init())
        _game_fail(game);
    // Pictures decode on a second thread while the window and the GL context are made. Not before
    // SDL is up: its start may fork a D-Bus helper, and a fork while the decoder holds an
    // allocator lock leaves the child waiting on that lock for ever (seen under the sanitizers).
    resource_textures_decode_start();
    if (!window_init(&game->window, WINDOW_TITLE, &WINDOW_SIZE, WINDOW_FLAGS))
        _game_fail(game);
    window_minimum_size_set(&game->window, &WINDOW_SIZE_MIN);
    // Sound effects decode on a second thread too, while the GL context is made, but only once the
    // window is: an effect decoded while the window was being made failed now and then as
    // "Unrecognized audio format" (the first one, under load), and decoded at once when tried again.
    resource_sounds_decode_start();
    if (!renderer_init(&game->renderer, &game->window, BUFFER_SIZES))
        _game_fail(game);
    renderer_clear_color_set(&game->renderer, &RENDERER_CLEAR_COLOR);
    for (Postprocessing& postprocessing : game->postprocessing)
        postprocessing_init(&postprocessing, &OPAQUE, &TRANSPARENT);
    if (!resources_init(&game->resources))
        _game_resource_fail(game);
    ecs_init(&game->ecs, &game->renderer, &game->control, &game->input, &game->resources, game->postprocessing);
    // Progress from the last run (a fresh start when there is none or it cannot be used).
    save_init(&game->save);
    SaveData progress;
    save_load(&game->save, &progress);
    // Before the title is built, so that a saved mute keeps its music silent from the start.
    music_mute_set(progress.isMuted);
    const SceneContext context = {&game->ecs, &game->save};
    if (!state_init(&game->state, &context, STATE_TITLE, progress.levelData))
        _game_resource_fail(game);
}

bool game_steps_run(Game* game, GameStepFunction step)
{
    while (tick_step_check(&game->tick)) {
        if (!step(game))
            return false;
        tick_step_consume(&game->tick);
    }
    return true;
}

bool game_step(Game* game)
{
    input_tick(&game->input);
    return game_step_sampled(game);
}

bool game_step_sampled(Game* game)
{
    control_tick(&game->control, &game->input);
    // The state machine may tear down the scene and build the next one before the pass.
    const StateStep step = state_tick(&game->state);
    // A picture the scene needed could not be loaded: the game ends here, once the scene's step has
    // returned, as a failed start-up does.
    if (step == STATE_STEP_FAIL)
        _game_resource_fail(game);
    // A scene built in this step sees no edge of it in its first tick pass.
    control_scene_settle(&game->control);
    ecs_tick(&game->ecs);
    // A closed window, or a quit confirmed on the title, ends the game after this step.
    if (event_press(&game->input.event, EVENT_QUIT) || step == STATE_STEP_QUIT)
        return false;
    game_fullscreen_tick(game);
    if (control_pressed(&game->control, CONTROL_MUTE))
        music_mute_set(!music_muted_check());
    return true;
}

void game_state_set(Game* game, StateType type)
{
    if (!_state_set(&game->state, type))
        _game_resource_fail(game);
}

void game_fullscreen_tick(Game* game)
{
    const Keyboard* keyboard = &game->input.keyboard;
    const bool isAlt = keyboard->current[SDL_SCANCODE_LALT] || keyboard->current[SDL_SCANCODE_RALT];
    if (!keyboard_press(keyboard, SDL_SCANCODE_F11) && !(isAlt && keyboard_press(keyboard, SDL_SCANCODE_RETURN)))
        return;
    if (window_fullscreen_check(&game->window)) {
        fullscreen_exit(&game->window, &game->renderer);
        log_print("[INFO] Full screen off\n");
    } else {
        if (fullscreen_set(&game->window, &game->renderer))
            log_print("[INFO] Full screen on\n");
        else
            log_print("[INFO] Full screen not granted by the window system; staying in a window\n");
    }
}

void game_draw(Game* game)
{
    game_frame_compose(game);
    renderer_present(&game->renderer);
}

void game_frame_compose(Game* game)
{
    renderer_update(&game->renderer);
    ecs_update(&game->ecs);
    renderer_clear_color_set(&game->renderer, &RENDERER_CLEAR_COLOR);
    renderer_clear(&game->renderer);
    // The draw pass queues every quad for its buffer; the renderer then draws and composites
    // the buffers, 0 at the back and 6 on top.
    ecs_draw(&game->ecs);
    renderer_frame_draw(&game->renderer, &game->resources.shaders[SHADER_TEXTURE_QUAD], game->postprocessing);
    renderer_picture_show(&game->renderer);
}

void game_loop(Game* game)
{
    tick_update(&game->tick);
    // A close request ends the game right after that step's registry tick: no music
    // toggle, no further step and no frame.
    if (!game_steps_run(game, game_step))
        _game_quit(game);
    // A minimised window shows nothing: no frame is drawn, and the loop sleeps until an event
    // arrives (or a step is due in a tenth of a second) instead of spinning.
    if (window_minimized_check(&game->window)) {
        SDL_WaitEventTimeout(nullptr, GAME_MINIMIZED_WAIT_MS);
        return;
    }
    // Before the first step the scene has been built but never ticked: its sprites show whole
    // sheets instead of one frame and nothing is placed yet, so the first frames are plain black.
    if (game->tick.stepCount == 0) {
        renderer_clear_color_set(&game->renderer, &RENDERER_CLEAR_COLOR);
        renderer_clear(&game->renderer);
        renderer_present(&game->renderer);
    } else {
        game_draw(game);
    }
    // Vsync paces the swap itself; otherwise no more frames than the display shows. The steps
    // keep their fixed 15 ms: the clock catches up at the next pass.
    renderer_frame_wait(&game->renderer);
}

// Shows the last error line under `lead` in a message box where one can be shown, then takes the
// quit path with status 1.
[[noreturn]] static void _game_fail_box(Game* game, const char* lead)
{
    // SDL shows the box from a forked child. A thread holding an allocator lock at the fork would
    // leave the child waiting on that lock for ever: the decoders are stopped and joined first.
    resource_textures_decode_end();
    resource_sounds_decode_end();
    // The message box returns at once where none can be shown (no display, no window system).
    // SDL's dummy and offscreen drivers have no windows: asked for a box there, SDL forks a
    // child that calls into the X11 driver it never loaded and crashes, so none is asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        log_print("[INFO] No message box could be shown | the %s video driver has no windows\n", driver);
        _game_exit(game, 1);
    }
    // Scripted runs (the tests) that make the game fail on purpose have nobody to dismiss a box.
    const char* noBox = std::getenv(GAME_NO_MESSAGE_BOX_VARIABLE);
    if (noBox != nullptr && noBox[0] != '\0') {
        log_print("[INFO] No message box shown | %s is set\n", GAME_NO_MESSAGE_BOX_VARIABLE);
        _game_exit(game, 1);
    }
    char message[LOG_ERROR_SIZE + 128];
    std::snprintf(message, sizeof(message), "%s\n\n%s", lead, log_error_last_get());
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, GAME_FAIL_TITLE, message, nullptr) < 0)
        log_print("[INFO] No message box could be shown | %s\n", SDL_GetError());
    _game_exit(game, 1);
}

void _game_fail(Game* game)
{
    _game_fail_box(game, "Pondwick cannot start on this computer.");
}

void _game_resource_fail(Game* game)
{
    log_print("%s\n", "[ERROR] Unable to load resource! Exiting...");
    _game_fail_box(game, "One of Pondwick's files is missing or damaged: reinstalling the game may mend it.");
}

void _game_quit(Game* game)
{
    _game_exit(game, 0);
}

void _game_exit(Game* game, s32 status)
{
    // A state machine that never started (start-up failed) has no progress to keep.
    if (game->state.context.ecs != nullptr)
        state_progress_save(&game->state);
    state_free(&game->state);
    ecs_free(&game->ecs);
    // Textures and the shader go while the GL context still exists.
    resources_free(&game->resources);
    renderer_free(&game->renderer);
    window_free(&game->window);
    save_free(&game->save);
    sdl_quit();
    std::memset(game, 0, sizeof(*game));
    log_print("%s\n", "[INFO] Game exited");
    std::exit(status);
}

} // namespace pondwick
