#pragma once
// The resource catalogue: every shader, texture, font, sound and music piece of the game, loaded
// once at start-up from res/ (paths relative to the working directory) and freed at quit.

#include "base/types.h"
#include "engine/asset_list.h"
#include "engine/font.h"
#include "engine/music.h"
#include "engine/shader.h"
#include "engine/sound.h"
#include "engine/texture.h"

namespace pondwick {

// One id per line of the asset list (engine/asset_list.h), in its order; the paths are in
// engine/resource_paths.h.
#define PONDWICK_ASSET_ID_(ID, ...) ID,

enum ShaderType : u32 {
    PONDWICK_SHADERS(PONDWICK_ASSET_ID_) SHADER_COUNT
};

// The pictures first, then the story pictures, which are loaded only while shown.
enum TextureType : u32 {
    PONDWICK_PICTURES(PONDWICK_ASSET_ID_) PONDWICK_STORY_PICTURES(PONDWICK_ASSET_ID_) TEXTURE_COUNT
};

enum FontType : u32 {
    PONDWICK_FONTS(PONDWICK_ASSET_ID_) FONT_COUNT
};

enum SoundType : u32 {
    PONDWICK_SOUNDS(PONDWICK_ASSET_ID_) SOUND_COUNT
};

enum MusicType : u32 {
    PONDWICK_MUSIC(PONDWICK_ASSET_ID_) MUSIC_COUNT
};

#undef PONDWICK_ASSET_ID_

// Each shader source must fit its slot with a terminating zero: at most 2047 bytes.
inline constexpr u64 SHADER_SOURCE_SIZE = 2048;

struct Resources {
    Shader shaders[SHADER_COUNT];
    Texture textures[TEXTURE_COUNT];
    Music musics[MUSIC_COUNT];
    Sound sounds[SOUND_COUNT];
    Font fonts[FONT_COUNT];
    Texture fontAtlas; // every font's glyphs, so text in any font is drawn from one texture
};

// Number of resources resources_init loads.
inline constexpr u32 RESOURCE_COUNT = (u32)SHADER_COUNT + (u32)TEXTURE_COUNT + (u32)FONT_COUNT + (u32)SOUND_COUNT + (u32)MUSIC_COUNT;

// Reads the shader sources into their static slots; runs before SDL starts. Missing files leave
// their slot empty (the shader then fails to compile).
void resource_shader_read();
// Loads shader, textures, fonts, sounds and music in that order; stops at the first failure and returns false.
bool resources_init(Resources* resources);
// Frees everything that was loaded, in load order; skips what was never loaded.
void resources_free(Resources* resources);

} // namespace pondwick
