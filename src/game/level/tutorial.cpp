#include "game/level/tutorial.h"

namespace pondwick {

void level_tutorial_init(Level* level) { (void)level; }

} // namespace pondwick
