#include "game/level/text_queue.h"

#include "ecs/components/component_text.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_prompt.h"
#include "ecs/entities/entity_text_queue_entry.h"
#include "engine/font.h"
#include "engine/resources.h"
#include "engine/vector.h"
#include "game/level/level.h"
#include "game/level/plate.h"
#include "game/level/ui.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pondwick {

// A message stands on a solid dark plate like the interface's own in the top strip, centred
// under the clock (under the event's plate in levels with events, a gap between the two), in
// small words, one at a time so it hides little of the field. Clear of the interface, of the
// meters and of the bottom edge, along which the creature runs most.
static constexpr f32 LEVEL_TEXT_QUEUE_CENTER_X = 640.0f;
static constexpr f32 LEVEL_TEXT_QUEUE_TOP = 60.0f;
static constexpr f32 LEVEL_TEXT_QUEUE_EVENTS_TOP = 104.0f;
static constexpr f32 LEVEL_TEXT_QUEUE_GAP = 8.0f;
static constexpr f32 LEVEL_TEXT_QUEUE_PADDING_X = 14.0f;
static constexpr f32 LEVEL_TEXT_QUEUE_PADDING_Y = 7.0f;
// The longest line of a message, in pixels: a long message takes two lines. The panel stays
// left of the score's plates.
static constexpr f32 LEVEL_TEXT_QUEUE_WIDTH = 772.0f;
// Plates lie behind their words.
static constexpr f32 LEVEL_TEXT_QUEUE_PANEL_DEPTH = 0.3f;
static constexpr u32 LEVEL_TEXT_QUEUE_TICKS = 900;
static constexpr FontType LEVEL_TEXT_QUEUE_FONT = FONT_TINY;
// A message naming a control shows its key-cap (or the controller's button) at the panel's left,
// the words after it, the panel tall enough for the cap; its name in the key-caps' own font.
static constexpr FontType LEVEL_TEXT_QUEUE_KEY_FONT = FONT_SMALL;
static constexpr f32 LEVEL_TEXT_QUEUE_KEY_GAP = 10.0f;
static constexpr f32 LEVEL_TEXT_QUEUE_KEY_PADDING_Y = 4.0f;
static constexpr f32 LEVEL_TEXT_QUEUE_KEY_DEPTH = 0.2f;
static constexpr const char* LEVEL_TEXT_QUEUE_GLYPH_ALONE = "@";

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
        if (font_text_width_get(font, out + lineStart, i - lineStart) > width && lastSpace != length) {
            out[lastSpace] = '\n';
            lineStart = lastSpace + 1;
        }
        lastSpace = i;
    }
}

static u32 _level_text_queue_line_count(const char* text)
{
    return 1 + static_cast<u32>(std::count(text, text + std::strlen(text), '\n'));
}

// A message of two sentences or more that takes two lines breaks after a sentence rather than in
// the middle of one, when both lines still fit in `width`: "Press 2 to / use some power" reads
// worse than a longer line. Of the sentence ends, the one giving the narrower panel wins; `out`
// keeps its lines when none fits.
static void _level_text_queue_sentence_break(const Font* font, const char* text, f32 width, char* out, u64 size)
{
    const u64 length = std::min<u64>(std::strlen(text), size - 1);
    u64 best = length;
    f32 bestWidth = width;
    for (u64 i = 1; i + 1 < length; i++) {
        if (text[i] != ' ' || (text[i - 1] != '.' && text[i - 1] != '!' && text[i - 1] != '?'))
            continue;
        const f32 widest = std::max(font_text_width_get(font, text, i), font_text_width_get(font, text + i + 1, length - i - 1));
        if (widest <= bestWidth) {
            best = i;
            bestWidth = widest;
        }
    }
    if (best == length)
        return;
    std::memcpy(out, text, length);
    out[length] = '\0';
    out[best] = '\n';
}

// Wraps `text` into as few lines as `width` allows, with the breaks placed so the lines come out
// about as long as one another: the narrowest width that still needs no more lines. A long
// message never leaves a lone word on its last line; two lines of two sentences split between them.
static void _level_text_queue_wrap_balanced(const Font* font, const char* text, f32 width, char* out, u64 size)
{
    _level_text_queue_wrap(font, text, width, out, size);
    const u32 lines = _level_text_queue_line_count(out);
    if (lines < 2)
        return;
    f32 low = 0.0f;
    f32 high = width;
    while (high - low > 1.0f) {
        const f32 middle = 0.5f * (low + high);
        _level_text_queue_wrap(font, text, middle, out, size);
        if (_level_text_queue_line_count(out) > lines)
            low = middle;
        else
            high = middle;
    }
    _level_text_queue_wrap(font, text, high, out, size);
    if (lines == 2)
        _level_text_queue_sentence_break(font, text, width, out, size);
}

// Lines of a laid-out message, and the width of its widest line.
static u32 _level_text_queue_extent_get(const ComponentText* text, f32* width)
{
    u32 count = 1;
    s32 lineStart = 0;
    *width = 0.0f;
    for (s32 i = 0; i <= text->length; i++) {
        if (i < text->length && text->string[i] != '\n')
            continue;
        *width = std::max(*width, font_text_width_get(text->font, text->string + lineStart, static_cast<u64>(i - lineStart)));
        lineStart = i + 1;
        count += i < text->length;
    }
    return count;
}

static EntityID _level_text_queue_id_get(const Level* level, u32 index)
{
    return *static_cast<const EntityID*>(vector_get(&level->textQueue, static_cast<s32>(index)));
}

static LevelPlate* _level_text_queue_panel_get(Level* level, u32 index)
{
    return static_cast<LevelPlate*>(vector_get(&level->textQueuePanels, static_cast<s32>(index)));
}

static EntityPrompt* _level_text_queue_prompt_get(Level* level, u32 index)
{
    return static_cast<EntityPrompt*>(vector_get(&level->textQueuePrompts, static_cast<s32>(index)));
}

static LevelTextQueueWords* _level_text_queue_words_get(Level* level, u32 index)
{
    return static_cast<LevelTextQueueWords*>(vector_get(&level->textQueueWords, static_cast<s32>(index)));
}

static InputDevice _level_text_queue_device_get(const Level* level)
{
    const Control* control = level->ecs->control;
    return control != nullptr ? control->device : INPUT_DEVICE_MOUSE_KEYBOARD;
}

// What a message reads on `device`: its words for that device when it names a control, else `text`.
static const char* _level_text_queue_text_get(const char* const words[2], InputDevice device, const char* text)
{
    if (words[0] == nullptr)
        return text;
    return device == INPUT_DEVICE_PAD && words[1] != nullptr ? words[1] : words[0];
}

// Drops message `index` from the queue with its panel; its words are deleted when `isDeleted`.
static void _level_text_queue_remove(Level* level, u32 index, bool isDeleted)
{
    Ecs* ecs = level->ecs;
    level_plate_delete(_level_text_queue_panel_get(level, index), ecs);
    entity_prompt_delete(_level_text_queue_prompt_get(level, index), ecs);
    if (isDeleted)
        ecs_entity_delete(ecs, _level_text_queue_id_get(level, index));
    vector_remove(&level->textQueue, static_cast<s32>(index));
    vector_remove(&level->textQueuePanels, static_cast<s32>(index));
    vector_remove(&level->textQueuePrompts, static_cast<s32>(index));
    vector_remove(&level->textQueueWords, static_cast<s32>(index));
}

void level_text_queue_init(Level* level)
{
    vector_init(&level->textQueue, sizeof(EntityID));
    vector_init(&level->textQueuePanels, sizeof(LevelPlate));
    vector_init(&level->textQueuePrompts, sizeof(EntityPrompt));
    vector_init(&level->textQueueWords, sizeof(LevelTextQueueWords));
    vector_init(&level->textQueueWaiting, sizeof(LevelTextQueueWaiting));
}

// Puts `text` on screen at place `index` of the queue (0: the oldest), on its panel, or the
// words of the device last used when `words` name a control; the stack is laid out by
// level_text_queue_set.
static void _level_text_queue_show(Level* level, const char* text, const char* const words[2], ControlType control,
                                   u32 index)
{
    Ecs* ecs = level->ecs;
    const LevelTextQueueWords shown = {{words[0], words[1]}, _level_text_queue_device_get(level), control};
    text = _level_text_queue_text_get(words, shown.device, text);
    const vec3 position = {LEVEL_TEXT_QUEUE_CENTER_X, LEVEL_TEXT_QUEUE_TOP, 0.0f};
    const Font* font = &ecs->resources->fonts[LEVEL_TEXT_QUEUE_FONT];
    char lines[COMPONENT_TEXT_STRING_MAX];
    _level_text_queue_wrap_balanced(font, text, level_text_queue_width_get(), lines, sizeof(lines));
    const EntityID id = entity_text_queue_entry_add(ecs, font, BUFFER_INTERFACE, lines, &position, -1,
                                                    LEVEL_TEXT_QUEUE_TICKS);
    const vec4 rect = {LEVEL_TEXT_QUEUE_CENTER_X, LEVEL_TEXT_QUEUE_TOP, 0.0f, 0.0f};
    LevelPlate panel;
    level_plate_add(&panel, ecs, &rect, LEVEL_TEXT_QUEUE_PANEL_DEPTH);
    // The cap stands where level_text_queue_set puts it, left of the words.
    EntityPrompt prompt;
    entity_prompt_none_set(&prompt);
    if (control != CONTROL_NONE) {
        const vec3 anchor = {LEVEL_TEXT_QUEUE_CENTER_X, LEVEL_TEXT_QUEUE_TOP, LEVEL_TEXT_QUEUE_KEY_DEPTH};
        entity_prompt_add(&prompt, ecs, BUFFER_INTERFACE, font, &ecs->resources->fonts[LEVEL_TEXT_QUEUE_KEY_FONT],
                          control, LEVEL_TEXT_QUEUE_GLYPH_ALONE, LEVEL_TEXT_QUEUE_GLYPH_ALONE, &anchor,
                          ENTITY_PROMPT_ALIGN_LEFT);
    }
    vector_insert(&level->textQueue, &id, static_cast<s32>(index));
    vector_insert(&level->textQueuePanels, &panel, static_cast<s32>(index));
    vector_insert(&level->textQueuePrompts, &prompt, static_cast<s32>(index));
    vector_insert(&level->textQueueWords, &shown, static_cast<s32>(index));
}

static void _level_text_queue_push(Level* level, const char* text, const char* const words[2], ControlType control)
{
    Ecs* ecs = level->ecs;
    // One message at a time on screen: the one showing waits out of sight for its turn.
    if (level->textQueue.length >= LEVEL_TEXT_QUEUE_MAX) {
        const bool wasLog = ecs_log_set(ecs, false);
        LevelTextQueueWaiting waiting = {};
        const auto* oldest = ecs_component_get<ComponentText>(ecs, _level_text_queue_id_get(level, 0));
        if (oldest != nullptr) {
            const u64 length = std::min<u64>(static_cast<u64>(oldest->length), sizeof(waiting.text) - 1);
            std::memcpy(waiting.text, oldest->string, length);
            std::replace(waiting.text, waiting.text + length, '\n', ' ');
            const LevelTextQueueWords* oldestWords = _level_text_queue_words_get(level, 0);
            waiting.words[0] = oldestWords->words[0];
            waiting.words[1] = oldestWords->words[1];
            waiting.control = oldestWords->control;
            if (level->textQueueWaiting.length >= LEVEL_TEXT_QUEUE_WAITING_MAX)
                vector_remove(&level->textQueueWaiting, 0);
            vector_push(&level->textQueueWaiting, &waiting);
        }
        _level_text_queue_remove(level, 0, true);
        ecs_log_set(ecs, wasLog);
    }
    _level_text_queue_show(level, text, words, control, level->textQueue.length);
    level_text_queue_set(level);
}

void level_text_queue_add(Level* level, const char* text)
{
    const char* const none[2] = {nullptr, nullptr};
    _level_text_queue_push(level, text, none, CONTROL_NONE);
}

void level_text_queue_prompt_add(Level* level, const char* mouseKeyboardText, const char* padText, ControlType control)
{
    const char* const words[2] = {mouseKeyboardText, padText};
    _level_text_queue_push(level, mouseKeyboardText, words, control);
}

// Gives each message naming a control the words of the device last used, when it changed.
static void _level_text_queue_device_set(Level* level)
{
    Ecs* ecs = level->ecs;
    const InputDevice device = _level_text_queue_device_get(level);
    const Font* font = &ecs->resources->fonts[LEVEL_TEXT_QUEUE_FONT];
    for (u32 i = 0; i < level->textQueue.length; i++) {
        entity_prompt_tick(_level_text_queue_prompt_get(level, i), ecs);
        LevelTextQueueWords* words = _level_text_queue_words_get(level, i);
        if (words->words[0] == nullptr || words->device == device)
            continue;
        words->device = device;
        auto* text = ecs_component_get<ComponentText>(ecs, _level_text_queue_id_get(level, i));
        if (text == nullptr)
            continue;
        char lines[COMPONENT_TEXT_STRING_MAX];
        _level_text_queue_wrap_balanced(font, _level_text_queue_text_get(words->words, device, ""),
                                        level_text_queue_width_get(), lines, sizeof(lines));
        component_text_string_set(text, ecs, lines, static_cast<s32>(std::strlen(lines)));
        // Laid out at once: the new glyphs never wait a frame out of place.
        component_text_tick(&text->component, ecs);
    }
}

void level_text_queue_set(Level* level)
{
    Ecs* ecs = level->ecs;

    // A line whose entity lost its delete-on-timer has expired and deleted itself.
    const bool wasLog = ecs_log_set(ecs, false);
    u32 i = 0;
    while (i < level->textQueue.length) {
        if (ecs_component_get(ecs, COMPONENT_DELETE_ON_TIMER, _level_text_queue_id_get(level, i)) == nullptr)
            _level_text_queue_remove(level, i, false);
        else
            i++;
    }
    // The newest waiting message takes a freed place, under those on screen (it is older).
    while (level->textQueue.length < LEVEL_TEXT_QUEUE_MAX && level->textQueueWaiting.length > 0) {
        const s32 last = static_cast<s32>(level->textQueueWaiting.length) - 1;
        LevelTextQueueWaiting waiting = *static_cast<const LevelTextQueueWaiting*>(vector_get(&level->textQueueWaiting, last));
        vector_remove(&level->textQueueWaiting, last);
        _level_text_queue_show(level, waiting.text, waiting.words, waiting.control, 0);
    }
    ecs_log_set(ecs, wasLog);
    _level_text_queue_device_set(level);

    // The newest message on top, each older one under the one before it.
    const Font* font = &ecs->resources->fonts[LEVEL_TEXT_QUEUE_FONT];
    const f32 lineSkip = static_cast<f32>(font_line_skip_get(font));
    const f32 fontHeight = static_cast<f32>(font_height_get(font));
    f32 y = level->settings.isEvents ? LEVEL_TEXT_QUEUE_EVENTS_TOP : LEVEL_TEXT_QUEUE_TOP;
    for (u32 k = level->textQueue.length; k-- > 0;) {
        auto* text = ecs_component_get<ComponentText>(ecs, _level_text_queue_id_get(level, k));
        if (text == nullptr)
            continue;
        f32 width = 0.0f;
        const u32 lines = _level_text_queue_extent_get(text, &width);
        const f32 textHeight = static_cast<f32>(lines - 1) * lineSkip + fontHeight;
        EntityPrompt* prompt = _level_text_queue_prompt_get(level, k);
        const f32 keyWidth = prompt->width;
        const f32 keyRoom = keyWidth > 0.0f ? std::ceil(keyWidth) + LEVEL_TEXT_QUEUE_KEY_GAP : 0.0f;
        f32 height = textHeight + 2.0f * LEVEL_TEXT_QUEUE_PADDING_Y;
        if (keyWidth > 0.0f)
            height = std::max(height, ENTITY_PROMPT_GLYPH_HEIGHT + 2.0f * LEVEL_TEXT_QUEUE_KEY_PADDING_Y);
        const f32 panelWidth = std::ceil(width) + keyRoom + 2.0f * LEVEL_TEXT_QUEUE_PADDING_X;
        const f32 left = std::round(LEVEL_TEXT_QUEUE_CENTER_X - panelWidth / 2.0f);
        const vec4 rect = {left, y, panelWidth, height};
        level_plate_rect_set(_level_text_queue_panel_get(level, k), ecs, &rect);
        text->position[0] = left + LEVEL_TEXT_QUEUE_PADDING_X + keyRoom;
        text->position[1] = std::round(y + (height - textHeight) / 2.0f);
        text->position[2] = 0.0f;
        if (keyWidth > 0.0f) {
            const vec3 anchor = {left + LEVEL_TEXT_QUEUE_PADDING_X, y + height / 2.0f, LEVEL_TEXT_QUEUE_KEY_DEPTH};
            // Laid out again only when it moved: a prompt makes its glyphs afresh.
            if (anchor[0] != prompt->anchor[0] || anchor[1] != prompt->anchor[1])
                entity_prompt_anchor_set(prompt, ecs, &anchor);
        }
        y += height + LEVEL_TEXT_QUEUE_GAP;
    }
}

f32 level_text_queue_width_get()
{
    return LEVEL_TEXT_QUEUE_WIDTH;
}

void level_text_queue_tick(Level* level)
{
    level_text_queue_set(level);
}

void level_text_queue_alpha_set(Level* level, f32 alpha)
{
    Ecs* ecs = level->ecs;
    for (u32 i = 0; i < level->textQueue.length; i++) {
        level_plate_alpha_set(_level_text_queue_panel_get(level, i), ecs, alpha);
        const vec4 keyColor = {1.0f, 1.0f, 1.0f, alpha};
        EntityPrompt* prompt = _level_text_queue_prompt_get(level, i);
        if (prompt->width > 0.0f)
            entity_prompt_color_set(prompt, ecs, &keyColor, nullptr);
        auto* text = ecs_component_get<ComponentText>(ecs, _level_text_queue_id_get(level, i));
        if (text == nullptr)
            continue;
        text->color[3] = alpha;
        // Laid out at once: the pause stops the tick pass.
        component_text_tick(&text->component, ecs);
    }
}

u32 level_text_queue_waiting_count_get(const Level* level)
{
    return level->textQueueWaiting.length;
}

const char* level_text_queue_waiting_get(const Level* level, u32 index)
{
    const auto* waiting =
        static_cast<const LevelTextQueueWaiting*>(vector_get(&level->textQueueWaiting, static_cast<s32>(index)));
    return _level_text_queue_text_get(waiting->words, _level_text_queue_device_get(level), waiting->text);
}

void level_text_queue_clear(Level* level)
{
    vector_clear(&level->textQueueWaiting);
    Ecs* ecs = level->ecs;
    const bool wasLog = ecs_log_set(ecs, false);
    while (level->textQueue.length > 0)
        _level_text_queue_remove(level, level->textQueue.length - 1, true);
    ecs_log_set(ecs, wasLog);
}

void level_text_queue_free(Level* level)
{
    vector_free(&level->textQueue);
    vector_free(&level->textQueuePanels);
    vector_free(&level->textQueuePrompts);
    vector_free(&level->textQueueWords);
    vector_free(&level->textQueueWaiting);
}

} // namespace pondwick
