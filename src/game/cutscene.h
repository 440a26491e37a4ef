#pragma once
// Cutscenes: a picture as large as the screen leaves room for and a narration that types itself
// out centred below it, one scene per click; SPACE skips the whole cutscene.

#include "base/types.h"
#include "ecs/ecs_component.h"
#include "ecs/entities/entity_panel.h"
#include "ecs/entities/entity_prompt.h"
#include "game/cutscene_picture.h"

namespace pondwick {

struct Resources;

struct Font;

// One scene: the picture's texture id and its narration.
struct CutsceneScene {
    u32 texture;
    const char* text;
};

// Loads a story picture (a cutscene's or an ending's) before it is shown. Returns false, with the
// loader's and the resource's lines logged, when it cannot be decoded: the game must then end as a
// failed start-up does.
bool cutscene_picture_load(Ecs* ecs, u32 texture);

// One cutscene: its scenes in the order they are shown.

struct CutsceneInfo {
    const CutsceneScene* scenes;
    u64 count;
};

// Where a continue mark stands: bare in a cutscene, its words after the mouse's glyph ending at
// the given x on the prompts' line under the narration card and the arrow in the card's corner;
// or on an ending's paper plate, centred on the given x, in the paper's ink, the arrow leading
// the line.
enum CutsceneMarkPlace : u32 {
    CUTSCENE_MARK_BARE = 0,
    CUTSCENE_MARK_PAPER,
};

// The continue mark: the gold arrow and the words, led by the kit's glyph of the mouse button with
// the Enter key's cap in them, or with the controller's button in them after a controller. The
// mark is laid out again whenever the player changes device.
struct CutsceneContinueMark {
    EntityID iconID;     // the arrow; ENTITY_NONE while not shown
    EntityID glyphID;    // the kit's mouse glyph before the words; ENTITY_NONE on the controller
    f32 arrowMiddle;     // the arrow bobs about this height
    EntityPrompt prompt; // the words with the device's key or button in them
    InputDevice device;  // the device it was laid out for
    CutsceneMarkPlace place;
    f32 x; // the bare mark's right end, the paper mark's centre
    f32 top;
};

// The pointer of a story scene or an ending: nothing there needs aiming, so it steps out of the
// picture's way once the mouse has rested a moment, and comes back as soon as the mouse moves.
struct CutscenePointer {
    EntityID cursorID; // ENTITY_NONE while the pointer rests
    s32 last[2];    // the mouse position seen last
    u32 stillTicks; // ticks since the mouse last moved
};
inline constexpr u32 CUTSCENE_POINTER_REST_TICKS = 45;

void cutscene_pointer_add(CutscenePointer* out, Ecs* ecs);
void cutscene_pointer_tick(CutscenePointer* pointer, Ecs* ecs);

// The scene record of a cutscene state; the state machine reads isFinished.
struct Cutscene {
    Ecs* ecs;
    EntityID dialogueID;
    EntityID spriteID;
    CutsceneInfo info;
    bool isFinished;
    u32 scene;
    CutsceneContinueMark continueMark; // shown while the narration is complete
    EntityID backdropID;        // the table's ground over the whole screen behind everything
    EntityID shadowIDs[4];      // the shadows the frame and the card cast on the table
    EntityPanel frame;          // the cream mat around the picture, inside the wooden moulding
    EntityPanel narrationPanel; // the parchment card the narration stands on
    u32 ticks;                  // ticks since the cutscene began
    CutscenePointer pointer;    // hides the pointer while the mouse rests
    EntityID skipID;            // the skip hint's words for the mouse and keys, while shown
    EntityPrompt skipPrompt;    // the skip hint with the controller's button
};

// The continue mark at `x` (see CutsceneMarkPlace) with its words' top at `top`.
void cutscene_continue_mark_none_set(CutsceneContinueMark* mark);
void cutscene_continue_mark_add(CutsceneContinueMark* out, Ecs* ecs, CutsceneMarkPlace place, f32 x, f32 top);
// The arrow bobs a few units with the tick count; the mark follows the device last used.
void cutscene_continue_mark_tick(CutsceneContinueMark* mark, Ecs* ecs, u32 ticks);
bool cutscene_continue_mark_check(const CutsceneContinueMark* mark);
// Width of the mark's line after the mouse and keys, its widest, with the arrow when on paper.
f32 cutscene_continue_mark_width_get(const Resources* resources, CutsceneMarkPlace place);
void cutscene_continue_mark_delete(CutsceneContinueMark* mark, Ecs* ecs);

// An ending's backdrop: a plain warm dark wash filling the screen behind everything.
EntityID cutscene_backdrop_add(Ecs* ecs);

// Layout in BUFFER_INTERFACE screen units. The picture is drawn at the size it shows; a parchment
// card exactly as wide as the frame lies over the frame's foot, so frame and card read as one
// piece, and holds up to three narration lines. The two prompts share one quiet line under the
// card, at its corners: the skip hint at the left, the continue mark at the right. The picture
// hangs in a carved wooden frame with a cream mat, on a dark plank table.
inline constexpr vec2 CUTSCENE_SPRITE_SIZE = {(f32)CUTSCENE_PICTURE_WIDTH, (f32)CUTSCENE_PICTURE_HEIGHT};
// The mat's top stands this far below the window's top.
inline constexpr f32 CUTSCENE_MARGIN = 26.0f;
// The cream mat reaches this far past the picture's edges.
inline constexpr f32 CUTSCENE_FRAME_PAD = 7.0f;
// The carved wooden moulding round the mat, and the dark line that edges it.
inline constexpr f32 CUTSCENE_WOOD_WIDTH = 14.0f;
inline constexpr f32 CUTSCENE_WOOD_EDGE = 2.0f;
inline constexpr vec3 CUTSCENE_SPRITE_POSITION = {640.0f, CUTSCENE_MARGIN + CUTSCENE_FRAME_PAD + CUTSCENE_SPRITE_SIZE[1] / 2.0f,
                                                  0.0f}; // the picture's centre
// The mat's left and right edges, and the moulding's outer ones with its dark line.
inline constexpr f32 CUTSCENE_FRAME_LEFT = CUTSCENE_SPRITE_POSITION[0] - CUTSCENE_SPRITE_SIZE[0] / 2.0f - CUTSCENE_FRAME_PAD;
inline constexpr f32 CUTSCENE_FRAME_RIGHT = CUTSCENE_SPRITE_POSITION[0] + CUTSCENE_SPRITE_SIZE[0] / 2.0f + CUTSCENE_FRAME_PAD;
inline constexpr f32 CUTSCENE_WOOD_LEFT = CUTSCENE_FRAME_LEFT - CUTSCENE_WOOD_WIDTH - CUTSCENE_WOOD_EDGE;
inline constexpr f32 CUTSCENE_WOOD_RIGHT = CUTSCENE_FRAME_RIGHT + CUTSCENE_WOOD_WIDTH + CUTSCENE_WOOD_EDGE;
inline constexpr f32 CUTSCENE_PICTURE_BOTTOM = CUTSCENE_SPRITE_POSITION[1] + CUTSCENE_SPRITE_SIZE[1] / 2.0f;
// The narration card: it covers only the picture's last strip of grass, which no scene puts
// anything in that matters, so the picture keeps its size and the card its generous padding. It
// is as wide as the moulding, so it reads as a caption plate laid over the frame's foot.
inline constexpr f32 CUTSCENE_NARRATION_PANEL_LEFT = CUTSCENE_WOOD_LEFT;
inline constexpr f32 CUTSCENE_NARRATION_PANEL_RIGHT = CUTSCENE_WOOD_RIGHT;
inline constexpr f32 CUTSCENE_NARRATION_PANEL_TOP = CUTSCENE_PICTURE_BOTTOM - 35.0f;
inline constexpr f32 CUTSCENE_NARRATION_PANEL_BOTTOM = 654.0f;
// The narration's top centre when it has three lines, which then stand in the middle of the card
// (shorter ones move down to stay there); every line is centred on the picture's middle.
inline constexpr vec3 CUTSCENE_DIALOGUE_POSITION = {640.0f, CUTSCENE_NARRATION_PANEL_TOP + 22.0f, 0.0f};
inline constexpr u32 CUTSCENE_DIALOGUE_LINES = 3;
// The narration's dark ink on the card.
inline constexpr vec4 CUTSCENE_DIALOGUE_COLOR = {0.25f, 0.16f, 0.11f, 1.0f};
// The prompts' line under the card: its middle, and how far in from the card's sides it starts.
inline constexpr f32 CUTSCENE_PROMPT_MIDDLE = 681.0f;
inline constexpr f32 CUTSCENE_PROMPT_INSET = 12.0f;
// The gold arrow that says a narration is complete bobs in the card's bottom-right corner.
inline constexpr f32 CUTSCENE_CONTINUE_ARROW_X = CUTSCENE_NARRATION_PANEL_RIGHT - 28.0f;
inline constexpr f32 CUTSCENE_CONTINUE_ARROW_Y = CUTSCENE_NARRATION_PANEL_BOTTOM - 24.0f;

// Narration lines are laid out anew to fit this many pixels: the texts' own breaks only part
// sentences where a narrower plate would want them.
inline constexpr s32 CUTSCENE_DIALOGUE_WRAP_WIDTH = 780;
// A new narration character every CUTSCENE_DIALOGUE_SPEED + 1 ticks.
inline constexpr u32 CUTSCENE_DIALOGUE_SPEED = 2;
// The skip hint fades out over this many ticks.
inline constexpr u32 CUTSCENE_SKIP_TEXT_TICKS = 300;
inline constexpr const char* CUTSCENE_SKIP_TEXT = "Press SPACE to skip cutscene...";
// The same words with the key's cap in place of its name.
inline constexpr const char* CUTSCENE_SKIP_TEXT_KEYS = "Press @ to skip cutscene...";
inline constexpr const char* CUTSCENE_SKIP_TEXT_PAD = "Press @ to skip cutscene...";
// Shown once a narration is complete, on the prompts' line under the card, and at the foot of an
// ending's plate: a click or Enter now moves on, and the words say both, the key in its cap. The two prompts on the line under the card read as one
// line: the same full cream, which stands out plainly on the dark table.
inline constexpr vec4 CUTSCENE_PROMPT_TEXT_COLOR = {1.0f, 0.93f, 0.78f, 1.0f};
inline constexpr const char* CUTSCENE_CONTINUE_TEXT = "Click or press @ to continue";
inline constexpr const char* CUTSCENE_CONTINUE_TEXT_PAD = "@ to continue";

// The six cutscenes: before levels 1 to 5, and the final one after level 5.
extern const CutsceneInfo CUTSCENE_ONE;
extern const CutsceneInfo CUTSCENE_TWO;
extern const CutsceneInfo CUTSCENE_THREE;
extern const CutsceneInfo CUTSCENE_FOUR;
extern const CutsceneInfo CUTSCENE_FIVE;
extern const CutsceneInfo CUTSCENE_FINAL;

// Width in pixels of the widest line of `text` (lines end at '\n') in `font`: a centred text
// starts half of it left of its centre.
f32 cutscene_text_width_get(const Font* font, const char* text);
// Lays `text` out anew in lines no wider than `width` in `font`, breaking only between words (its
// own breaks count as spaces; a single word wider than `width` keeps a line of its own). Writes
// at most `size` - 1 characters and a terminating zero to `out`; returns the number of lines.
u32 cutscene_text_wrap(const Font* font, const char* text, f32 width, char* out, u64 size);
// Writes `text` to `out` with each line led by as many spaces as centre it, to within half a
// space, on the widest line, so a left-aligned text reads as centred lines. Writes at most `size` - 1
// characters and a terminating zero; lines that would not fit are cut at the end.
void cutscene_text_centre(const Font* font, const char* text, char* out, u64 size);

// Builds the cursor, picture, narration and skip hint, shows scene 0 and starts the music.
// Returns false when scene 0's picture could not be loaded.
bool cutscene_init(Cutscene* cutscene, Ecs* ecs, CutsceneInfo info);
// A click on a fully shown narration moves on to the next scene; SPACE finishes the cutscene.
// Returns false when the next scene's picture could not be loaded.
bool cutscene_tick(Cutscene* cutscene);
// Does nothing: the entities go with the state machine's registry clear.
void cutscene_free(Cutscene* cutscene);

} // namespace pondwick
