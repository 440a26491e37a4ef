#pragma once
// One list of component records per type, with the type's callbacks.

#include "ecs/ecs_component.h"
#include "engine/vector.h"

namespace pondwick {

// One entry of a list's lookup: the entity and the position of its record.
struct ComponentListEntry {
    EntityID id;
    u32 index;
};

struct ComponentList {
    Ecs* ecs; // owning registry, passed to every callback
    EcsFunction add;
    EcsFunction delete_; // `delete` is a keyword
    EcsFunction tick;
    EcsFunction update;
    EcsFunction draw;
    EcsFunction release; // frees storage a record owns when the list is emptied without deletes
    ComponentType type;
    Vector components; // records in order of creation; element size = the type's record size
    // Lookup aid for long lists: ComponentListEntry per record, sorted by id. The registry
    // keeps it in step with every push and removal; a reordering of `components` makes it
    // stale, and the next lookup rebuilds it. Lookups give the same record as a scan.
    Vector lookup;
    bool isLookupValid;
};

// Stores ecs, copies the callbacks and type from info, starts an empty record list.
void ecs_component_list_init(ComponentList* list, Ecs* ecs, ComponentInfo info);
// Runs one callback slot over the list, by index with the count re-read every step.
void ecs_component_list_function(ComponentList* list, EcsFunctionType slot);
// The first record owned by id, or null; prints nothing.
Component* ecs_component_list_get(ComponentList* list, EntityID id);
// Keeps the lookup in step after a record was pushed at the end of `components`.
void ecs_component_list_lookup_push(ComponentList* list);
// Keeps the lookup in step after the record of id at index was removed from `components`.
void ecs_component_list_lookup_remove(ComponentList* list, s32 index, EntityID id);
// Marks the lookup stale after `components` was reordered (the depth sort of the quads).
void ecs_component_list_lookup_invalidate(ComponentList* list);
// Empties the list and releases its storage, and what each record owns (no delete callback runs).
void ecs_component_list_clear(ComponentList* list);
// Frees the storage and what each record owns, and zeroes the whole list record.
void ecs_component_list_free(ComponentList* list);

} // namespace pondwick
