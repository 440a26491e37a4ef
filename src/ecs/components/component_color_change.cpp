#include "ecs/components/component_color_change.h"

#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_timer.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_timer.h"

namespace pondwick {

// Placeholder start of the owned timer until init; all bits set, read back as -1.
static constexpr u32 TIMER_PLACEHOLDER = 0xFFFFFFFFu;

// The colour the change writes: the quad's when the entity has one, else its text's; null with neither.
// Looked up quietly: an entity may have either.
static vec4* _component_color_change_target_get(Ecs* ecs, EntityID id, bool isColorCover)
{
    ComponentTextureQuad* quad = ecs_component_check<ComponentTextureQuad>(ecs, id);
    ComponentText* text = ecs_component_check<ComponentText>(ecs, id);

    if (quad)
        return isColorCover ? &quad->colorCover : &quad->color;
    if (text)
        return isColorCover ? &text->colorCover : &text->color;
    return nullptr;
}

void component_color_change_add(Component* component, Ecs* ecs)
{
    EntityID ownerID = component->id;
    EntityID timerID = entity_timer_add(ecs, TIMER_PLACEHOLDER);
    ecs_component_get<ComponentTimer>(ecs, timerID)->component.isDisabled = true;

    ComponentColorChange* colorChange = ecs_component_get<ComponentColorChange>(ecs, ownerID);
    colorChange->timerID = timerID;
    // Inert until init.
    colorChange->component.isDisabled = true;
}

void component_color_change_init(ComponentColorChange* colorChange, Ecs* ecs, const vec4* start, const vec4* end,
                                 u32 ticks, bool isColorCover, bool isRestore)
{
    glm_vec4_copy((f32*)*end, colorChange->end);
    glm_vec4_copy((f32*)*start, colorChange->start);

    vec4* target = _component_color_change_target_get(ecs, colorChange->component.id, isColorCover);

    if (target)
        glm_vec4_copy(*target, colorChange->restore);

    ComponentTimer* timer = ecs_component_get<ComponentTimer>(ecs, colorChange->timerID);

    if (timer) {
        component_timer_init(timer, ecs, ticks);
        timer->component.isDisabled = false;
    }

    colorChange->isColorCover = isColorCover;
    colorChange->isRestore = isRestore;
    colorChange->isFinished = false;
    colorChange->component.isDisabled = false;

    // A change over 0 ticks lands on `end` at once: the timer reads 0 from the start.
    f32 share = ticks == 0 ? 0.0f : 1.0f / (f32)ticks;

    for (s32 i = 0; i < 4; i++)
        colorChange->step[i] = (colorChange->start[i] - colorChange->end[i]) * share;
}

// The timer counts down from `ticks`, so the colour moves linearly from start - step after the first
// tick to exactly `end`. A text's glyphs take its colours at the text's tick, earlier in the pass, so
// a text fades one tick behind.
void component_color_change_tick(Component* component, Ecs* ecs)
{
    ComponentColorChange* colorChange = ecs_component_cast<ComponentColorChange>(component);

    if (colorChange->isFinished)
        return;

    vec4* target = _component_color_change_target_get(ecs, component->id, colorChange->isColorCover);

    if (!target)
        return;

    ComponentTimer* timer = ecs_component_get<ComponentTimer>(ecs, colorChange->timerID);

    if (!timer)
        return;

    for (s32 i = 0; i < 4; i++)
        (*target)[i] = colorChange->end[i] + (f32)timer->value * colorChange->step[i];

    if (timer->isFinished) {
        colorChange->isFinished = true;

        if (colorChange->isRestore)
            glm_vec4_copy(colorChange->restore, *target);
    }
}

void component_color_change_delete(Component* component, Ecs* ecs)
{
    ecs_entity_delete(ecs, ecs_component_cast<ComponentColorChange>(component)->timerID);
}

} // namespace pondwick
