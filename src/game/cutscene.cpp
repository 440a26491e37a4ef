#include "game/cutscene.h"

#include "ecs/components/component_dialogue.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_cursor.h"
#include "ecs/entities/entity_dialogue.h"
#include "ecs/entities/entity_icon.h"
#include "ecs/entities/entity_sprite.h"
#include "ecs/entities/entity_text.h"
#include "ecs/entities/entity_text_queue_entry.h"
#include "engine/control.h"
#include "engine/font.h"
#include "engine/music.h"
#include "engine/log.h"
#include "engine/resource_texture.h"
#include "engine/resources.h"
#include "engine/texture.h"
#include "engine/ui_kit_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pondwick {

// The story of Pip, its mistress and the amulet. The breaks in each narration are where a
// narrow column would part it; the scene lays every narration out anew to the width of its
// plate (cutscene_text_wrap), where each fits in three lines.
static constexpr CutsceneScene CUTSCENE_ONE_SCENES[] = {
    {TEXTURE_CUTSCENE_C01S01,
     "Far away, where the hills roll\n"
     "soft and green, lies the great\n"
     "field of Pondwick. There the\n"
     "grass grows taller than a hat."},
    {TEXTURE_CUTSCENE_C01S02,
     "At the edge of the field lies a quiet\n"
     "pond, and beside it lives Pip, a\n"
     "small round creature with big ears,\n"
     "quick feet and a very big heart."},
    {TEXTURE_CUTSCENE_C01S03,
     "Pip serves the queen of the pond, a\n"
     "gentle frog with a golden crown. She\n"
     "sings at dusk, but she is so thin! Her\n"
     "larder has been empty all winter."},
    {TEXTURE_CUTSCENE_C01S04,
     "\"Pip, dear, the field is waking\n"
     "up! Fetch all the food you\n"
     "can carry and bring it home\n"
     "to me. Hurry, little one!\""},
};
static constexpr CutsceneScene CUTSCENE_TWO_SCENES[] = {
    {TEXTURE_CUTSCENE_C02S01,
     "Day after day Pip fetched\n"
     "and carried. The mistress\n"
     "ate and ate, and her cheeks\n"
     "grew round and rosy again."},
    {TEXTURE_CUTSCENE_C02S02,
     "But the field began to act\n"
     "strangely. Good food spoiled\n"
     "in the sun and turned a nasty\n"
     "brown, and sticky patches\n"
     "bubbled up out of the ground."},
    {TEXTURE_CUTSCENE_C02S03,
     "Some mornings Pip felt heavy\n"
     "and slow, and could only carry\n"
     "a little. Other mornings it\n"
     "could run all day long without\n"
     "stopping once for breath."},
    {TEXTURE_CUTSCENE_C02S04,
     "\"Something is stirring out\n"
     "there,\" said the mistress, licking\n"
     "her fingers. \"Keep your eyes\n"
     "open, Pip. And bring more!\""},
    {TEXTURE_CUTSCENE_C02S05,
     "Far out in the tall grass,\n"
     "something glinted, then hid again."},
};
static constexpr CutsceneScene CUTSCENE_THREE_SCENES[] = {
    {TEXTURE_CUTSCENE_C03S01,
     "When that strange day was over,\n"
     "Pip found something lying in the\n"
     "grass: an old golden amulet with a\n"
     "blue stone, warm as a sleeping bird."},
    {TEXTURE_CUTSCENE_C03S02,
     "Pip carried it home. The mistress\n"
     "turned it over and over in her\n"
     "webbed hands. \"How odd,\" she said.\n"
     "\"I feel as if I have seen it before.\""},
    {TEXTURE_CUTSCENE_C03S03,
     "That night the amulet woke. It\n"
     "hummed softly, and a blue\n"
     "light crept out of its stone and\n"
     "drifted over the sleeping pond."},
    {TEXTURE_CUTSCENE_C03S04,
     "Pip hung it around its neck. At once\n"
     "a warm breath ran down its legs,\n"
     "and all its tiredness melted away."},
    {TEXTURE_CUTSCENE_C03S05,
     "Press 1, the amulet seemed to\n"
     "whisper, and I will give you breath.\n"
     "But feed me too: bring me the green\n"
     "potions that sparkle in the field."},
    {TEXTURE_CUTSCENE_C03S06,
     "\"I am so hungry lately,\"\n"
     "sighed the mistress, who was\n"
     "now quite big. \"Be a dear, Pip.\n"
     "Bring me more, and more!\""},
};
static constexpr CutsceneScene CUTSCENE_FOUR_SCENES[] = {
    {TEXTURE_CUTSCENE_C04S01,
     "One morning the sun came up red.\n"
     "The sky, the grass and the pond all\n"
     "glowed like embers in a dying fire."},
    {TEXTURE_CUTSCENE_C04S02,
     "The mistress did not seem to\n"
     "notice. She sat on her lily throne\n"
     "and patted her round tummy.\n"
     "\"Is it breakfast time yet, Pip?\""},
    {TEXTURE_CUTSCENE_C04S03,
     "The amulet pulsed, and its blue\n"
     "stone shone brighter. With 3 Pip\n"
     "could feel what the field would do\n"
     "next, as if a cold wind whispered it."},
    {TEXTURE_CUTSCENE_C04S04,
     "With 4 Pip could chase a trouble\n"
     "away before it came. With 2 Pip could\n"
     "make a good spell last a little longer."},
    {TEXTURE_CUTSCENE_C04S05,
     "Pip looked at the red sky, then at\n"
     "the amulet, then at its mistress,\n"
     "who was growing bigger every day.\n"
     "What were they all waiting for?"},
    {TEXTURE_CUTSCENE_C04S06,
     "\"Feed me, Pip,\" she said, and her\n"
     "voice rumbled deep like the hills.\n"
     "Pip ran out into the red field."},
};
static constexpr CutsceneScene CUTSCENE_FIVE_SCENES[] = {
    {TEXTURE_CUTSCENE_C05S01,
     "Then came the longest night of the\n"
     "year. The red faded into a deep,\n"
     "quiet purple, and the stars came out."},
    {TEXTURE_CUTSCENE_C05S02,
     "The amulet grew heavy and\n"
     "bright. Tonight, it told Pip, the field\n"
     "will give all that it has left. All of it."},
    {TEXTURE_CUTSCENE_C05S03,
     "The mistress was enormous now, as\n"
     "big as a haystack. She had tied her\n"
     "best napkin under her chins and sat\n"
     "waiting with a spoon in each hand."},
    {TEXTURE_CUTSCENE_C05S04,
     "\"One last feast, my Pip,\" she said\n"
     "softly. \"Bring me everything. I\n"
     "think I finally remember why.\""},
    {TEXTURE_CUTSCENE_C05S05,
     "Pip took a deep breath. The amulet\n"
     "glowed. The food began to rise\n"
     "from the dark grass like fireflies."},
    {TEXTURE_CUTSCENE_C05S06,
     "The feast begins!"},
};
static constexpr CutsceneScene CUTSCENE_FINAL_SCENES[] = {
    {TEXTURE_CUTSCENE_C06S01,
     "The last crumb was gone. The field\n"
     "lay still and empty under the stars."},
    {TEXTURE_CUTSCENE_C06S02,
     "The mistress let out a long,\n"
     "happy sigh. \"Oh, Pip. I have not\n"
     "been this full in a hundred years.\""},
    {TEXTURE_CUTSCENE_C06S03,
     "\"A hundred years?\"\n"
     "Pip tilted its head."},
    {TEXTURE_CUTSCENE_C06S04,
     "Then the amulet slipped from\n"
     "Pip's neck and floated, all by\n"
     "itself, up to the mistress."},
    {TEXTURE_CUTSCENE_C06S05,
     "\"This was mine, long ago,\" she\n"
     "said. \"I am the queen of this\n"
     "pond and the keeper of this\n"
     "field. I feed it, and it feeds me.\""},
    {TEXTURE_CUTSCENE_C06S06,
     "\"When I lost my amulet, the field\n"
     "forgot me, and I forgot myself. I\n"
     "grew thin and weak, and without\n"
     "me the land grew sick and strange.\""},
    {TEXTURE_CUTSCENE_C06S07,
     "\"But you fed me, day after\n"
     "day, and you never gave up.\n"
     "So the amulet remembered\n"
     "me, and now I remember too.\""},
    {TEXTURE_CUTSCENE_C06S08,
     "The amulet blazed. Blue and golden\n"
     "light poured over the hills, and the\n"
     "purple sky cracked like an eggshell."},
    {TEXTURE_CUTSCENE_C06S09,
     "Dawn spilled out over Pondwick,\n"
     "gold and green and warm."},
    {TEXTURE_CUTSCENE_C06S10,
     "Flowers opened where the spoiled\n"
     "food had been. The sticky patches\n"
     "turned into lily pads on the pond,\n"
     "and the frogs began to sing."},
    {TEXTURE_CUTSCENE_C06S11,
     "The mistress was still big and\n"
     "round and soft, but now her\n"
     "crown shone like a harvest moon."},
    {TEXTURE_CUTSCENE_C06S12,
     "\"Thank you, little one,\" she said, and\n"
     "hugged Pip close. \"As long as I keep\n"
     "this field, you will never go hungry.\""},
    {TEXTURE_CUTSCENE_C06S13,
     "And so Pip and its mistress lived\n"
     "on at the edge of the great field.\n"
     "Every day the field sprang up\n"
     "with food, and every day there\n"
     "was enough for both of them."},
};

// The array length is deduced from the argument, so a scene added to or taken from a list changes
// its count without a second number to keep in step. It accepts real arrays only; a plain pointer
// does not compile.
template <u64 N>
static constexpr CutsceneInfo _cutscene_info(const CutsceneScene (&scenes)[N])
{
    // Holds a pointer, not a copy. The scene arrays have static storage, so the pointer stays
    // valid for the whole run and is usable in a constant expression.
    return {scenes, N};
}

constexpr CutsceneInfo CUTSCENE_ONE = _cutscene_info(CUTSCENE_ONE_SCENES);
constexpr CutsceneInfo CUTSCENE_TWO = _cutscene_info(CUTSCENE_TWO_SCENES);
constexpr CutsceneInfo CUTSCENE_THREE = _cutscene_info(CUTSCENE_THREE_SCENES);
constexpr CutsceneInfo CUTSCENE_FOUR = _cutscene_info(CUTSCENE_FOUR_SCENES);
constexpr CutsceneInfo CUTSCENE_FIVE = _cutscene_info(CUTSCENE_FIVE_SCENES);
constexpr CutsceneInfo CUTSCENE_FINAL = _cutscene_info(CUTSCENE_FINAL_SCENES);

// Each cutscene has a narration for every picture the asset list gives it.
static_assert(CUTSCENE_ONE.count == asset_story_scene_count(1) && CUTSCENE_TWO.count == asset_story_scene_count(2) &&
              CUTSCENE_THREE.count == asset_story_scene_count(3) && CUTSCENE_FOUR.count == asset_story_scene_count(4) &&
              CUTSCENE_FIVE.count == asset_story_scene_count(5) && CUTSCENE_FINAL.count == asset_story_scene_count(6));
// Equal counts would not notice a list that uses the wrong pictures, so the two ends are compared
// as well. Index 12 is the last of the thirteen final scenes and must move if that list changes
// length.
static_assert(CUTSCENE_ONE_SCENES[0].texture == TEXTURE_CUTSCENE_C01S01 &&
              CUTSCENE_FINAL_SCENES[12].texture == TEXTURE_CUTSCENE_C06S13);

// An id of `TEXTURE_COUNT` or above stands for a scene without a picture and counts as success
// without touching the resources. False therefore comes only from a real texture that could not be
// made resident.
bool cutscene_picture_load(Ecs* ecs, u32 texture)
{
    return texture >= TEXTURE_COUNT || resource_texture_resident_set(ecs->resources, texture);
}

// Fills lines greedily, one word at a time. Spaces and line breaks in `text` are equal separators,
// so the breaks typed in the scene lists vanish here. A word wider than `width` is not split but
// gets a line to itself. The result is 0 only when `size` is 0; empty or null text gives an empty
// string and 1. Without a font nothing is measured, and everything stays on one line for any width
// from 0 up.
u32 cutscene_text_wrap(const Font* font, const char* text, f32 width, char* out, u64 size)
{
    if (size == 0)
        return 0;
    u64 length = 0;   // characters written
    u64 lineStart = 0; // where the line being filled starts in out
    u32 lines = 1;
    for (const char* word = text; word && *word;) {
        while (*word == ' ' || *word == '\n')
            word++;
        if (*word == 0)
            break;
        u64 count = 0;
        while (word[count] != 0 && word[count] != ' ' && word[count] != '\n')
            count++;
        // Counts the separator before the word and keeps one byte for the terminator. With `size`
        // 10 and 5 characters written, a word of 4 stops the loop (5 + 1 + 4 = 10), while a word
        // of 3 fits and ends at 9. Text that is too long is thus cut between words.
        if (length + (length > 0 ? 1 : 0) + count >= size)
            break;
        // False for the first word only: a later line already holds the word that opened it by the
        // time this is tested again.
        if (length > lineStart) {
            // The word goes on this line if the line, a space and the word still fit.
            out[length] = ' ';
            // The space is written before measuring, so the width covers the current line with its
            // space, and the word, still in `text`, is added separately.
            const f32 grown = font ? font_text_width_get(font, out + lineStart, length + 1 - lineStart) +
                                         font_text_width_get(font, word, count)
                                   : 0.0f;
            if (grown > width) {
                // The break takes the byte of the trial space, so `length` grows by one either
                // way. After "soft" the separator is at index 4; if the next word is too wide,
                // index 4 becomes the break and the new line starts at 5.
                out[length] = '\n';
                lineStart = length + 1;
                lines++;
            }
            length++;
        }
        std::memcpy(out + length, word, count);
        length += count;
        word += count;
    }
    out[length] = 0;
    return lines;
}

void cutscene_text_centre(const Font* font, const char* text, char* out, u64 size)
{
    if (size == 0)
        return;
    const f32 widest = cutscene_text_width_get(font, text);
    const f32 space = font ? font_text_width_get(font, " ", 1) : 0.0f;
    u64 length = 0;
    for (const char* line = text; line;) {
        const char* end = std::strchr(line, '\n');
        const u64 count = end ? static_cast<u64>(end - line) : std::strlen(line);
        const f32 room = widest - (font ? font_text_width_get(font, line, count) : 0.0f);
        const u64 lead = space > 0.0f ? static_cast<u64>(std::lround(room / 2.0f / space)) : 0;
        for (u64 i = 0; i < lead && length + 1 < size; i++)
            out[length++] = ' ';
        for (u64 i = 0; i < count + (end ? 1 : 0) && length + 1 < size; i++)
            out[length++] = line[i];
        line = end ? end + 1 : nullptr;
    }
    out[length] = 0;
}

// Measures line by line and keeps the largest width, which lets a caller centre or right-align a
// whole block. Null text or a null font gives 0.
f32 cutscene_text_width_get(const Font* font, const char* text)
{
    f32 widest = 0.0f;
    for (const char* line = text; font && line;) {
        const char* end = std::strchr(line, '\n');
        // The last line has no break after it, so it runs to the terminator; `line` then becomes
        // null, which ends the loop.
        const u64 count = end ? static_cast<u64>(end - line) : std::strlen(line);
        widest = std::max(widest, font_text_width_get(font, line, count));
        line = end ? end + 1 : nullptr;
    }
    return widest;
}

// Depths in BUFFER_INTERFACE: the frame behind the picture, the card and its shadow in front of
// it, the words in front of their grounds.
static constexpr f32 CUTSCENE_BACKDROP_Z = 3.0f;
static constexpr f32 CUTSCENE_SHADOW_Z = 2.4f;
static constexpr f32 CUTSCENE_FRAME_Z = 2.0f;
static constexpr f32 CUTSCENE_PICTURE_Z = 1.0f;
static constexpr f32 CUTSCENE_CARD_SHADOW_Z = 0.9f;
static constexpr f32 CUTSCENE_CARD_Z = 0.8f;
// The frame and the card each cast a soft shadow: two dark layers, the farther one lower and fainter.
static constexpr vec4 CUTSCENE_SHADOW_COLOR = {0.0f, 0.0f, 0.0f, 0.35f};
static constexpr f32 CUTSCENE_SHADOW_DROPS[2] = {5.0f, 10.0f};
// The endings' backdrop: one plain warm dark.
static constexpr vec4 CUTSCENE_BACKDROP_COLOR = {0.11f, 0.08f, 0.065f, 1.0f};
// The table the storybook picture lies on: dark walnut planks, each a shade apart so the seams
// read, with a few long streaks of grain. Kept well darker than any picture, so the frame and
// the picture lead and the cream prompts stand out on it.
static constexpr f32 CUTSCENE_PLANK_HEIGHT = 80.0f;
static constexpr vec4 CUTSCENE_PLANK_COLORS[] = {
    {0.27f, 0.17f, 0.105f, 1.0f}, {0.30f, 0.19f, 0.12f, 1.0f}, {0.25f, 0.16f, 0.10f, 1.0f},
    {0.29f, 0.185f, 0.115f, 1.0f}, {0.26f, 0.165f, 0.10f, 1.0f}, {0.31f, 0.195f, 0.12f, 1.0f},
    {0.27f, 0.175f, 0.11f, 1.0f}, {0.29f, 0.18f, 0.11f, 1.0f}, {0.25f, 0.155f, 0.095f, 1.0f},
};
static constexpr u32 CUTSCENE_PLANK_COUNT = sizeof(CUTSCENE_PLANK_COLORS) / sizeof(CUTSCENE_PLANK_COLORS[0]);
static_assert(CUTSCENE_PLANK_COUNT * CUTSCENE_PLANK_HEIGHT >= 720.0f, "the planks cover the window");
static constexpr vec4 CUTSCENE_PLANK_SEAM_COLOR = {0.12f, 0.07f, 0.045f, 1.0f};
static constexpr vec4 CUTSCENE_PLANK_GLINT_COLOR = {0.42f, 0.28f, 0.17f, 1.0f}; // the lit lip under each seam
// Grain streaks: x, y and length in window units, and whether the streak is dark or light.
struct CutsceneGrain {
    f32 x, y, length;
    bool isDark;
};
static constexpr CutsceneGrain CUTSCENE_GRAIN[] = {
    {-40, 22, 420, true},   {520, 31, 380, false}, {900, 55, 460, true},  {60, 104, 300, false},
    {700, 118, 520, true},  {-20, 150, 240, true}, {300, 196, 520, false}, {980, 214, 340, true},
    {40, 262, 360, true},   {620, 290, 480, false}, {-60, 352, 280, false}, {820, 338, 500, true},
    {120, 418, 380, true},  {760, 446, 420, false}, {-30, 496, 300, true},  {1000, 510, 320, false},
    {200, 578, 420, false}, {860, 600, 460, true},  {-50, 650, 520, true},  {600, 688, 560, false},
};
static constexpr vec4 CUTSCENE_GRAIN_DARK = {0.10f, 0.06f, 0.035f, 0.45f};
static constexpr vec4 CUTSCENE_GRAIN_LIGHT = {0.50f, 0.34f, 0.20f, 0.35f};
// The lamp falls on the middle of the table: many faint bands, each a step wider, darken its
// sides toward the rim in steps too small to see.
static constexpr vec4 CUTSCENE_TABLE_SHADE = {0.0f, 0.0f, 0.0f, 0.045f};
static constexpr u32 CUTSCENE_TABLE_SHADE_BANDS = 12;
static constexpr f32 CUTSCENE_TABLE_SHADE_STEP = 14.0f;
// The moulding: honey oak, lit from the top left, with a carved groove round its middle and a
// block at each top corner.
static constexpr vec4 CUTSCENE_WOOD_EDGE_COLOR = {0.17f, 0.10f, 0.06f, 1.0f};
static constexpr vec4 CUTSCENE_WOOD_COLOR = {0.77f, 0.52f, 0.27f, 1.0f};
static constexpr vec4 CUTSCENE_WOOD_LIGHT_COLOR = {0.93f, 0.74f, 0.46f, 1.0f};
static constexpr vec4 CUTSCENE_WOOD_DARK_COLOR = {0.55f, 0.34f, 0.16f, 1.0f};
static constexpr vec4 CUTSCENE_WOOD_GROOVE_COLOR = {0.38f, 0.22f, 0.11f, 1.0f};
static constexpr f32 CUTSCENE_WOOD_BEVEL = 3.0f;
static constexpr f32 CUTSCENE_WOOD_GROOVE_INSET = 6.0f;
static constexpr f32 CUTSCENE_WOOD_BLOCK = 26.0f; // a corner block's side, edge line included
// The depths of the table's and the moulding's layers, back to front.
static constexpr f32 CUTSCENE_PLANK_Z = 2.9f;
static constexpr f32 CUTSCENE_GRAIN_Z = 2.8f;
static constexpr f32 CUTSCENE_TABLE_SHADE_Z = 2.7f;
static constexpr f32 CUTSCENE_WOOD_Z = 2.3f;
static constexpr f32 CUTSCENE_WOOD_DETAIL_Z = 2.2f;
static constexpr f32 CUTSCENE_WOOD_BLOCK_Z = 2.1f;
static constexpr f32 CUTSCENE_CONTINUE_ICON_SIZE = 28.0f;
static constexpr f32 CUTSCENE_CONTINUE_GAP = 6.0f;
// On paper the mark takes a softened form of the panels' ink: it reads plainly, but the ending's
// name above it leads.
static constexpr vec4 CUTSCENE_CONTINUE_PAPER_COLOR = {0.34f, 0.25f, 0.19f, 1.0f};
// On paper the mouse's glyph stands a little smaller than a cutscene's glyphs, so the line keeps
// the ending's plate slim.
static constexpr f32 CUTSCENE_CONTINUE_PAPER_GLYPH = 28.0f;

// Covers a fixed area of 1280 by 720 interface units; the window's real size is not consulted. The
// caller gets the sprite's id.
EntityID cutscene_backdrop_add(Ecs* ecs)
{
    const vec4 rect = {0.0f, 0.0f, 1280.0f, 720.0f};
    return entity_sprite_backing_add(ecs, BUFFER_INTERFACE, &rect, CUTSCENE_BACKDROP_Z, &CUTSCENE_BACKDROP_COLOR);
}

// Starts with the cursor shown and the present pointer position as the last one known, so the
// first tick does not take an old position for a movement. Needs a non-null `ecs->control`.
void cutscene_pointer_add(CutscenePointer* out, Ecs* ecs)
{
    out->cursorID = entity_cursor_add(ecs);
    out->last[0] = ecs->control->pointer[0];
    out->last[1] = ecs->control->pointer[1];
    out->stillTicks = 0;
}

// Hides the cursor once the pointer has rested for `CUTSCENE_POINTER_REST_TICKS` and brings it
// back on the first movement. Hiding deletes the entity, so `cursorID` changes over time and may
// be `ENTITY_NONE`.
void cutscene_pointer_tick(CutscenePointer* pointer, Ecs* ecs)
{
    const s32* now = ecs->control->pointer;
    if (now[0] != pointer->last[0] || now[1] != pointer->last[1]) {
        pointer->stillTicks = 0;
        pointer->last[0] = now[0];
        pointer->last[1] = now[1];
        // Any movement restarts the rest count, but a cursor is added only if the last one was
        // deleted; otherwise every movement would add another.
        if (pointer->cursorID == ENTITY_NONE)
            pointer->cursorID = entity_cursor_add(ecs);
    } else if (pointer->stillTicks < CUTSCENE_POINTER_REST_TICKS && ++pointer->stillTicks == CUTSCENE_POINTER_REST_TICKS &&
               pointer->cursorID != ENTITY_NONE) {
        // Reached on one tick per rest: the counter is raised only while below the limit and then
        // stays there, so the equality test holds just once until the pointer moves again.
        ecs_entity_delete(ecs, pointer->cursorID);
        pointer->cursorID = ENTITY_NONE;
    }
}

void cutscene_continue_mark_none_set(CutsceneContinueMark* mark)
{
    mark->iconID = ENTITY_NONE;
    mark->glyphID = ENTITY_NONE;
    entity_prompt_none_set(&mark->prompt);
}

void cutscene_continue_mark_add(CutsceneContinueMark* out, Ecs* ecs, CutsceneMarkPlace place, f32 x, f32 top)
{
    const Font* font = &ecs->resources->fonts[FONT_SMALL];
    cutscene_continue_mark_none_set(out);
    out->device = ecs->control != nullptr ? ecs->control->device : INPUT_DEVICE_MOUSE_KEYBOARD;
    out->place = place;
    out->x = x;
    out->top = top;
    const bool isPaper = place == CUTSCENE_MARK_PAPER;
    const vec4* color = isPaper ? &CUTSCENE_CONTINUE_PAPER_COLOR : &CUTSCENE_PROMPT_TEXT_COLOR;
    const f32 height = (f32)font_height_get(font);
    const f32 middle = top + height / 2.0f;
    // The line of words, led by the mouse's glyph after the mouse and keys, whose words carry the
    // Enter key's cap too, since a click and Enter both move on; on the controller its button
    // stands in them alone.
    const bool isPad = out->device == INPUT_DEVICE_PAD;
    const f32 glyphSize = isPaper ? CUTSCENE_CONTINUE_PAPER_GLYPH : ENTITY_PROMPT_GLYPH_HEIGHT;
    const f32 glyphWidth = !isPad ? glyphSize + CUTSCENE_CONTINUE_GAP : 0.0f;
    const vec3 start = {x, middle, 0.0f};
    entity_prompt_add(&out->prompt, ecs, BUFFER_INTERFACE, font, font, CONTROL_ACCEPT, CUTSCENE_CONTINUE_TEXT,
                      CUTSCENE_CONTINUE_TEXT_PAD, &start, ENTITY_PROMPT_ALIGN_LEFT);
    entity_prompt_color_set(&out->prompt, ecs, color, isPaper ? UI_PANEL_PAPER : nullptr);
    const f32 lineWidth = glyphWidth + out->prompt.width;
    // A bare mark ends at x; a paper one, arrow and all, is centred on it.
    const f32 arrowWidth = CUTSCENE_CONTINUE_ICON_SIZE + CUTSCENE_CONTINUE_GAP;
    const f32 lineLeft = std::round(isPaper ? x - (arrowWidth + lineWidth) / 2.0f + arrowWidth : x - lineWidth);
    const vec3 anchor = {lineLeft + glyphWidth, middle, 0.0f};
    entity_prompt_anchor_set(&out->prompt, ecs, &anchor);
    if (!isPad) {
        const vec3 glyph = {lineLeft + glyphSize / 2.0f, std::round(middle), 0.0f};
        out->glyphID = entity_icon_add(ecs, BUFFER_INTERFACE, UI_ICON_MOUSE_LEFT, &glyph, glyphSize);
    }
    // On paper the arrow leads the line; in a cutscene it bobs in the narration card's corner,
    // apart from the words on the prompts' line.
    const vec3 icon = {isPaper ? lineLeft - CUTSCENE_CONTINUE_GAP - CUTSCENE_CONTINUE_ICON_SIZE / 2.0f : CUTSCENE_CONTINUE_ARROW_X,
                       isPaper ? middle : CUTSCENE_CONTINUE_ARROW_Y, 0.0f};
    out->arrowMiddle = icon[1];
    out->iconID = entity_icon_add(ecs, BUFFER_INTERFACE, UI_ICON_CONTINUE, &icon, CUTSCENE_CONTINUE_ICON_SIZE);
}

f32 cutscene_continue_mark_width_get(const Resources* resources, CutsceneMarkPlace place)
{
    const Font* font = &resources->fonts[FONT_SMALL];
    const bool isPaper = place == CUTSCENE_MARK_PAPER;
    const char* words = CUTSCENE_CONTINUE_TEXT;
    const char* mark = std::strchr(words, ENTITY_PROMPT_GLYPH_MARK);
    f32 width = font_text_width_get(font, words, mark != nullptr ? (u64)(mark - words) : std::strlen(words));
    if (mark != nullptr)
        width += entity_prompt_glyph_width_get(font, CONTROL_ACCEPT, INPUT_DEVICE_MOUSE_KEYBOARD) +
                 font_text_width_get(font, mark + 1, std::strlen(mark + 1));
    width += (isPaper ? CUTSCENE_CONTINUE_PAPER_GLYPH : ENTITY_PROMPT_GLYPH_HEIGHT) + CUTSCENE_CONTINUE_GAP;
    if (isPaper)
        width += CUTSCENE_CONTINUE_ICON_SIZE + CUTSCENE_CONTINUE_GAP;
    return width;
}

// The icon alone decides, because both the prompt form and the text form have one, while `textID`
// is unset in the controller form.
bool cutscene_continue_mark_check(const CutsceneContinueMark* mark)
{
    return mark->iconID != ENTITY_NONE;
}

void cutscene_continue_mark_tick(CutsceneContinueMark* mark, Ecs* ecs, u32 ticks)
{
    if (!cutscene_continue_mark_check(mark))
        return;
    // The player changed device: the mark is made again with the other words.
    if (ecs->control != nullptr && ecs->control->device != mark->device) {
        const CutsceneMarkPlace place = mark->place;
        const f32 x = mark->x;
        const f32 top = mark->top;
        cutscene_continue_mark_delete(mark, ecs);
        cutscene_continue_mark_add(mark, ecs, place, x, top);
    }
    auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, mark->iconID);
    if (!quad)
        return;
    quad->position[1] = std::round(mark->arrowMiddle + 3.0f * std::sin((f32)ticks * 0.12f));
}

void cutscene_continue_mark_delete(CutsceneContinueMark* mark, Ecs* ecs)
{
    for (EntityID id : {mark->iconID, mark->glyphID}) {
        if (id != ENTITY_NONE)
            ecs_entity_delete(ecs, id);
    }
    entity_prompt_delete(&mark->prompt, ecs);
    cutscene_continue_mark_none_set(mark);
}

static void _cutscene_rect_add(Ecs* ecs, f32 x, f32 y, f32 w, f32 h, f32 z, const vec4* color)
{
    const vec4 rect = {x, y, w, h};
    entity_sprite_backing_add(ecs, BUFFER_INTERFACE, &rect, z, color);
}

// The plank table over the whole window, its grain and its darker rim; returns its ground.
static EntityID _cutscene_table_add(Ecs* ecs)
{
    const vec4 screen = {0.0f, 0.0f, 1280.0f, 720.0f};
    const EntityID ground = entity_sprite_backing_add(ecs, BUFFER_INTERFACE, &screen, CUTSCENE_BACKDROP_Z,
                                                      &CUTSCENE_PLANK_COLORS[0]);
    for (u32 i = 0; i < CUTSCENE_PLANK_COUNT; i++) {
        const f32 top = (f32)i * CUTSCENE_PLANK_HEIGHT;
        _cutscene_rect_add(ecs, 0.0f, top, 1280.0f, CUTSCENE_PLANK_HEIGHT, CUTSCENE_PLANK_Z, &CUTSCENE_PLANK_COLORS[i]);
        if (i == 0)
            continue;
        _cutscene_rect_add(ecs, 0.0f, top - 1.0f, 1280.0f, 3.0f, CUTSCENE_GRAIN_Z, &CUTSCENE_PLANK_SEAM_COLOR);
        _cutscene_rect_add(ecs, 0.0f, top + 2.0f, 1280.0f, 1.0f, CUTSCENE_GRAIN_Z, &CUTSCENE_PLANK_GLINT_COLOR);
    }
    for (const CutsceneGrain& grain : CUTSCENE_GRAIN)
        _cutscene_rect_add(ecs, grain.x, grain.y, grain.length, 1.0f, CUTSCENE_GRAIN_Z,
                           grain.isDark ? &CUTSCENE_GRAIN_DARK : &CUTSCENE_GRAIN_LIGHT);
    for (u32 i = 1; i <= CUTSCENE_TABLE_SHADE_BANDS; i++) {
        const f32 band = (f32)i * CUTSCENE_TABLE_SHADE_STEP;
        _cutscene_rect_add(ecs, 0.0f, 0.0f, band, 720.0f, CUTSCENE_TABLE_SHADE_Z, &CUTSCENE_TABLE_SHADE);
        _cutscene_rect_add(ecs, 1280.0f - band, 0.0f, band, 720.0f, CUTSCENE_TABLE_SHADE_Z, &CUTSCENE_TABLE_SHADE);
    }
    return ground;
}

// The carved moulding filling `rect` (its dark edge line included) round the mat: lit along its
// top and left, shaded along its right, a groove round its middle and a block at each top corner.
// Its foot lies under the narration card, which is as wide as it.
static void _cutscene_moulding_add(Ecs* ecs, const vec4* rect)
{
    const f32 x = (*rect)[0], y = (*rect)[1], w = (*rect)[2], h = (*rect)[3];
    const f32 e = CUTSCENE_WOOD_EDGE;
    _cutscene_rect_add(ecs, x, y, w, h, CUTSCENE_WOOD_Z + 0.05f, &CUTSCENE_WOOD_EDGE_COLOR);
    _cutscene_rect_add(ecs, x + e, y + e, w - 2.0f * e, h - 2.0f * e, CUTSCENE_WOOD_Z, &CUTSCENE_WOOD_COLOR);
    const f32 b = CUTSCENE_WOOD_BEVEL;
    _cutscene_rect_add(ecs, x + e, y + e, w - 2.0f * e, b, CUTSCENE_WOOD_DETAIL_Z, &CUTSCENE_WOOD_LIGHT_COLOR);
    _cutscene_rect_add(ecs, x + e, y + e, b, h - 2.0f * e, CUTSCENE_WOOD_DETAIL_Z, &CUTSCENE_WOOD_LIGHT_COLOR);
    _cutscene_rect_add(ecs, x + w - e - b, y + e + b, b, h - 2.0f * e - b, CUTSCENE_WOOD_DETAIL_Z,
                       &CUTSCENE_WOOD_DARK_COLOR);
    // The groove: a dark cut with a lit lip under and right of it.
    const f32 g = e + CUTSCENE_WOOD_GROOVE_INSET;
    const f32 gw = w - 2.0f * g, gh = h - 2.0f * g;
    _cutscene_rect_add(ecs, x + g, y + g, gw, 2.0f, CUTSCENE_WOOD_DETAIL_Z, &CUTSCENE_WOOD_GROOVE_COLOR);
    _cutscene_rect_add(ecs, x + g, y + g, 2.0f, gh, CUTSCENE_WOOD_DETAIL_Z, &CUTSCENE_WOOD_GROOVE_COLOR);
    _cutscene_rect_add(ecs, x + w - g - 2.0f, y + g, 2.0f, gh, CUTSCENE_WOOD_DETAIL_Z, &CUTSCENE_WOOD_GROOVE_COLOR);
    _cutscene_rect_add(ecs, x + g + 2.0f, y + g + 2.0f, gw - 4.0f, 1.0f, CUTSCENE_WOOD_DETAIL_Z, &CUTSCENE_WOOD_LIGHT_COLOR);
    _cutscene_rect_add(ecs, x + g + 2.0f, y + g + 2.0f, 1.0f, gh - 4.0f, CUTSCENE_WOOD_DETAIL_Z, &CUTSCENE_WOOD_LIGHT_COLOR);
    // The corner blocks stand a little proud of the moulding, each with a carved boss.
    const f32 s = CUTSCENE_WOOD_BLOCK;
    const f32 out = (s - (CUTSCENE_WOOD_WIDTH + e)) / 2.0f;
    for (f32 left : {x - out, x + w + out - s}) {
        const f32 top = y - out;
        _cutscene_rect_add(ecs, left, top, s, s, CUTSCENE_WOOD_BLOCK_Z + 0.03f, &CUTSCENE_WOOD_EDGE_COLOR);
        _cutscene_rect_add(ecs, left + e, top + e, s - 2.0f * e, s - 2.0f * e, CUTSCENE_WOOD_BLOCK_Z + 0.02f,
                           &CUTSCENE_WOOD_LIGHT_COLOR);
        _cutscene_rect_add(ecs, left + e + 2.0f, top + e + 2.0f, s - 2.0f * e - 2.0f, s - 2.0f * e - 2.0f,
                           CUTSCENE_WOOD_BLOCK_Z + 0.01f, &CUTSCENE_WOOD_DARK_COLOR);
        _cutscene_rect_add(ecs, left + e + 2.0f, top + e + 2.0f, s - 2.0f * e - 4.0f, s - 2.0f * e - 4.0f,
                           CUTSCENE_WOOD_BLOCK_Z, &CUTSCENE_WOOD_COLOR);
        const f32 boss = 8.0f;
        _cutscene_rect_add(ecs, left + (s - boss) / 2.0f, top + (s - boss) / 2.0f, boss, boss, CUTSCENE_WOOD_BLOCK_Z - 0.01f,
                           &CUTSCENE_WOOD_GROOVE_COLOR);
        _cutscene_rect_add(ecs, left + (s - boss) / 2.0f + 1.0f, top + (s - boss) / 2.0f + 1.0f, 3.0f, 3.0f,
                           CUTSCENE_WOOD_BLOCK_Z - 0.02f, &CUTSCENE_WOOD_LIGHT_COLOR);
    }
}

// Starts the narration of the current scene and puts its picture on the sprite; the picture of
// the scene before leaves memory. Returns false when the picture could not be loaded.
static bool _cutscene_scene_show(Cutscene* cutscene)
{
    Ecs* ecs = cutscene->ecs;
    const CutsceneScene* scene = &cutscene->info.scenes[cutscene->scene];
    if (cutscene->scene > 0 && cutscene->info.scenes[cutscene->scene - 1].texture < TEXTURE_COUNT)
        resource_texture_release(cutscene->ecs->resources, cutscene->info.scenes[cutscene->scene - 1].texture);
    if (!cutscene_picture_load(cutscene->ecs, scene->texture))
        return false;

    // Each line of the narration stands centred in the card, and a narration shorter than three
    // lines moves down to stay in the card's middle.
    char narration[COMPONENT_DIALOGUE_STRING_MAX] = "";
    auto* text = ecs_component_get<ComponentText>(ecs, cutscene->dialogueID);
    if (text && scene->text) {
        // Lines of even length read better than a full line over a stray word: the narrowest
        // width that needs no more lines than the full one does.
        char wrapped[COMPONENT_DIALOGUE_STRING_MAX] = "";
        const u32 lines = cutscene_text_wrap(text->font, scene->text, (f32)CUTSCENE_DIALOGUE_WRAP_WIDTH, wrapped,
                                             sizeof(wrapped));
        f32 width = (f32)CUTSCENE_DIALOGUE_WRAP_WIDTH;
        while (lines > 1 && width > 200.0f &&
               cutscene_text_wrap(text->font, scene->text, width - 10.0f, wrapped, sizeof(wrapped)) == lines)
            width -= 10.0f;
        cutscene_text_wrap(text->font, scene->text, width, wrapped, sizeof(wrapped));
        cutscene_text_centre(text->font, wrapped, narration, sizeof(narration));
        text->position[0] = std::round(CUTSCENE_DIALOGUE_POSITION[0] - cutscene_text_width_get(text->font, wrapped) / 2.0f);
        const u32 missing = lines < CUTSCENE_DIALOGUE_LINES ? CUTSCENE_DIALOGUE_LINES - lines : 0;
        text->position[1] = std::round(CUTSCENE_DIALOGUE_POSITION[1] + (f32)missing * (f32)font_line_skip_get(text->font) / 2.0f);
    }
    auto* dialogue = ecs_component_get<ComponentDialogue>(ecs, cutscene->dialogueID);
    if (dialogue)
        component_dialogue_init(dialogue, ecs, narration, CUTSCENE_DIALOGUE_SPEED);

    if (scene->texture < TEXTURE_COUNT) {
        const Texture* picture = &ecs->resources->textures[scene->texture];
        auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, cutscene->spriteID);
        if (quad) {
            quad->texture = picture;
        }
    }
    return true;
}

// The mark follows the narration: shown while it is complete, gone while the next one types.
static void _cutscene_continue_mark_tick(Cutscene* cutscene)
{
    Ecs* ecs = cutscene->ecs;
    auto* dialogue = ecs_component_get<ComponentDialogue>(ecs, cutscene->dialogueID);
    const bool isComplete = dialogue && dialogue->isFinished;
    CutsceneContinueMark* mark = &cutscene->continueMark;
    if (isComplete && !cutscene_continue_mark_check(mark))
        cutscene_continue_mark_add(mark, ecs, CUTSCENE_MARK_BARE, CUTSCENE_NARRATION_PANEL_RIGHT - CUTSCENE_PROMPT_INSET,
                                   std::round(CUTSCENE_PROMPT_MIDDLE - (f32)font_height_get(&ecs->resources->fonts[FONT_SMALL]) / 2.0f));
    else if (!isComplete && cutscene_continue_mark_check(mark))
        cutscene_continue_mark_delete(mark, ecs);
    cutscene_continue_mark_tick(mark, ecs, cutscene->ticks);
}

// The skip hint shows the glyph of the device last used, and goes with its queue entry's time.
static void _cutscene_skip_tick(Cutscene* cutscene)
{
    Ecs* ecs = cutscene->ecs;
    if (cutscene->skipID == ENTITY_NONE)
        return;
    // The queue deletes the entry when its time is up: gone is expected, not an error.
    auto* text = ecs_component_check<ComponentText>(ecs, cutscene->skipID);
    if (text == nullptr) {
        entity_prompt_delete(&cutscene->skipPrompt, ecs);
        cutscene->skipID = ENTITY_NONE;
        return;
    }
    entity_prompt_tick(&cutscene->skipPrompt, ecs);
}

bool cutscene_init(Cutscene* cutscene, Ecs* ecs, CutsceneInfo info)
{
    *cutscene = {};
    cutscene->ecs = ecs;
    cutscene->info = info;
    cutscene->isFinished = false;
    cutscene->scene = 0;
    cutscene_continue_mark_none_set(&cutscene->continueMark);
    entity_prompt_none_set(&cutscene->skipPrompt);
    cutscene->skipID = ENTITY_NONE;
    entity_panel_none_set(&cutscene->frame);
    entity_panel_none_set(&cutscene->narrationPanel);

    Resources* resources = ecs->resources;

    cutscene_pointer_add(&cutscene->pointer, ecs);
    cutscene->dialogueID = entity_dialogue_add(ecs, &resources->fonts[FONT_NARRATION], BUFFER_INTERFACE, "",
                                               &CUTSCENE_DIALOGUE_POSITION, CUTSCENE_DIALOGUE_WRAP_WIDTH,
                                               CUTSCENE_DIALOGUE_SPEED);
    const vec3 picture = {CUTSCENE_SPRITE_POSITION[0], CUTSCENE_SPRITE_POSITION[1], CUTSCENE_PICTURE_Z};
    cutscene->spriteID = entity_sprite_add(ecs, &resources->textures[TEXTURE_DEFAULT], BUFFER_INTERFACE,
                                           ORIGIN_CENTER, &CUTSCENE_SPRITE_SIZE, &picture);
    cutscene->backdropID = _cutscene_table_add(ecs);
    const vec4 frame = {CUTSCENE_FRAME_LEFT, CUTSCENE_SPRITE_POSITION[1] - CUTSCENE_SPRITE_SIZE[1] / 2.0f - CUTSCENE_FRAME_PAD,
                        CUTSCENE_FRAME_RIGHT - CUTSCENE_FRAME_LEFT,
                        CUTSCENE_SPRITE_SIZE[1] + 2.0f * CUTSCENE_FRAME_PAD};
    entity_panel_add(&cutscene->frame, ecs, BUFFER_INTERFACE, UI_PANEL_LIGHT, &frame, CUTSCENE_FRAME_Z);
    const f32 around = CUTSCENE_WOOD_WIDTH + CUTSCENE_WOOD_EDGE;
    const vec4 wood = {frame[0] - around, frame[1] - around, frame[2] + 2.0f * around, frame[3] + 2.0f * around};
    _cutscene_moulding_add(ecs, &wood);
    const vec4 card = {CUTSCENE_NARRATION_PANEL_LEFT, CUTSCENE_NARRATION_PANEL_TOP,
                       CUTSCENE_NARRATION_PANEL_RIGHT - CUTSCENE_NARRATION_PANEL_LEFT,
                       CUTSCENE_NARRATION_PANEL_BOTTOM - CUTSCENE_NARRATION_PANEL_TOP};
    entity_panel_add(&cutscene->narrationPanel, ecs, BUFFER_INTERFACE, UI_PANEL_LIGHT, &card, CUTSCENE_CARD_Z);
    // The frame's shadow falls on the table, the card's on the picture and the table.
    for (u32 i = 0; i < 2; i++) {
        const f32 drop = CUTSCENE_SHADOW_DROPS[i];
        const vec4 rects[2] = {{wood[0] + drop, wood[1] + drop, wood[2] - 2.0f * drop, wood[3]},
                               {card[0] + drop, card[1] + drop, card[2] - 2.0f * drop, card[3]}};
        const f32 depths[2] = {CUTSCENE_SHADOW_Z, CUTSCENE_CARD_SHADOW_Z};
        for (u32 r = 0; r < 2; r++)
            cutscene->shadowIDs[i * 2 + r] = entity_sprite_backing_add(ecs, BUFFER_INTERFACE, &rects[r],
                                                                       depths[r] + 0.01f * (f32)i,
                                                                       &CUTSCENE_SHADOW_COLOR);
    }
    // Dark ink on the card, with no shadow, so the letters stay clean.
    auto* narration = ecs_component_get<ComponentText>(ecs, cutscene->dialogueID);
    if (narration) {
        std::memcpy(narration->color, CUTSCENE_DIALOGUE_COLOR, sizeof(vec4));
        std::memcpy(narration->shadowColor, COMPONENT_TEXT_SHADOW_COLOR_NONE, sizeof(vec4));
    }

    // A cutscene without scenes has nothing to show and is over at once.
    if (info.count == 0 || !info.scenes)
        cutscene->isFinished = true;
    else if (!_cutscene_scene_show(cutscene))
        return false;

    // The skip hint stays solid over its shadow for as long as it is shown: a hint that fades
    // from its first tick is hard to read for most of its life. It stands on the prompts' line
    // under the card, across from the continue mark and in its colour. Its words are a prompt with
    // the key's cap or the controller's button in them, which changes as the player does; the
    // queue entry, with no words of its own, only keeps its time.
    const Font* small = &resources->fonts[FONT_SMALL];
    const vec3 corner = {CUTSCENE_NARRATION_PANEL_LEFT + CUTSCENE_PROMPT_INSET, CUTSCENE_PROMPT_MIDDLE, 0.0f};
    cutscene->skipID = entity_text_queue_entry_add(ecs, small, BUFFER_INTERFACE, "", &corner, -1, CUTSCENE_SKIP_TEXT_TICKS);
    entity_prompt_add(&cutscene->skipPrompt, ecs, BUFFER_INTERFACE, small, small, CONTROL_SKIP, CUTSCENE_SKIP_TEXT_KEYS,
                      CUTSCENE_SKIP_TEXT_PAD, &corner, ENTITY_PROMPT_ALIGN_LEFT);
    entity_prompt_color_set(&cutscene->skipPrompt, ecs, &CUTSCENE_PROMPT_TEXT_COLOR, nullptr);
    _cutscene_skip_tick(cutscene);
    music_play(&resources->musics[MUSIC_CUTSCENE], true);
    return true;
}

// Returns false only when a scene's picture cannot be loaded; a finished cutscene still returns
// true, so callers must read `isFinished` to know when to leave. Once finished, further calls
// change nothing.
bool cutscene_tick(Cutscene* cutscene)
{
    if (cutscene->isFinished)
        return true;

    Ecs* ecs = cutscene->ecs;
    cutscene->ticks++;
    cutscene_pointer_tick(&cutscene->pointer, ecs);

    // This runs before the registry's tick pass, so a click while the narration is still
    // typing finds it unfinished here and only completes it in the dialogue's own tick.
    if (control_confirm_released(ecs->control)) {
        auto* dialogue = ecs_component_get<ComponentDialogue>(ecs, cutscene->dialogueID);
        // A confirm during typing falls through without advancing, so it takes a second one to
        // move on.
        if (dialogue && dialogue->isFinished) {
            cutscene->scene++;
            // Tested before the scene is shown, because `_cutscene_scene_show` uses the index
            // unchecked. With four scenes, the confirm on scene 3 raises it to 4 and ends the
            // cutscene.
            if (cutscene->scene >= cutscene->info.count) {
                cutscene->isFinished = true;
                return true;
            }
            if (!_cutscene_scene_show(cutscene))
                return false;
        }
    }

    // Works at any moment, even while the narration is typing. The rest of this tick still runs.
    if (control_released(ecs->control, CONTROL_SKIP))
        cutscene->isFinished = true;

    // Comes after the confirm handling, so the mark is judged by the narration now on show, not by
    // the one just left.
    _cutscene_continue_mark_tick(cutscene);
    _cutscene_skip_tick(cutscene);
    return true;
}

// Walks the whole list instead of the current scene, so it does not matter where a skip or a
// failed load stopped the story. A zeroed record or one without scenes is ignored. Only pictures
// are released here; entities are not deleted.
void cutscene_free(Cutscene* cutscene)
{
    if (cutscene->ecs == nullptr || cutscene->info.scenes == nullptr)
        return;
    for (u64 i = 0; i < cutscene->info.count; i++)
        if (cutscene->info.scenes[i].texture < TEXTURE_COUNT)
            resource_texture_release(cutscene->ecs->resources, cutscene->info.scenes[i].texture);
}

} // namespace pondwick
