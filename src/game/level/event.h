#pragma once
// Level events that change the rules for a while, and the amulet's powers on the number keys.

#include "base/types.h"

#include <iterator>

namespace pondwick {

struct Level;

enum LevelEvent : u32 {
    LEVEL_EVENT_NONE = 0,
    LEVEL_EVENT_ROTTEN_FOOD,
    LEVEL_EVENT_STICKY_TRAPS,
    LEVEL_EVENT_BUTTERFINGERS,
    LEVEL_EVENT_OUT_OF_BREATH,
    LEVEL_EVENT_POWER_LEECH,
    LEVEL_EVENT_VIM_AND_VIGOR,
    LEVEL_EVENT_GLUTTONY,
    LEVEL_EVENT_ANCHOR_ARMS,
    LEVEL_EVENT_COUNT
};

// Announcements, one per LevelEvent in its order.
inline constexpr const char* STRING_LEVEL_EVENTS[] = {
    "Event: None | Nothing happens...",
    "Event: Rotten Food | Don't collect the yucky food!",
    "Event: Sticky Traps | Watch out for the slowing traps!",
    "Event: Butterfingers | You can't carry as much food!",
    "Event: Out of Breath | Your stamina maximum is halved!",
    "Event: Power Leech | The power has been sapped out of you!",
    "Event: Vim and Vigor | You have infinite stamina!",
    "Event: Gluttony | Giving food to your mistress will double its value!",
    "Event: Anchor Arms | You can carry more food!",
};

// What the foresight power tells about the coming event, one per LevelEvent in its order.
inline constexpr const char* STRING_LEVEL_EVENT_FORESIGHTS[] = {
    "You feel that you may have wasted your foresight...",
    "You sniff the scent of rotting food...",
    "You feel the need to watch your step...",
    "You feel your grip will be loosened...",
    "You feel an oncoming bout of tiredness...",
    "You feel the power within you is fleeting...",
    "You sense an oncoming sensation of great energy...",
    "You hear the distant rumbles of your mistress' belly...",
    "You feel your grip will be strengthened...",
};
// A new event fails to compile until it has its announcement and its foresight.
static_assert(std::size(STRING_LEVEL_EVENTS) == LEVEL_EVENT_COUNT, "every event needs its announcement");
static_assert(std::size(STRING_LEVEL_EVENT_FORESIGHTS) == LEVEL_EVENT_COUNT, "every event needs its foresight");

// Creates the stopped event timer and its display and seeds the event choice.
void level_event_init(Level* level);
// Draws the coming event and reseeds from the next seed counter value.
void level_event_choose(Level* level);
// Per play step: starts the next event when the timer runs out, then the powers.
void level_event_tick(Level* level);
// Ends the running event and starts the coming one with a fresh timer.
void _level_event_set(Level* level);
// Applies the running event's effect.
void level_event_handle(Level* level);
// Undoes the running event's effect (restores the normal values).
void level_event_return(Level* level);
// Replaces the event timer with a new running one and its display.
void _level_event_timer_init(Level* level);
// Uses the powers whose keys were released this step, as far as the power lasts.
void _level_event_power_tick(Level* level);
// Places 5 to 9 sticky traps outside the start area.
void _level_event_sticky_traps_set(Level* level);
// Removes every sticky trap with a puff of smoke.
void _level_event_sticky_traps_clear(Level* level);
// Flashes the creature to show a power was used.
void _level_event_power_player_color_change_init(Level* level);
// One power each: effect, message, sound and flash, without cost or test.
void _level_event_foresight(Level* level);
void _level_event_cancel(Level* level);
void _level_event_extend(Level* level);
void _level_event_magnet(Level* level);
void _level_event_invigorate(Level* level);

} // namespace pondwick
