#pragma once
// One timed level: build-up, the countdown/play/close/done phases, the clock, the score and medals.

#include "base/types.h"
#include "ecs/ecs_component.h"
#include "ecs/entities/entity_panel.h"
#include "ecs/entities/entity_prompt.h"
#include "engine/resources.h" // FontType
#include "engine/texture_quad.h"
#include "engine/vector.h"
#include "game/level/event.h"
#include "game/level/plate.h"

namespace pondwick {

struct Ecs;
struct LevelData;

enum Medal : u32 {
    MEDAL_NONE = 0,
    MEDAL_BRONZE,
    MEDAL_SILVER,
    MEDAL_GOLD
};

// Entities the pause or the result panel may own at once.
inline constexpr u32 LEVEL_OVERLAY_ENTITY_MAX = 224;

// The pause panel's rows, each with a key or button and answering a click: resume, retry, leave, music.
enum LevelPauseRow : u32 {
    LEVEL_PAUSE_ROW_RESUME = 0,
    LEVEL_PAUSE_ROW_RETRY,
    LEVEL_PAUSE_ROW_TITLE,
    LEVEL_PAUSE_ROW_MUSIC,
    LEVEL_PAUSE_ROW_NONE
};
inline constexpr u32 LEVEL_PAUSE_PROMPT_COUNT = LEVEL_PAUSE_ROW_NONE;
// The pause panel's footer: the key that chooses (the keys that move the focus are pictures of
// their own, drawn before it).
inline constexpr u32 LEVEL_PAUSE_FOOTER_PROMPT_COUNT = 1;

// The result line is formatted into a buffer of this many bytes.
inline constexpr u64 LEVEL_RESULT_LINE_SIZE = 256;

// The entities of one panel over the level (the pause's, the result's), deleted together.
struct LevelOverlay {
    EntityID ids[LEVEL_OVERLAY_ENTITY_MAX];
    u32 count;
};

// Colour of BUFFER_WORLD in a level played at dusk (settings isWorldTint): a light warm cast, so
// the figures keep their own colours while the ground takes the dusk.
inline constexpr vec4 LEVEL_WORLD_TINT_COLOR = {1.0f, 0.96f, 0.93f, 1.0f};

// How one level plays; the five configurations are a table of the state machine.
struct LevelSettings {
    s32 bronze; // score for each medal
    s32 silver;
    s32 gold;
    s32 time;        // ticks of play
    s32 eventTime;   // ticks between two level events
    vec4 colorCover; // colour cast of render buffers 0 to 3
    // Colour of the hedge around the field (the background buffer): the level's mood on the grass
    // and the bushes. Each channel scales alike, so the scenery keeps its contrast with the grass.
    vec4 groundTint;
    u32 groundTexture; // the hedge's picture: the summer one, or a level's own season of it
    u32 planeTexture; // the field's picture: the meadow, or a level's own dressing of it
    // Colour of the field (the plane buffer): near white where the picture is drawn in its mood's
    // colours already (autumn's gold, and the night, whose glows would not survive a tint).
    vec4 planeTint;
    // The field's picture may lie mirrored left to right, so that one level does not show the same
    // place as the last: the pond, the path and the log move while the food's waves stay where
    // they are. Never upside down: the log would then lie under the event's plate at the top.
    TextureQuadFlip planeFlip;
    // Pickups' shadows become soft lights on the ground: on a dark field a shadow would vanish,
    // and the food with it.
    bool isPickupGlow;
    s32 spawnValue;  // a wave stops choosing once its items exceed this
    u64 seed;        // first spawn and event seed
    bool isPower;
    bool isEvents;
    bool isAmuletFinish;
    bool isWorldTint;
    bool isPowerForesight;
    bool isPowerCancel;
    bool isPowerMagnet;
    bool isPowerExtend;
    bool isPowerStamina;
    bool isTutorialMove;
    bool isTutorialLunge;
    bool isTutorialFood;
    bool isTutorialEvents;
    bool isTutorialAmulet;
    bool isTutorialForesight;
    bool isTutorialCancel;
    bool isTutorialMagnet;
    bool isTutorialExtend;
    bool isTutorialStamina;
    bool isTutorialFinal;
};

struct Level {
    Ecs* ecs; // the registry, which also carries the controls, the input, the resources and the post-processing
    const LevelData* record; // the level's record in the progress, as it stands before this attempt
    LevelSettings settings;
    u32 countdownStep; // 0 and 1 while counting down, 2 once play has begun
    Medal medal;       // highest medal reached
    s32 score;         // set when time is up
    s32 medalTime;     // ticks of play when the latest medal came; 0 without medal
    s32 timeLeft;      // the level timer's value, copied every step
    u32 index;
    u64 eventSeed;
    u64 spawnSeed;
    Medal nextMedal;
    LevelEvent event;
    LevelEvent nextEvent;
    Vector textQueue;        // EntityID of each message on screen, oldest first
    Vector textQueueWaiting; // LevelTextQueueWaiting of each message out of sight, oldest first
    Vector textQueueWords;   // LevelTextQueueWords per textQueue entry, same order
    EntityID planeID;
    EntityID backgroundID;
    EntityID countdownTimerID;
    EntityID cursorID;
    EntityID finishTimerID;
    EntityID medalID;
    EntityID powerMeterID;
    EntityID staminaMeterID;
    EntityID pausedTextID;
    EntityID pauseHintTextID;  // the first choice's words
    EntityID pauseMusicTextID; // the music row's words
    EntityID pauseSpeakerID;   // the speaker before the music's switch, crossed out while muted
    EntityID pauseMusicSwitchID; // the toggle switch showing whether the music plays
    // The footer's picture of the keys that move the focus: the Up and Down keys after the mouse
    // and keys, the d-pad (in the first, the second hidden) after a controller; then "Choose".
    EntityID pauseChooseIconIDs[2];
    EntityID pauseChooseTextID;
    // The key or button of each row, following the device last used while paused.
    EntityPrompt pausePrompts[LEVEL_PAUSE_PROMPT_COUNT];
    EntityPrompt pauseFooterPrompts[LEVEL_PAUSE_FOOTER_PROMPT_COUNT];
    // The warm backing on the focused row (Resume when the panel opens; Up and Down
    // move it, the pointer moves it to the row it goes over), the row under the pointer, the row
    // a left click went down on, whether Enter or A went down while paused, and the row a click or
    // Enter chose in this step.
    EntityPanel pauseHighlight;
    LevelPauseRow pauseFocusRow;
    LevelPauseRow pauseHoverRow;
    LevelPauseRow pausePressRow;
    bool isPauseAcceptDown;
    LevelPauseRow pauseClickedRow;
    EntityID playerID;
    EntityID foodTextID;
    EntityID targetID;
    EntityID scoreTextID;
    EntityID thresholdTextID;
    EntityID timerID;
    EntityID timerTextID;
    EntityID eventTimerID;
    EntityID eventTimerTextID;
    EntityID amuletID;
    EntityID centerTextID; // the one text in the middle of the screen; ENTITY_NONE when none
    u32 centerTextTicks;   // how long it shows
    // The interface kit's pieces: the event's plate, name and hourglass, the medal track's fill
    // and its three medals (bronze, silver, gold; medalID is the next one's larger picture over
    // its place), the speaker, and the message panels (one per textQueue entry, same order).
    LevelPlate eventPanel;
    EntityID eventNameTextID;
    EntityID eventIconID;
    EntityID medalBarID; // the fill of the track, from no score to gold
    EntityID medalTrackIDs[3];
    EntityID medalNameTextID; // the next medal's name, before its score under the track
    EntityID meterValueTextIDs[2]; // the stamina and power meters' percentages; power's only with the amulet
    EntityID speakerIconID;
    Vector textQueuePanels; // LevelPlate per message
    Vector textQueuePrompts; // EntityPrompt per message: its control's key-cap, or none
    // The pool of warm light and the ring under the creature, and the pin over it while the level
    // opens and while the mistress hides it; the pin bobs by the steps it has stood unpaused.
    EntityID heroLightID;
    EntityID heroRingID;
    EntityID heroMarkerID;
    u32 heroTicks;
    // Everything the pause panel and the result panel put on screen, each deleted together.
    LevelOverlay pauseOverlay;
    LevelOverlay resultOverlay;
    EntityID resultContinueID; // the continue mark, shown once the result may be left
    EntityID resultContinueTextID; // the mouse and keys' words beside it
    EntityPrompt resultPrompt;     // the controller's words and button beside it
    EntityID resultTextID;     // the result line's first part, the panel's title
    char resultLine[LEVEL_RESULT_LINE_SIZE];
    u32 resultTicks;           // steps since the result panel came
    bool isResultShown;
    bool isAmuletSpawned;
    bool isRottenFood;
    bool isMagnet;
    bool isPassed;
    bool isStarted;
    bool isPaused;
    bool isFinished;
    bool isDone;
    bool isNewBest; // set when time is up: this attempt earned a medal and beats the level's record
};

// Builds level `index` from `settings` (read, not kept); `record` is the level's record in the
// progress, which must outlive the level (a new best is judged against it).
void level_init(Level* level, Ecs* ecs, const LevelSettings* settings, u32 index, const LevelData* record);
// One fixed step of the level.
void level_tick(Level* level);
// Frees the message queue; the entities go with the registry clear.
void level_free(Level* level);
// Shows `text` in the middle of the screen, fading over `ticks`; it replaces the centre text
// before it, so "Feed!" never lands on a fading "Ready...".
void level_center_text_add(Level* level, const char* text, u32 ticks);
// Fades the centre text over the last part of its time; forgets it once it has gone.
void level_center_text_tick(Level* level);
// Removes the centre text if one still shows (the pause does, before "PAUSED").
void level_center_text_clear(Level* level);
// The colour buffer `buffer` has in play (not paused): the level's ground tint on the ground, the
// light dusk cast on the world of a level with isWorldTint; white elsewhere.
void level_buffer_color_get(const Level* level, u32 buffer, vec4 out);
// Keeps `id` with the overlay's entities (ignored once it is full).
void level_overlay_add(LevelOverlay* overlay, EntityID id);
// Adds a panel of the kit to the overlay, in BUFFER_INTERFACE_TOP, and returns it (to be tinted).
EntityPanel level_overlay_panel_add(LevelOverlay* overlay, Ecs* ecs, UiPanelStyle style, const vec4* rect, f32 z);
// Adds words in BUFFER_INTERFACE_TOP with their top-left at (x, y), depth z, in `color` for the light
// panel's paper (with no shadow),
// laid out at once (the panel may come while the tick pass stands still).
// Adds a soft drop shadow under a panel covering `rect`, at depth z and a little behind: give a z
// behind the panel's.
void level_overlay_shadow_add(LevelOverlay* overlay, Ecs* ecs, const vec4* rect, f32 z);
// Adds the sprigs that finish a panel's foot corners (`rect` the panel's), at depth z or just in front.
void level_overlay_ornaments_add(LevelOverlay* overlay, Ecs* ecs, const vec4* rect, f32 z);
EntityID level_overlay_text_add(LevelOverlay* overlay, Ecs* ecs, FontType font, const char* string, f32 x, f32 y,
                                f32 z, const vec4* color);
// Deletes every entity of the overlay (those still there) and empties it.
void level_overlay_clear(LevelOverlay* overlay, Ecs* ecs);
// Writes the result line into resultLine and clears the message queue; the result panel shows it
// (at once, or once the amulet is fetched).
void _level_finish_text_add(Level* level);

} // namespace pondwick
