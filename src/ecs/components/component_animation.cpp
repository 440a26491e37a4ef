#include "ecs/components/component_animation.h"

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_timer.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_timer.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/sound.h"

namespace pondwick {

// Placeholder start of the owned timer until the first set; all bits set, read back as -1.
static constexpr u32 TIMER_PLACEHOLDER = 0xFFFFFFFFu;

// One frame step: once the timer has run out, show the next frame and restart the timer, so each
// frame stays for frameLength + 1 ticks (the timer list ticks before this one).
static void _component_animation_step(ComponentAnimation* animation, Ecs* ecs)
{
    if (animation->isFinished)
        return;

    ComponentTimer* timer = ecs_component_get<ComponentTimer>(ecs, animation->timerID);

    if (!timer || !timer->isFinished)
        return;

    if (animation->frameIndex >= animation->animation.frameCount) {
        if (animation->animation.isLoop)
            animation->frameIndex = 0;
        else {
            animation->isFinished = true;
            return;
        }
    }

    // A looping animation without frames has nothing to show.
    if (animation->animation.frameCount == 0)
        return;

    ComponentAtlas* atlas = ecs_component_get<ComponentAtlas>(ecs, animation->component.id);

    if (atlas)
        atlas->frame = animation->animation.frameIndices[animation->frameIndex];

    component_timer_init(timer, ecs, animation->animation.frameLength);
    animation->frameIndex++;
}

void component_animation_add(Component* component, Ecs* ecs)
{
    EntityID ownerID = component->id;
    EntityID timerID = entity_timer_add(ecs, TIMER_PLACEHOLDER);
    ecs_component_get<ComponentTimer>(ecs, timerID)->component.isDisabled = true;
    ecs_component_get<ComponentAnimation>(ecs, ownerID)->timerID = timerID;
}

void component_animation_set(ComponentAnimation* animation, Ecs* ecs, const Animation* source)
{
    animation->animation = *source;
    animation->frameIndex = 0;
    animation->isFinished = false;

    ComponentTimer* timer = ecs_component_get<ComponentTimer>(ecs, animation->timerID);

    if (timer) {
        component_timer_init(timer, ecs, animation->animation.frameLength);
        timer->component.isDisabled = false;
        // Marked finished so that the step below shows the first frame at once.
        timer->isFinished = true;
    }

    _component_animation_step(animation, ecs);
}

void component_animation_init(ComponentAnimation* animation, Ecs* ecs, const Animation* source)
{
    component_animation_set(animation, ecs, source);
}

void component_animation_row_set(Ecs* ecs, EntityID id, s32* row, const Animation* table, s32 index)
{
    if (index == *row)
        return;
    *row = index;

    ComponentAnimation* animation = ecs_component_get<ComponentAnimation>(ecs, id);
    if (animation)
        component_animation_set(animation, ecs, &table[index]);
}

void component_animation_sound_family_play(Ecs* ecs, SoundType first)
{
    sound_play(&ecs->resources->sounds[first + random_s32_in_range(0, 2)]);
}

void component_animation_tick(Component* component, Ecs* ecs)
{
    _component_animation_step(ecs_component_cast<ComponentAnimation>(component), ecs);
}

void component_animation_delete(Component* component, Ecs* ecs)
{
    ecs_entity_delete(ecs, ecs_component_cast<ComponentAnimation>(component)->timerID);
}

} // namespace pondwick
