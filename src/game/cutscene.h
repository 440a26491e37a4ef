#pragma once
// Cutscenes: a picture as wide as the screen leaves room for and a narration that types itself
// out centred below it, one scene per click; SPACE skips the whole cutscene.

#include "base/types.h"
#include "ecs/ecs_component.h"
#include "ecs/entities/entity_panel.h"

namespace pondwick {

struct Game;
struct Font;

// One scene: the picture's texture id and its narration.
struct CutsceneScene {
    u32 texture;
    const char* text;
};

// One cutscene: its scenes in the order they are shown.
// Loads a story picture (a cutscene's or an ending's) before it is shown; ends the game through
// the quit path, as a failed start-up does, when it cannot be decoded.
void cutscene_picture_load(Game* game, u32 texture);

struct CutsceneInfo {
    const CutsceneScene* scenes;
    u64 count;
};

// The continue mark: the gold arrow and the words on a small dark plate. Cutscenes and endings
// show it in the bottom-right corner.
struct CutsceneContinueMark {
    EntityPanel panel;
    EntityID textID; // ENTITY_NONE while not shown
    EntityID iconID;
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
    Game* game;
    EntityID dialogueID;
    EntityID spriteID;
    CutsceneInfo info;
    bool isFinished;
    u32 scene;
    CutsceneContinueMark continueMark; // shown while the narration is complete
    EntityID backdropID;               // the calm dark wash that fills the screen behind everything
    EntityPanel frame;                 // the paper frame around the picture
    EntityPanel narrationPanel;        // the dark plate the narration stands on, as wide as the frame
    EntityPanel skipPanel;             // the skip hint's plate, gone with the hint
    u32 ticks;                         // ticks since the cutscene began
    CutscenePointer pointer;           // hides the pointer while the mouse rests
};

// The continue mark, in the bottom-right corner; bobs its arrow with `ticks`.
void cutscene_continue_mark_none_set(CutsceneContinueMark* mark);
void cutscene_continue_mark_add(CutsceneContinueMark* out, Ecs* ecs);
// The arrow bobs a few units with the tick count.
void cutscene_continue_mark_tick(const CutsceneContinueMark* mark, Ecs* ecs, u32 ticks);
void cutscene_continue_mark_delete(CutsceneContinueMark* mark, Ecs* ecs);

// A story picture's backdrop: a plain warm dark wash filling the screen behind everything.
EntityID cutscene_backdrop_add(Ecs* ecs);

// Layout in BUFFER_INTERFACE screen units. The picture is drawn at the size it shows, with a
// margin above its frame; under it a dark plate as wide as the frame holds up to five narration
// lines, clear of the prompts in the bottom corners.
inline constexpr vec2 CUTSCENE_SPRITE_SIZE = {704.0f, 396.0f};
inline constexpr vec3 CUTSCENE_SPRITE_POSITION = {640.0f, 220.0f, 0.0f}; // the picture's centre
// The narration's top centre when it has five lines (shorter ones move down to stay centred on
// the plate): each narration stands centred on the picture's middle, its lines starting at one
// left edge.
inline constexpr vec3 CUTSCENE_DIALOGUE_POSITION = {640.0f, 446.0f, 0.0f};
inline constexpr u32 CUTSCENE_DIALOGUE_LINES = 5;
// The narration plate: from this far under the frame to this far below the fifth line's top.
inline constexpr f32 CUTSCENE_NARRATION_PANEL_TOP = 434.0f;
inline constexpr f32 CUTSCENE_NARRATION_PANEL_BOTTOM = 662.0f;
inline constexpr vec3 CUTSCENE_SKIP_TEXT_POSITION = {36.0f, 678.0f, 0.0f};
// The paper frame reaches this far past the picture's edges.
inline constexpr f32 CUTSCENE_FRAME_PAD = 8.0f;
// Prompts (skip hint, continue mark): small plates this far in from the bottom corners.
inline constexpr f32 CUTSCENE_PROMPT_MARGIN = 20.0f;
inline constexpr f32 CUTSCENE_PROMPT_PAD_X = 14.0f;
inline constexpr f32 CUTSCENE_PROMPT_PAD_Y = 5.0f;

// Narration wraps at the first space after a line grows past this many pixels.
inline constexpr s32 CUTSCENE_DIALOGUE_WRAP_WIDTH = 600;
// A new narration character every CUTSCENE_DIALOGUE_SPEED + 1 ticks.
inline constexpr u32 CUTSCENE_DIALOGUE_SPEED = 2;
// The skip hint fades out over this many ticks.
inline constexpr u32 CUTSCENE_SKIP_TEXT_TICKS = 300;
inline constexpr const char* CUTSCENE_SKIP_TEXT = "Press SPACE to skip cutscene...";
inline constexpr const char* CUTSCENE_SKIP_TEXT_PAD = "Press B to skip cutscene...";
// Shown in the bottom-right corner once a narration is complete, and on the endings: a click now moves on.
// Its colour, shared with the skip hint: a warm, quieter white than the narration.
inline constexpr vec4 CUTSCENE_CONTINUE_TEXT_COLOR = {1.0f, 0.9f, 0.7f, 1.0f};
inline constexpr const char* CUTSCENE_CONTINUE_TEXT = "click to continue";
inline constexpr const char* CUTSCENE_CONTINUE_TEXT_PAD = "A to continue";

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

// Builds the cursor, picture, narration and skip hint, shows scene 0 and starts the music.
void cutscene_init(Cutscene* cutscene, Game* game, CutsceneInfo info);
// A click on a fully shown narration moves on to the next scene; SPACE finishes the cutscene.
void cutscene_tick(Cutscene* cutscene);
// Does nothing: the entities go with the state machine's registry clear.
void cutscene_free(Cutscene* cutscene);

} // namespace pondwick
