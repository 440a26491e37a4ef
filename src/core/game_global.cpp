#include "core/game_global.h"

namespace pondwick {

Game game;

} // namespace pondwick
