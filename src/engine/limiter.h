#pragma once
// Limiter: keeps the final mix at or under -1 dBFS. Several effects starting in one step
// (time up plays five at once) would otherwise reach full scale. It lowers the gain at once
// when a sample would pass the ceiling and lets it recover over a tenth of a second, so a
// single effect over the music passes untouched.

#include "base/types.h"

namespace pondwick {

// -1 dBFS of a signed 16-bit sample.
inline constexpr f32 LIMITER_CEILING = 32767.0f * 0.891251f;
// Share of the way back to full gain per frame: a time constant of 0.1 s at 44 100 Hz.
inline constexpr f32 LIMITER_RELEASE = 1.0f / 4410.0f;

struct Limiter {
    f32 gain; // 0 to 1; applied to every channel of a frame alike
};

void limiter_init(Limiter* limiter);
// Limits `frameCount` interleaved frames of `channels` signed 16-bit samples in place.
void limiter_process(Limiter* limiter, s16* samples, u32 frameCount, u32 channels);
// Runs a limiter on the mixer's final mix (on the audio thread, after every channel is mixed);
// does nothing unless the device is open with signed 16-bit samples.
void limiter_mix_install();

} // namespace pondwick
