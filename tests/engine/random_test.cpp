/*
 * Pins the random sequence down to exact values, first for the raw generator and then for the
 * conversions built on it. Seeding and drawing share one hidden generator state, so a test that
 * draws seeds first, and its expectations hold only while nothing else draws in between. The
 * conversions are checked against raw outputs replayed from the same seed.
 */
#include <gtest/gtest.h>

#include "engine/mtr_rand.h"
#include "engine/random.h"

#include <ctime>
#include <random>
#include <vector>

namespace pondwick {

TEST(MtrRand, FirstOutputsAreTheTemperedSeedingWords)
{
    struct Case {
        u32 seed;
        u32 first[3];
        u32 at625;
        // Zero means the 626th output is not checked for this seed.
        u32 at626;
    };
    const Case cases[] = {
        {0, {0u, 4194449u, 1288460453u}, 2357136044u, 0},
        {5489, {46662977u, 1228475205u, 930876788u}, 3499211612u, 581869302u},
    };
    for (const Case& c : cases) {
        mtr_seed(c.seed);
        for (u32 expected : c.first)
            EXPECT_EQ(mtr_rand(), expected) << "seed " << c.seed;
        // Three outputs are already drawn, so 621 more use up the 624 seeding words and the next
        // draw is the 625th.
        for (int i = 3; i < 624; i++)
            mtr_rand();
        EXPECT_EQ(mtr_rand(), c.at625) << "seed " << c.seed;
        if (c.at626) {
            EXPECT_EQ(mtr_rand(), c.at626) << "seed " << c.seed;
        }
    }
}

// From the 625th output on, the sequence is the published generator's.
TEST(MtrRand, FromThe625thOutputMatchesStdMt19937)
{
    for (u32 seed : {0u, 1u, 5489u, 123456789u, 0xFFFFFFFFu}) {
        mtr_seed(seed);
        for (int i = 0; i < 624; i++)
            mtr_rand();
        std::mt19937 oracle(seed);
        // 3000 outputs span several refills of the 624-word state, so a fault in a later refill
        // shows too.
        for (int i = 0; i < 3000; i++)
            ASSERT_EQ(mtr_rand(), oracle()) << "seed " << seed << " output " << 625 + i;
    }
}

TEST(MtrRand, SeedingAgainRestartsTheSequence)
{
    mtr_seed(42);
    std::vector<u32> first;
    // 700 goes past the 624-word state, so seeding again must reset the read position as well as
    // the words.
    for (int i = 0; i < 700; i++)
        first.push_back(mtr_rand());
    mtr_seed(42);
    for (int i = 0; i < 700; i++)
        ASSERT_EQ(mtr_rand(), first[i]);
}

TEST(Random, TenEventPicksAfterSeedZero)
{
    random_seed_set(0);
    // The third output, 1288460453, is about 0.3 of 2^32; times 9 that is 2.7, cut to 2.
    const s32 expected[] = {0, 0, 2, 5, 2, 4, 2, 5, 6, 1};
    for (s32 value : expected)
        EXPECT_EQ(random_s32_in_range(0, 9), value);
}

TEST(Random, EveryConversionDrawsExactlyOneOutput)
{
    using Draw = void (*)();
    const Draw draws[] = {
        [] { random_f32(); },
        [] { random_f32_in_range(-3.0f, 8.0f); },
        [] { random_s32_in_range(5, 10); },
        [] { random_bool(); },
    };
    for (Draw draw : draws) {
        mtr_seed(7);
        mtr_rand();
        u32 second = mtr_rand();
        mtr_seed(7);
        draw();
        EXPECT_EQ(mtr_rand(), second);
    }
}

// Each conversion applied to the same stream of outputs drawn directly.
TEST(Random, ConversionsFollowTheOutputInSinglePrecision)
{
    constexpr int COUNT = 5000;
    mtr_seed(99);
    std::vector<u32> outputs;
    for (int i = 0; i < COUNT; i++)
        outputs.push_back(mtr_rand());
    // Scaling by 2^-32 is exact; only the cast to f32 rounds, and outputs from 4294967168 up
    // become r = 1.
    auto r_of = [](u32 u) { return static_cast<f32>(u) * (1.0f / 4294967296.0f); };

    mtr_seed(99);
    // Output i belongs to call i only because each conversion draws once; an extra draw would
    // shift all later comparisons.
    for (int i = 0; i < COUNT; i++) {
        f32 r = r_of(outputs[i]);
        switch (i % 4) {
        case 0:
            ASSERT_EQ(random_f32(), r);
            break;
        case 1:
            ASSERT_EQ(random_f32_in_range(-2.0f, 3.0f), (3.0f - -2.0f) * r + -2.0f);
            break;
        case 2: {
            // The cast cuts toward zero: r = 0.1 gives -3.3 and so -3, while -4 needs r at or next
            // to 0.
            s32 pick = random_s32_in_range(-4, 3);
            ASSERT_EQ(pick, static_cast<s32>(7.0f * r + -4.0f));
            break;
        }
        default:
            ASSERT_EQ(random_bool(), r >= 0.5f);
            break;
        }
    }
}

TEST(Random, RangeResultsStayBelowMaxForNonNegativeMin)
{
    struct Case {
        s32 min, max;
    };
    const Case cases[] = {{0, 2}, {5, 10}, {0, 9}};
    random_seed_set(11);
    for (const Case& c : cases) {
        bool seen[16] = {};
        for (int i = 0; i < 20000; i++) {
            s32 value = random_s32_in_range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max); // max needs r == 1 exactly, a 2^-25 chance
            seen[value] = true;
        }
        for (s32 v = c.min; v < c.max; v++)
            EXPECT_TRUE(seen[v]) << v << " in [" << c.min << ", " << c.max << ")";
    }
}

TEST(Random, TimeSeedHashesTheEightTimeBytesLowFirst)
{
    auto hash = [](u64 seconds) {
        u32 h = 0;
        for (int i = 0; i < 8; i++)
            h = h * 257u + static_cast<u8>(seconds >> (8 * i));
        return h;
    };
    u64 before = static_cast<u64>(std::time(nullptr));
    u32 seed = mtr_time_seed();
    u64 after = static_cast<u64>(std::time(nullptr));
    // The clock may tick between the calls, so the second before or after is accepted.
    EXPECT_TRUE(seed == hash(before) || seed == hash(after));
}

} // namespace pondwick
