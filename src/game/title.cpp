#include "game/title.h"

#include "ecs/components/component_button.h"
#include "ecs/components/component_color_match.h" // what takes a button's colours moves with it
#include "ecs/components/component_physics.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_cursor.h"
#include "ecs/entities/entity_keycap.h"
#include "ecs/entities/entity_icon.h"
#include "ecs/entities/entity_level_select_button.h"
#include "ecs/entities/entity_level_select_button_icon.h" // the icon sheet's frames
#include "ecs/entities/entity_logo.h"
#include "ecs/entities/entity_sprite.h"
#include "ecs/entities/entity_text.h"
#include "engine/control.h"
#include "engine/font.h"
#include "engine/input.h"
#include "engine/mouse.h"
#include "engine/music.h"
#include "engine/resources.h"
#include "engine/sound.h"
#include "engine/time.h"
#include "engine/vector.h"
#include "game/cutscene.h" // cutscene_text_width_get
#include "game/save.h"
#include "game/scene_context.h"
#include "game/state.h"    // LevelData
#include "game/title_layout.h"
#include "game/title_notice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pondwick {

// Layout in BUFFER_INTERFACE screen units (1280 x 720). Texts stand at depth 0; their backings
// lie behind them, and the background picture is in its own buffer.
static constexpr vec2 TITLE_BG_SIZE = {1280.0f, 720.0f};
static constexpr vec3 TITLE_BG_POSITION = {0.0f, 0.0f, 0.0f};
static constexpr vec3 TITLE_LOGO_POSITION = {640.0f, 152.0f, 0.0f};
// The prompt's top centre, in the band of hills halfway between the logo's pill and the pond, so
// the pond stays whole. It is the screen's heading, so it lies on a rose ribbon like the pause
// panel's title, its notched ends clear of the words, and no plate a player might take for a
// button. A locked level's answer is longer and takes the tiny font in warm cream on a ribbon of
// the same height on the same middle line, so that it ends left of the crown of the queen on her
// lily pad and the heading never jumps.
static constexpr vec3 TITLE_LEVEL_SELECT_POSITION = {640.0f, 288.0f, 0.0f};
static constexpr f32 TITLE_LEVEL_SELECT_MIDDLE_Y = 308.0f;
static constexpr f32 TITLE_RIBBON_PAD_X = 40.0f;
static constexpr f32 TITLE_RIBBON_HEIGHT = 56.0f;
static constexpr vec4 TITLE_LOCKED_ANSWER_COLOR = {1.0f, 0.95f, 0.82f, 1.0f};
static constexpr f32 TITLE_BACKING_Z = 0.5f;
static constexpr vec4 TITLE_ANSWER_COLOR = {1.0f, 0.84f, 0.36f, 1.0f};
// The credits: one footer line along the bottom edge in the tiny letters, led by a rose "Credits"
// and its parts set well apart by small rose petals, straight on the grass with the letters' own
// shadows, so it reads as the credits of a finished game and stays quieter than any plate above
// it. The petals stand at 1:1 on whole pixels: shrunk, one software rasteriser samples them
// unlike another.
static constexpr f32 TITLE_CREDITS_TOP = 689.0f;
static constexpr FontType TITLE_CREDITS_FONT = FONT_TINY;
static constexpr f32 TITLE_CREDITS_GAP = 14.0f;        // from a word to the petal beside it
static constexpr f32 TITLE_CREDITS_PETAL_ROOM = 16.0f; // the room the petal takes, narrower than its cell
static constexpr vec4 TITLE_CREDITS_COLOR = {1.0f, 0.96f, 0.86f, 1.0f};
static constexpr vec4 TITLE_CREDITS_LABEL_COLOR = {1.0f, 0.58f, 0.68f, 1.0f};
// Every level's plate has one size, whatever it says, so the plates stand in one even row, and
// every plate says two lines in the same letters: what the level stands at, then a figure or the
// way to open it, so the row reads as one set of captions rather than a mix of notes.
static constexpr vec2 TITLE_DATA_PLATE_SIZE = {188.0f, 70.0f};
static constexpr f32 TITLE_DATA_PLATE_TOP = 560.0f;
static constexpr FontType TITLE_DATA_FONT = FONT_SMALL;
// An open level not played yet says so in warm gold, over an invitation in the usual cream.
static constexpr vec4 TITLE_NOT_PLAYED_COLOR = {1.0f, 0.9f, 0.6f, 1.0f};
// The sound's state and the quit button in the top-right corner: the keys in a column, their
// words in another after it, the whole right-aligned.
static constexpr f32 TITLE_CORNER_RIGHT = 1262.0f;
static constexpr f32 TITLE_SOUND_Y = 16.0f;
static constexpr f32 TITLE_QUIT_Y = 58.0f;
static constexpr f32 TITLE_CORNER_GAP = 8.0f;
static constexpr f32 TITLE_CORNER_KEY_GAP = 10.0f;
static constexpr f32 TITLE_CORNER_PAD = 10.0f;
static constexpr vec4 TITLE_CORNER_COLOR = {1.0f, 0.97f, 0.9f, 1.0f};
// The question before quitting: a panel in the middle of the screen.
static constexpr vec3 TITLE_ASK_POSITION = {640.0f, 300.0f, -0.5f};
static constexpr f32 TITLE_ASK_ANSWER_GAP = 56.0f;
static constexpr f32 TITLE_ASK_BACKING_Z = -0.4f;

static constexpr const char* TITLE_CREDITS_LABEL_TEXT = "Credits";
static constexpr const char* TITLE_CREDITS_TEXTS[TITLE_CREDITS_PART_COUNT] = {
    "Game, art and music by the Pondwick team", "Font: Quicksand Bold (SIL Open Font License)"};
static constexpr const char* TITLE_DATA_TEXT_FORMAT = "Time: %i'%02i\"%02i\nScore: %i";
static constexpr const char* TITLE_NO_MEDAL_TEXT_FORMAT = "No medal yet\nScore: %i";
// Under a locked level, what opens it (level numbers count from 1, so level i waits on level i).
static constexpr const char* TITLE_LOCK_TEXT = "Earn a medal";
static constexpr const char* TITLE_LOCK_LEVEL_FORMAT = "on level %u";
// Under an open level never played: its second line.
static constexpr const char* TITLE_NOT_PLAYED_INVITE_TEXT = "Ready to play";
// Locked: the same dark plate as an open level's, so no box looks greyed out; the words take a
// light cool blue, plainly not warm like the open levels' cream and gold. The levels beyond the
// next one are a shade quieter, so the next goal stands out.
static constexpr vec4 TITLE_LOCK_TEXT_COLOR = {0.8f, 0.87f, 1.0f, 1.0f};
static constexpr vec4 TITLE_LOCK_FAR_COLOR = {0.7f, 0.76f, 0.88f, 1.0f};
// The data text is formatted into a buffer of this many bytes (at most one less in characters).
static constexpr u64 TITLE_DATA_TEXT_SIZE = 64;
// The focus: a bright gold band and glow just behind the lifted button.
static constexpr f32 TITLE_FOCUS_DEPTH = 1.0f;
static constexpr u64 TITLE_ANSWER_TEXT_SIZE = 64;
// The corner's keys show their glyph alone.
static constexpr const char* TITLE_GLYPH_ALONE = "@";
// The hint row: glyphs a little apart, each pair of glyphs before its word, the two halves
// further apart, all on a dark plate centred under the cards, with room above and below it.
static constexpr f32 TITLE_HINT_TOP = 640.0f;
static constexpr f32 TITLE_HINT_HEIGHT = 36.0f;
static constexpr f32 TITLE_HINT_PAD_X = 12.0f;
static constexpr f32 TITLE_HINT_GLYPH_GAP = 4.0f;
static constexpr f32 TITLE_HINT_WORD_GAP = 8.0f;
static constexpr f32 TITLE_HINT_HALF_GAP = 28.0f;
static constexpr vec4 TITLE_HINT_TEXT_COLOR = {1.0f, 0.97f, 0.9f, 1.0f};
// The d-pad alone says how to move along the row: beside it a stick glyph would have to stand
// too small to read. It fills its square as A does, at the size it is drawn.
static constexpr UiIcon TITLE_MOVE_ICON = UI_ICON_PAD_DPAD_LEFT_RIGHT;
static constexpr f32 TITLE_HINT_MOVE_ICON_SIZE = (f32)UI_ICON_SIZE;
static constexpr ControlType TITLE_MOVE_CONTROLS[2] = {CONTROL_LEFT, CONTROL_RIGHT};

// ---------------------------------------------------------------- small pieces

static void _title_text_color_set(Ecs* ecs, EntityID id, const vec4* color)
{
    auto* text = ecs_component_get<ComponentText>(ecs, id);
    for (u32 c = 0; text && c < 4; c++)
        text->color[c] = (*color)[c];
}

// A text whose top centre is at `centre`.
static EntityID _title_text_centred_add(Ecs* ecs, FontType font, const char* string, const vec3* centre, f32 scale)
{
    const Font* face = &ecs->resources->fonts[font];
    const vec3 position = {std::round((*centre)[0] - cutscene_text_width_get(face, string) * scale / 2.0f),
                           (*centre)[1], (*centre)[2]};
    const EntityID id = entity_text_add(ecs, face, BUFFER_INTERFACE, string, &position, -1);
    auto* text = ecs_component_get<ComponentText>(ecs, id);
    if (text && scale != 1.0f) {
        text->scale[0] = scale;
        text->scale[1] = scale;
    }
    return id;
}

// The rectangle (left, top, width, height) a one-line text of `font` covers, padded.
static void _title_text_rect_get(Ecs* ecs, EntityID id, f32 padX, f32 padY, vec4 out)
{
    const auto* text = ecs_component_get<ComponentText>(ecs, id);
    if (!text) {
        glm_vec4_zero(out);
        return;
    }
    const f32 width = cutscene_text_width_get(text->font, text->string) * text->scale[0];
    u32 lines = 1;
    for (s32 i = 0; i < text->length; i++)
        lines += text->string[i] == '\n';
    const f32 height = (f32)(font_line_skip_get(text->font) * (s32)(lines - 1) + font_height_get(text->font)) *
                       text->scale[1];
    out[0] = text->position[0] - padX;
    out[1] = text->position[1] - padY;
    out[2] = width + 2.0f * padX;
    out[3] = height + 2.0f * padY;
}

// Replaces a centred text's words and keeps it centred on `centreX`.
static void _title_text_centred_set(Ecs* ecs, EntityID id, const char* string, f32 centreX)
{
    auto* text = ecs_component_get<ComponentText>(ecs, id);
    if (!text)
        return;
    component_text_string_set(text, ecs, string, static_cast<s32>(std::strlen(string)) + 1);
    text->position[0] = std::round(centreX - cutscene_text_width_get(text->font, string) * text->scale[0] / 2.0f);
}

// A text right-aligned on `right` with its top at `y`.
static EntityID _title_corner_text_add(Ecs* ecs, const char* string, f32 y)
{
    const Font* face = &ecs->resources->fonts[FONT_SMALL];
    const vec3 position = {std::round(TITLE_CORNER_RIGHT - cutscene_text_width_get(face, string)), y, 0.0f};
    const EntityID id = entity_text_add(ecs, face, BUFFER_INTERFACE, string, &position, -1);
    _title_text_color_set(ecs, id, &TITLE_CORNER_COLOR);
    return id;
}

static bool _title_text_hit_check(Title* title, EntityID id, const vec2 mouse)
{
    vec4 rect;
    _title_text_rect_get(title->ecs, id, 8.0f, 6.0f, rect);
    return mouse[0] >= rect[0] && mouse[0] < rect[0] + rect[2] && mouse[1] >= rect[1] && mouse[1] < rect[1] + rect[3];
}

// ---------------------------------------------------------------- building

// Shows or hides an icon or a text.
static void _title_alpha_set(Ecs* ecs, EntityID id, f32 alpha)
{
    auto* quad = ecs_component_check<ComponentTextureQuad>(ecs, id);
    if (quad != nullptr)
        quad->color[3] = alpha;
    auto* text = ecs_component_check<ComponentText>(ecs, id);
    if (text != nullptr)
        text->color[3] = alpha;
}

// Centres the prompt's words on their line and fits its ribbon round them.
static void _title_prompt_fit(Title* title)
{
    Ecs* ecs = title->ecs;
    auto* text = ecs_component_get<ComponentText>(ecs, title->selectTextID);
    if (text == nullptr)
        return;
    const f32 wordsWidth = cutscene_text_width_get(text->font, text->string) * text->scale[0];
    text->position[0] = std::round(TITLE_LEVEL_SELECT_POSITION[0] - wordsWidth / 2.0f);
    const vec4 rect = {std::round(TITLE_LEVEL_SELECT_POSITION[0] - wordsWidth / 2.0f - TITLE_RIBBON_PAD_X),
                       std::round(TITLE_LEVEL_SELECT_MIDDLE_Y - TITLE_RIBBON_HEIGHT / 2.0f),
                       std::round(wordsWidth + 2.0f * TITLE_RIBBON_PAD_X), TITLE_RIBBON_HEIGHT};
    entity_panel_rect_set(&title->promptPanel, ecs, &rect);

}

// One glyph or word of the hint row: an icon, a prompt or a text, shown or not.
struct TitleHintPiece {
    EntityID id;          // an icon or a text; ENTITY_NONE for a prompt
    EntityPrompt* prompt; // a key-cap prompt, which shows nothing on the other device
    f32 gapBefore;
};

// Lays the hint row out for the device last used and the focused level, and fits its plate.
static void _title_hint_fit(Title* title)
{
    Ecs* ecs = title->ecs;
    const bool isPad = title->device == INPUT_DEVICE_PAD;
    const bool isPlay = title->focusIndex < title->levelCount &&
                        title->levelData[title->focusIndex].status != LEVEL_STATUS_LOCKED;
    for (EntityID id : {title->moveIconID, title->acceptIconID})
        _title_alpha_set(ecs, id, 0.0f);
    _title_alpha_set(ecs, title->playTextID, 0.0f);
    vec4 hidden = {TITLE_HINT_TEXT_COLOR[0], TITLE_HINT_TEXT_COLOR[1], TITLE_HINT_TEXT_COLOR[2], 0.0f};
    for (EntityPrompt* prompt : {&title->moveKeys[0], &title->moveKeys[1], &title->acceptKey})
        entity_prompt_color_set(prompt, ecs, &hidden, nullptr);
    TitleHintPiece pieces[8] = {};
    u32 count = 0;
    if (isPad) {
        pieces[count++] = {title->moveIconID, nullptr, 0.0f};
    } else {
        pieces[count++] = {ENTITY_NONE, &title->moveKeys[0], 0.0f};
        pieces[count++] = {ENTITY_NONE, &title->moveKeys[1], TITLE_HINT_GLYPH_GAP};
    }
    pieces[count++] = {title->chooseTextID, nullptr, TITLE_HINT_WORD_GAP};
    if (isPlay && isPad) {
        pieces[count++] = {title->acceptIconID, nullptr, TITLE_HINT_HALF_GAP};
    } else if (isPlay) {
        pieces[count++] = {ENTITY_NONE, &title->acceptKey, TITLE_HINT_HALF_GAP};
    }
    if (isPlay)
        pieces[count++] = {title->playTextID, nullptr, TITLE_HINT_WORD_GAP};

    const auto width_get = [ecs](const TitleHintPiece& piece) {
        if (piece.prompt != nullptr)
            return piece.prompt->width;
        const auto* text = ecs_component_check<ComponentText>(ecs, piece.id);
        if (text != nullptr)
            return cutscene_text_width_get(text->font, text->string);
        const auto* quad = ecs_component_check<ComponentTextureQuad>(ecs, piece.id);
        return quad != nullptr ? quad->size[0] : (f32)UI_ICON_SIZE;
    };
    f32 width = 0.0f;
    for (u32 i = 0; i < count; i++)
        width += pieces[i].gapBefore + width_get(pieces[i]);
    const f32 plateWidth = std::round(width + 2.0f * TITLE_HINT_PAD_X);
    const f32 plateLeft = std::round(640.0f - plateWidth / 2.0f);
    const f32 middleY = TITLE_HINT_TOP + TITLE_HINT_HEIGHT / 2.0f;
    f32 x = plateLeft + TITLE_HINT_PAD_X;
    for (u32 i = 0; i < count; i++) {
        const TitleHintPiece& piece = pieces[i];
        x += piece.gapBefore;
        const f32 pieceWidth = width_get(piece);
        if (piece.prompt != nullptr) {
            const vec3 anchor = {std::round(x), middleY, 0.0f};
            entity_prompt_anchor_set(piece.prompt, ecs, &anchor);
            entity_prompt_color_set(piece.prompt, ecs, &TITLE_HINT_TEXT_COLOR, nullptr);
        } else if (auto* text = ecs_component_check<ComponentText>(ecs, piece.id); text != nullptr) {
            text->position[0] = std::round(x);
            text->position[1] = std::round(middleY - (f32)font_height_get(text->font) / 2.0f);
            text->color[3] = 1.0f;
        } else if (auto* quad = ecs_component_check<ComponentTextureQuad>(ecs, piece.id); quad != nullptr) {
            quad->position[0] = x + pieceWidth / 2.0f;
            quad->position[1] = middleY;
            quad->color[3] = 1.0f;
        }
        x += pieceWidth;
    }
    if (!entity_panel_check(&title->hintPanel))
        return;
    const vec4 plate = {plateLeft, TITLE_HINT_TOP, plateWidth, TITLE_HINT_HEIGHT};
    entity_panel_rect_set(&title->hintPanel, ecs, &plate);
}

// The corner's keys stand right-aligned in one column, their words left-aligned in the next; the
// column is as wide as the widest key of either device (ESC, or the controller's wider BACK), so
// the plate keeps one width whichever device was used last.
static void _title_corner_fit(Title* title)
{
    Ecs* ecs = title->ecs;
    const Font* small = &ecs->resources->fonts[FONT_SMALL];
    const f32 musicWidth = cutscene_text_width_get(small, TITLE_MUSIC_TEXT);
    const f32 quitWidth = cutscene_text_width_get(small, TITLE_QUIT_TEXT);
    const f32 wordsLeft =
        std::round(TITLE_CORNER_RIGHT - std::max(musicWidth + TITLE_CORNER_GAP + (f32)UI_ICON_SIZE, quitWidth));
    auto* music = ecs_component_get<ComponentText>(ecs, title->musicTextID);
    if (music != nullptr)
        music->position[0] = wordsLeft;
    auto* quit = ecs_component_get<ComponentText>(ecs, title->quitTextID);
    if (quit != nullptr)
        quit->position[0] = wordsLeft;
    auto* speaker = ecs_component_get<ComponentTextureQuad>(ecs, title->soundIconID);
    if (speaker != nullptr)
        speaker->position[0] = wordsLeft + musicWidth + TITLE_CORNER_GAP + (f32)UI_ICON_SIZE / 2.0f;

    const f32 keysRight = wordsLeft - TITLE_CORNER_KEY_GAP;
    const vec3 soundKey = {keysRight, TITLE_SOUND_Y + ENTITY_KEYCAP_HEIGHT / 2.0f, 0.0f};
    const vec3 quitKey = {keysRight, TITLE_QUIT_Y - 1.0f + ENTITY_KEYCAP_HEIGHT / 2.0f, 0.0f};
    entity_prompt_anchor_set(&title->soundKey, ecs, &soundKey);
    entity_prompt_anchor_set(&title->quitKey, ecs, &quitKey);
    f32 keysWidth = 0.0f;
    for (const EntityPrompt* key : {&title->soundKey, &title->quitKey})
        for (InputDevice device : {INPUT_DEVICE_MOUSE_KEYBOARD, INPUT_DEVICE_PAD})
            keysWidth = std::max(keysWidth, entity_prompt_width_get(key, ecs, device));
    const f32 cornerLeft = keysRight - keysWidth - TITLE_CORNER_PAD;
    const vec4 corner = {cornerLeft, TITLE_SOUND_Y - TITLE_CORNER_PAD, TITLE_CORNER_RIGHT + TITLE_CORNER_PAD - cornerLeft,
                         TITLE_QUIT_Y + ENTITY_KEYCAP_HEIGHT + TITLE_CORNER_PAD - (TITLE_SOUND_Y - TITLE_CORNER_PAD)};
    entity_panel_rect_set(&title->cornerPanel, ecs, &corner);
}

void title_init(Title* title, const SceneContext* context, const LevelData* levelData, u32 count)
{
    std::memset(title, 0, sizeof(*title));
    Ecs* ecs = context->ecs;
    title->ecs = ecs;
    title->save = context->save;
    title->levelCount = count;
    entity_panel_none_set(&title->promptPanel);
    entity_panel_none_set(&title->cornerPanel);
    title->focusRingID = ENTITY_NONE;
    title->musicTextID = ENTITY_NONE;
    title->playTextID = ENTITY_NONE;
    title->chooseTextID = ENTITY_NONE;
    entity_panel_none_set(&title->hintPanel);
    entity_panel_none_set(&title->askPanel);
    entity_prompt_none_set(&title->soundKey);
    entity_prompt_none_set(&title->quitKey);
    title->acceptIconID = ENTITY_NONE;
    entity_prompt_none_set(&title->moveKeys[0]);
    entity_prompt_none_set(&title->moveKeys[1]);
    entity_prompt_none_set(&title->acceptKey);
    title->moveIconID = ENTITY_NONE;
    title->device = ecs->control != nullptr ? ecs->control->device : INPUT_DEVICE_MOUSE_KEYBOARD;
    title->askTextID = ENTITY_NONE;
    title->playMarkID = ENTITY_NONE;
    entity_prompt_none_set(&title->askQuit);
    entity_prompt_none_set(&title->askStay);

    title->levelData = static_cast<LevelData*>(std::calloc(count > 0 ? count : 1, sizeof(LevelData)));
    if (count > 0)
        std::memcpy(title->levelData, levelData, count * sizeof(LevelData));

    vector_init(&title->buttons, sizeof(EntityID));
    vector_init(&title->plates, sizeof(EntityPanel));

    _title_entity_init(title, ecs);
    title_notice_init(title, ecs);

    music_play(&ecs->resources->musics[MUSIC_TITLE], false);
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

// The focused button stands TITLE_FOCUS_LIFT above its row, with everything that takes its
// colours (its medal or padlock, the play mark), so the card and its marks move as one. It keeps
// its size: the cards are drawn texel for texel, and a scaled one would sample its picture
// differently on different drivers; the gold glow round it is what makes it stand out.
static void _title_button_lift_set(Title* title, u32 index, f32 lift)
{
    Ecs* ecs = title->ecs;
    if (index >= title->buttons.length)
        return;
    const EntityID buttonID = *static_cast<EntityID*>(vector_get(&title->buttons, static_cast<s32>(index)));
    auto* button = ecs_component_get<ComponentTextureQuad>(ecs, buttonID);
    if (button == nullptr)
        return;
    const f32 rise = (TITLE_BUTTON_Y - lift) - button->position[1];
    button->position[1] += rise;
    // The button's quad is drawn where its body is.
    auto* body = ecs_component_get<ComponentPhysics>(ecs, buttonID);
    if (body != nullptr)
        body->position[1] = button->position[1];
    auto* reach = ecs_component_get<ComponentButton>(ecs, buttonID);
    if (reach != nullptr)
        reach->reachDown = lift;
    for (const ComponentColorMatch& match : ecs_component_records_get<ComponentColorMatch>(ecs)) {
        auto* quad = match.targetID == buttonID ? ecs_component_get<ComponentTextureQuad>(ecs, match.component.id) : nullptr;
        if (quad != nullptr)
            quad->position[1] += rise;
    }
}

// The play mark goes with the focus, so the ring and the mark always name the same level, and the
// hint row shows its Play half only when the focused level can be played.
static void _title_play_mark_set(Title* title)
{
    Ecs* ecs = title->ecs;
    if (title->playMarkID != ENTITY_NONE)
        ecs_entity_delete(ecs, title->playMarkID);
    title->playMarkID = ENTITY_NONE;
    _title_hint_fit(title);
    if (title->focusIndex >= title->buttons.length)
        return;
    const LevelStatus status = title->levelData[title->focusIndex].status;
    if (status == LEVEL_STATUS_LOCKED)
        return;
    const EntityID buttonID = *static_cast<EntityID*>(vector_get(&title->buttons, static_cast<s32>(title->focusIndex)));
    title->playMarkID = entity_level_select_button_icon_add(ecs, ENTITY_LEVEL_SELECT_BUTTON_ICON_PLAY_FRAME, buttonID);
    // Always the bottom-left corner, so the mark does not jump between cards with and without a
    // medal, which takes the bottom-right one.
    auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, title->playMarkID);
    if (quad != nullptr)
        quad->position[0] -= 2.0f * ENTITY_LEVEL_SELECT_BUTTON_ICON_OFFSET[0];
}

void _title_focus_set(Title* title, u32 index)
{
    _title_button_lift_set(title, title->focusIndex, 0.0f);
    title->focusIndex = index;
    _title_button_lift_set(title, index, TITLE_FOCUS_LIFT);
    _title_play_mark_set(title);
    auto* ring = ecs_component_get<ComponentTextureQuad>(title->ecs, title->focusRingID);
    if (ring == nullptr)
        return;
    ring->position[0] = TITLE_BUTTON_X + TITLE_BUTTON_SPACING * static_cast<f32>(index);
    ring->position[1] = TITLE_BUTTON_Y - TITLE_FOCUS_LIFT;
}

// The hint row's glyphs and words, all of both devices; _title_hint_fit shows those of the one
// last used.
static void _title_hint_add(Title* title, Ecs* ecs)
{
    Resources* resources = ecs->resources;
    const Font* small = &resources->fonts[FONT_SMALL];
    const vec4 rect = {0.0f, 0.0f, 0.0f, 0.0f};
    entity_panel_add(&title->hintPanel, ecs, BUFFER_INTERFACE, UI_PANEL_DARK, &rect, TITLE_BACKING_Z);
    const vec3 origin = {0.0f, TITLE_HINT_TOP, 0.0f};
    title->moveIconID = entity_icon_add(ecs, BUFFER_INTERFACE, TITLE_MOVE_ICON, &origin, TITLE_HINT_MOVE_ICON_SIZE);
    for (u32 i = 0; i < 2; i++) {
        entity_prompt_add(&title->moveKeys[i], ecs, BUFFER_INTERFACE, small, small, TITLE_MOVE_CONTROLS[i],
                          TITLE_GLYPH_ALONE, nullptr, &origin, ENTITY_PROMPT_ALIGN_LEFT);
    }
    title->chooseTextID = entity_text_add(ecs, small, BUFFER_INTERFACE, TITLE_CHOOSE_TEXT, &origin, -1);
    _title_text_color_set(ecs, title->chooseTextID, &TITLE_HINT_TEXT_COLOR);
    title->acceptIconID = entity_icon_add(ecs, BUFFER_INTERFACE, control_glyph_get(CONTROL_ACCEPT, INPUT_DEVICE_PAD).icon,
                                          &origin, (f32)UI_ICON_SIZE);
    entity_prompt_add(&title->acceptKey, ecs, BUFFER_INTERFACE, small, small, CONTROL_ACCEPT, TITLE_GLYPH_ALONE,
                      nullptr, &origin, ENTITY_PROMPT_ALIGN_LEFT);
    title->playTextID = entity_text_add(ecs, small, BUFFER_INTERFACE, TITLE_PLAY_TEXT, &origin, -1);
    _title_text_color_set(ecs, title->playTextID, &TITLE_HINT_TEXT_COLOR);
}

// The credits' label, then each part after a petal, the whole line centred on the screen.
static void _title_credits_add(Title* title, Ecs* ecs)
{
    const Font* face = &ecs->resources->fonts[TITLE_CREDITS_FONT];
    f32 width = cutscene_text_width_get(face, TITLE_CREDITS_LABEL_TEXT);
    for (const char* part : TITLE_CREDITS_TEXTS)
        width += 2.0f * TITLE_CREDITS_GAP + TITLE_CREDITS_PETAL_ROOM + cutscene_text_width_get(face, part);
    f32 x = std::round(640.0f - width / 2.0f);
    const f32 middleY = TITLE_CREDITS_TOP + (f32)font_height_get(face) / 2.0f;
    const vec3 label = {x, TITLE_CREDITS_TOP, 0.0f};
    title->creditsLabelID = entity_text_add(ecs, face, BUFFER_INTERFACE, TITLE_CREDITS_LABEL_TEXT, &label, -1);
    _title_text_color_set(ecs, title->creditsLabelID, &TITLE_CREDITS_LABEL_COLOR);
    x += cutscene_text_width_get(face, TITLE_CREDITS_LABEL_TEXT);
    for (u32 i = 0; i < TITLE_CREDITS_PART_COUNT; i++) {
        const vec3 petal = {std::round(x + TITLE_CREDITS_GAP + TITLE_CREDITS_PETAL_ROOM / 2.0f), std::round(middleY),
                              0.0f};
        title->creditsPetalIDs[i] = entity_icon_piece_add(ecs, BUFFER_INTERFACE, UI_PIECE_PETAL_TURNED, &petal);
        x += 2.0f * TITLE_CREDITS_GAP + TITLE_CREDITS_PETAL_ROOM;
        const vec3 part = {std::round(x), TITLE_CREDITS_TOP, 0.0f};
        title->creditsTextIDs[i] = entity_text_add(ecs, face, BUFFER_INTERFACE, TITLE_CREDITS_TEXTS[i], &part, -1);
        _title_text_color_set(ecs, title->creditsTextIDs[i], &TITLE_CREDITS_COLOR);
        x += cutscene_text_width_get(face, TITLE_CREDITS_TEXTS[i]);
    }
}

void _title_entity_init(Title* title, Ecs* ecs)
{
    Resources* resources = ecs->resources;

    title->cursorID = entity_cursor_add(ecs);

    if (title->levelCount > 0) {
        const vec2 size = {(f32)UI_FOCUS_RING_SIZE, (f32)UI_FOCUS_RING_SIZE};
        const vec3 position = {0.0f, 0.0f, TITLE_FOCUS_DEPTH};
        title->focusRingID = entity_sprite_add(ecs, &resources->textures[TEXTURE_FOCUS_RING], BUFFER_INTERFACE,
                                               ORIGIN_CENTER, &size, &position);
    }

    for (u32 i = 0; i < title->levelCount; i++) {
        _title_level_select_button_init(title, ecs, i);
        _title_level_data_text_init(title, ecs, i);
    }
    _title_hint_add(title, ecs);
    if (title->levelCount > 0)
        _title_focus_set(title, _title_focus_first_get(title));
    else
        _title_play_mark_set(title); // hides the tag: there is nothing to play

    title->selectTextID = _title_text_centred_add(ecs, FONT_DEFAULT, TITLE_LEVEL_SELECT_TEXT,
                                                  &TITLE_LEVEL_SELECT_POSITION, 1.0f);
    auto* prompt = ecs_component_get<ComponentText>(ecs, title->selectTextID);
    if (prompt != nullptr)
        prompt->position[1] = std::round(TITLE_LEVEL_SELECT_MIDDLE_Y - (f32)font_height_get(prompt->font) / 2.0f);
    const vec4 rect = {0.0f, 0.0f, 0.0f, 0.0f};
    entity_panel_add(&title->promptPanel, ecs, BUFFER_INTERFACE, UI_PANEL_RIBBON, &rect, TITLE_BACKING_Z);
    _title_prompt_fit(title);

    _title_credits_add(title, ecs);

    // Top-right corner: the music's key, word and speaker, and under them the quit button with its
    // key; _title_corner_fit lines them up.
    const vec3 speaker = {TITLE_CORNER_RIGHT - (f32)UI_ICON_SIZE / 2.0f, TITLE_SOUND_Y + ENTITY_KEYCAP_HEIGHT / 2.0f,
                          0.0f};
    title->soundIconID = entity_icon_add(ecs, BUFFER_INTERFACE, music_muted_check() ? UI_ICON_SPEAKER_OFF : UI_ICON_SPEAKER_ON,
                                         &speaker, (f32)UI_ICON_SIZE);
    title->musicTextID = _title_corner_text_add(ecs, TITLE_MUSIC_TEXT, TITLE_SOUND_Y + 1.0f);
    const Font* small = &resources->fonts[FONT_SMALL];
    entity_prompt_add(&title->soundKey, ecs, BUFFER_INTERFACE, small, small, CONTROL_MUTE, TITLE_GLYPH_ALONE,
                      TITLE_GLYPH_ALONE, &speaker, ENTITY_PROMPT_ALIGN_RIGHT);
    title->quitTextID = _title_corner_text_add(ecs, TITLE_QUIT_TEXT, TITLE_QUIT_Y);
    entity_prompt_add(&title->quitKey, ecs, BUFFER_INTERFACE, small, small, CONTROL_EXIT, TITLE_GLYPH_ALONE,
                      TITLE_GLYPH_ALONE, &speaker, ENTITY_PROMPT_ALIGN_RIGHT);
    // A controller's LB and BACK look like the buttons they are, their names on them.
    entity_prompt_pad_shaped_set(&title->soundKey, ecs, true);
    entity_prompt_pad_shaped_set(&title->quitKey, ecs, true);
    // Both on one dark plate, so they read over the bright sky.
    const vec4 corner = {0.0f, 0.0f, 0.0f, 0.0f};
    entity_panel_add(&title->cornerPanel, ecs, BUFFER_INTERFACE, UI_PANEL_DARK, &corner, TITLE_BACKING_Z);
    _title_corner_fit(title);

    title->backgroundID = entity_sprite_add(ecs, &resources->textures[TEXTURE_TITLE_BG], BUFFER_BACKGROUND,
                                            ORIGIN_TOP_LEFT, &TITLE_BG_SIZE, &TITLE_BG_POSITION);
    title->logoID = entity_logo_add(ecs, &TITLE_LOGO_POSITION);
}

void _title_level_select_button_init(Title* title, Ecs* ecs, u32 index)
{
    const vec3 position = {TITLE_BUTTON_X + TITLE_BUTTON_SPACING * static_cast<f32>(index), TITLE_BUTTON_Y, 0.0f};
    // The status is the icon's frame.
    static_assert(ENTITY_LEVEL_SELECT_BUTTON_ICON_ATLAS_SIZE[1] == LEVEL_STATUS_COUNT, "one icon frame per status");
    const LevelStatus status = title->levelData[index].status;
    // An open level without a medal has no icon of its own: the play mark goes with the focus.
    const u32 icon = status == LEVEL_STATUS_UNLOCKED ? ENTITY_LEVEL_SELECT_BUTTON_NO_ICON : status;
    const EntityID id = entity_level_select_button_add(ecs, &position, icon, status == LEVEL_STATUS_LOCKED, index);
    vector_push(&title->buttons, &id);
}

void title_level_data_text_get(const LevelData* data, char* out, u64 size)
{
    if (data->time < 0 || data->score < 0) {
        std::snprintf(out, size, "%s", TITLE_NOT_PLAYED_TEXT);
    } else if (data->time == 0) {
        // The last attempt earned no medal, so there is no medal time to show.
        std::snprintf(out, size, TITLE_NO_MEDAL_TEXT_FORMAT, data->score);
    } else {
        u32 minutes = 0;
        u32 seconds = 0;
        s32 hundredths = 0;
        time_formatted_get(static_cast<u32>(data->time), &minutes, &seconds, &hundredths);
        std::snprintf(out, size, TITLE_DATA_TEXT_FORMAT, static_cast<s32>(minutes), static_cast<s32>(seconds),
                      hundredths, data->score);
    }
}

// The plate under level `index`'s button, of the one size every level's plate has.
static void _title_level_plate_add(Title* title, Ecs* ecs, u32 index)
{
    const f32 centreX = TITLE_BUTTON_X + TITLE_BUTTON_SPACING * static_cast<f32>(index);
    const vec4 plate = {std::round(centreX - TITLE_DATA_PLATE_SIZE[0] / 2.0f), TITLE_DATA_PLATE_TOP,
                        TITLE_DATA_PLATE_SIZE[0], TITLE_DATA_PLATE_SIZE[1]};
    EntityPanel panel;
    entity_panel_add(&panel, ecs, BUFFER_INTERFACE, UI_PANEL_DARK, &plate, TITLE_BACKING_Z);
    vector_push(&title->plates, &panel);
}

// The two lines of a level's plate, each centred on its own under level `index`'s button,
// together in the middle of its plate, the first in `firstColor` and the second in `secondColor`
// (the text's own cream where null). Returns the first line's id.
static EntityID _title_level_plate_lines_add(Ecs* ecs, u32 index, const char* first, const char* second,
                                             const vec4* firstColor, const vec4* secondColor)
{
    const Font* face = &ecs->resources->fonts[TITLE_DATA_FONT];
    const f32 lineSkip = (f32)font_line_skip_get(face);
    const f32 centreX = TITLE_BUTTON_X + TITLE_BUTTON_SPACING * static_cast<f32>(index);
    const f32 textHeight = lineSkip + (f32)font_height_get(face);
    const f32 top = std::round(TITLE_DATA_PLATE_TOP + (TITLE_DATA_PLATE_SIZE[1] - textHeight) / 2.0f - 1.0f);
    const vec3 firstTop = {centreX, top, 0.0f};
    const EntityID firstID = _title_text_centred_add(ecs, TITLE_DATA_FONT, first, &firstTop, 1.0f);
    if (firstColor != nullptr)
        _title_text_color_set(ecs, firstID, firstColor);
    const vec3 secondTop = {centreX, top + lineSkip, 0.0f};
    const EntityID secondID = _title_text_centred_add(ecs, TITLE_DATA_FONT, second, &secondTop, 1.0f);
    if (secondColor != nullptr)
        _title_text_color_set(ecs, secondID, secondColor);
    return firstID;
}

// Under a locked level: what opens it, in light blue, so the open levels lead. Every locked
// level says it the same way; the one that opens next is a shade brighter so the next goal
// stands out.
static void _title_level_lock_text_init(Title* title, Ecs* ecs, u32 index)
{
    const bool isNext = index == 0 || title->levelData[index - 1].status != LEVEL_STATUS_LOCKED;
    const vec4* color = isNext ? &TITLE_LOCK_TEXT_COLOR : &TITLE_LOCK_FAR_COLOR;
    char second[TITLE_DATA_TEXT_SIZE] = {};
    std::snprintf(second, sizeof(second), TITLE_LOCK_LEVEL_FORMAT, index);
    _title_level_plate_lines_add(ecs, index, TITLE_LOCK_TEXT, second, color, color);
    _title_level_plate_add(title, ecs, index);
}

void _title_level_data_text_init(Title* title, Ecs* ecs, u32 index)
{
    const LevelData* data = &title->levelData[index];
    if (data->status == LEVEL_STATUS_LOCKED && (data->time < 0 || data->score < 0)) {
        _title_level_lock_text_init(title, ecs, index);
        return;
    }
    char text[TITLE_DATA_TEXT_SIZE] = {};
    title_level_data_text_get(data, text, sizeof(text));
    char* score = std::strchr(text, '\n');
    if (score != nullptr)
        *score++ = 0;
    if (score == nullptr)
        _title_level_plate_lines_add(ecs, index, text, TITLE_NOT_PLAYED_INVITE_TEXT, &TITLE_NOT_PLAYED_COLOR, nullptr);
    else
        _title_level_plate_lines_add(ecs, index, text, score, nullptr, nullptr);
    _title_level_plate_add(title, ecs, index);
}

// ---------------------------------------------------------------- the step

// A press of the left button over a locked level's button: its id's index, or -1.
static s32 _title_locked_click_get(Title* title, const vec2 mouse)
{
    Ecs* ecs = title->ecs;
    if (!control_pressed(ecs->control, CONTROL_SELECT))
        return -1;
    for (u32 i = 0; i < title->buttons.length; i++) {
        if (title->levelData[i].status != LEVEL_STATUS_LOCKED)
            continue;
        const EntityID id = *static_cast<EntityID*>(vector_get(&title->buttons, static_cast<s32>(i)));
        const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, id);
        const auto* button = ecs_component_get<ComponentButton>(ecs, id);
        if (!quad || !button)
            continue;
        vec4 rect;
        component_button_rectangle_get(button, quad, &rect);
        if (mouse[0] >= rect[0] && mouse[0] < rect[0] + rect[2] && mouse[1] >= rect[1] && mouse[1] < rect[1] + rect[3])
            return static_cast<s32>(i);
    }
    return -1;
}

static void _title_prompt_set(Title* title, FontType font, const char* string, const vec4* color)
{
    Ecs* ecs = title->ecs;
    auto* text = ecs_component_get<ComponentText>(ecs, title->selectTextID);
    if (text) {
        text->font = &ecs->resources->fonts[font];
        text->position[1] = std::round(TITLE_LEVEL_SELECT_MIDDLE_Y - (f32)font_height_get(text->font) / 2.0f);
    }
    _title_text_centred_set(ecs, title->selectTextID, string, TITLE_LEVEL_SELECT_POSITION[0]);
    _title_text_color_set(ecs, title->selectTextID, color);
    _title_prompt_fit(title);
}

// The answers' words and the glyphs before them, centred on their anchors.
static void _title_ask_answer_add(Title* title, EntityPrompt* out, ControlType control, const char* words, f32 centreX)
{
    Ecs* ecs = title->ecs;
    const Font* font = &ecs->resources->fonts[FONT_DEFAULT];
    const f32 top = TITLE_ASK_POSITION[1] + TITLE_ASK_ANSWER_GAP;
    const vec3 anchor = {centreX, std::round(top + (f32)font_height_get(font) / 2.0f), TITLE_ASK_POSITION[2]};
    entity_prompt_add(out, ecs, BUFFER_INTERFACE, font, &ecs->resources->fonts[FONT_SMALL], control, words, words,
                      &anchor, ENTITY_PROMPT_ALIGN_CENTER);
    entity_prompt_color_set(out, ecs, &TITLE_ANSWER_COLOR, nullptr);
}

// A press of the left button on an answer: its line as shown, glyph and words, a little padded.
static bool _title_ask_answer_hit_check(const EntityPrompt* answer, const vec2 mouse)
{
    const f32 height = std::max((f32)font_height_get(answer->font), ENTITY_PROMPT_GLYPH_HEIGHT);
    const f32 left = answer->anchor[0] - answer->width / 2.0f - 8.0f;
    const f32 top = answer->anchor[1] - height / 2.0f - 6.0f;
    return mouse[0] >= left && mouse[0] < left + answer->width + 16.0f && mouse[1] >= top && mouse[1] < top + height + 12.0f;
}

static void _title_ask_open(Title* title)
{
    Ecs* ecs = title->ecs;
    title->isQuitAsked = true;
    title->askTextID = _title_text_centred_add(ecs, FONT_DEFAULT, TITLE_ASK_TEXT, &TITLE_ASK_POSITION, 1.0f);
    _title_ask_answer_add(title, &title->askQuit, CONTROL_ACCEPT, TITLE_ASK_QUIT_TEXT, TITLE_ASK_POSITION[0] - 130.0f);
    _title_ask_answer_add(title, &title->askStay, CONTROL_EXIT, TITLE_ASK_STAY_TEXT, TITLE_ASK_POSITION[0] + 130.0f);
    vec4 rect;
    _title_text_rect_get(ecs, title->askTextID, 40.0f, 28.0f, rect);
    rect[3] += TITLE_ASK_ANSWER_GAP;
    entity_panel_add(&title->askPanel, ecs, BUFFER_INTERFACE, UI_PANEL_DARK, &rect, TITLE_ASK_BACKING_Z);
}

static void _title_ask_close(Title* title)
{
    Ecs* ecs = title->ecs;
    entity_panel_delete(&title->askPanel, ecs);
    entity_prompt_delete(&title->askQuit, ecs);
    entity_prompt_delete(&title->askStay, ecs);
    if (title->askTextID != ENTITY_NONE)
        ecs_entity_delete(ecs, title->askTextID);
    title->askTextID = ENTITY_NONE;
    title->isQuitAsked = false;
}

// While the question is open the level buttons stay still; only its answers count. ESC never
// quits by itself: it opens the question, and closes it again. An accept (ENTER, not the
// full-screen switch ALT+ENTER, or the controller's A) quits; B stays, as Back does.
static void _title_ask_tick(Title* title, const vec2 mouse)
{
    Ecs* ecs = title->ecs;
    const bool isClick = control_pressed(ecs->control, CONTROL_SELECT);
    if (control_pressed(ecs->control, CONTROL_ACCEPT) || (isClick && _title_ask_answer_hit_check(&title->askQuit, mouse))) {
        title->isQuit = true;
        return;
    }
    if (control_released(ecs->control, CONTROL_EXIT) || control_released(ecs->control, CONTROL_SKIP) ||
        (isClick && _title_ask_answer_hit_check(&title->askStay, mouse)))
        _title_ask_close(title);
}

static void _title_buttons_enable_set(Title* title, bool isEnabled)
{
    Ecs* ecs = title->ecs;
    for (u32 i = 0; i < title->buttons.length; i++) {
        if (title->levelData[i].status == LEVEL_STATUS_LOCKED)
            continue;
        const EntityID id = *static_cast<EntityID*>(vector_get(&title->buttons, static_cast<s32>(i)));
        auto* button = ecs_component_get<ComponentButton>(ecs, id);
        if (button) {
            button->component.isFunctionDisabled[ECS_FUNCTION_TICK] = !isEnabled;
            button->isClicked = false;
        }
    }
}

void title_tick(Title* title)
{
    // The keys shown follow the device last used.
    for (EntityPrompt* prompt : {&title->askQuit, &title->askStay})
        entity_prompt_tick(prompt, title->ecs);
    bool isHintChanged = false;
    for (EntityPrompt* prompt : {&title->moveKeys[0], &title->moveKeys[1], &title->acceptKey})
        isHintChanged = entity_prompt_tick(prompt, title->ecs) || isHintChanged;
    const bool isSoundKeyChanged = entity_prompt_tick(&title->soundKey, title->ecs);
    if (entity_prompt_tick(&title->quitKey, title->ecs) || isSoundKeyChanged)
        _title_corner_fit(title);
    const Control* deviceControl = title->ecs->control;
    if (deviceControl != nullptr && deviceControl->device != title->device) {
        title->device = deviceControl->device;
        _title_play_mark_set(title); // lays the hint row out again
    } else if (isHintChanged) {
        _title_hint_fit(title);
    }

    // A notice about saved progress takes the first click.
    if (title_notice_tick(title))
        return;
    Ecs* ecs = title->ecs;
    vec2 mouse;
    mouse_buffer_position_get(&ecs->input->mouse, BUFFER_INTERFACE, ecs->renderer, &mouse);

    // The sound's state follows M wherever it was pressed.
    entity_icon_set(ecs, title->soundIconID, music_muted_check() ? UI_ICON_SPEAKER_OFF : UI_ICON_SPEAKER_ON);

    if (title->isQuitAsked) {
        _title_ask_tick(title, mouse);
        if (!title->isQuitAsked)
            _title_buttons_enable_set(title, true);
        return;
    }
    const bool isQuitClick =
        control_pressed(ecs->control, CONTROL_SELECT) && _title_text_hit_check(title, title->quitTextID, mouse);
    if (control_released(ecs->control, CONTROL_EXIT) || isQuitClick) {
        _title_ask_open(title);
        _title_buttons_enable_set(title, false);
        return;
    }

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
        sound_play(&title->ecs->resources->sounds[SOUND_SELECT]);
        return;
    }

    // A locked level answers with what opens it, for a while, in place of the prompt.
    const s32 locked = _title_locked_click_get(title, mouse);
    if (locked > 0) {
        char answer[TITLE_ANSWER_TEXT_SIZE] = {};
        std::snprintf(answer, sizeof(answer), TITLE_LOCKED_TEXT_FORMAT, static_cast<u32>(locked));
        _title_prompt_set(title, FONT_TINY, answer, &TITLE_LOCKED_ANSWER_COLOR);
        title->answerTicks = TITLE_ANSWER_TICKS;
        sound_play(&ecs->resources->sounds[SOUND_CANT_CARRY]);
    } else if (title->answerTicks > 0 && --title->answerTicks == 0) {
        _title_prompt_set(title, FONT_DEFAULT, TITLE_LEVEL_SELECT_TEXT, &OPAQUE);
    }
}

void title_free(Title* title)
{
    std::free(title->levelData);
    title->levelData = nullptr;
    vector_clear(&title->buttons);
    vector_clear(&title->plates);
}

} // namespace pondwick
