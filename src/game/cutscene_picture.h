#pragma once
// How a story scene's picture file is laid out: tools/cutscenegen writes it and the cutscene cuts
// it, so the two read the same numbers. No includes: the generator uses this header without the game.

namespace pondwick {

// The picture as the cutscene shows it, pixel for pixel, fills the top of the file.
inline constexpr int CUTSCENE_PICTURE_WIDTH = 896;
inline constexpr int CUTSCENE_PICTURE_HEIGHT = 504;
// Under it lies a small, softly blurred copy of the same picture, which the cutscene stretches
// over the whole screen behind the frame: the surround takes each scene's own colours without
// a blur pass at run time. Its border repeats its edge pixels, so the smooth filtering of the
// stretched copy never reaches the picture above it or the empty strip beside it.
inline constexpr int CUTSCENE_BLUR_WIDTH = 128;
inline constexpr int CUTSCENE_BLUR_HEIGHT = 72;
inline constexpr int CUTSCENE_BLUR_BORDER = 2;
inline constexpr int CUTSCENE_BLUR_TOP = CUTSCENE_PICTURE_HEIGHT + CUTSCENE_BLUR_BORDER;
inline constexpr int CUTSCENE_BLUR_LEFT = CUTSCENE_BLUR_BORDER;
inline constexpr int CUTSCENE_FILE_HEIGHT = CUTSCENE_BLUR_TOP + CUTSCENE_BLUR_HEIGHT + CUTSCENE_BLUR_BORDER;

} // namespace pondwick
