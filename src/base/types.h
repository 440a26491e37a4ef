#pragma once
// Fixed-width numbers and the math types shared by every module.

#include <cstdint>
#include <cglm/cglm.h>

namespace pondwick {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;
using s8 = std::int8_t;
using s16 = std::int16_t;
using s32 = std::int32_t;
using s64 = std::int64_t;
using f32 = float;
using f64 = double;

// Colours are RGBA in 0 to 1.
inline constexpr vec4 OPAQUE = {1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr vec4 TRANSPARENT = {0.0f, 0.0f, 0.0f, 0.0f};

} // namespace pondwick
