/*
 * Pulls colours from a target quad onto the entity's own, with init and tick sharing one copy
 * path.
 */
#include "ecs/components/component_color_match.h"

#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"

namespace pondwick {

void component_color_match_init(ComponentColorMatch* colorMatch, Ecs* ecs, EntityID targetID)
{
    // Must be stored before the call below, which reads it to find the target.
    colorMatch->targetID = targetID;
    component_color_match_tick(&colorMatch->component, ecs);
}

// A missing target is reported by the lookup's own error line and changes nothing.
void component_color_match_tick(Component* component, Ecs* ecs)
{
    ComponentColorMatch* colorMatch = ecs_component_cast<ComponentColorMatch>(component);
    ComponentTextureQuad* target =
        ecs_component_get<ComponentTextureQuad>(ecs, colorMatch->targetID);

    if (!target)
        return;

    ComponentTextureQuad* quad = ecs_component_get<ComponentTextureQuad>(ecs, component->id);

    if (!quad)
        return;

    // A colour set directly on this quad lasts only until the next tick that finds the target.
    glm_vec4_copy(target->color, quad->color);
    glm_vec4_copy(target->colorCover, quad->colorCover);
}

} // namespace pondwick
