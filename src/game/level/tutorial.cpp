/*
 * Turns a level's settings flags into introductory messages: one pass over a constant table hands
 * each enabled line to the message queue, which from then on does the showing, waiting and
 * rewording. Nothing is kept here between calls.
 */
#include "game/level/tutorial.h"

#include "ecs/ecs.h"

#include "game/level/level.h"
#include "game/level/text_queue.h"

namespace pondwick {

// One table row: `flag` is a pointer to a member of LevelSettings, so the table can name a setting
// without having a level. The queue keeps the `text` and `padText` pointers of a line that has
// both, so they must outlive the message, as string literals do.
struct LevelTutorialLine {
    bool LevelSettings::*flag;
    const char* text;
    const char* padText; // the same sense with the controller's buttons; null where no control is named
    ControlType control; // shown as its key-cap beside the words, where the words name one key
};

// Queued in this order; newer lines stand higher, so on screen they read bottom to top.
static constexpr LevelTutorialLine LEVEL_TUTORIAL_LINES[] = {
    {&LevelSettings::isTutorialFinal, "This is the final level! Good luck!", nullptr, CONTROL_NONE},
    {&LevelSettings::isTutorialEvents, "Unexpected events may now occur. Be aware!", nullptr, CONTROL_NONE},
    {&LevelSettings::isTutorialStamina,
     "The amulet grants you a new power! Press 1 to use some power to regain stamina.",
     "The amulet grants you a new power! Press LEFT on the d-pad to use some power to regain stamina.", CONTROL_POWER_ONE},
    {&LevelSettings::isTutorialCancel,
     "The amulet grants you a new power! Press 4 to use some power to cancel the forthcoming event.",
     "The amulet grants you a new power! Press DOWN on the d-pad to use some power to cancel the forthcoming event.", CONTROL_POWER_FOUR},
    {&LevelSettings::isTutorialForesight,
     "The amulet grants you a new power! Press 3 to use some power to foresee the forthcoming event.",
     "The amulet grants you a new power! Press RIGHT on the d-pad to use some power to foresee the forthcoming event.", CONTROL_POWER_THREE},
    {&LevelSettings::isTutorialExtend,
     "The amulet grants you a new power! Press 2 to use some power to extend the current event.",
     "The amulet grants you a new power! Press UP on the d-pad to use some power to extend the current event.", CONTROL_POWER_TWO},
    {&LevelSettings::isTutorialMagnet,
     "The amulet grants you a new power! Press 5 to use some power to attract a lot of food close to you.",
     "The amulet grants you a new power! Press Y to use some power to attract a lot of food close to you.", CONTROL_POWER_FIVE},
    {&LevelSettings::isTutorialAmulet, "The amulet unlocks new powers within. Replenish it with the green pickups.", nullptr, CONTROL_NONE},
    {&LevelSettings::isTutorialFood,
     "Get all the food you can hold and return to your mistress to feed her. Collect all food to spawn more!", nullptr, CONTROL_NONE},
    {&LevelSettings::isTutorialLunge,
     "Right click to use stamina to lunge in a direction for a quick boost. Replenish it with the red pickups.",
     "Press A to use stamina to lunge in a direction for a quick boost. Replenish it with the red pickups.", CONTROL_NONE},
    {&LevelSettings::isTutorialMove, "Move around with the mouse.", "Move around with the left stick.", CONTROL_NONE},
};

// Needs level_text_queue_init to have run and level->ecs to be set. The queue shows one message
// and holds four waiting, so each line added sends the one before it to wait, and the last enabled
// row is read first: with food, lunge and move set, move shows, then lunge, then food. With six
// flags set, the sixth add drops the first line queued.
void level_tutorial_init(Level* level)
{
    for (const LevelTutorialLine& line : LEVEL_TUTORIAL_LINES) {
        if (!(level->settings.*line.flag))
            continue;
        // Tests padText, not control: the lunge line has words for each device but no key-cap.
        if (line.padText != nullptr)
            level_text_queue_prompt_add(level, line.text, line.padText, line.control);
        else
            level_text_queue_add(level, line.text);
    }
}

} // namespace pondwick
