#include "ecs/ecs_component_list.h"

#include <cstring>

namespace pondwick {

void ecs_component_list_init(ComponentList* list, Ecs* ecs, ComponentInfo info)
{
    list->ecs = ecs;
    list->add = info.add;
    list->delete_ = info.delete_;
    list->tick = info.tick;
    list->update = info.update;
    list->draw = info.draw;
    list->type = info.type;
    vector_init(&list->components, info.size);
}

static EcsFunction _ecs_component_list_slot_get(const ComponentList* list, EcsFunctionType slot)
{
    switch (slot) {
    case ECS_FUNCTION_ADD:
        return list->add;
    case ECS_FUNCTION_DELETE:
        return list->delete_;
    case ECS_FUNCTION_TICK:
        return list->tick;
    case ECS_FUNCTION_UPDATE:
        return list->update;
    case ECS_FUNCTION_DRAW:
        return list->draw;
    default:
        return nullptr;
    }
}

void ecs_component_list_function(ComponentList* list, EcsFunctionType slot)
{
    EcsFunction function = _ecs_component_list_slot_get(list, slot);
    if (!function)
        return;
    // Callbacks add and delete records while we walk: go by index, re-read the count
    // every step and never keep a record pointer across a call.
    for (u32 i = 0; i < list->components.length; i++) {
        Component* component = static_cast<Component*>(vector_get(&list->components, static_cast<s32>(i)));
        if (component->isDisabled || component->isFunctionDisabled[slot])
            continue;
        function(component, list->ecs);
    }
}

Component* ecs_component_list_get(const ComponentList* list, EntityID id)
{
    for (u32 i = 0; i < list->components.length; i++) {
        Component* component = static_cast<Component*>(vector_get(&list->components, static_cast<s32>(i)));
        if (component->id == id)
            return component;
    }
    return nullptr;
}

void ecs_component_list_clear(ComponentList* list)
{
    vector_clear(&list->components);
}

void ecs_component_list_free(ComponentList* list)
{
    vector_free(&list->components);
    std::memset(list, 0, sizeof(*list));
}

} // namespace pondwick
