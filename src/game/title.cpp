#include "game/title.h"

#include "core/game.h"
#include "ecs/components/component_button.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_cursor.h"
#include "ecs/entities/entity_level_select_button.h"
#include "ecs/entities/entity_logo.h"
#include "ecs/entities/entity_sprite.h"
#include "ecs/entities/entity_text.h"
#include "engine/control.h"
#include "engine/music.h"
#include "engine/resources.h"
#include "engine/sound.h"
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
// The focus frame: a warm plate a little larger than a button, just behind it.
static constexpr vec2 TITLE_FOCUS_SIZE = {148.0f, 148.0f};
static constexpr f32 TITLE_FOCUS_DEPTH = 1.0f;
static constexpr vec4 TITLE_FOCUS_COLOR = {1.0f, 0.82f, 0.3f, 1.0f};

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
    const Control* control = ecs->control;
    for (u32 i = 0; i < title->buttons.length; i++) {
        const EntityID id = *static_cast<EntityID*>(vector_get(&title->buttons, static_cast<s32>(i)));
        const auto* button = ecs_component_get<ComponentButton>(ecs, id);
        if (button == nullptr)
            continue;
        // The pointer on a button takes the focus with it.
        if (button->state != BUTTON_STATE_NONE && i != title->focusIndex)
            _title_focus_set(title, i);
        // Later buttons win when several report a click in the same step.
        if (button->isClicked) {
            title->selectedIndex = i;
            title->isSelected = true;
        }
    }
    if (title->isSelected || title->levelCount == 0)
        return;

    if (control_pressed(control, CONTROL_LEFT) && title->focusIndex > 0)
        _title_focus_set(title, title->focusIndex - 1);
    if (control_pressed(control, CONTROL_RIGHT) && title->focusIndex + 1 < title->levelCount)
        _title_focus_set(title, title->focusIndex + 1);

    // A locked level answers an accept as it answers a click: not at all.
    if (control_pressed(control, CONTROL_ACCEPT) &&
        title->levelData[title->focusIndex].status != LEVEL_STATUS_LOCKED) {
        title->selectedIndex = title->focusIndex;
        title->isSelected = true;
        sound_play(&title->game->resources.sounds[SOUND_SELECT]);
    }
}

u32 _title_focus_first_get(const Title* title)
{
    u32 index = 0;
    for (u32 i = 0; i < title->levelCount; i++) {
        if (title->levelData[i].status != LEVEL_STATUS_LOCKED)
            index = i;
    }
    return index;
}

void _title_focus_set(Title* title, u32 index)
{
    title->focusIndex = index;
    auto* quad = ecs_component_get<ComponentTextureQuad>(&title->game->ecs, title->focusID);
    if (quad == nullptr)
        return;
    quad->position[0] = TITLE_BUTTON_X + TITLE_BUTTON_SPACING * static_cast<f32>(index);
    quad->position[1] = TITLE_BUTTON_Y;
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

    if (title->levelCount > 0) {
        const vec3 focusPosition = {TITLE_BUTTON_X, TITLE_BUTTON_Y, TITLE_FOCUS_DEPTH};
        title->focusID = entity_sprite_add(ecs, &resources->textures[TEXTURE_DEFAULT], BUFFER_INTERFACE, ORIGIN_CENTER,
                                           &TITLE_FOCUS_SIZE, &focusPosition);
        auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, title->focusID);
        if (quad != nullptr)
            glm_vec4_copy((f32*)TITLE_FOCUS_COLOR, quad->color);
        _title_focus_set(title, _title_focus_first_get(title));
    }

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
