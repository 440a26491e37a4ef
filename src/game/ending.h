#pragma once
// Endings: a closing picture, "THE END" and a tip that depends on the medals, until a click.

#include "base/types.h"
#include "ecs/ecs_component.h"
#include "engine/resources.h" // FontType
#include "game/cutscene.h"     // CutsceneContinueMark

namespace pondwick {

struct Resources;

// The scene record of an ending state; the state machine reads isFinished.
struct Ending {
    Ecs* ecs;
    EntityID endTextID;
    EntityID tipTextID;  // the tip's first sentence, which names the ending
    EntityID restTextID; // the rest of the tip, smaller and quieter on a line of its own
    EntityID medalID;    // the small medal before the rest of the tip
    EntityID starIDs[2]; // the gold stars either side of "THE END"
    EntityID backgroundID;
    u32 texture; // the ending's picture, in memory while the ending shows
    bool isFinished;
    CutsceneContinueMark continueMark;
    u32 ticks;
    CutscenePointer pointer; // hides the pointer while the mouse rests
    EntityPanel titlePanel;  // the dark plate behind the ending's two lines
    EntityID titleBackingID; // the solid dark under the plate's glass
    EntityPanel ribbon;      // the rose ribbon across the plate's top that carries "THE END"
};

// Number of endings: 0 OK, 1 good, 2 best.
inline constexpr u32 ENDING_COUNT = 3;

inline constexpr const char* STRING_ENDING_TEXT = "THE END";

// The tip shown at the top of each ending, indexed by the ending index.
inline constexpr const char* STRING_ENDING_TIP_TEXT[ENDING_COUNT] = {
    "OK ending! Earn better medals to get a better ending!",
    "Good ending! Earn better medals to get a better ending!",
    "Best ending! Congratulations!",
};

// Layout in screen units. The picture fills the window. The texts stand centred at the top, in
// one order of importance: "THE END" large on a rose ribbon, as the play screens carry their
// titles, and under it a solid plate of the panels' cream paper with, in dark ink, the sentence
// naming the ending, the rest of the tip quieter under it behind a small medal, and at the plate's
// foot the continue mark, as the result panel carries its own, with the mouse's glyph and the
// Enter key's cap, since either closes the ending. The plate has one width for every
// ending, so the three endings frame their pictures alike. The positions give each text's top centre.
inline constexpr vec2 ENDING_BG_SIZE = {1280.0f, 720.0f};
inline constexpr vec3 ENDING_BG_POSITION = {0.0f, 0.0f, 0.0f};
inline constexpr vec3 ENDING_TEXT_POSITION = {640.0f, 22.0f, 0.0f};
inline constexpr vec3 ENDING_TIP_TEXT_POSITION = {640.0f, 92.0f, 0.0f};
inline constexpr vec3 ENDING_REST_TEXT_POSITION = {640.0f, 139.0f, 0.0f};
// The rest of the tip: a hint in the smallest letters after the OK and good endings, the cheer of
// the best one a size larger. The medal before it is the ending's own: bronze, silver, gold.
inline constexpr FontType ENDING_REST_FONT[ENDING_COUNT] = {FONT_TINY, FONT_TINY, FONT_SMALL};
inline constexpr u32 ENDING_REST_MEDAL[ENDING_COUNT] = {1, 2, 3};
inline constexpr f32 ENDING_MEDAL_SIZE = 24.0f;
inline constexpr f32 ENDING_MEDAL_GAP = 6.0f;
// The plate: this far around the widest text of any ending, from this top to this bottom. Its
// three lines each get room to breathe, so the card reads calm rather than packed, while the
// picture's sky still shows round it.
inline constexpr f32 ENDING_PANEL_PAD_X = 34.0f;
inline constexpr f32 ENDING_PANEL_TOP = 60.0f;
inline constexpr f32 ENDING_PANEL_BOTTOM = 218.0f;
inline constexpr f32 ENDING_PANEL_Z = 0.5f;
// The ribbon: its ends this far past the plate's sides, from this top, this tall; in front of the
// plate. It stands clear of the window's top, so the banner hangs in the sky rather than off the edge.
inline constexpr f32 ENDING_RIBBON_REACH = 36.0f;
inline constexpr f32 ENDING_RIBBON_TOP = 16.0f;
inline constexpr f32 ENDING_RIBBON_HEIGHT = 66.0f;
inline constexpr f32 ENDING_RIBBON_Z = 0.3f;
// The stars beside "THE END": this wide, this far from its letters.
inline constexpr f32 ENDING_STAR_SIZE = 44.0f;
inline constexpr f32 ENDING_STAR_GAP = 8.0f;
// The continue mark's words' top, centred at the plate's foot.
inline constexpr f32 ENDING_CONTINUE_TOP = 176.0f;
// "THE END" in the paper's colour over a shadow in the outline's ink, as on the play screens'
// ribbons; on the paper below, the ending's sentence in that ink, as the pause and result panels
// write; the rest of the tip in a warm dark brown, a step softer than the ink but firm enough to
// read as part of the card, except on the best ending, where it is the cheer and takes a deep
// gold that still reads on the paper.
inline constexpr vec4 ENDING_TEXT_COLOR = {UI_PANEL_PAPER[0], UI_PANEL_PAPER[1], UI_PANEL_PAPER[2], 1.0f};
inline constexpr vec4 ENDING_TEXT_SHADOW_COLOR = {0.17f, 0.11f, 0.09f, 0.9f};
// The plate's solid ground, the paper itself, so no sky shows through the words.
inline constexpr vec4 ENDING_PANEL_BACKING_COLOR = {UI_PANEL_PAPER[0], UI_PANEL_PAPER[1], UI_PANEL_PAPER[2], 1.0f};
inline constexpr vec4 ENDING_TIP_TEXT_COLOR = {0.17f, 0.11f, 0.09f, 1.0f};
inline constexpr vec4 ENDING_REST_TEXT_COLOR[ENDING_COUNT] = {
    {0.36f, 0.23f, 0.14f, 1.0f},
    {0.36f, 0.23f, 0.14f, 1.0f},
    {0.64f, 0.40f, 0.06f, 1.0f},
};

// Texture id of ending index's picture (0, 1 or 2; larger indices clamp to the best ending).
u32 ending_texture_get(u32 index);

// Splits ending index's tip after its first sentence: copies that sentence, with its mark, to
// `head` and the rest, without the space between, to `rest` (empty when the tip is one sentence).
// Each buffer holds `size` characters with the terminating zero; longer parts are cut short.
void ending_tip_split(u32 index, char* head, char* rest, u64 size);
// Width in screen units of the plate behind the texts: the same for every ending.
f32 ending_panel_width_get(const Resources* resources);

// Builds the cursor, "THE END", the tip's two lines, the continue mark and the picture of ending index (0, 1 or 2), starts the wind.
// Returns false when the picture could not be loaded.
bool ending_init(Ending* ending, Ecs* ecs, u32 index);
// A click finishes the ending; the state machine then returns to the title.
void ending_tick(Ending* ending);
// Does nothing: the entities go with the state machine's registry clear.
void ending_free(Ending* ending);

} // namespace pondwick
