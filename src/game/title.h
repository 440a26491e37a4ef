#pragma once
// The title screen: logo, background, one button per level with its progress, a prompt that also
// answers a click on a locked level, the credits, the sound's state and a quit that asks first.

#include "base/types.h"
#include "ecs/ecs_component.h"
#include "ecs/entities/entity_prompt.h"
#include "ecs/entities/entity_panel.h"
#include "engine/vector.h"

namespace pondwick {

struct LevelData;
struct Save;
struct SceneContext;

// The credits' parts: how the game's pictures and sounds were made, and its font.
inline constexpr u32 TITLE_CREDITS_PART_COUNT = 2;

struct Title {
    Ecs* ecs;
    Save* save; // the save module, whose notice the title shows
    LevelData* levelData; // own copy of the progress, taken when the screen is built
    bool isSelected;
    u32 selectedIndex;
    u32 levelCount;
    // The level the keyboard or a controller opens: the newest open one when the screen is built,
    // moved by the arrows, d-pad or stick and by the pointer resting on a button.
    u32 focusIndex;
    // The light ring round the focused button, which stands lifted a little above its row.
    EntityID focusRingID;
    // The play mark on the focused button, when it is open: at its bottom-left corner, clear of
    // the medal at the bottom-right. ENTITY_NONE on a locked level.
    EntityID playMarkID;
    EntityID cursorID;
    EntityID selectTextID;
    // The credits along the bottom edge: the label, and each part after its petal.
    EntityID creditsLabelID;
    EntityID creditsTextIDs[TITLE_CREDITS_PART_COUNT];
    EntityID creditsPetalIDs[TITLE_CREDITS_PART_COUNT];
    EntityID backgroundID;
    EntityID logoID;
    EntityPanel noticePanel; // the notice about saved progress (game/title_notice.h), when one shows
    EntityID noticeTextID;   // ENTITY_NONE when none shows
    Vector buttons;          // EntityID of each level button, in level order
    Vector plates;           // EntityPanel of the plate under each button, in level order
    EntityPanel promptPanel; // the ribbon under the prompt
    // The top-right corner as a small table: each key or button, then what it does.
    EntityID soundIconID;    // the speaker after the music's word, crossed out while muted
    EntityID musicTextID;    // the music's word
    EntityPrompt soundKey;   // its key or button ("M" on the keyboard)
    EntityID quitTextID;     // the quit button, with its key
    EntityPrompt quitKey;
    // One hint row centred under the level plates, above the credits, on a plate of its own:
    // what moves the focus and its word, then what plays the focused open level and its word. After
    // a controller the d-pad, then A; after the mouse and keys the arrow keys, then the
    // ENTER (a click on a card plays it too, which the play mark on the card says). Its Play half
    // goes while a locked level has the focus.
    EntityID moveIconID;       // the d-pad
    EntityPrompt moveKeys[2];  // the arrow keys
    EntityID chooseTextID;
    EntityID acceptIconID;     // the controller's A
    EntityPrompt acceptKey;    // ENTER
    EntityID playTextID;
    EntityPanel hintPanel;     // their plate
    InputDevice device; // the device the title's glyphs are laid out for
    EntityPanel cornerPanel; // the plate behind the speaker and the quit button
    u32 answerTicks;      // steps left of a locked level's answer shown in place of the prompt
    bool isQuitAsked;     // the question before quitting is on screen
    EntityPanel askPanel; // the question's panel, text and two answers; ENTITY_NONE when not asked
    EntityID askTextID;
    EntityPrompt askQuit; // each answer with its key or button for the device last used
    EntityPrompt askStay;
    bool isQuit; // the player answered yes: the game closes through its quit path after this step
};

// The prompt over the level buttons, and how long a locked level's answer replaces it.
inline constexpr const char* TITLE_LEVEL_SELECT_TEXT = "Select level...";
inline constexpr const char* TITLE_LOCKED_TEXT_FORMAT = "Earn a medal on level %u to open it";
inline constexpr u32 TITLE_ANSWER_TICKS = 200;
// What a level's data text says before its first attempt.
inline constexpr const char* TITLE_NOT_PLAYED_TEXT = "Not played yet";
// The question before quitting and its answers: ENTER, the controller's A or a click quits; ESC,
// Back (or B) or a click stays. Each answer's words follow its key-cap or button.
inline constexpr const char* TITLE_QUIT_TEXT = "Quit";
inline constexpr const char* TITLE_ASK_TEXT = "Quit Pondwick? Your progress is saved.";
inline constexpr const char* TITLE_ASK_QUIT_TEXT = "@  Quit";
inline constexpr const char* TITLE_ASK_STAY_TEXT = "@  Stay";
// What the glyphs on the title do: the corner's keys, and after a controller its buttons.
inline constexpr const char* TITLE_MUSIC_TEXT = "Music";
inline constexpr const char* TITLE_PLAY_TEXT = "Play";
inline constexpr const char* TITLE_CHOOSE_TEXT = "Choose";
// How far the focused button stands above its row.
inline constexpr f32 TITLE_FOCUS_LIFT = 8.0f;

// Builds the screen for `count` levels of progress and plays the title music once.
void title_init(Title* title, const SceneContext* context, const LevelData* levelData, u32 count);
// Reports a click on an open level's button through isSelected and selectedIndex; answers a
// click on a locked one; asks before quitting (ESC, Back or the quit button) and sets isQuit on yes.
void title_tick(Title* title);
// Frees the progress copy and the button list; the entities go with the registry clear.
void title_free(Title* title);
// Creates the cursor, buttons, data texts, prompt, credits, background and logo.
void _title_entity_init(Title* title, Ecs* ecs);
// Creates level `index`'s button with its status icon.
void _title_level_select_button_init(Title* title, Ecs* ecs, u32 index);
// Creates the medal time and score text under level `index`'s button; a locked level never
// played has none.
void _title_level_data_text_init(Title* title, Ecs* ecs, u32 index);
// The data text of one level's progress into `out` (`size` bytes): the medal time and score,
// the score alone after an attempt without medal, or "Not played yet".
void title_level_data_text_get(const LevelData* data, char* out, u64 size);

} // namespace pondwick
