#pragma once
// Where the title screen's level buttons stand, in BUFFER_INTERFACE units (1280 x 720, one unit
// per window pixel at the base window size). The title builds its buttons from these; the art
// generator's preview, the soak and the autopilot aim at the same places. No includes: the
// generators read it without the game.

namespace pondwick {

// Level i's button is centred at (TITLE_BUTTON_X + TITLE_BUTTON_SPACING * i, TITLE_BUTTON_Y).
inline constexpr float TITLE_BUTTON_X = 240.0f;
inline constexpr float TITLE_BUTTON_Y = 484.0f;
inline constexpr float TITLE_BUTTON_SPACING = 200.0f;
// Level i's best time and score start at (TITLE_DATA_TEXT_X + TITLE_BUTTON_SPACING * i, TITLE_DATA_TEXT_Y).
inline constexpr float TITLE_DATA_TEXT_X = 174.0f;
inline constexpr float TITLE_DATA_TEXT_Y = 572.0f;

} // namespace pondwick
