#include "ecs/components/component_pulsate.h"

#include "ecs/components/component_counter.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_counter.h"

#include <cmath>

namespace pondwick {

void component_pulsate_add(Component* component, Ecs* ecs)
{
    EntityID ownerID = component->id;
    EntityID counterID = entity_counter_add(ecs);
    ecs_component_get<ComponentPulsate>(ecs, ownerID)->counterID = counterID;
}

void component_pulsate_init(ComponentPulsate* pulsate, Ecs* ecs, const vec2* minScale, const vec2* maxScale, f32 timeScale)
{
    (void)ecs;
    pulsate->minScale[0] = (*minScale)[0];
    pulsate->minScale[1] = (*minScale)[1];
    pulsate->maxScale[0] = (*maxScale)[0];
    pulsate->maxScale[1] = (*maxScale)[1];
    pulsate->timeScale = timeScale;
}

// The swing is centred on 1 with half the bounds' span as amplitude: one full swing every
// 2 pi timeScale ticks. Recomputed from the count alone, so other changes of the scale are overwritten.
void component_pulsate_tick(Component* component, Ecs* ecs)
{
    ComponentPulsate* pulsate = ecs_component_cast<ComponentPulsate>(component);
    ComponentCounter* counter = ecs_component_get<ComponentCounter>(ecs, pulsate->counterID);
    ComponentTextureQuad* quad = ecs_component_get<ComponentTextureQuad>(ecs, component->id);

    if (!counter || !quad)
        return;

    f32 phase = (f32)counter->count / pulsate->timeScale;
    f64 c = std::cos((f64)phase);

    for (s32 i = 0; i < 2; i++)
        quad->scale[i] = (f32)(1.0 + ((f64)pulsate->maxScale[i] - (f64)pulsate->minScale[i]) * 0.5 * c);
}

void component_pulsate_delete(Component* component, Ecs* ecs)
{
    ecs_entity_delete(ecs, ecs_component_cast<ComponentPulsate>(component)->counterID);
}

} // namespace pondwick
