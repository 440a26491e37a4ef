#pragma once
// The interface kit's sheets: how the pictures drawn by tools/gfxgen are cut. The generator and
// the game's prefabs (entity_panel, entity_keycap, entity_icon) both read these numbers, so the
// two never disagree. No includes: the generator uses this header without the game.

namespace pondwick {

// uiPanel.png: one row of square cells, one per panel style. Each cell is cut as a nine-slice:
// corners of UI_PANEL_CORNERS[style] pixels keep their size, the edges stretch along their
// length and the middle stretches both ways.
enum UiPanelStyle : unsigned {
    UI_PANEL_DARK = 0,  // warm dark glass with a gold line: messages and interface plates, white text
    UI_PANEL_LIGHT = 1, // parchment with a dark outline: pause and result panels, dark text
    UI_PANEL_KEY = 2,   // a key-cap, its lip at the bottom: a key's name on it in dark text
    UI_PANEL_RIBBON = 3, // a rose ribbon with notched ends: the title of the pause and result panels, light text
    UI_PANEL_PAD_BUMPER = 4, // a controller's shoulder button in dark plastic, domed on top: its name in white
    UI_PANEL_PAD_BACK = 5,   // the controller's Back button, a plain dark pill
    UI_PANEL_STYLE_COUNT
};
// The styles in uiPanel.png, whose cells keep their place; the ribbon is the one cell of
// uiRibbon.png, all cut the same way. The controller's shaped buttons, from UI_PANEL_PAD_BUMPER
// on, are the cells of uiPadCaps.png, smaller cells as tall as a prompt's glyph: shown at that
// height they keep their drawn rows, so their rims stay whole.
inline constexpr unsigned UI_PANEL_SHEET_STYLE_COUNT = 3;
inline constexpr unsigned UI_PANEL_PAD_CAP_COUNT = 2;
inline constexpr int UI_PANEL_CELL = 48;
inline constexpr int UI_PANEL_PAD_CAP_CELL = 32;
// The flat colours of the light panel's paper and the key-cap's face (red, green, blue): words
// on them take these as their shadow colour, so the shadow vanishes into the face.
inline constexpr float UI_PANEL_PAPER[3] = {0.99f, 0.95f, 0.84f};
inline constexpr float UI_PANEL_KEY_FACE[3] = {1.0f, 0.98f, 0.92f};
inline constexpr int UI_PANEL_CORNERS[UI_PANEL_STYLE_COUNT] = {16, 16, 12, 16, 12, 14};

// uiIcons.png: one row of UI_ICON_SIZE square cells, drawn for showing at 1:1.
enum UiIcon : unsigned {
    UI_ICON_FOOD = 0,     // the bun the creature gathers
    UI_ICON_QUEEN,        // the queen's crowned face: what she has eaten, the score
    UI_ICON_CLOCK,        // the level's clock
    UI_ICON_EVENT,        // an hourglass: the running event's clock
    UI_ICON_SPEAKER_ON,   // sound on
    UI_ICON_SPEAKER_OFF,  // sound off: the speaker crossed out
    UI_ICON_MOUSE_LEFT,   // a mouse with its left button lit
    UI_ICON_MOUSE_RIGHT,  // a mouse with its right button lit
    UI_ICON_STAMINA,      // the red potion
    UI_ICON_POWER,        // the green potion
    UI_ICON_STAR,         // a gold star: a new best
    UI_ICON_CONTINUE,     // the continue mark: a gold arrow pointing down
    UI_ICON_MARKER,       // a pin in the creature's colours, pointing down at it
    // A game controller's buttons, for the prompts shown after a controller was used.
    UI_ICON_PAD_A,          // the face buttons: round, lettered, green A, red B, blue X, yellow Y
    UI_ICON_PAD_B,
    UI_ICON_PAD_X,
    UI_ICON_PAD_Y,
    UI_ICON_PAD_START,      // a small dark pill lettered START
    UI_ICON_PAD_BACK,       // a small dark pill lettered BACK
    UI_ICON_PAD_DPAD,       // the d-pad, no arm lit: the d-pad as a whole
    UI_ICON_PAD_DPAD_UP,    // the d-pad with one arm lit gold
    UI_ICON_PAD_DPAD_DOWN,
    UI_ICON_PAD_DPAD_LEFT,
    UI_ICON_PAD_DPAD_RIGHT,
    UI_ICON_PAD_LB,         // the shoulder buttons, lettered
    UI_ICON_PAD_RB,
    UI_ICON_PAD_LT,         // the triggers, lettered
    UI_ICON_PAD_RT,
    UI_ICON_PAD_STICK_LEFT, // the left stick seen from above, arrows round its cap
    UI_ICON_PAD_DPAD_LEFT_RIGHT, // the d-pad with its left and right arms lit: moving along a row
    UI_ICON_KEY_UP,              // the keyboard's Up key: a small cream cap with an arrow up
    UI_ICON_KEY_DOWN,            // the keyboard's Down key: the same cap, its arrow down
    UI_ICON_PAD_DPAD_UP_DOWN,    // the d-pad with its up and down arms lit: moving down a list
    UI_ICON_SWITCH_ON,           // a toggle switch, its track leaf green and its knob to the right
    UI_ICON_SWITCH_OFF,          // the same switch, its track grey and its knob to the left
    UI_ICON_COUNT
};
inline constexpr int UI_ICON_SIZE = 32;

// uiPieces.png: one row of UI_PIECE_SIZE square cells: what flutters round a won medal, the
// meadow's own petals and leaves and gold flecks, each drawn at a few turns and sizes (the game
// shows them unturned, at 1:1), the glint on the medal, the check of a medal reached and the
// pause rows' signs.
enum UiPiece : unsigned {
    UI_PIECE_PETAL = 0,     // a rose petal
    UI_PIECE_PETAL_TURNED,  // the same, smaller, turned the other way
    UI_PIECE_PETAL_FALLING, // the same, upside down
    UI_PIECE_BLOSSOM,       // a small cream blossom with a gold heart
    UI_PIECE_LEAF,          // a young green leaf
    UI_PIECE_LEAF_TURNED,   // the same, smaller, leaning the other way
    UI_PIECE_FLECK,         // a gold fleck, a strip of foil with one twist
    UI_PIECE_FLECK_TURNED,  // the same, smaller, standing up
    UI_PIECE_SPARKLE,       // a four-pointed glint: the shine on the medal
    UI_PIECE_TICK,          // a green check: a medal's score reached
    UI_PIECE_ROW_RESUME,    // the pause rows' signs, in the ribbon's rose: a play arrow, going on
    UI_PIECE_ROW_RETRY,     // an arrow bent round in a circle: the level again
    UI_PIECE_ROW_HOME,      // a little cottage: back to the title
    UI_PIECE_COUNT
};
inline constexpr int UI_PIECE_SIZE = 32;

// uiMedals.png: one row of UI_MEDAL_SIZE square cells: no medal (an empty ring), bronze,
// silver, gold; the frame is the level's medal (0 none to 3 gold).
inline constexpr int UI_MEDAL_SIZE = 64;
inline constexpr int UI_MEDAL_COUNT = 4;

// heroRing.png: the light ring under the creature on the field and the pool of light round it;
// the ring's outer edge lies at UI_HERO_RING_SHARE of the picture's half width.
inline constexpr int UI_HERO_RING_WIDTH = 170;
inline constexpr int UI_HERO_RING_HEIGHT = 68;
inline constexpr double UI_HERO_RING_SHARE = 100.0 / 170.0;

// focusRing.png: the light round the title's focused level card, drawn for a 128-pixel card
// centred in it, shown at 1:1. Its band is UI_FOCUS_RING_BROADEN pixels broader than a plain rim
// would need, so the focused card looks that much larger while the card itself stays 1:1.
inline constexpr int UI_FOCUS_RING_SIZE = 176;
inline constexpr int UI_FOCUS_RING_BROADEN = 4;

} // namespace pondwick
