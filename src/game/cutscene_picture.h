#pragma once
// How large a story scene's picture is: tools/cutscenegen draws it and the cutscene shows it, so
// the two read the same numbers. No includes: the generator uses this header without the game.

namespace pondwick {

// The picture as the cutscene shows it, pixel for pixel.
inline constexpr int CUTSCENE_PICTURE_WIDTH = 896;
inline constexpr int CUTSCENE_PICTURE_HEIGHT = 504;

} // namespace pondwick
