#pragma once
// The one game record of the process. Only the entry point and the programs that drive the
// whole game (the test driver, the autopilot) name it; game code is handed the record, so a
// parameter called `game` never hides this one.

#include "core/game.h"

namespace pondwick {

// Static storage, zero-filled before game_init.
extern Game game;

} // namespace pondwick
