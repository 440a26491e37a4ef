/*
 * Sets up, empties and frees the component lists and runs each pass by handing one callback slot
 * to every list in turn. Init must come before any pass, since it gives the lists their callbacks.
 * Drawing first reorders the quad list, which is why its lookup is reset there.
 */
#include "ecs/ecs.h"

#include "ecs/components/component_texture_quad.h"

#include <cstring>

namespace pondwick {

void ecs_init(Ecs* ecs, Renderer* renderer, Control* control, Input* input, Resources* resources, Postprocessing* postprocessing)
{
    ecs->renderer = renderer;
    ecs->control = control;
    ecs->input = input;
    ecs->resources = resources;
    ecs->postprocessing = postprocessing;
    ecs->isLog = true;
    for (u32 type = 0; type < COMPONENT_COUNT; type++)
        ecs_component_list_init(&ecs->lists[type], ecs, COMPONENT_INFO[type]);
}

void ecs_clear(Ecs* ecs)
{
    for (ComponentList& list : ecs->lists)
        ecs_component_list_clear(&list);
    // Reusing ids is sound only because no list holds a record with an old id any more.
    ecs->nextID = 0;
}

void ecs_free(Ecs* ecs)
{
    for (ComponentList& list : ecs->lists)
        ecs_component_list_free(&list);
    std::memset(ecs, 0, sizeof(*ecs));
}

// One pass over all lists in type order; gameplay relies on that order (the table beside ComponentType).
static void _ecs_pass(Ecs* ecs, EcsFunctionType slot)
{
    if (ecs->isFunctionDisabled[slot])
        return;
    for (ComponentList& list : ecs->lists)
        ecs_component_list_function(&list, slot);
}

void ecs_tick(Ecs* ecs)
{
    _ecs_pass(ecs, ECS_FUNCTION_TICK);
}

void ecs_update(Ecs* ecs)
{
    _ecs_pass(ecs, ECS_FUNCTION_UPDATE);
}

void ecs_draw(Ecs* ecs)
{
    // Farthest back (largest z) first; sorted even while drawing is switched off.
    vector_sort(&ecs->lists[COMPONENT_TEXTURE_QUAD].components, component_texture_quad_sort);
    // The sort moves records to new positions, so a lookup kept from before could lead an id to
    // another entity's quad.
    ecs_component_list_lookup_invalidate(&ecs->lists[COMPONENT_TEXTURE_QUAD]);
    _ecs_pass(ecs, ECS_FUNCTION_DRAW);
}

bool ecs_log_set(Ecs* ecs, bool isLog)
{
    const bool wasLog = ecs->isLog;
    ecs->isLog = isLog;
    return wasLog;
}

} // namespace pondwick
