/*
 * Keeps the records of one component type in a packed vector and finds them by entity id. Lists
 * under 24 records are scanned; longer ones go through a table of id and index pairs sorted by id
 * and searched by halving. The table is used only while isLookupValid is set and its length equals
 * the record count. Pushes and removals patch it where that is cheap and otherwise mark it stale,
 * and the next search of a long list rebuilds it.
 */
#include "ecs/ecs_component_list.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace pondwick {

// Short lists are scanned; longer ones are searched through the lookup (quads, glyph
// texts and colliders run to hundreds of records, looked up many times per step).
static constexpr u32 LOOKUP_MIN_LENGTH = 24;

// Steps by elementSize in bytes because the record type is known only at run time. Widening index
// to u64 keeps the product from wrapping at 32 bits. The index is not checked, so callers keep it
// below length.
static Component* _ecs_component_list_record_get(const ComponentList* list, u32 index)
{
    return reinterpret_cast<Component*>(static_cast<u8*>(list->components.elements) +
                                        static_cast<u64>(index) * list->components.elementSize);
}

static ComponentListEntry* _ecs_component_list_entries_get(const ComponentList* list)
{
    return static_cast<ComponentListEntry*>(list->lookup.elements);
}

static Component* _ecs_component_list_scan(const ComponentList* list, EntityID id)
{
    for (u32 i = 0; i < list->components.length; i++) {
        Component* component = _ecs_component_list_record_get(list, i);
        if (component->id == id)
            return component;
    }
    return nullptr;
}

// Rebuilds the entries from the records, sorted by id.
static void _ecs_component_list_lookup_build(ComponentList* list)
{
    const u32 length = list->components.length;
    vector_free(&list->lookup);
    if (length > 0) {
        auto* entries = static_cast<ComponentListEntry*>(std::malloc(length * sizeof(ComponentListEntry)));
        for (u32 i = 0; i < length; i++)
            entries[i] = {_ecs_component_list_record_get(list, i)->id, i};
        // Only the entries move, and each index still names the record's place: records with ids
        // 7, 3, 9 give {3, 1}, {7, 0}, {9, 2}.
        std::sort(entries, entries + length,
                  [](const ComponentListEntry& a, const ComponentListEntry& b) { return a.id < b.id; });
        list->lookup.elements = entries;
        list->lookup.length = length;
    }
    list->isLookupValid = true;
}

// Position of the first entry whose id is not below id.
static u32 _ecs_component_list_lookup_find(const ComponentList* list, EntityID id)
{
    const ComponentListEntry* entries = _ecs_component_list_entries_get(list);
    const ComponentListEntry* end = entries + list->lookup.length;
    // Over ids 3, 7, 9, looking for 7 gives 1, 8 gives 2 and 10 gives 3, the length. Callers
    // therefore check the position first and then compare the id.
    const ComponentListEntry* found = std::lower_bound(
        entries, end, id, [](const ComponentListEntry& entry, EntityID value) { return entry.id < value; });
    return static_cast<u32>(found - entries);
}

void ecs_component_list_init(ComponentList* list, Ecs* ecs, ComponentInfo info)
{
    list->ecs = ecs;
    list->add = info.add;
    list->delete_ = info.delete_;
    list->tick = info.tick;
    list->update = info.update;
    list->draw = info.draw;
    list->release = info.release;
    list->type = info.type;
    vector_init(&list->components, info.size);
    vector_init(&list->lookup, sizeof(ComponentListEntry));
    // An empty lookup matches an empty list, so pushes can extend it from the first record on.
    list->isLookupValid = true;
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
    // A null result makes the caller skip the whole walk. The release callback has no slot here;
    // it runs only from clear and free.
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
        // isDisabled silences a record in every slot, isFunctionDisabled in this one alone.
        if (component->isDisabled || component->isFunctionDisabled[slot])
            continue;
        function(component, list->ecs);
    }
}

Component* ecs_component_list_get(ComponentList* list, EntityID id)
{
    // Short lists never read the lookup, so it can stay stale at no cost until the list reaches 24
    // records.
    if (list->components.length < LOOKUP_MIN_LENGTH)
        return _ecs_component_list_scan(list, id);
    // The length test catches a count that changed without the lookup being told; a changed order
    // at equal length is left to the record check below.
    if (!list->isLookupValid || list->lookup.length != list->components.length)
        _ecs_component_list_lookup_build(list);
    const u32 position = _ecs_component_list_lookup_find(list, id);
    if (position >= list->lookup.length)
        return nullptr;
    const ComponentListEntry entry = _ecs_component_list_entries_get(list)[position];
    // For a missing id the search stops at the next higher one, so the entry found may belong to
    // another entity.
    if (entry.id != id)
        return nullptr;
    Component* component = _ecs_component_list_record_get(list, entry.index);
    // An entry that no longer matches its record means the list changed behind the registry's back.
    if (component->id != id) {
        list->isLookupValid = false;
        return _ecs_component_list_scan(list, id);
    }
    return component;
}

void ecs_component_list_lookup_push(ComponentList* list)
{
    if (!list->isLookupValid)
        return;
    // Reads the last record, so the push must be done and its id set before this call, and the
    // list cannot be empty.
    const u32 index = list->components.length - 1;
    const EntityID id = _ecs_component_list_record_get(list, index)->id;
    const u32 count = list->lookup.length;
    // New entities have the highest id so far, so the entry usually goes at the end.
    if (count == index && (count == 0 || _ecs_component_list_entries_get(list)[count - 1].id < id)) {
        const ComponentListEntry entry = {id, index};
        vector_push(&list->lookup, &entry);
        return;
    }
    // Appending a lower id would break the sorted order the search depends on, so a rebuild is
    // left to the next long lookup.
    list->isLookupValid = false;
}

void ecs_component_list_lookup_remove(ComponentList* list, s32 index, EntityID id)
{
    if (!list->isLookupValid)
        return;
    const u32 position = _ecs_component_list_lookup_find(list, id);
    ComponentListEntry* entries = _ecs_component_list_entries_get(list);
    // The removed record's entry should still be here under its old index; if not, the other
    // indexes cannot be trusted for patching either.
    if (position >= list->lookup.length || entries[position].id != id ||
        entries[position].index != static_cast<u32>(index)) {
        list->isLookupValid = false;
        return;
    }
    vector_remove(&list->lookup, static_cast<s32>(position));
    // Records after the removed one moved down by one place.
    entries = _ecs_component_list_entries_get(list);
    // Entries are in id order, not index order, so all are visited. After removing index 4, 5
    // becomes 4 and 6 becomes 5, while 0 to 3 stay.
    for (u32 i = 0; i < list->lookup.length; i++) {
        if (entries[i].index > static_cast<u32>(index))
            entries[i].index--;
    }
}

void ecs_component_list_lookup_invalidate(ComponentList* list)
{
    list->isLookupValid = false;
}

static void _ecs_component_list_release(ComponentList* list)
{
    if (list->release == nullptr)
        return;
    // Disabled records are released too, since what they own must go with them.
    for (u32 i = 0; i < list->components.length; i++)
        list->release(_ecs_component_list_record_get(list, i), list->ecs);
}

void ecs_component_list_clear(ComponentList* list)
{
    // Must come before the vectors are emptied, because the callback reads the records.
    _ecs_component_list_release(list);
    vector_clear(&list->components);
    vector_clear(&list->lookup);
    list->isLookupValid = true;
}

void ecs_component_list_free(ComponentList* list)
{
    _ecs_component_list_release(list);
    vector_free(&list->components);
    vector_free(&list->lookup);
    // This also wipes the callbacks and element sizes, so the list needs ecs_component_list_init
    // before it is used again.
    std::memset(list, 0, sizeof(*list));
}

} // namespace pondwick
