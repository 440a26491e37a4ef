#include <gtest/gtest.h>

#include "engine/limiter.h"

#include <cmath>
#include <vector>

namespace pondwick {

namespace {

std::vector<s16> sine(u32 frames, f32 amplitude)
{
    std::vector<s16> samples(frames * 2);
    for (u32 i = 0; i < frames; i++) {
        const s16 v = static_cast<s16>(std::lround(amplitude * std::sin(0.07 * i)));
        samples[2 * i] = v;
        samples[2 * i + 1] = static_cast<s16>(-v);
    }
    return samples;
}

s32 peak_get(const std::vector<s16>& samples, u64 from = 0)
{
    s32 peak = 0;
    for (u64 i = from; i < samples.size(); i++)
        peak = std::max(peak, std::abs(static_cast<s32>(samples[i])));
    return peak;
}

} // namespace

TEST(Limiter, AMixUnderTheCeilingPassesUntouched)
{
    Limiter limiter;
    limiter_init(&limiter, 44100);
    std::vector<s16> samples = sine(44100, 29000.0f);
    const std::vector<s16> original = samples;
    limiter_process(&limiter, samples.data(), 44100, 2);
    EXPECT_EQ(samples, original);
}

// Full scale, also on one channel only and on an eight-channel device: never over -1 dBFS.
TEST(Limiter, NoSampleEverPassesMinusOneDbfs)
{
    for (u32 channels : {1u, 2u, 8u}) {
        SCOPED_TRACE(channels);
        Limiter limiter;
        limiter_init(&limiter, 44100);
        std::vector<s16> samples(4096 * channels);
        for (u64 i = 0; i < samples.size(); i++)
            samples[i] = (i / channels) % 7 < 3 ? 32767 : -32768;
        limiter_process(&limiter, samples.data(), 4096, channels);
        EXPECT_LE(peak_get(samples), static_cast<s32>(LIMITER_CEILING) + 1);
        EXPECT_GT(peak_get(samples), static_cast<s32>(LIMITER_CEILING) - 2);
    }
}

// After a burst the gain comes back, so the music is not left ducked: in the same time whatever
// the device's rate (a twentieth of a second of burst, then half a second of quiet music).
TEST(Limiter, TheGainRecoversWithinHalfASecondAfterABurst)
{
    for (u32 rate : {22050u, 44100u, 48000u}) {
        SCOPED_TRACE(rate);
        Limiter limiter;
        limiter_init(&limiter, static_cast<s32>(rate));
        std::vector<s16> burst = sine(rate / 20, 32767.0f);
        limiter_process(&limiter, burst.data(), rate / 20, 2);
        EXPECT_LT(limiter.gain, 0.95f);
        // A tenth of a second later about two thirds of the way back (one time constant).
        std::vector<s16> tenth = sine(rate / 10, 100.0f);
        const f32 ducked = limiter.gain;
        limiter_process(&limiter, tenth.data(), rate / 10, 2);
        EXPECT_NEAR((limiter.gain - ducked) / (1.0f - ducked), 1.0f - std::exp(-1.0f), 0.02f);
        std::vector<s16> after = sine(rate * 2 / 5, 10000.0f);
        limiter_process(&limiter, after.data(), rate * 2 / 5, 2);
        EXPECT_GT(limiter.gain, 0.99f);
        EXPECT_GT(peak_get(after, rate * 2 / 5), 9800);
    }
}

} // namespace pondwick
