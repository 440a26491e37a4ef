#pragma once
// Where each resource's file lies, relative to the working directory: built from the asset list
// (engine/asset_list.h) for the loader, the tests and the tools; the rest of the game knows
// resources by id only.

#include "engine/asset_list.h"
#include "engine/resources.h"

#include <iterator>

namespace pondwick {

// Vertex source first, then fragment source.
inline constexpr const char* SHADER_PATHS[][2] = {
#define PONDWICK_SHADER_PATH_(ID, NAME) {"res/shader/" NAME ".vs", "res/shader/" NAME ".fs"},
    PONDWICK_SHADERS(PONDWICK_SHADER_PATH_)
#undef PONDWICK_SHADER_PATH_
};

inline constexpr const char* TEXTURE_PATHS[] = {
#define PONDWICK_PICTURE_PATH_(ID, NAME) "res/gfx/" NAME ".png",
#define PONDWICK_STORY_PICTURE_PATH_(ID, NAME) "res/gfx/cutscene/" NAME ".png",
    PONDWICK_PICTURES(PONDWICK_PICTURE_PATH_) PONDWICK_STORY_PICTURES(PONDWICK_STORY_PICTURE_PATH_)
#undef PONDWICK_PICTURE_PATH_
#undef PONDWICK_STORY_PICTURE_PATH_
};

#define PONDWICK_FONT_PATH_(ID, NAME, SIZE) "res/font/" NAME ".ttf",
#define PONDWICK_FONT_SIZE_(ID, NAME, SIZE) SIZE,
inline constexpr const char* FONT_PATHS[] = {PONDWICK_FONTS(PONDWICK_FONT_PATH_)};
inline constexpr s32 FONT_SIZES[] = {PONDWICK_FONTS(PONDWICK_FONT_SIZE_)};
#undef PONDWICK_FONT_PATH_
#undef PONDWICK_FONT_SIZE_

#define PONDWICK_SOUND_PATH_(ID, NAME) "res/sound/" NAME ".ogg",
#define PONDWICK_MUSIC_PATH_(ID, NAME) "res/music/" NAME ".ogg",
inline constexpr const char* SOUND_PATHS[] = {PONDWICK_SOUNDS(PONDWICK_SOUND_PATH_)};
inline constexpr const char* MUSIC_PATHS[] = {PONDWICK_MUSIC(PONDWICK_MUSIC_PATH_)};
#undef PONDWICK_SOUND_PATH_
#undef PONDWICK_MUSIC_PATH_

// Every id has its path: the enums and the tables come from the same lines.
static_assert(std::size(SHADER_PATHS) == SHADER_COUNT && std::size(TEXTURE_PATHS) == TEXTURE_COUNT &&
              std::size(FONT_PATHS) == FONT_COUNT && std::size(FONT_SIZES) == FONT_COUNT &&
              std::size(SOUND_PATHS) == SOUND_COUNT && std::size(MUSIC_PATHS) == MUSIC_COUNT);
// The story pictures follow the others: the loader streams every id from the first of them on.
static_assert(TEXTURE_CUTSCENE_C01S01 == std::size(PICTURE_NAMES));

} // namespace pondwick
