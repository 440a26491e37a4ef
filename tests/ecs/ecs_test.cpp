/*
 * Checks the entity registry by comparing a log of callback invocations with the sequence each
 * test expects. The fixture initialises a registry, strips the callbacks from its lists and puts
 * recorders on five of them, so adds, deletes and passes leave entries in the log. A tick recorder
 * then runs an optional hook, through which a test changes the registry in the middle of a pass.
 * Log and hook are globals that outlive a fixture, so they are reset around each test. Tests
 * usually build their entities first, empty the log, and only then make the call they examine.
 */
#include <gtest/gtest.h>

#include "support/output_capture.h"
#include "ecs/components/component_collide_slow.h"
#include "ecs/components/component_take_food.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace pondwick {

namespace {

// Every callback invocation, in order: slot, type and entity.
struct Call {
    EcsFunctionType slot;
    ComponentType type;
    EntityID id;
    // Memberwise equality lets a test compare a whole log with an expected vector in one check,
    // order included.
    bool operator==(const Call&) const = default;
};

// The callbacks receive just the record and the registry, so the log has to be reachable without
// any further argument.
std::vector<Call> calls;
// Optional per-test behaviour run inside the tick callback, after recording.
void (*onTick)(Component* component, Ecs* ecs, ComponentType type) = nullptr;

// Slot and type are template arguments because the callback signature carries neither. Each
// instantiation is a separate function that knows which list and slot it was put on.
template <EcsFunctionType SLOT, ComponentType TYPE>
void record(Component* component, Ecs* ecs)
{
    // The id is copied into the log before the hook runs, because the hook may delete the very
    // record that component points to.
    calls.push_back({SLOT, TYPE, component->id});
    if (SLOT == ECS_FUNCTION_TICK && onTick)
        onTick(component, ecs, TYPE);
}

// Overwrites all five slots of one list, so it has to run after ecs_init, which fills the slots
// from the component table.
template <ComponentType TYPE>
void install(Ecs* ecs)
{
    ComponentList* list = &ecs->lists[TYPE];
    list->add = record<ECS_FUNCTION_ADD, TYPE>;
    list->delete_ = record<ECS_FUNCTION_DELETE, TYPE>;
    list->tick = record<ECS_FUNCTION_TICK, TYPE>;
    list->update = record<ECS_FUNCTION_UPDATE, TYPE>;
    list->draw = record<ECS_FUNCTION_DRAW, TYPE>;
}

// A registry with no game behind it: the real callbacks are replaced by recorders on
// a few lists and removed everywhere else, so passes call nothing but the recorders.
class EcsTest : public ::testing::Test {
protected:
    Ecs ecs = {};

    void SetUp() override
    {
        ecs_init(&ecs, nullptr, nullptr, nullptr, nullptr, nullptr);
        // Without this wipe, adding a type that has no recorder would run its real callback
        // against a registry that was initialised with null pointers.
        for (ComponentList& list : ecs.lists)
            list.add = list.delete_ = list.tick = list.update = list.draw = nullptr;
        install<COMPONENT_TIMER>(&ecs);
        install<COMPONENT_COUNTER>(&ecs);
        install<COMPONENT_PHYSICS>(&ecs);
        install<COMPONENT_TEXTURE_QUAD>(&ecs);
        install<COMPONENT_PULSATE>(&ecs);
        // Entries from the previous test would still be here, since the log is not part of the
        // fixture object.
        calls.clear();
        onTick = nullptr;
    }

    void TearDown() override
    {
        // Runs after every test, so a test that frees the registry itself has to initialise it
        // again before it ends.
        ecs_free(&ecs);
        onTick = nullptr;
    }

    // Adds the components in the order listed, which lets a test pick an order unlike the type
    // order. Ids count up from 0 in a fresh registry, which is why tests can name entities by
    // literals such as 0 or 3.
    EntityID entity(std::initializer_list<ComponentType> types)
    {
        EntityID id = ecs_entity_add(&ecs);
        std::vector<ComponentType> list(types);
        ecs_components_add(&ecs, list, id);
        return id;
    }

    // Filters the log without sorting it, so comparing the result checks the visiting order as
    // well as which entities were visited.
    std::vector<EntityID> ticked(ComponentType type) const
    {
        std::vector<EntityID> ids;
        for (const Call& call : calls)
            if (call.slot == ECS_FUNCTION_TICK && call.type == type)
                ids.push_back(call.id);
        return ids;
    }
};

} // namespace

TEST_F(EcsTest, InitCopiesTheTableAndLeavesIdsAndFlagsZero)
{
    // A second registry is needed because the fixture has already replaced the callbacks in its
    // own.
    Ecs fresh = {};
    ecs_init(&fresh, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(fresh.isLog);
    EXPECT_EQ(fresh.nextID, 0u);
    for (u32 type = 0; type < COMPONENT_COUNT; type++) {
        const ComponentList& list = fresh.lists[type];
        // Each list points back at the registry that contains it, so copying an initialised
        // registry elsewhere would leave these pointers aimed at the old one.
        EXPECT_EQ(list.ecs, &fresh);
        EXPECT_EQ(list.type, static_cast<ComponentType>(type));
        EXPECT_EQ(list.add, COMPONENT_INFO[type].add);
        EXPECT_EQ(list.delete_, COMPONENT_INFO[type].delete_);
        EXPECT_EQ(list.tick, COMPONENT_INFO[type].tick);
        EXPECT_EQ(list.draw, COMPONENT_INFO[type].draw);
        EXPECT_EQ(list.components.elementSize, COMPONENT_INFO[type].size);
        EXPECT_EQ(list.components.length, 0u);
    }
    // TearDown frees only the fixture's registry, so this local one is released here.
    ecs_free(&fresh);
}

TEST_F(EcsTest, MissingComponentPrintsOneLineUnlessMuted)
{
    test::OutputCapture capture;
    entity({COMPONENT_TIMER});
    capture.start();
    // Entity 0 has a timer and nothing else, so the physics list has no record for id 42. The
    // lookup reports this and still returns null, so callers have to handle null whether logging
    // is on or off.
    EXPECT_EQ(ecs_component_get(&ecs, COMPONENT_PHYSICS, 42), nullptr);
    // The text contains the numeric value of the component type, so reordering the enum changes
    // this line: physics has to stay 3 and the circle collider 5.
    EXPECT_EQ(capture.text_take(), "[ERROR] ECS component get failed! Invalid entity ID! | Type: 3, ID: 42\n");

    capture.start();
    EXPECT_EQ(ecs_component_from_index_get(&ecs, COMPONENT_CIRCLE_COLLIDER, 2), nullptr);
    EXPECT_EQ(capture.text_take(), "[ERROR] ECS component get failed! Invalid index! | Type: 5, ID: 2\n");

    ecs.isLog = false;
    capture.start();
    EXPECT_EQ(ecs_component_get(&ecs, COMPONENT_PHYSICS, 42), nullptr);
    EXPECT_EQ(ecs_component_from_index_get(&ecs, COMPONENT_CIRCLE_COLLIDER, 0), nullptr);
    EXPECT_EQ(capture.text_take(), "");
    ecs.isLog = true;

    // With logging back on, successful lookups have to be silent too, which shows that the line
    // belongs to the miss and not to the call.
    capture.start();
    EXPECT_NE(ecs_component_get(&ecs, COMPONENT_TIMER, 0), nullptr);
    EXPECT_NE(ecs_component_from_index_get(&ecs, COMPONENT_TIMER, 0), nullptr);
    EXPECT_EQ(capture.text_take(), "");
}

// Ticks that mute the lookup lines for a while put back what they found: a caller that had
// muted the registry finds it still muted.
TEST_F(EcsTest, MutingTicksPutBackTheLoggingTheyFound)
{
    test::OutputCapture capture;
    // These two types have no callbacks in this fixture, so the test calls their real tick
    // functions by hand.
    const EntityID id = entity({COMPONENT_TAKE_FOOD, COMPONENT_COLLIDE_SLOW});
    // Both starting values matter: a tick that simply switched logging on at its end would pass
    // with true and fail with false.
    for (bool isLog : {false, true}) {
        ecs.isLog = isLog;
        capture.start();
        component_take_food_tick(ecs_component_get(&ecs, COMPONENT_TAKE_FOOD, id), &ecs);
        EXPECT_EQ(ecs.isLog, isLog);
        component_collide_slow_tick(ecs_component_get(&ecs, COMPONENT_COLLIDE_SLOW, id), &ecs);
        EXPECT_EQ(ecs.isLog, isLog);
        // Neither has a collider or a food count here: the lookups stay quiet either way.
        EXPECT_EQ(capture.text_take(), "");
    }
    // The setter returns the previous value, which is what lets a caller restore it. The loop
    // ended with true, so the first call returns true, the second returns false, and logging ends
    // up on.
    EXPECT_TRUE(ecs_log_set(&ecs, false));
    EXPECT_FALSE(ecs_log_set(&ecs, true));
    EXPECT_TRUE(ecs.isLog);
}

TEST_F(EcsTest, AddingAnExistingComponentReturnsItWithoutCallbackOrLine)
{
    test::OutputCapture capture;
    EntityID id = entity({COMPONENT_TIMER});
    Component* timer = ecs_component_get(&ecs, COMPONENT_TIMER, id);
    timer->isFunctionDisabled[ECS_FUNCTION_DRAW] = true; // a mark that must survive
    // Drops the add entry of the timer, so the log holds only what the repeated adds cause.
    calls.clear();

    capture.start();
    Component* again = ecs_component_add(&ecs, COMPONENT_TIMER, id);
    // The timer is already present and is passed over, while physics and counter are new. Their
    // add callbacks follow the order of this array.
    const ComponentType types[] = {COMPONENT_TIMER, COMPONENT_PHYSICS, COMPONENT_COUNTER};
    ecs_components_add(&ecs, types, id);
    EXPECT_EQ(capture.text_take(), "");

    EXPECT_EQ(again, timer);
    EXPECT_TRUE(again->isFunctionDisabled[ECS_FUNCTION_DRAW]);
    EXPECT_EQ(ecs.lists[COMPONENT_TIMER].components.length, 1u);
    const std::vector<Call> expected = {
        {ECS_FUNCTION_ADD, COMPONENT_PHYSICS, id},
        {ECS_FUNCTION_ADD, COMPONENT_COUNTER, id},
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(EcsTest, NewRecordsAreZeroFilledWithTheirId)
{
    EntityID a = ecs_entity_add(&ecs);
    EntityID b = ecs_entity_add(&ecs);
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(b, 1u);
    // The quad list is empty, so this record lands at index 0 although its entity is 1. The id
    // check below therefore fails if an index were stored in place of the id.
    ComponentTextureQuad* quad = ecs_component_add<ComponentTextureQuad>(&ecs, b);
    EXPECT_EQ(quad->component.id, b);
    EXPECT_FALSE(quad->component.isDisabled);
    EXPECT_EQ(quad->position[2], 0.0f);
    EXPECT_EQ(quad->texture, nullptr);
}

// Id 0 is a real entity; "none" is ENTITY_NONE, which finds nothing and deletes nothing.
TEST_F(EcsTest, FirstEntityIsRealAndNoneFindsNothing)
{
    EntityID first = entity({COMPONENT_TIMER, COMPONENT_PHYSICS});
    ASSERT_EQ(first, 0u);
    ASSERT_NE(first, ENTITY_NONE);
    calls.clear();

    EXPECT_EQ(ecs_component_check(&ecs, COMPONENT_TIMER, ENTITY_NONE), nullptr);
    EXPECT_EQ(ecs_component_check(&ecs, COMPONENT_PHYSICS, ENTITY_NONE), nullptr);
    // Deleting none has to be harmless, so callers may pass an id field that was never filled in.
    ecs_entity_delete(&ecs, ENTITY_NONE);
    EXPECT_TRUE(calls.empty());
    EXPECT_NE(ecs_component_check(&ecs, COMPONENT_TIMER, first), nullptr);
    EXPECT_NE(ecs_component_check(&ecs, COMPONENT_PHYSICS, first), nullptr);
}

TEST_F(EcsTest, IdsStopShortOfNone)
{
    // Sets the counter directly to the last usable id instead of creating entities until it gets
    // there.
    ecs.nextID = ENTITY_NONE - 1;
    EXPECT_EQ(ecs_entity_add(&ecs), ENTITY_NONE - 1);
    EXPECT_EQ(ecs.nextID, ENTITY_NONE);
    // Handing out the next id would make an entity that every "none" refers to.
    EXPECT_DEATH(ecs_entity_add(&ecs), "");
}

TEST_F(EcsTest, EntityDeleteCallsEachDeleteCallbackOnceInTypeOrder)
{
    EntityID keep = entity({COMPONENT_PULSATE, COMPONENT_TIMER});
    // Components are listed in reverse, so the expected order below can come only from the type
    // order and not from the order of adding.
    EntityID gone = entity({COMPONENT_PULSATE, COMPONENT_PHYSICS, COMPONENT_TIMER});
    calls.clear();
    // An id that was never handed out is ignored, without a callback.
    ecs_entity_delete(&ecs, 999);
    EXPECT_TRUE(calls.empty());

    ecs_entity_delete(&ecs, gone);
    const std::vector<Call> expected = {
        {ECS_FUNCTION_DELETE, COMPONENT_TIMER, gone},
        {ECS_FUNCTION_DELETE, COMPONENT_PHYSICS, gone},
        {ECS_FUNCTION_DELETE, COMPONENT_PULSATE, gone},
    };
    EXPECT_EQ(calls, expected);
    // The lookup of the deleted entity's physics is meant to miss, so its error line is muted.
    ecs.isLog = false;
    EXPECT_NE(ecs_component_get(&ecs, COMPONENT_TIMER, keep), nullptr);
    EXPECT_NE(ecs_component_get(&ecs, COMPONENT_PULSATE, keep), nullptr);
    EXPECT_EQ(ecs_component_get(&ecs, COMPONENT_PHYSICS, gone), nullptr);
    EXPECT_EQ(ecs.lists[COMPONENT_TIMER].components.length, 1u);
}

TEST_F(EcsTest, ClearEmptiesListsRestartsIdsAndRunsNoDeleteCallback)
{
    entity({COMPONENT_TIMER, COMPONENT_PULSATE});
    entity({COMPONENT_PHYSICS});
    // A switch set before the clear shows that clearing drops records and ids but keeps the
    // registry's settings.
    ecs.isFunctionDisabled[ECS_FUNCTION_TICK] = true;
    calls.clear();
    ecs_clear(&ecs);
    EXPECT_TRUE(calls.empty());
    for (const ComponentList& list : ecs.lists) {
        EXPECT_EQ(list.components.length, 0u);
        // The array itself is given up, not just its length reset, so a record pointer taken
        // before the clear must not be used after it.
        EXPECT_EQ(list.components.elements, nullptr);
    }
    EXPECT_TRUE(ecs.isFunctionDisabled[ECS_FUNCTION_TICK]);
    EXPECT_TRUE(ecs.isLog);
    // Ids start over, so an id remembered from before the clear may now name a different entity.
    EXPECT_EQ(ecs_entity_add(&ecs), 0u);
    // Lists are usable again after the clear.
    entity({COMPONENT_TIMER});
    EXPECT_EQ(ecs.lists[COMPONENT_TIMER].components.length, 1u);
}

TEST_F(EcsTest, PassesWalkListsInTypeOrderAndRecordsInCreationOrder)
{
    EntityID a = entity({COMPONENT_PULSATE, COMPONENT_PHYSICS});
    EntityID b = entity({COMPONENT_TIMER, COMPONENT_PULSATE});
    EntityID c = entity({COMPONENT_PHYSICS, COMPONENT_TIMER});
    calls.clear();
    ecs_tick(&ecs);
    // With a, b and c as 0, 1 and 2, the timers come first as 1, 2, then physics as 0, 2, then
    // pulsate as 0, 1. A pass finishes one list before it starts the next, so an entity's
    // components are not ticked together.
    const std::vector<Call> expected = {
        {ECS_FUNCTION_TICK, COMPONENT_TIMER, b},
        {ECS_FUNCTION_TICK, COMPONENT_TIMER, c},
        {ECS_FUNCTION_TICK, COMPONENT_PHYSICS, a},
        {ECS_FUNCTION_TICK, COMPONENT_PHYSICS, c},
        {ECS_FUNCTION_TICK, COMPONENT_PULSATE, a},
        {ECS_FUNCTION_TICK, COMPONENT_PULSATE, b},
    };
    EXPECT_EQ(calls, expected);
    calls.clear();
    ecs_update(&ecs);
    // Three entities with two components each give six update calls.
    EXPECT_EQ(calls.size(), 6u);
    for (const Call& call : calls)
        EXPECT_EQ(call.slot, ECS_FUNCTION_UPDATE);
}

TEST_F(EcsTest, DisabledRecordsAndSlotsAreSkipped)
{
    EntityID off = entity({COMPONENT_TEXTURE_QUAD});
    EntityID noTick = entity({COMPONENT_TEXTURE_QUAD});
    EntityID on = entity({COMPONENT_TEXTURE_QUAD});
    // isDisabled takes the record out of both passes checked here, while the flag on the next line
    // stops just the tick, so that record is still drawn.
    ecs_component_get(&ecs, COMPONENT_TEXTURE_QUAD, off)->isDisabled = true;
    ecs_component_get(&ecs, COMPONENT_TEXTURE_QUAD, noTick)->isFunctionDisabled[ECS_FUNCTION_TICK] = true;
    calls.clear();
    ecs_tick(&ecs);
    EXPECT_EQ(ticked(COMPONENT_TEXTURE_QUAD), (std::vector<EntityID>{on}));
    calls.clear();
    ecs_draw(&ecs);
    std::vector<EntityID> drawn;
    for (const Call& call : calls)
        drawn.push_back(call.id);
    // The quads share depth 0, so the test compares which ones were drawn and leaves their order
    // open.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<EntityID>{noTick, on}));
}

TEST_F(EcsTest, DisabledRegistrySlotCallsNothingButDrawStillSortsAndDraws)
{
    entity({COMPONENT_TIMER, COMPONENT_TEXTURE_QUAD});
    ecs.isFunctionDisabled[ECS_FUNCTION_TICK] = true;
    ecs.isFunctionDisabled[ECS_FUNCTION_UPDATE] = true;
    calls.clear();
    ecs_tick(&ecs);
    ecs_update(&ecs);
    EXPECT_TRUE(calls.empty());
    // The log is still empty at this point, so the two entries below come from the draw pass
    // alone: first the timer list, then the quads.
    ecs_draw(&ecs);
    EXPECT_EQ(calls, (std::vector<Call>{{ECS_FUNCTION_DRAW, COMPONENT_TIMER, 0}, {ECS_FUNCTION_DRAW, COMPONENT_TEXTURE_QUAD, 0}}));
}

TEST_F(EcsTest, DrawPassSortsQuadsFarthestBackFirst)
{
    const f32 depths[] = {0.1f, 0.5f, 0.3f, 0.9f};
    // Entities 0 to 3 get depths 0.1, 0.5, 0.3 and 0.9. A larger depth is farther back, so the
    // drawing order has to be 3, 1, 2, 0.
    for (f32 z : depths) {
        EntityID id = entity({COMPONENT_TEXTURE_QUAD});
        ecs_component_get<ComponentTextureQuad>(&ecs, id)->position[2] = z;
    }
    // Sorted even with the draw pass off.
    ecs.isFunctionDisabled[ECS_FUNCTION_DRAW] = true;
    calls.clear();
    ecs_draw(&ecs);
    EXPECT_TRUE(calls.empty());
    std::vector<f32> order;
    // Reading by index shows that the sort moves the records themselves. After a draw, an index or
    // pointer into the quad list may belong to another entity, so keep the entity id instead.
    for (s32 i = 0; i < 4; i++)
        order.push_back(ecs_component_from_index_get<ComponentTextureQuad>(&ecs, i)->position[2]);
    EXPECT_EQ(order, (std::vector<f32>{0.9f, 0.5f, 0.3f, 0.1f}));

    ecs.isFunctionDisabled[ECS_FUNCTION_DRAW] = false;
    ecs_draw(&ecs);
    EXPECT_EQ(calls, (std::vector<Call>{{ECS_FUNCTION_DRAW, COMPONENT_TEXTURE_QUAD, 3},
                                        {ECS_FUNCTION_DRAW, COMPONENT_TEXTURE_QUAD, 1},
                                        {ECS_FUNCTION_DRAW, COMPONENT_TEXTURE_QUAD, 2},
                                        {ECS_FUNCTION_DRAW, COMPONENT_TEXTURE_QUAD, 0}}));
}

TEST_F(EcsTest, RecordsAddedDuringAPassAreVisitedInThatPass)
{
    entity({COMPONENT_TIMER});
    entity({COMPONENT_TIMER});
    // Entity 0 spawns one more timer entity; the spawned entity spawns nothing.
    onTick = [](Component* component, Ecs* registry, ComponentType type) {
        // The id check ends the chain. Added records are visited in the same pass, so a hook that
        // spawned for every timer would keep the pass going without end.
        if (type == COMPONENT_TIMER && component->id == 0) {
            EntityID id = ecs_entity_add(registry);
            ecs_component_add(registry, COMPONENT_TIMER, id);
            ecs_component_add(registry, COMPONENT_COUNTER, id);
        }
    };
    calls.clear();
    ecs_tick(&ecs);
    EXPECT_EQ(ticked(COMPONENT_TIMER), (std::vector<EntityID>{0, 1, 2}));
    // The counter list comes after the timer list, so the counter added during the timer walk is
    // also ticked in this pass.
    EXPECT_EQ(ticked(COMPONENT_COUNTER), (std::vector<EntityID>{2}));
}

TEST_F(EcsTest, RecordMovingIntoTheCurrentPlaceIsSkippedForThatPass)
{
    for (int i = 0; i < 4; i++)
        entity({COMPONENT_TIMER, COMPONENT_PULSATE});
    // Entity 1 deletes itself during its tick: entity 2 moves into its place and is
    // skipped by this pass; the later lists no longer hold entity 1 at all.
    onTick = [](Component* component, Ecs* registry, ComponentType type) {
        // The hook also runs for the pulsate records, and those must not trigger another delete.
        if (type != COMPONENT_TIMER)
            return;
        if (component->id == 1)
            ecs_entity_delete(registry, 1);
    };
    calls.clear();
    ecs_tick(&ecs);
    // The walk goes by index. At index 1 entity 1 removes itself and the list becomes 0, 2, 3;
    // index 2 then holds entity 3, so entity 2 misses its timer tick once.
    EXPECT_EQ(ticked(COMPONENT_TIMER), (std::vector<EntityID>{0, 1, 3}));
    EXPECT_EQ(ticked(COMPONENT_PULSATE), (std::vector<EntityID>{0, 2, 3}));
    // The deletes ran for entity 1 from inside the pass.
    u32 deletes = 0;
    for (const Call& call : calls)
        deletes += call.slot == ECS_FUNCTION_DELETE && call.id == 1;
    // One delete for the timer and one for the pulsate record.
    EXPECT_EQ(deletes, 2u);

    // Deleting a record ahead of the walk removes it from this pass.
    onTick = [](Component* component, Ecs* registry, ComponentType type) {
        if (type == COMPONENT_TIMER && component->id == 0)
            ecs_entity_delete(registry, 3);
    };
    calls.clear();
    ecs_tick(&ecs);
    // The list held 0, 2, 3 when this pass began. Entity 0 removes 3 before the walk reaches it,
    // so the walk ends after 2.
    EXPECT_EQ(ticked(COMPONENT_TIMER), (std::vector<EntityID>{0, 2}));
}

// A delete callback may delete other entities, the way a text deletes its glyphs.
TEST_F(EcsTest, DeleteCallbackMayDeleteOtherEntities)
{
    // The three ids are consecutive, and the callback below relies on it: the parent's id plus one
    // is the child.
    EntityID parent = entity({COMPONENT_PULSATE});
    EntityID child = entity({COMPONENT_TIMER, COMPONENT_PHYSICS});
    EntityID other = entity({COMPONENT_PHYSICS});
    ecs.lists[COMPONENT_PULSATE].delete_ = [](Component* component, Ecs* registry) {
        // Logged before the nested delete, while the record is still in place to read its id from.
        calls.push_back({ECS_FUNCTION_DELETE, COMPONENT_PULSATE, component->id});
        ecs_entity_delete(registry, component->id + 1);
    };
    calls.clear();
    ecs_entity_delete(&ecs, parent);
    ecs.isLog = false;
    // The parent's own record has to be gone as well, although another delete ran to its end in
    // the middle of this one.
    EXPECT_EQ(ecs_component_get(&ecs, COMPONENT_PULSATE, parent), nullptr);
    EXPECT_EQ(ecs_component_get(&ecs, COMPONENT_TIMER, child), nullptr);
    EXPECT_EQ(ecs_component_get(&ecs, COMPONENT_PHYSICS, child), nullptr);
    EXPECT_NE(ecs_component_get(&ecs, COMPONENT_PHYSICS, other), nullptr);
    // One call for the parent's pulsate, then the child's timer and physics. The other entity's
    // physics adds none.
    EXPECT_EQ(calls.size(), 3u);
}

// An add callback that adds other types to its entity, like the game object adding
// its physics and quad: the returned record is still the one of the requested type.
TEST_F(EcsTest, AddCallbackAddingOtherTypesStillReturnsTheNewRecord)
{
    test::OutputCapture capture;
    ecs.lists[COMPONENT_PULSATE].add = [](Component* component, Ecs* registry) {
        const ComponentType deps[] = {COMPONENT_PHYSICS, COMPONENT_TEXTURE_QUAD};
        ecs_components_add(registry, deps, component->id);
    };
    // Later rounds run the nested adds while the lists already hold records of earlier entities,
    // so a wrong record could be returned if the new one were not tracked properly.
    for (EntityID i = 0; i < 5; i++) {
        EntityID id = ecs_entity_add(&ecs);
        capture.start();
        Component* pulsate = ecs_component_add(&ecs, COMPONENT_PULSATE, id);
        EXPECT_EQ(capture.text_take(), "");
        // A fresh lookup by id has to give the same address that the add returned, even though the
        // callback added to other lists in between.
        EXPECT_EQ(pulsate, ecs_component_get(&ecs, COMPONENT_PULSATE, id));
        EXPECT_EQ(pulsate->id, id);
        EXPECT_NE(ecs_component_get(&ecs, COMPONENT_TEXTURE_QUAD, id), nullptr);
    }
}

TEST_F(EcsTest, FreeZeroesTheRegistry)
{
    entity({COMPONENT_TIMER});
    ecs_free(&ecs);
    const Ecs zero = {};
    // Compares every byte, so a leftover pointer, flag or id counter in any list makes this fail.
    EXPECT_EQ(std::memcmp(&ecs, &zero, sizeof(Ecs)), 0);
    ecs_init(&ecs, nullptr, nullptr, nullptr, nullptr, nullptr); // for TearDown
}

} // namespace pondwick
