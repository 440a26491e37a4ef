#pragma once
// Limiter: keeps the final mix at or under -1 dBFS. Several effects starting in one step
// (time up plays five at once) would otherwise reach full scale. It lowers the gain at once
// when a sample would pass the ceiling and lets it recover over a tenth of a second, so a
// single effect over the music passes untouched.

#include "base/types.h"

namespace pondwick {

// -1 dBFS of a signed 16-bit sample.
inline constexpr f32 LIMITER_CEILING = 32767.0f * 0.891251f;
// Time constant of the gain's way back to full, in seconds.
inline constexpr f32 LIMITER_RELEASE_SECONDS = 0.1f;
// The rate the game asks the audio device for; the device may give another.
inline constexpr s32 LIMITER_RATE_DEFAULT = 44100;

struct Limiter {
    f32 gain;    // 0 to 1; applied to every channel of a frame alike
    f32 release; // share of the way back to full gain per frame, from the device's rate
};

// Full gain, and a release of LIMITER_RELEASE_SECONDS at `rate` frames a second.
void limiter_init(Limiter* limiter, s32 rate);
// Limits `frameCount` interleaved frames of `channels` signed 16-bit samples in place.
void limiter_process(Limiter* limiter, s16* samples, u32 frameCount, u32 channels);
// Runs a limiter on the mixer's final mix (on the audio thread, after every channel is mixed) at
// the rate the device was opened with; does nothing unless the device is open with signed 16-bit samples.
void limiter_mix_install();

} // namespace pondwick
