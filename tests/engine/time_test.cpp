/*
 * Runs a table of tick counts through the conversion to minutes, seconds and hundredths and
 * compares all three results.
 */
#include <gtest/gtest.h>

#include "engine/time.h"

namespace pondwick {

TEST(TimeFormatted, SplitsTicksAtSixtyPerSecond)
{
    struct Case {
        u32 ticks;
        u32 minutes, seconds;
        s32 hundredths;
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {3600, 1, 0, 0},
        {5430, 1, 30, 50},
        {59, 0, 0, 98}, // 98.33 truncated
        {7200, 2, 0, 0},
        {60, 0, 1, 0},
        {30, 0, 0, 50},
        {3599, 0, 59, 98},
    };
    for (const Case& c : cases) {
        // No case expects 99 in any field, so an output the call leaves unwritten fails its
        // comparison.
        u32 minutes = 99, seconds = 99;
        s32 hundredths = 99;
        time_formatted_get(c.ticks, &minutes, &seconds, &hundredths);
        EXPECT_EQ(minutes, c.minutes) << c.ticks;
        EXPECT_EQ(seconds, c.seconds) << c.ticks;
        EXPECT_EQ(hundredths, c.hundredths) << c.ticks;
    }
}

} // namespace pondwick
