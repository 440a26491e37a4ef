/*
 * Extends the plain text prefab with a deletion timer on the same entity, so the text and its
 * countdown share one id and go together.
 */
#include "ecs/entities/entity_text_queue_entry.h"

#include "ecs/components/component_delete_on_timer.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_text.h"

namespace pondwick {

EntityID entity_text_queue_entry_add(Ecs* ecs, const Font* font, BufferType buffer, const char* string,
                                     const vec3* position, s32 wrapWidth, u32 ticks)
{
    EntityID id = entity_text_add(ecs, font, buffer, string, position, wrapWidth);
    ecs_components_add(ecs, ENTITY_TEXT_QUEUE_ENTRY_DEPENDENCIES, id);
    // The countdown is set at creation, with no separate start call here.
    component_delete_on_timer_init(ecs_component_get<ComponentDeleteOnTimer>(ecs, id), ecs,
                                   ticks);
    return id;
}

} // namespace pondwick
