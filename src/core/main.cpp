// Program entry: find the resources, honour the command line, start the game, then run
// the loop until the quit path ends the process.
//
//   pondwick [--reset-progress]
//
// --reset-progress deletes the saved progress before the game starts, so it starts afresh.

#include "core/game_global.h"
#include "core/launch.h"

#include <SDL2/SDL.h>

// SDL's main wrapper; SDL turns SIGINT and SIGTERM into a quit request (SDL_QUIT),
// which the loop handles like the window's close button.
int main(int argc, char** argv)
{
    // Started from elsewhere (an installed game, a desktop menu), the game reads res/
    // from beside its executable.
    pondwick::launch_resources_find();
    if (pondwick::launch_argument_check(argc, argv, pondwick::LAUNCH_RESET_PROGRESS)) {
        pondwick::Save save = {};
        pondwick::save_reset(&save);
    }
    pondwick::game_init(&pondwick::game);
    for (;;)
        pondwick::game_loop(&pondwick::game);
}
