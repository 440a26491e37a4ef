// Program entry: start the game, then run the loop until the quit path ends the process.

#include "core/game.h"

#include <SDL2/SDL.h>

// SDL's main wrapper; SDL turns SIGINT and SIGTERM into a quit request (SDL_QUIT),
// which the loop handles like the window's close button.
int main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    pondwick::game_init(&pondwick::game);
    for (;;)
        pondwick::game_loop(&pondwick::game);
}
