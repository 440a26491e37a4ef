#pragma once
// The title screen: logo, background, one button per level with its progress, and the credits.

#include "base/types.h"
#include "ecs/ecs_component.h"
#include "ecs/entities/entity_panel.h"
#include "engine/vector.h"

namespace pondwick {

struct Game;
struct LevelData;

struct Title {
    Game* game;
    LevelData* levelData; // own copy of the progress, taken when the screen is built
    bool isSelected;
    u32 selectedIndex;
    u32 levelCount;
    // The level the keyboard or a controller opens: the newest open one when the screen is built,
    // moved by the arrows, d-pad or stick and by the pointer resting on a button.
    u32 focusIndex;
    EntityID focusID; // the frame behind the focused button
    EntityID cursorID;
    EntityID selectTextID;
    EntityID creditsTextID;
    EntityID backgroundID;
    EntityID logoID;
    EntityPanel noticePanel; // the notice about saved progress (game/title_notice.h), when one shows
    EntityID noticeTextID;   // ENTITY_NONE when none shows
    Vector buttons;          // EntityID of each level button, in level order
};

// Builds the screen for `count` levels of progress and plays the title music once.
void title_init(Title* title, Game* game, const LevelData* levelData, u32 count);
// Reports a click on an open level's button, or an accept (Enter, the controller's A) on the
// focused open level, through isSelected and selectedIndex; moves the focus.
void title_tick(Title* title);
// Frees the progress copy and the button list; the entities go with the registry clear.
void title_free(Title* title);
// Creates the cursor, buttons, data texts, prompt, credits, background and logo.
void _title_entity_init(Title* title, Game* game);
// Creates level `index`'s button with its status icon.
void _title_level_select_button_init(Title* title, Game* game, u32 index);
// The newest open level (the highest not locked), or 0 when all are locked.
u32 _title_focus_first_get(const Title* title);
// Moves the focus frame behind level `index`'s button.
void _title_focus_set(Title* title, u32 index);
// Creates the medal time and score text under level `index`'s button.
void _title_level_data_text_init(Title* title, Game* game, u32 index);

} // namespace pondwick
