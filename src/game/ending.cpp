#include "game/ending.h"

#include "core/game.h"
#include "game/cutscene.h" // the "click to continue" mark
#include "ecs/entities/entity_cursor.h"
#include "ecs/entities/entity_sprite.h"
#include "ecs/entities/entity_text.h"
#include "engine/control.h"
#include "engine/music.h"
#include "engine/resource_texture.h"
#include "engine/resources.h"
#include "game/cutscene.h"

namespace pondwick {

// The closing pictures, from the quiet OK ending to the joyful best one.
static constexpr u32 ENDING_TEXTURES[ENDING_COUNT] = {
    TEXTURE_CUTSCENE_ENDING,
    TEXTURE_CUTSCENE_ENDING2,
    TEXTURE_CUTSCENE_ENDING3,
};

u32 ending_texture_get(u32 index)
{
    return ENDING_TEXTURES[index < ENDING_COUNT ? index : ENDING_COUNT - 1];
}

void ending_init(Ending* ending, Game* game, u32 index)
{
    *ending = {};
    ending->game = game;

    // Only 0, 1 and 2 exist; anything larger shows the best ending rather than reading past the tables.
    if (index >= ENDING_COUNT)
        index = ENDING_COUNT - 1;

    Ecs* ecs = &game->ecs;
    Resources* resources = ecs->resources;

    ending->cursorID = entity_cursor_add(ecs);
    ending->endTextID = entity_text_add(ecs, &resources->fonts[FONT_LARGE], BUFFER_INTERFACE, STRING_ENDING_TEXT,
                                        &ENDING_TEXT_POSITION, -1);
    ending->tipTextID = entity_text_add(ecs, &resources->fonts[FONT_SMALL], BUFFER_INTERFACE,
                                        STRING_ENDING_TIP_TEXT[index], &ENDING_TIP_TEXT_POSITION, -1);
    entity_text_add(ecs, &resources->fonts[FONT_SMALL], BUFFER_INTERFACE,
                    control_prompt_get(ecs->control, CUTSCENE_CONTINUE_TEXT, CUTSCENE_CONTINUE_TEXT_PAD),
                    &CUTSCENE_CONTINUE_TEXT_POSITION, -1);
    ending->texture = ending_texture_get(index);
    cutscene_picture_load(game, ending->texture);
    ending->backgroundID = entity_sprite_add(ecs, &resources->textures[ending->texture], BUFFER_BACKGROUND,
                                             ORIGIN_TOP_LEFT, &ENDING_BG_SIZE, &ENDING_BG_POSITION);

    music_play(&resources->musics[MUSIC_WIND], true);
}

void ending_tick(Ending* ending)
{
    if (ending->isFinished)
        return;
    if (control_confirm_released(ending->game->ecs.control))
        ending->isFinished = true;
}

void ending_free(Ending* ending)
{
    if (ending->game != nullptr)
        resource_texture_release(&ending->game->resources, ending->texture);
}

} // namespace pondwick
