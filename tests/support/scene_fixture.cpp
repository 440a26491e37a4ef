/*
 * Drives the running game into a fixed scene: it enters the level, taps space, then names the next
 * event and zeroes the event timer before stepping.
 */
#include "support/scene_fixture.h"

#include "support/game_fixture.h"

#include "ecs/components/component_timer.h"
#include "ecs/ecs.h"
#include "game/level/event.h"
#include "game/level/text_queue.h"
#include "game/state.h"

#include <SDL2/SDL.h>

namespace pondwick {

void scene_fixture_busiest_build()
{
    Game* game = game_fixture_game();
    game_fixture_input_release_all();
    game_fixture_state_set(STATE_LEVEL_FIVE);
    game_fixture_key_tap(SDL_SCANCODE_SPACE);
    Level* level = &game->state.level;
    level->nextEvent = LEVEL_EVENT_STICKY_TRAPS;
    auto* timer = ecs_component_get<ComponentTimer>(&game->ecs, level->eventTimerID);
    if (timer != nullptr)
        timer->value = 0;
    game_fixture_step(2);
    // Queued after the last step, so no step has run on these messages when the caller takes over.
    for (int i = 0; i < 4; i++)
        level_text_queue_add(level, "Event: Gluttony | Giving food to your mistress will double its value!");
    game_fixture_mouse_position_set(200, 150);
}

} // namespace pondwick
