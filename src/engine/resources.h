#pragma once
// The resource catalogue: every shader, texture, font, sound and music piece of the game, loaded
// once at start-up from res/ (paths relative to the working directory) and freed at quit.

#include "base/types.h"
#include "engine/font.h"
#include "engine/music.h"
#include "engine/shader.h"
#include "engine/sound.h"
#include "engine/texture.h"

namespace pondwick {

enum ShaderType : u32 {
    SHADER_TEXTURE_QUAD = 0,
    SHADER_COUNT
};

enum TextureType : u32 {
    TEXTURE_DEFAULT = 0,
    TEXTURE_CURSOR,
    TEXTURE_LOGO,
    TEXTURE_TITLE_BG,
    TEXTURE_LEVEL_SELECT_BUTTONS,
    TEXTURE_LEVEL_SELECT_ICONS,
    TEXTURE_METER,
    TEXTURE_METER_STAMINA,
    TEXTURE_METER_POWER,
    TEXTURE_MEDALS,
    TEXTURE_GAME_BG,
    TEXTURE_GAME_PLANE,
    TEXTURE_SHADOW,
    TEXTURE_PLAYER,
    TEXTURE_TARGET,
    TEXTURE_COLLECTIBLE,
    TEXTURE_SMOKE,
    TEXTURE_TRAP,
    TEXTURE_FOLIAGE,
    TEXTURE_CUTSCENE_C01S01,
    TEXTURE_CUTSCENE_C01S02,
    TEXTURE_CUTSCENE_C01S03,
    TEXTURE_CUTSCENE_C01S04,
    TEXTURE_CUTSCENE_C02S01,
    TEXTURE_CUTSCENE_C02S02,
    TEXTURE_CUTSCENE_C02S03,
    TEXTURE_CUTSCENE_C02S04,
    TEXTURE_CUTSCENE_C02S05,
    TEXTURE_CUTSCENE_C03S01,
    TEXTURE_CUTSCENE_C03S02,
    TEXTURE_CUTSCENE_C03S03,
    TEXTURE_CUTSCENE_C03S04,
    TEXTURE_CUTSCENE_C03S05,
    TEXTURE_CUTSCENE_C03S06,
    TEXTURE_CUTSCENE_C04S01,
    TEXTURE_CUTSCENE_C04S02,
    TEXTURE_CUTSCENE_C04S03,
    TEXTURE_CUTSCENE_C04S04,
    TEXTURE_CUTSCENE_C04S05,
    TEXTURE_CUTSCENE_C04S06,
    TEXTURE_CUTSCENE_C05S01,
    TEXTURE_CUTSCENE_C05S02,
    TEXTURE_CUTSCENE_C05S03,
    TEXTURE_CUTSCENE_C05S04,
    TEXTURE_CUTSCENE_C05S05,
    TEXTURE_CUTSCENE_C05S06,
    TEXTURE_CUTSCENE_C06S01,
    TEXTURE_CUTSCENE_C06S02,
    TEXTURE_CUTSCENE_C06S03,
    TEXTURE_CUTSCENE_C06S04,
    TEXTURE_CUTSCENE_C06S05,
    TEXTURE_CUTSCENE_C06S06,
    TEXTURE_CUTSCENE_C06S07,
    TEXTURE_CUTSCENE_C06S08,
    TEXTURE_CUTSCENE_C06S09,
    TEXTURE_CUTSCENE_C06S10,
    TEXTURE_CUTSCENE_C06S11,
    TEXTURE_CUTSCENE_C06S12,
    TEXTURE_CUTSCENE_C06S13,
    TEXTURE_CUTSCENE_ENDING,
    TEXTURE_CUTSCENE_ENDING2,
    TEXTURE_CUTSCENE_ENDING3,
    TEXTURE_COUNT
};

enum FontType : u32 {
    FONT_DEFAULT = 0,
    FONT_SMALL,
    FONT_LARGE,
    FONT_COUNT
};

enum SoundType : u32 {
    SOUND_BLIP = 0,
    SOUND_SELECT,
    SOUND_PAUSE,
    SOUND_UNPAUSE,
    SOUND_BRONZE,
    SOUND_SILVER,
    SOUND_GOLD,
    SOUND_EVENT,
    SOUND_LOW_TIMER_TICK,
    SOUND_FINISH,
    SOUND_LUNGE,
    SOUND_LUNGE2,
    SOUND_LUNGE3,
    SOUND_GULP,
    SOUND_GULP2,
    SOUND_GULP3,
    SOUND_BURP,
    SOUND_BURP2,
    SOUND_BURP3,
    SOUND_GURGLE,
    SOUND_GURGLE2,
    SOUND_GURGLE3,
    SOUND_APPEAR,
    SOUND_STICKY,
    SOUND_FOOD_COLLECT,
    SOUND_CANT_CARRY,
    SOUND_BLEH,
    SOUND_POWER,
    SOUND_STAMINA,
    SOUND_MAGNET,
    SOUND_EXTEND,
    SOUND_FORESIGHT,
    SOUND_INVIGORATE,
    SOUND_CANCEL,
    SOUND_COUNT
};

enum MusicType : u32 {
    MUSIC_TITLE = 0,
    MUSIC_CUTSCENE,
    MUSIC_WIND,
    MUSIC_GAME,
    MUSIC_VICTORY,
    MUSIC_COUNT
};

// Each shader source must fit its slot with a terminating zero: at most 2047 bytes.
inline constexpr u64 SHADER_SOURCE_SIZE = 2048;

// Vertex source first, then fragment source.
inline constexpr const char* SHADER_PATHS[SHADER_COUNT][2] = {
    {"res/shader/texture_quad.vs", "res/shader/texture_quad.fs"},
};

inline constexpr const char* TEXTURE_PATHS[TEXTURE_COUNT] = {
    "res/gfx/default.png",
    "res/gfx/cursor.png",
    "res/gfx/logo.png",
    "res/gfx/titleBG.png",
    "res/gfx/levelSelectButtons.png",
    "res/gfx/levelSelectIcons.png",
    "res/gfx/meter.png",
    "res/gfx/meterStamina.png",
    "res/gfx/meterPower.png",
    "res/gfx/medals.png",
    "res/gfx/gameBG.png",
    "res/gfx/gamePlane.png",
    "res/gfx/shadow.png",
    "res/gfx/player.png",
    "res/gfx/target.png",
    "res/gfx/collectible.png",
    "res/gfx/smoke.png",
    "res/gfx/trap.png",
    "res/gfx/foliage.png",
    "res/gfx/cutscene/c01s01.png",
    "res/gfx/cutscene/c01s02.png",
    "res/gfx/cutscene/c01s03.png",
    "res/gfx/cutscene/c01s04.png",
    "res/gfx/cutscene/c02s01.png",
    "res/gfx/cutscene/c02s02.png",
    "res/gfx/cutscene/c02s03.png",
    "res/gfx/cutscene/c02s04.png",
    "res/gfx/cutscene/c02s05.png",
    "res/gfx/cutscene/c03s01.png",
    "res/gfx/cutscene/c03s02.png",
    "res/gfx/cutscene/c03s03.png",
    "res/gfx/cutscene/c03s04.png",
    "res/gfx/cutscene/c03s05.png",
    "res/gfx/cutscene/c03s06.png",
    "res/gfx/cutscene/c04s01.png",
    "res/gfx/cutscene/c04s02.png",
    "res/gfx/cutscene/c04s03.png",
    "res/gfx/cutscene/c04s04.png",
    "res/gfx/cutscene/c04s05.png",
    "res/gfx/cutscene/c04s06.png",
    "res/gfx/cutscene/c05s01.png",
    "res/gfx/cutscene/c05s02.png",
    "res/gfx/cutscene/c05s03.png",
    "res/gfx/cutscene/c05s04.png",
    "res/gfx/cutscene/c05s05.png",
    "res/gfx/cutscene/c05s06.png",
    "res/gfx/cutscene/c06s01.png",
    "res/gfx/cutscene/c06s02.png",
    "res/gfx/cutscene/c06s03.png",
    "res/gfx/cutscene/c06s04.png",
    "res/gfx/cutscene/c06s05.png",
    "res/gfx/cutscene/c06s06.png",
    "res/gfx/cutscene/c06s07.png",
    "res/gfx/cutscene/c06s08.png",
    "res/gfx/cutscene/c06s09.png",
    "res/gfx/cutscene/c06s10.png",
    "res/gfx/cutscene/c06s11.png",
    "res/gfx/cutscene/c06s12.png",
    "res/gfx/cutscene/c06s13.png",
    "res/gfx/cutscene/ending.png",
    "res/gfx/cutscene/ending2.png",
    "res/gfx/cutscene/ending3.png",
};

// One file opened at three point sizes; each size is a separate font with its own glyphs.
inline constexpr const char* FONT_PATHS[FONT_COUNT] = {
    "res/font/default.ttf",
    "res/font/default.ttf",
    "res/font/default.ttf",
};
inline constexpr s32 FONT_SIZES[FONT_COUNT] = {32, 24, 48};

inline constexpr const char* SOUND_PATHS[SOUND_COUNT] = {
    "res/sound/blip.ogg",
    "res/sound/select.ogg",
    "res/sound/pause.ogg",
    "res/sound/unpause.ogg",
    "res/sound/bronze.ogg",
    "res/sound/silver.ogg",
    "res/sound/gold.ogg",
    "res/sound/event.ogg",
    "res/sound/lowTimerTick.ogg",
    "res/sound/finish.ogg",
    "res/sound/lunge.ogg",
    "res/sound/lunge2.ogg",
    "res/sound/lunge3.ogg",
    "res/sound/gulp.ogg",
    "res/sound/gulp2.ogg",
    "res/sound/gulp3.ogg",
    "res/sound/burp.ogg",
    "res/sound/burp2.ogg",
    "res/sound/burp3.ogg",
    "res/sound/gurgle.ogg",
    "res/sound/gurgle2.ogg",
    "res/sound/gurgle3.ogg",
    "res/sound/appear.ogg",
    "res/sound/sticky.ogg",
    "res/sound/foodCollect.ogg",
    "res/sound/cantCarry.ogg",
    "res/sound/bleh.ogg",
    "res/sound/power.ogg",
    "res/sound/stamina.ogg",
    "res/sound/magnet.ogg",
    "res/sound/extend.ogg",
    "res/sound/foresight.ogg",
    "res/sound/invigorate.ogg",
    "res/sound/cancel.ogg",
};

inline constexpr const char* MUSIC_PATHS[MUSIC_COUNT] = {
    "res/music/title.ogg",
    "res/music/cutscene.ogg",
    "res/music/wind.ogg",
    "res/music/game.ogg",
    "res/music/victory.ogg",
};

struct Resources {
    Shader shaders[SHADER_COUNT];
    Texture textures[TEXTURE_COUNT];
    Music musics[MUSIC_COUNT];
    Sound sounds[SOUND_COUNT];
    Font fonts[FONT_COUNT];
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
