#pragma once
// Scenes built through the game fixture for tests and benchmarks that need the same picture.

namespace pondwick {

// Level 5 in play with its first wave, a set of sticky traps and four messages, the cursor at
// (200, 150): the busiest scene of the game. Needs a started game (game_fixture_start).
void scene_fixture_busiest_build();

} // namespace pondwick
