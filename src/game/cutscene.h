#pragma once
// Cutscenes: a picture as large as the screen leaves room for and a narration that types itself
// out centred below it, one scene per click; SPACE skips the whole cutscene.

#include "base/types.h"
#include "ecs/ecs_component.h"
#include "ecs/entities/entity_panel.h"
#include "ecs/entities/entity_prompt.h"

namespace pondwick {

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

// Where a continue mark stands: bare on the dark ground under a cutscene's narration plate, its
// words ending at the given x; or on an ending's paper plate, centred on the given x, in the
// paper's ink and with the kit's glyph of the mouse button or the controller's button.
enum CutsceneMarkPlace : u32 {
    CUTSCENE_MARK_BARE = 0,
    CUTSCENE_MARK_PAPER,
};

// The continue mark: the gold arrow and the words. After a controller its words name the
// controller's button instead of the click, and the mark is laid out again whenever the player
// changes device.
struct CutsceneContinueMark {
    EntityID textID;     // the mouse and keys' words; ENTITY_NONE while not shown or on the controller
    EntityID iconID;     // the arrow; ENTITY_NONE while not shown
    EntityID glyphID;    // on paper, the kit's mouse glyph before the mouse's words; else ENTITY_NONE
    EntityPrompt prompt; // the controller's words and button, while shown on the controller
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
    EntityID backdropID;               // the calm dark wash that fills the screen behind everything
    EntityID plateBackingID;    // the solid dark under the narration plate's glass
    EntityID shadowIDs[4];      // the shadows the frame and the plate cast on the surround
    EntityPanel frame;          // the paper frame around the picture
    EntityPanel narrationPanel; // the dark plate the narration stands on, as wide as the frame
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
void cutscene_continue_mark_delete(CutsceneContinueMark* mark, Ecs* ecs);

// A story picture's backdrop: a plain warm dark wash filling the screen behind everything
// (the cutscenes lay the scene's dimmed picture over it).
EntityID cutscene_backdrop_add(Ecs* ecs);

// Layout in BUFFER_INTERFACE screen units. The picture is drawn at the size it shows, as large as
// the screen leaves room for above the narration; under it a dark plate as wide as the frame holds
// up to three narration lines and nothing else. The two prompts have their own line under the
// plate, on the dark ground: the skip hint at the left, the continue mark at the right.
inline constexpr vec2 CUTSCENE_SPRITE_SIZE = {928.0f, 522.0f};
inline constexpr vec3 CUTSCENE_SPRITE_POSITION = {640.0f, 271.0f, 0.0f}; // the picture's centre
// The narration's top centre when it has three lines (shorter ones move down to stay centred
// on the plate): each narration stands centred on the picture's middle, its lines starting
// at one left edge.
inline constexpr vec3 CUTSCENE_DIALOGUE_POSITION = {640.0f, 552.0f, 0.0f};
inline constexpr u32 CUTSCENE_DIALOGUE_LINES = 3;
// The narration plate, just under the frame.
inline constexpr f32 CUTSCENE_NARRATION_PANEL_TOP = 544.0f;
inline constexpr f32 CUTSCENE_NARRATION_PANEL_BOTTOM = 684.0f;
// The prompts' line under the plate, this far in from the plate's sides.
inline constexpr f32 CUTSCENE_PROMPT_TOP = 688.0f;
inline constexpr f32 CUTSCENE_PROMPT_INSET = 10.0f;
// The paper frame reaches this far past the picture's edges.
inline constexpr f32 CUTSCENE_FRAME_PAD = 6.0f;
// The frame's left and right edges: the plate and the prompts line up with them.
inline constexpr f32 CUTSCENE_FRAME_LEFT = CUTSCENE_SPRITE_POSITION[0] - CUTSCENE_SPRITE_SIZE[0] / 2.0f - CUTSCENE_FRAME_PAD;
inline constexpr f32 CUTSCENE_FRAME_RIGHT = CUTSCENE_SPRITE_POSITION[0] + CUTSCENE_SPRITE_SIZE[0] / 2.0f + CUTSCENE_FRAME_PAD;
inline constexpr vec3 CUTSCENE_SKIP_TEXT_POSITION = {CUTSCENE_FRAME_LEFT + CUTSCENE_PROMPT_INSET, CUTSCENE_PROMPT_TOP, 0.0f};

// Narration lines are laid out anew to fit this many pixels: the texts' own breaks only part
// sentences where a narrower plate would want them.
inline constexpr s32 CUTSCENE_DIALOGUE_WRAP_WIDTH = 860;
// A new narration character every CUTSCENE_DIALOGUE_SPEED + 1 ticks.
inline constexpr u32 CUTSCENE_DIALOGUE_SPEED = 2;
// The skip hint fades out over this many ticks.
inline constexpr u32 CUTSCENE_SKIP_TEXT_TICKS = 300;
inline constexpr const char* CUTSCENE_SKIP_TEXT = "Press SPACE to skip cutscene...";
inline constexpr const char* CUTSCENE_SKIP_TEXT_PAD = "Press @ to skip cutscene...";
// Shown in the bottom-right corner once a narration is complete, and at the foot of an ending's
// plate: a click now moves on. Its colour on the dark ground: a warm, quieter white than the
// narration. The skip hint across from it is quieter still, a dim sand, since it matters only to a
// player who wants out.
inline constexpr vec4 CUTSCENE_CONTINUE_TEXT_COLOR = {1.0f, 0.9f, 0.7f, 1.0f};
inline constexpr vec4 CUTSCENE_SKIP_TEXT_COLOR = {0.80f, 0.72f, 0.60f, 1.0f};
inline constexpr const char* CUTSCENE_CONTINUE_TEXT = "click to continue";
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

// Builds the cursor, picture, narration and skip hint, shows scene 0 and starts the music.
// Returns false when scene 0's picture could not be loaded.
bool cutscene_init(Cutscene* cutscene, Ecs* ecs, CutsceneInfo info);
// A click on a fully shown narration moves on to the next scene; SPACE finishes the cutscene.
// Returns false when the next scene's picture could not be loaded.
bool cutscene_tick(Cutscene* cutscene);
// Does nothing: the entities go with the state machine's registry clear.
void cutscene_free(Cutscene* cutscene);

} // namespace pondwick
