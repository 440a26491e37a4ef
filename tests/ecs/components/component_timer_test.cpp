// Timers, counters and delete-on-timer: the tick counts that everything else is paced by.

#include "support/ecs_fixture.h"

#include "ecs/components/component_counter.h"
#include "ecs/components/component_delete_on_timer.h"
#include "ecs/components/component_timer.h"
#include "ecs/entities/entity_counter.h"
#include "ecs/entities/entity_timer.h"

namespace pondwick::test {
namespace {

using TimerTest = EcsFixture;

// A running timer loses 1 a tick and shows 0 for one whole tick before the next one raises
// isFinished. Start 3 reads 2, 1, 0 after ticks 1 to 3 and finishes on tick 4, so a start of N
// takes N + 1 ticks.
TEST_F(TimerTest, StartedWithNFinishesOnTheTickAfterReachingZero)
{
    struct Case {
        u32 start;
        u32 finishTick; // first tick pass after which isFinished is true
    };
    // For start 0 the loop below runs no pass at all: the very first tick finishes the timer.
    const Case cases[] = {{3, 4}, {1, 2}, {60, 61}, {0, 1}};

    for (const Case& c : cases) {
        EntityID id = entity_timer_add(&ecs, c.start);
        for (u32 t = 1; t < c.finishTick; t++) {
            tick();
            auto* timer = ecs_component_get<ComponentTimer>(&ecs, id);
            // t never exceeds start inside the loop, so the unsigned subtraction cannot wrap
            // before the cast.
            EXPECT_EQ(timer->value, (s32)(c.start - t)) << "start " << c.start << " tick " << t;
            EXPECT_FALSE(timer->isFinished) << "start " << c.start << " tick " << t;
        }
        tick();
        auto* timer = ecs_component_get<ComponentTimer>(&ecs, id);
        EXPECT_TRUE(timer->isFinished) << "start " << c.start;
        EXPECT_EQ(timer->value, 0);

        // Further ticks change nothing.
        tick(5);
        timer = ecs_component_get<ComponentTimer>(&ecs, id);
        EXPECT_TRUE(timer->isFinished);
        EXPECT_EQ(timer->value, 0);
        // max keeps the start value while value counts down, so the original length can still be
        // read after the timer has finished.
        EXPECT_EQ(timer->max, (s32)c.start);
        ecs_entity_delete(&ecs, id);
    }
}

// All bits set reads as -1 once stored as a signed value. The timer does not count down from
// there: one tick finishes it and sets value to 0, the same end state as a start of 0.
TEST_F(TimerTest, PlaceholderStartReadsMinusOneAndFinishesAfterOneTick)
{
    EntityID id = entity_timer_add(&ecs, 0xFFFFFFFFu);
    EXPECT_EQ(ecs_component_get<ComponentTimer>(&ecs, id)->value, -1);
    tick();
    EXPECT_TRUE(ecs_component_get<ComponentTimer>(&ecs, id)->isFinished);
    EXPECT_EQ(ecs_component_get<ComponentTimer>(&ecs, id)->value, 0);
}

TEST_F(TimerTest, InitRestartsAFinishedTimer)
{
    EntityID id = entity_timer_add(&ecs, 1);
    tick(2);
    ASSERT_TRUE(ecs_component_get<ComponentTimer>(&ecs, id)->isFinished);
    // Ticks leave a finished timer finished, so the init call has to clear isFinished as well as
    // set the new value. With 2 as the start, one tick then leaves 1 and the timer running.
    component_timer_init(ecs_component_get<ComponentTimer>(&ecs, id), &ecs, 2);
    tick();
    EXPECT_EQ(ecs_component_get<ComponentTimer>(&ecs, id)->value, 1);
    EXPECT_FALSE(ecs_component_get<ComponentTimer>(&ecs, id)->isFinished);
}

TEST_F(TimerTest, DisabledTimerKeepsItsValue)
{
    EntityID id = entity_timer_add(&ecs, 5);
    ecs_component_get<ComponentTimer>(&ecs, id)->component.isDisabled = true;
    // Ten ticks are more than the six that a start of 5 needs, so an enabled timer would have
    // finished by now.
    tick(10);
    EXPECT_EQ(ecs_component_get<ComponentTimer>(&ecs, id)->value, 5);
    EXPECT_FALSE(ecs_component_get<ComponentTimer>(&ecs, id)->isFinished);
}

TEST_F(TimerTest, CounterCountsEveryTickFromZero)
{
    EntityID id = entity_counter_add(&ecs);
    EXPECT_EQ(ecs_component_get<ComponentCounter>(&ecs, id)->count, 0);
    tick(7);
    EXPECT_EQ(ecs_component_get<ComponentCounter>(&ecs, id)->count, 7);
    // Running init again is how a counter goes back to 0; its ticks only add.
    component_counter_init(ecs_component_get<ComponentCounter>(&ecs, id), &ecs);
    EXPECT_EQ(ecs_component_get<ComponentCounter>(&ecs, id)->count, 0);
}

TEST_F(TimerTest, DeleteOnTimerIsInertUntilArmed)
{
    EntityID id = ecs_entity_add(&ecs);
    ecs_component_add(&ecs, COMPONENT_DELETE_ON_TIMER, id);
    // Adding the component also creates a second entity that holds the timer, and timerID is the
    // link to it.
    EntityID timerID = ecs_component_get<ComponentDeleteOnTimer>(&ecs, id)->timerID;
    EXPECT_NE(timerID, id);
    // The disabled flag is what keeps the entity alive here. The timer holds -1, and an enabled
    // timer with that value finishes after a single tick.
    EXPECT_TRUE(ecs_component_get<ComponentTimer>(&ecs, timerID)->component.isDisabled);
    EXPECT_EQ(ecs_component_get<ComponentTimer>(&ecs, timerID)->value, -1);

    tick(100);
    EXPECT_TRUE(has(COMPONENT_DELETE_ON_TIMER, id));
}

TEST_F(TimerTest, DeleteOnTimerArmedWith60RemovesEntityAndTimerIn61stPass)
{
    EntityID id = ecs_entity_add(&ecs);
    ecs_component_add(&ecs, COMPONENT_DELETE_ON_TIMER, id);
    // Something else on the same entity goes with it.
    ecs_component_add(&ecs, COMPONENT_COUNTER, id);
    EntityID timerID = ecs_component_get<ComponentDeleteOnTimer>(&ecs, id)->timerID;
    // Arming sets the start value and also enables the timer, which was disabled when the
    // component was added.
    component_delete_on_timer_init(ecs_component_get<ComponentDeleteOnTimer>(&ecs, id), &ecs, 60);
    EXPECT_FALSE(ecs_component_get<ComponentTimer>(&ecs, timerID)->component.isDisabled);

    // After 60 ticks the timer reads 0 but is not finished yet, so both entities must still exist.
    tick(60);
    EXPECT_TRUE(has(COMPONENT_DELETE_ON_TIMER, id));
    EXPECT_TRUE(has(COMPONENT_TIMER, timerID));

    // The timer finishes in this pass and the removal happens in the same one, so timers have to
    // tick before the delete-on-timer records. In the other order the entity would last one tick
    // longer.
    tick();
    EXPECT_FALSE(has(COMPONENT_DELETE_ON_TIMER, id));
    EXPECT_FALSE(has(COMPONENT_COUNTER, id));
    EXPECT_FALSE(has(COMPONENT_TIMER, timerID));
    EXPECT_EQ(count(COMPONENT_TIMER), 0u);
}

TEST_F(TimerTest, SeveralDeleteOnTimersDueInOnePassAllGo)
{
    EntityID ids[3];
    for (u32 i = 0; i < 3; i++) {
        ids[i] = ecs_entity_add(&ecs);
        ecs_component_add(&ecs, COMPONENT_DELETE_ON_TIMER, ids[i]);
        component_delete_on_timer_init(ecs_component_get<ComponentDeleteOnTimer>(&ecs, ids[i]), &ecs, 2);
    }
    // Removing the first record moves the second into its place, which that pass does not visit again.
    tick(3);
    // The third pass removes the records at both ends of the list and leaves the middle one, which
    // goes on the fourth pass.
    EXPECT_FALSE(has(COMPONENT_DELETE_ON_TIMER, ids[0]));
    EXPECT_TRUE(has(COMPONENT_DELETE_ON_TIMER, ids[1]));
    EXPECT_FALSE(has(COMPONENT_DELETE_ON_TIMER, ids[2]));
    tick();
    EXPECT_EQ(count(COMPONENT_DELETE_ON_TIMER), 0u);
    EXPECT_EQ(count(COMPONENT_TIMER), 0u);
}

} // namespace
} // namespace pondwick::test
