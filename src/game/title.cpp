#include "game/title.h"

#include "core/game.h"
#include "ecs/components/component_button.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_cursor.h"
#include "ecs/entities/entity_level_select_button.h"
#include "ecs/entities/entity_logo.h"
#include "ecs/entities/entity_sprite.h"
#include "ecs/entities/entity_text.h"
#include "engine/music.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/vector.h"
#include "game/state.h" // LevelData
#include "game/title_layout.h"
#include "game/title_notice.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pondwick {

// Layout in BUFFER_INTERFACE screen units (1280 x 720).
static constexpr vec2 TITLE_BG_SIZE = {1280.0f, 720.0f};
static constexpr vec3 TITLE_BG_POSITION = {0.0f, 0.0f, 0.0f};
static constexpr vec3 TITLE_LEVEL_SELECT_POSITION = {570.0f, 400.0f, 0.0f};
static constexpr vec3 TITLE_CREDITS_POSITION = {25.0f, 650.0f, 0.0f};
static constexpr vec3 TITLE_LOGO_POSITION = {640.0f, 200.0f, 0.0f};
// The buttons and their data texts stand where game/title_layout.h puts them.

static constexpr const char* TITLE_LEVEL_SELECT_TEXT = "Select level...";
static constexpr const char* TITLE_CREDITS_TEXT =
    "Pondwick - a small game about a hungry mistress and her faithful helper.\n"
    "Font: Quicksand Bold (SIL Open Font License). Pictures, sounds and music made in code.";
static constexpr const char* TITLE_DATA_TEXT_FORMAT = "Time: %i'%02i\"%02i\nScore: %i";
static constexpr const char* TITLE_DATA_TEXT_PLACEHOLDER = "Time: -'--\"--\nScore: ---";
// The data text is formatted into a buffer of this many bytes (at most one less in characters).
static constexpr u64 TITLE_DATA_TEXT_SIZE = 64;

void title_init(Title* title, Game* game, const LevelData* levelData, u32 count)
{
    std::memset(title, 0, sizeof(*title));
    title->game = game;
    title->levelCount = count;

    title->levelData = static_cast<LevelData*>(std::calloc(count > 0 ? count : 1, sizeof(LevelData)));
    if (count > 0)
        std::memcpy(title->levelData, levelData, count * sizeof(LevelData));

    vector_init(&title->buttons, sizeof(EntityID));

    _title_entity_init(title, game);
    title_notice_init(title, game);

    music_play(&game->resources.musics[MUSIC_TITLE], false);
}

void title_tick(Title* title)
{
    // A notice about saved progress takes the first click.
    if (title_notice_tick(title))
        return;
    Ecs* ecs = &title->game->ecs;
    for (u32 i = 0; i < title->buttons.length; i++) {
        const EntityID id = *static_cast<EntityID*>(vector_get(&title->buttons, static_cast<s32>(i)));
        const auto* button = ecs_component_get<ComponentButton>(ecs, id);
        // Later buttons win when several report a click in the same step.
        if (button != nullptr && button->isClicked) {
            title->selectedIndex = i;
            title->isSelected = true;
        }
    }
}

void title_free(Title* title)
{
    std::free(title->levelData);
    title->levelData = nullptr;
    vector_clear(&title->buttons);
}

void _title_entity_init(Title* title, Game* game)
{
    Ecs* ecs = &game->ecs;
    Resources* resources = &game->resources;

    title->cursorID = entity_cursor_add(ecs);

    for (u32 i = 0; i < title->levelCount; i++) {
        _title_level_select_button_init(title, game, i);
        _title_level_data_text_init(title, game, i);
    }

    title->selectTextID = entity_text_add(ecs, &resources->fonts[FONT_DEFAULT], BUFFER_INTERFACE,
                                          TITLE_LEVEL_SELECT_TEXT, &TITLE_LEVEL_SELECT_POSITION, -1);
    title->creditsTextID = entity_text_add(ecs, &resources->fonts[FONT_SMALL], BUFFER_INTERFACE, TITLE_CREDITS_TEXT,
                                           &TITLE_CREDITS_POSITION, -1);
    title->backgroundID = entity_sprite_add(ecs, &resources->textures[TEXTURE_TITLE_BG], BUFFER_BACKGROUND,
                                            ORIGIN_TOP_LEFT, &TITLE_BG_SIZE, &TITLE_BG_POSITION);
    title->logoID = entity_logo_add(ecs, &TITLE_LOGO_POSITION);
}

void _title_level_select_button_init(Title* title, Game* game, u32 index)
{
    const vec3 position = {TITLE_BUTTON_X + TITLE_BUTTON_SPACING * static_cast<f32>(index), TITLE_BUTTON_Y, 0.0f};
    const EntityID id =
        entity_level_select_button_add(&game->ecs, &position, title->levelData[index].status, index);
    vector_push(&title->buttons, &id);
}

void _title_level_data_text_init(Title* title, Game* game, u32 index)
{
    const LevelData* data = &title->levelData[index];
    char text[TITLE_DATA_TEXT_SIZE] = {};

    // A time of 0 means the best attempt earned no medal, so there is no medal time to show.
    if (data->time <= 0) {
        std::snprintf(text, sizeof(text), "%s", TITLE_DATA_TEXT_PLACEHOLDER);
    } else {
        u32 minutes = 0;
        u32 seconds = 0;
        s32 hundredths = 0;
        time_formatted_get(static_cast<u32>(data->time), &minutes, &seconds, &hundredths);
        std::snprintf(text, sizeof(text), TITLE_DATA_TEXT_FORMAT, static_cast<s32>(minutes), static_cast<s32>(seconds),
                      hundredths, data->score);
    }

    const vec3 position = {TITLE_DATA_TEXT_X + TITLE_BUTTON_SPACING * static_cast<f32>(index), TITLE_DATA_TEXT_Y,
                           0.0f};
    entity_text_add(&game->ecs, &game->resources.fonts[FONT_SMALL], BUFFER_INTERFACE, text, &position, -1);
}

} // namespace pondwick
