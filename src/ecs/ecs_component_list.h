#pragma once
// One list of component records per type, with the type's callbacks.

#include "ecs/ecs_component.h"
#include "engine/vector.h"

namespace pondwick {

struct ComponentList {
    Ecs* ecs; // owning registry, passed to every callback
    EcsFunction add;
    EcsFunction delete_; // `delete` is a keyword
    EcsFunction tick;
    EcsFunction update;
    EcsFunction draw;
    ComponentType type;
    Vector components; // records in order of creation; element size = the type's record size
};

// Stores ecs, copies the callbacks and type from info, starts an empty record list.
void ecs_component_list_init(ComponentList* list, Ecs* ecs, ComponentInfo info);
// Runs one callback slot over the list, by index with the count re-read every step.
void ecs_component_list_function(ComponentList* list, EcsFunctionType slot);
// The first record owned by id, or null; prints nothing.
Component* ecs_component_list_get(const ComponentList* list, EntityID id);
// Empties the list and releases its storage.
void ecs_component_list_clear(ComponentList* list);
// Frees the storage and zeroes the whole list record.
void ecs_component_list_free(ComponentList* list);

} // namespace pondwick
