#include "game/level/text_queue.h"

#include "core/game.h"
#include "ecs/components/component_text.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_text_queue_entry.h"
#include "engine/resources.h"
#include "engine/vector.h"
#include "game/level/level.h"

namespace pondwick {

// The oldest line sits here; each newer one stands one font size higher.
static constexpr f32 LEVEL_TEXT_QUEUE_X = 25.0f;
static constexpr f32 LEVEL_TEXT_QUEUE_BOTTOM_Y = 675.0f;
static constexpr u32 LEVEL_TEXT_QUEUE_TICKS = 900;
static constexpr FontType LEVEL_TEXT_QUEUE_FONT = FONT_SMALL;

static EntityID _level_text_queue_id_get(const Level* level, u32 index)
{
    return *static_cast<const EntityID*>(vector_get(&level->textQueue, static_cast<s32>(index)));
}

void level_text_queue_init(Level* level)
{
    vector_init(&level->textQueue, sizeof(EntityID));
}

void level_text_queue_add(Level* level, const char* text)
{
    Game* game = level->game;
    const vec3 position = {LEVEL_TEXT_QUEUE_X, LEVEL_TEXT_QUEUE_BOTTOM_Y, 0.0f};
    const EntityID id = entity_text_queue_entry_add(&game->ecs, &game->resources.fonts[LEVEL_TEXT_QUEUE_FONT],
                                                    BUFFER_INTERFACE, text, &position, -1, LEVEL_TEXT_QUEUE_TICKS);
    vector_push(&level->textQueue, &id);
    level_text_queue_set(level);
}

void level_text_queue_set(Level* level)
{
    Game* game = level->game;
    Ecs* ecs = &game->ecs;

    // A line whose entity lost its delete-on-timer has expired and deleted itself.
    ecs->isLog = false;
    u32 i = 0;
    while (i < level->textQueue.length) {
        if (ecs_component_get(ecs, COMPONENT_DELETE_ON_TIMER, _level_text_queue_id_get(level, i)) == nullptr)
            vector_remove(&level->textQueue, static_cast<s32>(i));
        else
            i++;
    }
    ecs->isLog = true;

    const f32 lineHeight = static_cast<f32>(game->resources.fonts[LEVEL_TEXT_QUEUE_FONT].pointSize);
    for (u32 j = 0; j < level->textQueue.length; j++) {
        auto* text = reinterpret_cast<ComponentText*>(
            ecs_component_get(ecs, COMPONENT_TEXT, _level_text_queue_id_get(level, j)));
        if (text == nullptr)
            continue;
        text->position[0] = LEVEL_TEXT_QUEUE_X;
        text->position[1] = LEVEL_TEXT_QUEUE_BOTTOM_Y - static_cast<f32>(j) * lineHeight;
        text->position[2] = 0.0f;
    }
}

void level_text_queue_tick(Level* level)
{
    level_text_queue_set(level);
}

void level_text_queue_clear(Level* level)
{
    Ecs* ecs = &level->game->ecs;
    ecs->isLog = false;
    for (u32 i = 0; i < level->textQueue.length; i++)
        ecs_entity_delete(ecs, _level_text_queue_id_get(level, i));
    vector_clear(&level->textQueue);
    ecs->isLog = true;
}

void level_text_queue_free(Level* level)
{
    vector_free(&level->textQueue);
}

} // namespace pondwick
