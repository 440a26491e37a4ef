// Level events and the amulet's powers on the real game.
#include "support/game_fixture.h"

#include "ecs/components/component_food.h"
#include "ecs/components/component_plane_object.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_pool.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_timer.h"
#include "ecs/ecs.h"
#include "engine/rectangle.h"
#include "engine/vector.h"
#include "game/level/collectible_spawn.h"
#include "game/level/event.h"
#include "game/state.h"

#include <SDL2/SDL.h>

#include <string>

#include <algorithm>

namespace pondwick {

namespace {

Level* level_get()
{
    return &game_fixture_game()->state.level;
}

// The newest line of the message queue.
std::string newest_message_get()
{
    // The queue keeps its oldest message first, so the newest stands at length - 1. The empty
    // queue has to be ruled out before that subtraction: the length is unsigned, and 0 - 1 would
    // wrap round instead of naming an entry.
    const Vector* queue = &level_get()->textQueue;
    if (queue->length == 0)
        return "";
    const EntityID id = *static_cast<const EntityID*>(vector_get(queue, s32(queue->length - 1)));
    const auto* text = ecs_component_get<ComponentText>(&game_fixture_game()->ecs, id);
    // A long message is broken into lines on its panel: its words are what count.
    std::string words = text != nullptr ? std::string(text->string) : "";
    // The breaks depend on the width of the panel, so turning them back into spaces lets the tests
    // compare against the message as one plain line.
    std::replace(words.begin(), words.end(), '\n', ' ');
    return words;
}

// Starts a level with its countdown skipped.
void level_start(StateType type)
{
    game_fixture_state_set(type);
    game_fixture_key_tap(SDL_SCANCODE_SPACE);
    // A fatal assertion needs a function that returns void, and it leaves this helper alone: the
    // calling test runs on with the failure recorded.
    ASSERT_TRUE(level_get()->isStarted);
}

ComponentPower* player_power_get()
{
    return ecs_component_get<ComponentPower>(&game_fixture_game()->ecs, level_get()->playerID);
}

// Runs the event timer out, so the next step starts the coming event.
void event_timer_finish()
{
    auto* timer = ecs_component_get<ComponentTimer>(&game_fixture_game()->ecs, level_get()->eventTimerID);
    ASSERT_NE(timer, nullptr);
    // The value is put at 0 rather than ticked down. A timer reading 0 is finished by the tick
    // pass that follows, and the level acts on that at the start of the step after, hence two
    // steps: after one, the old event would still be current.
    timer->value = 0;
    game_fixture_step(2);
}

} // namespace

class LevelEventTest : public GameFixture { };

TEST_F(LevelEventTest, ForesightTellsTheComingEvent)
{
    struct Case {
        LevelEvent next;
        const char* line;
    };
    const Case cases[] = {
        {LEVEL_EVENT_POWER_LEECH, "You feel the power within you is fleeting..."},
        {LEVEL_EVENT_NONE, "You feel that you may have wasted your foresight..."},
        {LEVEL_EVENT_GLUTTONY, "You hear the distant rumbles of your mistress' belly..."},
    };
    // The level is started anew for each case, so the power spent and the message queued by one
    // case don't carry over into the next.
    for (const Case& c : cases) {
        level_start(STATE_LEVEL_FOUR);
        // Set after the level has started, so that it replaces whatever event the level had lined
        // up.
        level_get()->nextEvent = c.next;
        player_power_get()->value = 100.0f;
        game_fixture_key_tap(SDL_SCANCODE_3);
        EXPECT_EQ(newest_message_get(), c.line);
        // Foresight costs 25, so 100 falls to 75. The band from 75 up to 76 leaves room for a
        // little power gained during the steps of the tap, yet would catch a missing or doubled
        // charge.
        EXPECT_LT(player_power_get()->value, 76.0f);
        EXPECT_GE(player_power_get()->value, 75.0f);
    }
}

TEST_F(LevelEventTest, CancelThenForesightShowsNoneAndNothingHappens)
{
    level_start(STATE_LEVEL_FOUR);
    level_get()->nextEvent = LEVEL_EVENT_BUTTERFINGERS;
    // Enough for both powers: cancelling takes 25 and foresight another 25, leaving about 50.
    player_power_get()->value = 100.0f;
    game_fixture_key_tap(SDL_SCANCODE_4);
    EXPECT_EQ(newest_message_get(), "Next event cancelled!");
    game_fixture_key_tap(SDL_SCANCODE_3);
    EXPECT_EQ(newest_message_get(), "You feel that you may have wasted your foresight...");

    // The cancelled slot still runs its course: when the timer ends, the level starts and
    // announces an event, but it is the empty one, not Butterfingers.
    event_timer_finish();
    EXPECT_EQ(level_get()->event, LEVEL_EVENT_NONE);
    EXPECT_EQ(newest_message_get(), "Event: None | Nothing happens...");
}

// With 30 power and both keys down in the same step, the order of the tests decides the outcome.
// Extending comes first and takes 25; the 5 or so left are short of the 25 that regaining stamina
// needs, so that power is refused. In the opposite order stamina would rise and the timer would
// gain nothing.
TEST_F(LevelEventTest, ExtendIsTestedBeforeStaminaAndEachPowerTestsWhatIsLeft)
{
    level_start(STATE_LEVEL_FOUR);
    auto* stamina = ecs_component_get<ComponentStamina>(&game_fixture_game()->ecs, level_get()->playerID);
    stamina->value = 10.0f;
    player_power_get()->value = 30.0f;
    const s32 timerBefore = ecs_component_get<ComponentTimer>(&game_fixture_game()->ecs, level_get()->eventTimerID)->value;

    // The keys are set by hand because two taps in a row would put the presses in different steps,
    // and the order within one step would go untested.
    game_fixture_key_set(SDL_SCANCODE_1, true);
    game_fixture_key_set(SDL_SCANCODE_2, true);
    game_fixture_step(1);
    game_fixture_key_set(SDL_SCANCODE_1, false);
    game_fixture_key_set(SDL_SCANCODE_2, false);
    game_fixture_step(1);

    const s32 timerAfter = ecs_component_get<ComponentTimer>(&game_fixture_game()->ecs, level_get()->eventTimerID)->value;
    // The two steps take one tick each and the extension adds 300, so a timer at 1000 would end at
    // 1298.
    EXPECT_EQ(timerAfter, timerBefore - 2 + 300);
    EXPECT_EQ(newest_message_get(), "The current event has been extended!");
    EXPECT_LT(player_power_get()->value, 25.0f);
    stamina = ecs_component_get<ComponentStamina>(&game_fixture_game()->ecs, level_get()->playerID);
    // The limit lies above the starting 10 to allow for ordinary recovery during the two steps.
    EXPECT_LT(stamina->value, 20.0f); // not replenished
}

TEST_F(LevelEventTest, PowersNeedTwentyFivePower)
{
    level_start(STATE_LEVEL_FOUR);
    player_power_get()->value = 20.0f;
    // A power that works adds a line to the queue, so an unchanged length shows that the press was
    // refused in silence. The check on the value below shows that the refusal cost nothing.
    const u32 messages = level_get()->textQueue.length;
    game_fixture_key_tap(SDL_SCANCODE_4);
    EXPECT_EQ(level_get()->textQueue.length, messages);
    EXPECT_GE(player_power_get()->value, 20.0f);
}

TEST_F(LevelEventTest, ButterfingersDropsTheLoadToTenAndItsEndRestoresOnlyTheCapacity)
{
    level_start(STATE_LEVEL_FOUR);
    auto* food = ecs_component_get<ComponentFood>(&game_fixture_game()->ecs, level_get()->playerID);
    // More than the 10 the event allows and less than the normal 25, so both the cut and the
    // restored capacity can be told apart from the starting load.
    food->count = 18;
    level_get()->nextEvent = LEVEL_EVENT_BUTTERFINGERS;
    event_timer_finish();
    EXPECT_EQ(level_get()->event, LEVEL_EVENT_BUTTERFINGERS);
    EXPECT_EQ(newest_message_get(), "Event: Butterfingers | You can't carry as much food!");
    food = ecs_component_get<ComponentFood>(&game_fixture_game()->ecs, level_get()->playerID);
    EXPECT_EQ(food->capacity, 10);
    EXPECT_EQ(food->count, 10);

    // Undoes the event directly, without running the timer out, so no following event can alter
    // the values checked next. The 8 pieces dropped stay lost: the capacity returns to 25 while
    // the count remains 10.
    level_event_return(level_get());
    food = ecs_component_get<ComponentFood>(&game_fixture_game()->ecs, level_get()->playerID);
    EXPECT_EQ(food->capacity, 25);
    EXPECT_EQ(food->count, 10);
    // The effects were undone by hand above, so the level's record of the current event is brought
    // into line with them.
    level_get()->event = LEVEL_EVENT_NONE;
}

TEST_F(LevelEventTest, PowerLeechWithoutTheAmuletIsAnnouncedAsNone)
{
    level_start(STATE_LEVEL_TWO);
    level_get()->nextEvent = LEVEL_EVENT_POWER_LEECH;
    event_timer_finish();
    // The level's own record must change too, not just the announcement, or the level would go on
    // treating the leech as the current event.
    EXPECT_EQ(level_get()->event, LEVEL_EVENT_NONE);
    EXPECT_EQ(newest_message_get(), "Event: None | Nothing happens...");
}

TEST_F(LevelEventTest, AnEventIdPastTheTableCountsAsNone)
{
    level_start(STATE_LEVEL_TWO);
    level_get()->nextEvent = static_cast<LevelEvent>(9);
    event_timer_finish();
    EXPECT_EQ(level_get()->event, LEVEL_EVENT_NONE);
    EXPECT_EQ(newest_message_get(), "Event: None | Nothing happens...");
    // The event after the bad id must come from the table again. Comparing as unsigned also
    // rejects a negative id, which would turn into a huge number.
    EXPECT_LT(u32(level_get()->nextEvent), u32(LEVEL_EVENT_COUNT));
}

TEST_F(LevelEventTest, StickyTrapsTwiceReplaceTheOldSetOutsideTheStartArea)
{
    level_start(STATE_LEVEL_TWO);
    Ecs* ecs = &game_fixture_game()->ecs;
    // The second round starts the same event while its first set still lies on the field. A set
    // has 5 to 9 traps, so two sets left together would number at least 10 and break the upper
    // limit.
    for (int round = 0; round < 2; round++) {
        level_get()->nextEvent = LEVEL_EVENT_STICKY_TRAPS;
        event_timer_finish();
        ASSERT_EQ(level_get()->event, LEVEL_EVENT_STICKY_TRAPS);
        const u32 traps = ecs->lists[COMPONENT_PLANE_OBJECT].components.length;
        EXPECT_GE(traps, 5u);
        EXPECT_LE(traps, 9u);
        for (u32 i = 0; i < traps; i++) {
            // The list is walked by index to learn each trap's entity, and the id then leads to
            // its physics component, which holds the position.
            const EntityID id = ecs_component_from_index_get(ecs, COMPONENT_PLANE_OBJECT, s32(i))->id;
            const auto* physics = ecs_component_get<ComponentPhysics>(&game_fixture_game()->ecs, id);
            ASSERT_NE(physics, nullptr);
            const vec2 point = {physics->position[0], physics->position[1]};
            EXPECT_FALSE(rectangle_has_point(&COLLECTIBLE_SPAWN_EXCLUSION_RECTANGLE, &point));
        }
    }
    // An empty event follows, so the count of zero shows that ending the event clears its traps
    // without a new set taking their place.
    level_get()->nextEvent = LEVEL_EVENT_NONE;
    event_timer_finish();
    EXPECT_EQ(ecs->lists[COMPONENT_PLANE_OBJECT].components.length, 0u);
}

// The events run back to back, so each start also ends the one before. The checks after a step
// therefore cover two things: the old event's value is back to normal, and the new event's change
// is in force.
TEST_F(LevelEventTest, EventsChangeAndRestoreTheNormalValues)
{
    level_start(STATE_LEVEL_FOUR);
    // The ids are kept for the whole test, while the components are looked up again after the
    // steps.
    const EntityID player = level_get()->playerID;
    const EntityID target = level_get()->targetID;

    level_get()->nextEvent = LEVEL_EVENT_VIM_AND_VIGOR;
    event_timer_finish();
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentStamina>(&game_fixture_game()->ecs, player)->max, 99999.0f);

    level_get()->nextEvent = LEVEL_EVENT_GLUTTONY;
    event_timer_finish();
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentStamina>(&game_fixture_game()->ecs, player)->max, 100.0f);
    // The current value is checked along with the maximum, since stamina left above 100 would
    // outlast the event that raised it.
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentStamina>(&game_fixture_game()->ecs, player)->value, 100.0f);
    EXPECT_EQ(ecs_component_get<ComponentFood>(&game_fixture_game()->ecs, target)->increment, 2);

    level_get()->nextEvent = LEVEL_EVENT_OUT_OF_BREATH;
    event_timer_finish();
    EXPECT_EQ(ecs_component_get<ComponentFood>(&game_fixture_game()->ecs, target)->increment, 1);
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentStamina>(&game_fixture_game()->ecs, player)->max, 50.0f);

    level_get()->nextEvent = LEVEL_EVENT_POWER_LEECH;
    event_timer_finish();
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentStamina>(&game_fixture_game()->ecs, player)->max, 100.0f);
    EXPECT_LT(player_power_get()->value, 1.0f);

    level_get()->nextEvent = LEVEL_EVENT_ROTTEN_FOOD;
    event_timer_finish();
    EXPECT_TRUE(level_get()->isRottenFood);
    level_get()->nextEvent = LEVEL_EVENT_ANCHOR_ARMS;
    event_timer_finish();
    EXPECT_FALSE(level_get()->isRottenFood);
    EXPECT_EQ(ecs_component_get<ComponentFood>(&game_fixture_game()->ecs, player)->capacity, 50);
}

// Code that looks up quietly turns the registry's error lines off and must leave them as it found
// them: a caller that had them off (a test, a quiet check around it) keeps them off across an
// event's start, its plate redrawn, and the plate taken down when time is up.
TEST_F(LevelEventTest, EventPlateLeavesTheRegistrysLoggingAsItFoundIt)
{
    level_start(STATE_LEVEL_TWO);
    Ecs* ecs = &game_fixture_game()->ecs;
    ecs->isLog = false;
    level_get()->nextEvent = LEVEL_EVENT_GLUTTONY;
    event_timer_finish();
    // The flag is copied here and again after time is up, and checked only once logging is back
    // on. The fatal assertion below can end the test early, and it must not leave the registry
    // silent for the tests that follow.
    const bool isLogAfterEvent = ecs->isLog;
    // From 2 the clock needs three tick passes, to 1, to 0 and to finished, and the level sees the
    // result at the start of the fourth step.
    ecs_component_get<ComponentTimer>(ecs, level_get()->timerID)->value = 2;
    game_fixture_step(4);
    const bool isLogAfterTimeUp = ecs->isLog;
    ecs->isLog = true;
    ASSERT_TRUE(level_get()->isFinished);
    EXPECT_FALSE(isLogAfterEvent);
    EXPECT_FALSE(isLogAfterTimeUp);
}

} // namespace pondwick
