#pragma once
// Every asset of the game, one line each, in load order: the single list that the game's enums
// and paths (engine/resources.h, engine/resource_paths.h), the generators in tools/ and their
// build rules read. Adding a sound is one line here plus its synthesis in tools/sfxgen.
//
// The build reads these lines as text (tools/CMakeLists.txt): keep every entry on a line of its
// own, as X(ID, "name"...), continued with a backslash. No includes: the generators use this list
// without the game.

// Shader programs: res/shader/<name>.vs and res/shader/<name>.fs, copied from assets/shader/.
#define PONDWICK_SHADERS(X) \
    X(SHADER_TEXTURE_QUAD, "texture_quad")

// Pictures drawn by tools/gfxgen: res/gfx/<name>.png.
#define PONDWICK_PICTURES(X)                              \
    X(TEXTURE_DEFAULT, "default")                         \
    X(TEXTURE_CURSOR, "cursor")                           \
    X(TEXTURE_LOGO, "logo")                               \
    X(TEXTURE_TITLE_BG, "titleBG")                        \
    X(TEXTURE_LEVEL_SELECT_BUTTONS, "levelSelectButtons") \
    X(TEXTURE_LEVEL_SELECT_ICONS, "levelSelectIcons")     \
    X(TEXTURE_METER, "meter")                             \
    X(TEXTURE_METER_STAMINA, "meterStamina")              \
    X(TEXTURE_METER_POWER, "meterPower")                  \
    X(TEXTURE_MEDALS, "medals")                           \
    X(TEXTURE_GAME_BG, "gameBG")                          \
    X(TEXTURE_GAME_BG_AUTUMN, "gameBGAutumn")             \
    X(TEXTURE_GAME_PLANE, "gamePlane")                    \
    X(TEXTURE_GAME_PLANE_AUTUMN, "gamePlaneAutumn")       \
    X(TEXTURE_GAME_PLANE_NIGHT, "gamePlaneNight")         \
    X(TEXTURE_SHADOW, "shadow")                           \
    X(TEXTURE_PLAYER, "player")                           \
    X(TEXTURE_TARGET, "target")                           \
    X(TEXTURE_COLLECTIBLE, "collectible")                 \
    X(TEXTURE_SMOKE, "smoke")                             \
    X(TEXTURE_TRAP, "trap")                               \
    X(TEXTURE_FOLIAGE, "foliage")                         \
    X(TEXTURE_UI_PANEL, "uiPanel")                        \
    X(TEXTURE_UI_ICONS, "uiIcons")                        \
    X(TEXTURE_UI_MEDALS, "uiMedals")                      \
    X(TEXTURE_HERO_RING, "heroRing")                      \
    X(TEXTURE_FOCUS_RING, "focusRing")                    \
    X(TEXTURE_UI_RIBBON, "uiRibbon")                      \
    X(TEXTURE_UI_PIECES, "uiPieces")                      \
    X(TEXTURE_UI_PAD_CAPS, "uiPadCaps")
// Story pictures drawn by tools/cutscenegen: res/gfx/cutscene/<name>.png. cNNsMM is scene MM of
// cutscene NN; the scenes of one cutscene stand together in order, and the endings come last.
#define PONDWICK_STORY_PICTURES(X)         \
    X(TEXTURE_CUTSCENE_C01S01, "c01s01")   \
    X(TEXTURE_CUTSCENE_C01S02, "c01s02")   \
    X(TEXTURE_CUTSCENE_C01S03, "c01s03")   \
    X(TEXTURE_CUTSCENE_C01S04, "c01s04")   \
    X(TEXTURE_CUTSCENE_C02S01, "c02s01")   \
    X(TEXTURE_CUTSCENE_C02S02, "c02s02")   \
    X(TEXTURE_CUTSCENE_C02S03, "c02s03")   \
    X(TEXTURE_CUTSCENE_C02S04, "c02s04")   \
    X(TEXTURE_CUTSCENE_C02S05, "c02s05")   \
    X(TEXTURE_CUTSCENE_C03S01, "c03s01")   \
    X(TEXTURE_CUTSCENE_C03S02, "c03s02")   \
    X(TEXTURE_CUTSCENE_C03S03, "c03s03")   \
    X(TEXTURE_CUTSCENE_C03S04, "c03s04")   \
    X(TEXTURE_CUTSCENE_C03S05, "c03s05")   \
    X(TEXTURE_CUTSCENE_C03S06, "c03s06")   \
    X(TEXTURE_CUTSCENE_C04S01, "c04s01")   \
    X(TEXTURE_CUTSCENE_C04S02, "c04s02")   \
    X(TEXTURE_CUTSCENE_C04S03, "c04s03")   \
    X(TEXTURE_CUTSCENE_C04S04, "c04s04")   \
    X(TEXTURE_CUTSCENE_C04S05, "c04s05")   \
    X(TEXTURE_CUTSCENE_C04S06, "c04s06")   \
    X(TEXTURE_CUTSCENE_C05S01, "c05s01")   \
    X(TEXTURE_CUTSCENE_C05S02, "c05s02")   \
    X(TEXTURE_CUTSCENE_C05S03, "c05s03")   \
    X(TEXTURE_CUTSCENE_C05S04, "c05s04")   \
    X(TEXTURE_CUTSCENE_C05S05, "c05s05")   \
    X(TEXTURE_CUTSCENE_C05S06, "c05s06")   \
    X(TEXTURE_CUTSCENE_C06S01, "c06s01")   \
    X(TEXTURE_CUTSCENE_C06S02, "c06s02")   \
    X(TEXTURE_CUTSCENE_C06S03, "c06s03")   \
    X(TEXTURE_CUTSCENE_C06S04, "c06s04")   \
    X(TEXTURE_CUTSCENE_C06S05, "c06s05")   \
    X(TEXTURE_CUTSCENE_C06S06, "c06s06")   \
    X(TEXTURE_CUTSCENE_C06S07, "c06s07")   \
    X(TEXTURE_CUTSCENE_C06S08, "c06s08")   \
    X(TEXTURE_CUTSCENE_C06S09, "c06s09")   \
    X(TEXTURE_CUTSCENE_C06S10, "c06s10")   \
    X(TEXTURE_CUTSCENE_C06S11, "c06s11")   \
    X(TEXTURE_CUTSCENE_C06S12, "c06s12")   \
    X(TEXTURE_CUTSCENE_C06S13, "c06s13")   \
    X(TEXTURE_CUTSCENE_ENDING, "ending")   \
    X(TEXTURE_CUTSCENE_ENDING2, "ending2") \
    X(TEXTURE_CUTSCENE_ENDING3, "ending3")
// Fonts: res/font/<name>.ttf (copied from assets/font/) at a point size; each size is a font of its own.
#define PONDWICK_FONTS(X)          \
    X(FONT_DEFAULT, "default", 32) \
    X(FONT_SMALL, "default", 24)   \
    X(FONT_LARGE, "default", 48)   \
    X(FONT_HUGE, "default", 80)    \
    X(FONT_TINY, "default", 18)    \
    X(FONT_MINI, "default", 15)    \
    X(FONT_NARRATION, "default", 28)

// Sound effects synthesised by tools/sfxgen: res/sound/<name>.ogg.
#define PONDWICK_SOUNDS(X)                  \
    X(SOUND_BLIP, "blip")                   \
    X(SOUND_SELECT, "select")               \
    X(SOUND_PAUSE, "pause")                 \
    X(SOUND_UNPAUSE, "unpause")             \
    X(SOUND_BRONZE, "bronze")               \
    X(SOUND_SILVER, "silver")               \
    X(SOUND_GOLD, "gold")                   \
    X(SOUND_EVENT, "event")                 \
    X(SOUND_LOW_TIMER_TICK, "lowTimerTick") \
    X(SOUND_FINISH, "finish")               \
    X(SOUND_LUNGE, "lunge")                 \
    X(SOUND_LUNGE2, "lunge2")               \
    X(SOUND_LUNGE3, "lunge3")               \
    X(SOUND_GULP, "gulp")                   \
    X(SOUND_GULP2, "gulp2")                 \
    X(SOUND_GULP3, "gulp3")                 \
    X(SOUND_BURP, "burp")                   \
    X(SOUND_BURP2, "burp2")                 \
    X(SOUND_BURP3, "burp3")                 \
    X(SOUND_GURGLE, "gurgle")               \
    X(SOUND_GURGLE2, "gurgle2")             \
    X(SOUND_GURGLE3, "gurgle3")             \
    X(SOUND_APPEAR, "appear")               \
    X(SOUND_STICKY, "sticky")               \
    X(SOUND_FOOD_COLLECT, "foodCollect")    \
    X(SOUND_CANT_CARRY, "cantCarry")        \
    X(SOUND_BLEH, "bleh")                   \
    X(SOUND_POWER, "power")                 \
    X(SOUND_STAMINA, "stamina")             \
    X(SOUND_MAGNET, "magnet")               \
    X(SOUND_EXTEND, "extend")               \
    X(SOUND_FORESIGHT, "foresight")         \
    X(SOUND_INVIGORATE, "invigorate")       \
    X(SOUND_CANCEL, "cancel")
// Music synthesised by tools/sfxgen: res/music/<name>.ogg.
#define PONDWICK_MUSIC(X)         \
    X(MUSIC_TITLE, "title")       \
    X(MUSIC_CUTSCENE, "cutscene") \
    X(MUSIC_WIND, "wind")         \
    X(MUSIC_GAME, "game")         \
    X(MUSIC_VICTORY, "victory")

namespace pondwick {

#define PONDWICK_ASSET_NAME_(ID, NAME, ...) NAME,
inline constexpr const char* SHADER_NAMES[] = {PONDWICK_SHADERS(PONDWICK_ASSET_NAME_)};
inline constexpr const char* PICTURE_NAMES[] = {PONDWICK_PICTURES(PONDWICK_ASSET_NAME_)};
inline constexpr const char* STORY_PICTURE_NAMES[] = {PONDWICK_STORY_PICTURES(PONDWICK_ASSET_NAME_)};
inline constexpr const char* FONT_NAMES[] = {PONDWICK_FONTS(PONDWICK_ASSET_NAME_)};
inline constexpr const char* SOUND_NAMES[] = {PONDWICK_SOUNDS(PONDWICK_ASSET_NAME_)};
inline constexpr const char* MUSIC_NAMES[] = {PONDWICK_MUSIC(PONDWICK_ASSET_NAME_)};
#undef PONDWICK_ASSET_NAME_

constexpr bool asset_name_equal(const char* a, const char* b)
{
    while (*a != '\0' && *a == *b) {
        a++;
        b++;
    }
    return *a == *b;
}

// For a generator's table of records with a `name`: true when it holds exactly the list's
// names, in the list's order (checked with static_assert beside the table).
template <typename Entry, unsigned long ENTRY_COUNT, unsigned long NAME_COUNT>
constexpr bool asset_table_follows(const Entry (&table)[ENTRY_COUNT], const char* const (&names)[NAME_COUNT])
{
    if (ENTRY_COUNT != NAME_COUNT)
        return false;
    for (unsigned long i = 0; i < ENTRY_COUNT; i++)
        if (!asset_name_equal(table[i].name, names[i]))
            return false;
    return true;
}

// True when no name stands twice in the list: two ids would share one file.
template <unsigned long NAME_COUNT>
constexpr bool asset_names_unique(const char* const (&names)[NAME_COUNT])
{
    for (unsigned long i = 0; i < NAME_COUNT; i++)
        for (unsigned long j = i + 1; j < NAME_COUNT; j++)
            if (asset_name_equal(names[i], names[j]))
                return false;
    return true;
}

// Scenes in cutscene `cutscene` (1 to 99): the story pictures named cNNs...
constexpr unsigned asset_story_scene_count(unsigned cutscene)
{
    unsigned count = 0;
    for (const char* name : STORY_PICTURE_NAMES)
        if (name[0] == 'c' && (unsigned)(name[1] - '0') == cutscene / 10 && (unsigned)(name[2] - '0') == cutscene % 10 && name[3] == 's')
            count++;
    return count;
}

static_assert(asset_names_unique(PICTURE_NAMES) && asset_names_unique(STORY_PICTURE_NAMES) &&
              asset_names_unique(SOUND_NAMES) && asset_names_unique(MUSIC_NAMES) && asset_names_unique(SHADER_NAMES));

} // namespace pondwick
