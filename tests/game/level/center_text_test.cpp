// One text in the middle of the screen at a time.
#include <gtest/gtest.h>

#include "game/level/level_fixture.h"

#include "ecs/components/component_timer.h"

#include <functional>

namespace pondwick {

namespace {

// Runs a level into situations where one centre text could overlap another and checks which ones
// remain on screen. Each case starts level two afresh, performs its action through the fixture,
// and compares the list built by shown() with the expected one. This table sets both which texts
// are looked for and the order they are reported in.
const char* const CENTER_TEXTS[] = {"Ready...", "Feed!", "PAUSED", "FINISH!"};

class CenterTextTest : public LevelFixture {
public:
    using LevelFixture::countdown_skip;
    using LevelFixture::level;
    using LevelFixture::pause_press;
    using LevelFixture::time_up;

    // The centre texts on screen, in the order of CENTER_TEXTS.
    std::vector<std::string> shown()
    {
        std::vector<std::string> texts;
        for (const char* text : CENTER_TEXTS) {
            // A text is added once per copy found, so a duplicate fails the comparison just as a
            // leftover text does.
            for (u32 i = 0; i < text_count(text); i++)
                texts.push_back(text);
        }
        return texts;
    }
};

struct CenterCase {
    const char* name;
    // Receives the fixture as an argument, so the lambdas need no capture; the public using lines
    // above let them call its helpers.
    std::function<void(CenterTextTest*)> act;
    std::vector<std::string> expected;
};

} // namespace

TEST_F(CenterTextTest, ANewCentreTextReplacesTheOneBeforeIt)
{
    using T = CenterTextTest;
    const CenterCase cases[] = {
        {"the countdown begins", [](T*) { game_fixture_step(10); }, {"Ready..."}},
        {"the countdown is skipped while Ready... fades", [](T* t) {
             game_fixture_step(30);
             t->countdown_skip();
         },
         {"Feed!"}},
        {"the countdown runs out", [](T*) { game_fixture_step(145); }, {"Feed!"}},
        {"paused while Ready... fades", [](T* t) {
             game_fixture_step(20);
             t->pause_press();
         },
         {"PAUSED"}},
        {"paused while Feed! fades", [](T* t) {
             t->countdown_skip();
             game_fixture_step(10);
             t->pause_press();
         },
         {"PAUSED"}},
        {"paused while FINISH! fades", [](T* t) {
             t->time_up();
             t->pause_press();
         },
         {"PAUSED"}},
        {"resumed: the text that faded under the pause does not come back", [](T* t) {
             game_fixture_step(20);
             t->pause_press();
             t->pause_press();
         },
         {}},
        {"time is up", [](T* t) { t->time_up(); }, {"FINISH!"}},
    };
    for (const CenterCase& c : cases) {
        SCOPED_TRACE(c.name);
        level_start(STATE_LEVEL_TWO);
        c.act(this);
        EXPECT_EQ(shown(), c.expected);
        // Called by hand to close each case before the next level start. The test framework calls
        // it once more after the last case, so it has to tolerate a repeat.
        TearDown();
    }
}

} // namespace pondwick
