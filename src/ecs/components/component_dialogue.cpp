#include "ecs/components/component_dialogue.h"

#include "ecs/components/component_text.h"
#include "ecs/components/component_timer.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_timer.h"
#include "engine/control.h"
#include "engine/resources.h"
#include "engine/sound.h"

#include <algorithm>
#include <cstring>

namespace pondwick {

// Shows the first min(index + 1, length) characters on the entity's text, with one blip.
static void _component_dialogue_string_set(ComponentDialogue* dialogue, Ecs* ecs)
{
    u32 count = std::min(dialogue->index + 1, dialogue->length);
    char string[COMPONENT_DIALOGUE_STRING_MAX] = {};
    std::memcpy(string, dialogue->string, count);

    ComponentText* text = ecs_component_get<ComponentText>(ecs, dialogue->component.id);

    if (text)
        component_text_string_set(text, ecs, string, (s32)count);

    sound_play(&ecs->resources->sounds[SOUND_BLIP]);
}

static void _component_dialogue_timer_restart(Ecs* ecs, EntityID timerID, u32 ticks)
{
    ComponentTimer* timer = ecs_component_get<ComponentTimer>(ecs, timerID);

    if (timer)
        component_timer_init(timer, ecs, ticks);
}

void component_dialogue_add(Component* component, Ecs* ecs)
{
    EntityID ownerID = component->id;
    ecs_component_add(ecs, COMPONENT_TEXT, ownerID);
    EntityID revealTimerID = entity_timer_add(ecs, COMPONENT_DIALOGUE_REVEAL_TIMER_START);
    EntityID skipTimerID = entity_timer_add(ecs, COMPONENT_DIALOGUE_SKIP_TICKS);

    ComponentDialogue* dialogue = ecs_component_get<ComponentDialogue>(ecs, ownerID);
    dialogue->revealTimerID = revealTimerID;
    dialogue->skipTimerID = skipTimerID;
}

void component_dialogue_init(ComponentDialogue* dialogue, Ecs* ecs, const char* string, u32 speed)
{
    // The buffer keeps its terminating zero: longer strings are cut to 1023 characters.
    u32 length = (u32)strnlen(string, COMPONENT_DIALOGUE_STRING_MAX - 1);
    std::memset(dialogue->string, 0, sizeof(dialogue->string));
    std::memcpy(dialogue->string, string, length);

    dialogue->speed = speed;
    _component_dialogue_timer_restart(ecs, dialogue->revealTimerID, speed);
    _component_dialogue_timer_restart(ecs, dialogue->skipTimerID, COMPONENT_DIALOGUE_SKIP_TICKS);
    dialogue->index = 0;
    dialogue->length = length;
    dialogue->isFinished = false;

    _component_dialogue_string_set(dialogue, ecs);
}

// One more character whenever the reveal timer runs out. A release of the left button skips to the
// end, shown at the next reveal step; the skip timer (restarted with 1 by init and by every skip)
// is finished only from the second tick pass on, so the release that started a string cannot skip it.
void component_dialogue_tick(Component* component, Ecs* ecs)
{
    ComponentDialogue* dialogue = ecs_component_cast<ComponentDialogue>(component);

    if (dialogue->isFinished)
        return;

    ComponentTimer* revealTimer = ecs_component_get<ComponentTimer>(ecs, dialogue->revealTimerID);

    if (revealTimer && revealTimer->isFinished) {
        dialogue->index++;
        _component_dialogue_string_set(dialogue, ecs);

        if (dialogue->index + 1 < dialogue->length)
            _component_dialogue_timer_restart(ecs, dialogue->revealTimerID, dialogue->speed);
        else
            dialogue->isFinished = true;
    }

    ComponentTimer* skipTimer = ecs_component_get<ComponentTimer>(ecs, dialogue->skipTimerID);

    if (control_confirm_released(ecs->control) && skipTimer && skipTimer->isFinished) {
        dialogue->index = dialogue->length > 0 ? dialogue->length - 1 : 0;
        _component_dialogue_timer_restart(ecs, dialogue->revealTimerID, dialogue->speed);
        _component_dialogue_timer_restart(ecs, dialogue->skipTimerID, COMPONENT_DIALOGUE_SKIP_TICKS);
    }
}

void component_dialogue_delete(Component* component, Ecs* ecs)
{
    ComponentDialogue* dialogue = ecs_component_cast<ComponentDialogue>(component);
    EntityID revealTimerID = dialogue->revealTimerID;
    EntityID skipTimerID = dialogue->skipTimerID;

    ecs_component_delete(ecs, COMPONENT_TEXT, component->id);
    ecs_entity_delete(ecs, revealTimerID);
    ecs_entity_delete(ecs, skipTimerID);
}

} // namespace pondwick
