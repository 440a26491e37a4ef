#pragma once
// Prompt prefab: a line of words naming one control, with that control's glyph for the device
// the player used last: a key-cap or a mouse button after the mouse and keys, the controller's
// button after a controller. entity_prompt_tick keeps it in step with the device, so a prompt
// changes as soon as the player picks up the other device, mid-scene or while paused.
//
// Its entities are made once and kept for its life (a key-cap, an icon, the words before and
// after the glyph): an owner that deletes a group of ids at once can hold them all.

#include "ecs/entities/entity_keycap.h"
#include "engine/control.h"

namespace pondwick {

struct Font;

// Stands for the control's glyph in a prompt's words: "Press @ to skip" shows the glyph between
// "Press " and " to skip"; words without it show alone.
inline constexpr char ENTITY_PROMPT_GLYPH_MARK = '@';
// The glyph's height (key-caps and icons alike), and the longest words before or after it.
inline constexpr f32 ENTITY_PROMPT_GLYPH_HEIGHT = ENTITY_KEYCAP_HEIGHT;
inline constexpr u32 ENTITY_PROMPT_WORDS_MAX = 127;
// The entities of one prompt: the key-cap's 9 pieces and name, the icon, two texts.
inline constexpr u32 ENTITY_PROMPT_ID_COUNT = ENTITY_PANEL_PIECE_COUNT + 4;

// Where the anchor's x stands on the line.
enum EntityPromptAlign : u32 {
    ENTITY_PROMPT_ALIGN_LEFT = 0,
    ENTITY_PROMPT_ALIGN_CENTER,
    ENTITY_PROMPT_ALIGN_RIGHT,
};

struct EntityPrompt {
    ControlType control;
    // Per InputDevice: the words with ENTITY_PROMPT_GLYPH_MARK where the glyph goes, "@" for the
    // glyph alone, or null to show nothing on that device. Borrowed: static strings.
    const char* words[2];
    InputDevice device; // the device the prompt shows now
    EntityPromptAlign align;
    vec3 anchor; // x by align, y the line's middle, z the depth (the words and name just in front)
    const Font* font; // the words' font; key-cap names take the key-cap's own
    vec4 color;       // the words' colour; its alpha fades the glyph too
    EntityKeycap keycap;
    EntityID iconID;
    EntityID beforeID; // the words before the glyph
    EntityID afterID;  // the words after it
    f32 width;         // of the line as shown; 0 while it shows nothing
    // A controller's shoulder buttons and Back drawn in the kit's shaped caps rather than on a
    // plain dark cap (entity_prompt_pad_shaped_set).
    bool isPadShaped;
    // Per InputDevice, the room the glyph takes on the line (0: its own width): a key of the
    // keyboard's plain cap widens to it, any other glyph stands centred in it, so the prompts of
    // a column share one width of key.
    f32 glyphSlots[2];
};

// Adds a prompt for `control` in `buffer` with the words of each device (see EntityPrompt::words),
// laid out at once for the device last used (`ecs->control`), so it shows even while the tick
// pass stands still. `keyFont` writes the key-caps' names. Fills `out`.
void entity_prompt_add(EntityPrompt* out, Ecs* ecs, BufferType buffer, const Font* font, const Font* keyFont,
                       ControlType control, const char* mouseKeyboardWords, const char* padWords,
                       const vec3* anchor, EntityPromptAlign align);
// Lays the prompt out again when the device last used changed since; true when it did.
bool entity_prompt_tick(EntityPrompt* prompt, Ecs* ecs);
// Colour of the words (alpha also fades the glyph); `shadowFace`, when not null, is the red,
// green and blue of the face the words stand on: words on a face get no shadow.
void entity_prompt_color_set(EntityPrompt* prompt, Ecs* ecs, const vec4* color, const f32* shadowFace);
// Moves the anchor and lays the line out there.
void entity_prompt_anchor_set(EntityPrompt* prompt, Ecs* ecs, const vec3* anchor);
// Draws the controller's shoulder buttons as shoulder buttons and Back as its pill (true), or
// every named button on the plain dark cap (false, as a prompt starts); lays the line out again.
void entity_prompt_pad_shaped_set(EntityPrompt* prompt, Ecs* ecs, bool isShaped);
// Gives the glyph `keyboardWidth` of room after the mouse and keys and `padWidth` after a
// controller (see EntityPrompt::glyphSlots); lays the line out again.
void entity_prompt_glyph_slots_set(EntityPrompt* prompt, Ecs* ecs, f32 keyboardWidth, f32 padWidth);
// Width of the glyph of `control` on `device` (a key-cap's names in `keyFont`); 0 when none.
f32 entity_prompt_glyph_width_get(const Font* keyFont, ControlType control, InputDevice device);
// Width of a prompt's line on `device` (0 when it shows nothing there).
f32 entity_prompt_width_get(const EntityPrompt* prompt, Ecs* ecs, InputDevice device);
// Writes the prompt's ENTITY_PROMPT_ID_COUNT entities into `out`.
void entity_prompt_ids_get(const EntityPrompt* prompt, EntityID* out);
// Marks the record as holding no prompt.
void entity_prompt_none_set(EntityPrompt* prompt);
// Deletes every entity of the prompt (what is still there) and marks the record empty.
void entity_prompt_delete(EntityPrompt* prompt, Ecs* ecs);

} // namespace pondwick
