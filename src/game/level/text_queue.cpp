#include "game/level/text_queue.h"

#include "core/game.h"
#include "ecs/components/component_text.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_text_queue_entry.h"
#include "engine/resources.h"
#include "engine/vector.h"
#include "game/level/level.h"
#include "game/level/ui.h"

#include <algorithm>
#include <cstring>

namespace pondwick {

// The oldest line sits here; each newer one stands one font size higher.
static constexpr f32 LEVEL_TEXT_QUEUE_X = 25.0f;
static constexpr f32 LEVEL_TEXT_QUEUE_BOTTOM_Y = 675.0f;
static constexpr u32 LEVEL_TEXT_QUEUE_TICKS = 900;
static constexpr FontType LEVEL_TEXT_QUEUE_FONT = FONT_SMALL;
// Messages are broken into lines that end this far left of the meters, which share the bottom rows.
static constexpr f32 LEVEL_TEXT_QUEUE_METER_GAP = 16.0f;

// Width of `count` characters of `text` in `font`, kerning included.
static f32 _level_text_queue_width_get(const Font* font, const char* text, u64 count)
{
    f32 width = 0.0f;
    for (u64 i = 0; i < count; i++) {
        GlyphMetrics metrics;
        font_glyph_metrics_init(font, &metrics, text[i]);
        width += static_cast<f32>(metrics.advance);
        if (i + 1 < count)
            width += static_cast<f32>(font_glyph_kerning_get(font, text[i], text[i + 1]));
    }
    return width;
}

// Copies `text` to `out` (at most size - 1 characters), turning into line breaks the spaces after
// which the line would pass `width`. A single word wider than `width` keeps its own line.
static void _level_text_queue_wrap(const Font* font, const char* text, f32 width, char* out, u64 size)
{
    const u64 length = std::min<u64>(std::strlen(text), size - 1);
    std::memcpy(out, text, length);
    out[length] = '\0';
    u64 lineStart = 0;
    u64 lastSpace = length; // none on this line yet
    for (u64 i = 0; i <= length; i++) {
        if (i < length && out[i] != ' ')
            continue;
        if (_level_text_queue_width_get(font, out + lineStart, i - lineStart) > width && lastSpace != length) {
            out[lastSpace] = '\n';
            lineStart = lastSpace + 1;
        }
        lastSpace = i;
    }
}

// Lines of a laid-out message: its line breaks plus one.
static u32 _level_text_queue_line_count_get(const ComponentText* text)
{
    u32 count = 1;
    for (s32 i = 0; i < text->length; i++)
        count += text->string[i] == '\n';
    return count;
}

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
    const Font* font = &game->resources.fonts[LEVEL_TEXT_QUEUE_FONT];
    char lines[COMPONENT_TEXT_STRING_MAX];
    _level_text_queue_wrap(font, text, level_text_queue_width_get(), lines, sizeof(lines));
    const EntityID id = entity_text_queue_entry_add(&game->ecs, font, BUFFER_INTERFACE, lines, &position, -1,
                                                    LEVEL_TEXT_QUEUE_TICKS);
    vector_push(&level->textQueue, &id);
    level_text_queue_set(level);
}

void level_text_queue_set(Level* level)
{
    Game* game = level->game;
    Ecs* ecs = &game->ecs;

    // A line whose entity lost its delete-on-timer has expired and deleted itself.
    const bool wasLog = ecs_log_set(ecs, false);
    u32 i = 0;
    while (i < level->textQueue.length) {
        if (ecs_component_get(ecs, COMPONENT_DELETE_ON_TIMER, _level_text_queue_id_get(level, i)) == nullptr)
            vector_remove(&level->textQueue, static_cast<s32>(i));
        else
            i++;
    }
    ecs_log_set(ecs, wasLog);

    // One message a point size above the one before it; the further lines of a wrapped message
    // stand a line skip apart, so its first line moves up by as many.
    const Font* font = &game->resources.fonts[LEVEL_TEXT_QUEUE_FONT];
    const f32 messageStep = static_cast<f32>(font->pointSize);
    const f32 lineSkip = static_cast<f32>(font_line_skip_get(font));
    f32 y = LEVEL_TEXT_QUEUE_BOTTOM_Y + messageStep;
    for (u32 j = 0; j < level->textQueue.length; j++) {
        auto* text = ecs_component_get<ComponentText>(ecs, _level_text_queue_id_get(level, j));
        if (text == nullptr)
            continue;
        y -= messageStep + static_cast<f32>(_level_text_queue_line_count_get(text) - 1) * lineSkip;
        text->position[0] = LEVEL_TEXT_QUEUE_X;
        text->position[1] = y;
        text->position[2] = 0.0f;
    }
}

f32 level_text_queue_width_get()
{
    return level_ui_meters_left_get() - LEVEL_TEXT_QUEUE_METER_GAP - LEVEL_TEXT_QUEUE_X;
}

void level_text_queue_tick(Level* level)
{
    level_text_queue_set(level);
}

void level_text_queue_clear(Level* level)
{
    Ecs* ecs = &level->game->ecs;
    const bool wasLog = ecs_log_set(ecs, false);
    for (u32 i = 0; i < level->textQueue.length; i++)
        ecs_entity_delete(ecs, _level_text_queue_id_get(level, i));
    vector_clear(&level->textQueue);
    ecs_log_set(ecs, wasLog);
}

void level_text_queue_free(Level* level)
{
    vector_free(&level->textQueue);
}

} // namespace pondwick
