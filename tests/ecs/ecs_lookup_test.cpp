// Lookups in long component lists go through an id-sorted index; they must always give the
// record a plain scan of the list would give, whatever order records were added, removed
// and reordered in.
#include <gtest/gtest.h>

#include "ecs/ecs.h"
#include "ecs/ecs_component_list.h"
#include "ecs/ecs_entity.h"
#include "engine/random.h"

#include <cstring>
#include <cstdlib>

namespace pondwick {

namespace {

// The record a scan of the list finds for id, or null.
Component* scan(const ComponentList* list, EntityID id)
{
    for (u32 i = 0; i < list->components.length; i++) {
        auto* component = static_cast<Component*>(vector_get(&list->components, static_cast<s32>(i)));
        if (component->id == id)
            return component;
    }
    return nullptr;
}

int by_id_descending(const void* a, const void* b)
{
    return static_cast<int>(static_cast<const Component*>(b)->id) - static_cast<int>(static_cast<const Component*>(a)->id);
}

} // namespace

TEST(EcsLookup, LongListLookupsMatchAScanThroughAddsRemovalsAndReordering)
{
    static Ecs ecs;
    std::memset(&ecs, 0, sizeof(ecs));
    ecs_init(&ecs, nullptr, nullptr, nullptr, nullptr, nullptr);
    ecs.isLog = false;
    ComponentList* list = &ecs.lists[COMPONENT_SOLID]; // a marker type without callbacks

    for (u32 i = 0; i < 200; i++)
        ecs_entity_add(&ecs);
    random_seed_set(7);
    for (u32 round = 0; round < 3000; round++) {
        const EntityID id = static_cast<EntityID>(random_s32_in_range(0, 200));
        const s32 action = random_s32_in_range(0, 10);
        if (action < 5)
            ecs_component_add(&ecs, COMPONENT_SOLID, id); // also in an order other than id order
        else if (action < 9)
            ecs_component_delete(&ecs, COMPONENT_SOLID, id);
        else {
            vector_sort(&list->components, by_id_descending);
            ecs_component_list_lookup_invalidate(list);
        }
        for (EntityID probe = 0; probe < 200; probe += 7)
            ASSERT_EQ(ecs_component_get(&ecs, COMPONENT_SOLID, probe), scan(list, probe)) << "round " << round;
    }
    // At most one record per entity, as with scanned lookups.
    for (EntityID id = 0; id < 200; id++) {
        u32 count = 0;
        for (u32 i = 0; i < list->components.length; i++)
            count += static_cast<Component*>(vector_get(&list->components, static_cast<s32>(i)))->id == id;
        EXPECT_LE(count, 1u);
    }
    ecs_free(&ecs);
}

} // namespace pondwick

namespace pondwick {

namespace {

u32 releaseCount = 0;
u32 deleteCount = 0;

void count_release(Component*, Ecs*)
{
    releaseCount++;
}
void count_delete(Component*, Ecs*)
{
    deleteCount++;
}

} // namespace

// Emptying the registry runs no delete callback, but every record may still release the
// storage it owns (a text's glyph list, a collider's collision list), so nothing leaks.
TEST(EcsRelease, ClearAndFreeReleaseEveryRecordWithoutDeleting)
{
    static Ecs ecs;
    std::memset(&ecs, 0, sizeof(ecs));
    ecs_init(&ecs, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(ecs.lists[COMPONENT_TEXT].release, nullptr);
    EXPECT_NE(ecs.lists[COMPONENT_CIRCLE_COLLIDER].release, nullptr);

    ComponentList* list = &ecs.lists[COMPONENT_SOLID];
    list->release = count_release;
    list->delete_ = count_delete;
    for (u32 i = 0; i < 5; i++)
        ecs_component_add(&ecs, COMPONENT_SOLID, ecs_entity_add(&ecs));

    releaseCount = deleteCount = 0;
    ecs_clear(&ecs);
    EXPECT_EQ(releaseCount, 5u);
    EXPECT_EQ(deleteCount, 0u);
    EXPECT_EQ(list->components.length, 0u);

    for (u32 i = 0; i < 3; i++)
        ecs_component_add(&ecs, COMPONENT_SOLID, ecs_entity_add(&ecs));
    releaseCount = 0;
    ecs_free(&ecs);
    EXPECT_EQ(releaseCount, 3u);
    EXPECT_EQ(deleteCount, 0u);
}

} // namespace pondwick
