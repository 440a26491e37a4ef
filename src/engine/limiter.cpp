/*
 * Turns the mixed 16-bit audio down when it would pass LIMITER_CEILING. limiter_mix_install reads
 * the opened device's format, sets up the one shared limiter and registers the callback, which
 * hands each mixed buffer to limiter_process. The gain stays in the Limiter between buffers, so a
 * recovery runs on across their borders.
 */
#include "engine/limiter.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace pondwick {

// Used only on the audio thread once installed.
static Limiter mixLimiter;
static u32 mixChannels = 2;

static void _limiter_mix_process(void* userData, Uint8* stream, int length)
{
    auto* limiter = static_cast<Limiter*>(userData);
    const u32 frameCount = static_cast<u32>(length) / (mixChannels * sizeof(s16));
    limiter_process(limiter, reinterpret_cast<s16*>(stream), frameCount, mixChannels);
}

void limiter_init(Limiter* limiter, s32 rate)
{
    limiter->gain = 1.0f;
    limiter->release = 1.0f / (LIMITER_RELEASE_SECONDS * static_cast<f32>(rate > 0 ? rate : LIMITER_RATE_DEFAULT));
}

void limiter_process(Limiter* limiter, s16* samples, u32 frameCount, u32 channels)
{
    f32 gain = limiter->gain;
    for (u32 frame = 0; frame < frameCount; frame++) {
        s16* sample = samples + static_cast<u64>(frame) * channels;
        f32 peak = 0.0f;
        for (u32 c = 0; c < channels; c++)
            peak = std::max(peak, std::fabs(static_cast<f32>(sample[c])));
        // Recovery comes before the ceiling test, so the raised gain is still checked against this
        // frame's peak.
        gain += (1.0f - gain) * limiter->release;
        // At full gain a peak of 32767 gives a gain of 0.891251 and a sample of 29204. A silent
        // frame fails the test, so the division never sees a zero peak.
        if (peak * gain > LIMITER_CEILING)
            gain = LIMITER_CEILING / peak;
        for (u32 c = 0; c < channels; c++)
            sample[c] = static_cast<s16>(std::lround(static_cast<f32>(sample[c]) * gain));
    }
    limiter->gain = gain;
}

void limiter_mix_install()
{
    // The device may have been given more channels than asked for; only signed 16-bit is limited.
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || channels <= 0 || format != AUDIO_S16SYS)
        return;
    limiter_init(&mixLimiter, rate);
    // Set before the callback is registered, since the callback divides by it.
    mixChannels = static_cast<u32>(channels);
    Mix_SetPostMix(_limiter_mix_process, &mixLimiter);
}

} // namespace pondwick
