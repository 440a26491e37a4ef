#include "game/level/result.h"

#include "ecs/components/component_stage.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_icon.h"
#include "ecs/entities/entity_sprite.h" // the queen's shadow
#include "ecs/entities/entity_sprite_atlas.h"
#include "ecs/entities/entity_target.h" // the queen's frames
#include "engine/control.h"
#include "engine/font.h"
#include "engine/input.h"
#include "engine/keyboard.h"
#include "engine/mouse.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "game/level/level.h"
#include "game/level/pause.h"
#include "game/progress.h" // LEVEL_COUNT

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace pondwick {

// The panel, and the ribbon across its top that carries the title.
static constexpr vec4 LEVEL_RESULT_PANEL = {350.0f, 196.0f, 580.0f, 404.0f};
static constexpr f32 LEVEL_RESULT_PANEL_DEPTH = 0.5f;
static constexpr f32 LEVEL_RESULT_SHADOW_DEPTH = 0.51f;
static constexpr vec4 LEVEL_RESULT_RIBBON = {316.0f, 184.0f, 648.0f, 66.0f};
static constexpr f32 LEVEL_RESULT_RIBBON_DEPTH = 0.45f;
static constexpr f32 LEVEL_RESULT_TITLE_Y = 214.0f; // centre of the title's row, on the ribbon
static constexpr u32 LEVEL_RESULT_PARTS_MAX = 5;
static constexpr vec4 LEVEL_RESULT_TEXT_COLOR = {0.17f, 0.11f, 0.09f, 1.0f};
static constexpr vec4 LEVEL_RESULT_FAINT_COLOR = {0.17f, 0.11f, 0.09f, 0.38f};
// The title's words on the ribbon: the paper's colour over a shadow in the outline's ink.
static constexpr vec4 LEVEL_RESULT_TITLE_COLOR = {UI_PANEL_PAPER[0], UI_PANEL_PAPER[1], UI_PANEL_PAPER[2], 1.0f};
static constexpr vec4 LEVEL_RESULT_TITLE_SHADOW_COLOR = {0.17f, 0.11f, 0.09f, 0.9f};
// The big medal and its words in the left column, the score against the medals in the right,
// each clear of the panel's edges.
static constexpr f32 LEVEL_RESULT_LEFT_CENTER_X = 512.0f;
static constexpr f32 LEVEL_RESULT_MEDAL_Y = 328.0f;
static constexpr f32 LEVEL_RESULT_MEDAL_SIDE = 112.0f;
// Glints on the won medal's face: centre relative to the medal's, in screen units.
static constexpr vec2 LEVEL_RESULT_SPARKLES[] = {{-28.0f, -6.0f}, {32.0f, 30.0f}};
static constexpr f32 LEVEL_RESULT_MEDAL_NAME_Y = 410.0f;
// Under the medal's name, what a passed level leads to, on a small leaf-green plate: a reward
// handed over, not one more figure. The next level, or after the last one the rest of the story.
static constexpr f32 LEVEL_RESULT_NEXT_Y = 452.0f;
static constexpr f32 LEVEL_RESULT_NEXT_HEIGHT = 34.0f;
static constexpr f32 LEVEL_RESULT_NEXT_PADDING = 16.0f;
static constexpr f32 LEVEL_RESULT_NEXT_DEPTH = 0.3f;
static constexpr vec4 LEVEL_RESULT_NEXT_PLATE_COLOR = {0.66f, 0.88f, 0.52f, 1.0f};
static constexpr vec4 LEVEL_RESULT_NEXT_TEXT_COLOR = {0.10f, 0.24f, 0.08f, 1.0f};
// Last in the left column, in a softer ink with a small clock before it, the medal time: when the
// medal was won, a note beside the medal, which the score alone earns.
static constexpr f32 LEVEL_RESULT_MEDAL_TIME_Y = 496.0f;
static constexpr f32 LEVEL_RESULT_CLOCK_SIDE = 24.0f;
static constexpr f32 LEVEL_RESULT_CLOCK_GAP = 6.0f;
static constexpr vec4 LEVEL_RESULT_SOFT_COLOR = {0.42f, 0.33f, 0.27f, 1.0f};
// Under it, smaller and quieter still, what the time is: the moment the medal was reached, not
// the time the level took. Only with a medal; without one the dashes say enough.
static constexpr f32 LEVEL_RESULT_MEDAL_TIME_NOTE_Y = 522.0f;
static constexpr vec4 LEVEL_RESULT_NOTE_COLOR = {0.42f, 0.33f, 0.27f, 0.8f};
static constexpr const char* LEVEL_RESULT_MEDAL_TIME_NOTE_FORMAT = "when %s was reached";
static constexpr const char* LEVEL_RESULT_NEXT_FORMAT = "Level %u unlocked!";
static constexpr const char* LEVEL_RESULT_NEXT_STORY_TEXT = "The story continues...";
// The right column: the score large over a table of the three medals, each row its medal, its
// name, the score it asks for in one right-aligned column and a check once reached; a new best
// as a badge under the table, with room to breathe above it.
static constexpr f32 LEVEL_RESULT_RIGHT_X = 670.0f;
static constexpr f32 LEVEL_RESULT_RIGHT_END_X = 890.0f;
static constexpr f32 LEVEL_RESULT_SCORE_Y = 294.0f;
static constexpr f32 LEVEL_RESULT_GOALS_Y = 346.0f;
static constexpr f32 LEVEL_RESULT_GOAL_STEP = 34.0f;
static constexpr f32 LEVEL_RESULT_GOAL_VALUE_RIGHT_X = 846.0f;
static constexpr f32 LEVEL_RESULT_GOAL_TICK_X = 872.0f;
// The row of the medal won is backed in the pause's warm gold, so the medal's name on the left
// finds its score on the right.
static constexpr f32 LEVEL_RESULT_GOAL_BACKING_HEIGHT = 32.0f;
static constexpr f32 LEVEL_RESULT_GOAL_BACKING_PAD = 8.0f;
static constexpr vec4 LEVEL_RESULT_GOAL_BACKING_COLOR = {1.0f, 0.84f, 0.46f, 0.9f};
// A new best is a small rose ribbon under the table, a gold star at either end: a prize pinned
// on, not a button to press.
static constexpr f32 LEVEL_RESULT_BADGE_Y = 494.0f;
static constexpr f32 LEVEL_RESULT_BADGE_HEIGHT = 52.0f;
static constexpr f32 LEVEL_RESULT_BADGE_PADDING = 20.0f; // the ribbon's notched ends need the room
static constexpr f32 LEVEL_RESULT_BADGE_STAR_SIDE = 28.0f;
static constexpr f32 LEVEL_RESULT_BADGE_STAR_GAP = 6.0f;
static constexpr vec4 LEVEL_RESULT_BADGE_TEXT_COLOR = {UI_PANEL_PAPER[0], UI_PANEL_PAPER[1], UI_PANEL_PAPER[2], 1.0f};
// The continue row stands apart under both columns, well clear of the panel's bottom edge.
static constexpr f32 LEVEL_RESULT_CONTINUE_Y = 558.0f;
static constexpr const char* LEVEL_RESULT_CONTINUE_TEXT = "Click or press a key to continue";
static constexpr const char* LEVEL_RESULT_CONTINUE_TEXT_PAD = "@ to continue";
static constexpr const char* LEVEL_RESULT_GOAL_NAMES[] = {"Bronze", "Silver", "Gold"};
static constexpr ivec2 LEVEL_RESULT_SMALL_MEDAL_FRAME = {32, 32};
static constexpr ivec2 LEVEL_RESULT_SMALL_MEDAL_ATLAS = {1, 3};
static constexpr const char* LEVEL_RESULT_SEPARATOR = " | ";
// The queen stands on the field beside the panel's lower-left corner, clear of the dimming: her
// feet level with the panel's foot, her right side LEVEL_RESULT_QUEEN_GAP short of its left edge,
// so she keeps company with the panel without covering its border. Her smiling idle frame:
// her other poses (pointing, gulping, burping) are for the field. Small in her early stages, she is
// shown larger, less so as she grows, so every stage reads at a glance and the last still looks
// the largest.
static constexpr f32 LEVEL_RESULT_QUEEN_DEPTH = 0.35f;
static constexpr f32 LEVEL_RESULT_QUEEN_GAP = 10.0f;
static constexpr f32 LEVEL_RESULT_QUEEN_FEET_Y = LEVEL_RESULT_PANEL[1] + LEVEL_RESULT_PANEL[3];
struct LevelResultQueenStage {
    f32 scale;
    f32 right; // her drawn right side in her idle frame, from its centre, in texels
};
static constexpr LevelResultQueenStage LEVEL_RESULT_QUEEN_STAGES[] = {
    {1.35f, 37.5f}, {1.25f, 48.5f}, {1.15f, 61.5f}, {1.06f, 78.5f}, {1.0f, 95.5f},
};
// Her feet touch her frame's foot in every stage.
static constexpr f32 LEVEL_RESULT_QUEEN_FOOT = 101.5f;
// The field's soft shadow under her feet, a little wider than she is, so she stands on the
// ground by the panel rather than floating over it.
static constexpr f32 LEVEL_RESULT_QUEEN_SHADOW_WIDTH = 2.3f; // times her drawn half width
static constexpr f32 LEVEL_RESULT_QUEEN_SHADOW_HEIGHT = 22.0f;
static constexpr f32 LEVEL_RESULT_QUEEN_SHADOW_LIFT = 4.0f; // its middle above her feet
static constexpr f32 LEVEL_RESULT_QUEEN_SHADOW_DEPTH = 0.36f;

// A medal won is celebrated by the meadow's petals, leaves and gold flecks scattered over the
// field round the panel, thickest near it: centre (screen units) and piece of each.
static constexpr f32 LEVEL_RESULT_PIECE_DEPTH = 0.55f;
struct LevelResultPiece {
    f32 x, y;
    UiPiece piece;
};
static constexpr LevelResultPiece LEVEL_RESULT_PIECES[] = {
    {243.0f, 69.0f, UI_PIECE_PETAL}, {766.0f, 109.0f, UI_PIECE_FLECK_TURNED}, {464.0f, 110.0f, UI_PIECE_LEAF},
    {373.0f, 113.0f, UI_PIECE_FLECK_TURNED}, {980.0f, 117.0f, UI_PIECE_PETAL}, {909.0f, 140.0f, UI_PIECE_PETAL},
    {130.0f, 167.0f, UI_PIECE_LEAF}, {741.0f, 172.0f, UI_PIECE_LEAF_TURNED}, {1086.0f, 188.0f, UI_PIECE_FLECK},
    {281.0f, 207.0f, UI_PIECE_BLOSSOM}, {1131.0f, 224.0f, UI_PIECE_PETAL}, {1081.0f, 294.0f, UI_PIECE_PETAL_FALLING},
    {290.0f, 322.0f, UI_PIECE_FLECK_TURNED}, {1105.0f, 350.0f, UI_PIECE_PETAL_TURNED}, {136.0f, 388.0f, UI_PIECE_BLOSSOM},
    {266.0f, 400.0f, UI_PIECE_PETAL_TURNED}, {989.0f, 402.0f, UI_PIECE_LEAF_TURNED}, {1083.0f, 427.0f, UI_PIECE_BLOSSOM},
    {999.0f, 482.0f, UI_PIECE_FLECK_TURNED}, {264.0f, 498.0f, UI_PIECE_PETAL}, {1081.0f, 503.0f, UI_PIECE_FLECK},
    {141.0f, 526.0f, UI_PIECE_FLECK}, {1114.0f, 557.0f, UI_PIECE_PETAL_TURNED}, {89.0f, 564.0f, UI_PIECE_PETAL},
    {977.0f, 585.0f, UI_PIECE_LEAF_TURNED}, {786.0f, 628.0f, UI_PIECE_LEAF}, {918.0f, 640.0f, UI_PIECE_FLECK_TURNED},
    {105.0f, 645.0f, UI_PIECE_LEAF_TURNED}, {373.0f, 650.0f, UI_PIECE_PETAL_FALLING}, {605.0f, 656.0f, UI_PIECE_BLOSSOM},
    {1033.0f, 657.0f, UI_PIECE_PETAL}, {470.0f, 662.0f, UI_PIECE_LEAF},
    {330.0f, 150.0f, UI_PIECE_PETAL_TURNED}, {424.0f, 160.0f, UI_PIECE_FLECK}, {560.0f, 148.0f, UI_PIECE_PETAL},
    {655.0f, 126.0f, UI_PIECE_LEAF_TURNED}, {708.0f, 158.0f, UI_PIECE_FLECK_TURNED}, {850.0f, 150.0f, UI_PIECE_PETAL_FALLING},
    {620.0f, 92.0f, UI_PIECE_PETAL_TURNED}, {200.0f, 112.0f, UI_PIECE_FLECK}, {1180.0f, 132.0f, UI_PIECE_PETAL_TURNED},
    {962.0f, 178.0f, UI_PIECE_FLECK}, {1010.0f, 232.0f, UI_PIECE_LEAF}, {960.0f, 272.0f, UI_PIECE_PETAL_TURNED},
    {1040.0f, 330.0f, UI_PIECE_FLECK_TURNED}, {965.0f, 352.0f, UI_PIECE_PETAL}, {1160.0f, 402.0f, UI_PIECE_PETAL_FALLING},
    {1032.0f, 470.0f, UI_PIECE_PETAL_TURNED}, {1150.0f, 470.0f, UI_PIECE_LEAF}, {960.0f, 540.0f, UI_PIECE_PETAL},
    {1050.0f, 602.0f, UI_PIECE_FLECK_TURNED}, {880.0f, 626.0f, UI_PIECE_PETAL_TURNED}, {700.0f, 642.0f, UI_PIECE_FLECK},
    {540.0f, 632.0f, UI_PIECE_PETAL_TURNED}, {420.0f, 626.0f, UI_PIECE_FLECK_TURNED}, {300.0f, 252.0f, UI_PIECE_PETAL_FALLING},
    {200.0f, 300.0f, UI_PIECE_LEAF}, {312.0f, 380.0f, UI_PIECE_FLECK}, {120.0f, 252.0f, UI_PIECE_PETAL},
    {84.0f, 330.0f, UI_PIECE_FLECK_TURNED}, {160.0f, 600.0f, UI_PIECE_PETAL_TURNED}, {1190.0f, 560.0f, UI_PIECE_FLECK},
};

static f32 _level_result_width_get(const Level* level, FontType font, const char* string)
{
    return font_text_width_get(&level->ecs->resources->fonts[font], string, std::strlen(string));
}

// Turns the centre of a row into the top edge that the overlay text takes, rounded to a whole
// unit. A font 25 high centred on 242 gives 229.5, which rounds to 230.
static f32 _level_result_top_get(const Level* level, FontType font, f32 centerY)
{
    return std::round(centerY - static_cast<f32>(font_height_get(&level->ecs->resources->fonts[font])) / 2.0f);
}

static EntityID _level_result_text_add(Level* level, FontType font, const char* string, f32 x, f32 centerY,
                                       const vec4* color)
{
    return level_overlay_text_add(&level->resultOverlay, level->ecs, font, string, x,
                                  _level_result_top_get(level, font, centerY), 0.0f, color);
}

// Measures the string in the font it is drawn with, then shifts it left by half: 200 wide around
// 520 starts at 420.
static EntityID _level_result_text_centered_add(Level* level, FontType font, const char* string, f32 centerX,
                                                f32 centerY, const vec4* color)
{
    return _level_result_text_add(level, font, string, centerX - _level_result_width_get(level, font, string) / 2.0f,
                                  centerY, color);
}

// Splits the result line at its separators into at most LEVEL_RESULT_PARTS_MAX parts.
static u32 _level_result_parts_get(const char* line, char (*parts)[128])
{
    // The loop body runs at least once, so the count is 1 or more and parts[0] is filled even for
    // an empty line.
    u32 count = 0;
    const char* start = line;
    while (count < LEVEL_RESULT_PARTS_MAX) {
        const char* end = std::strstr(start, LEVEL_RESULT_SEPARATOR);
        // Clipped to 127 bytes to leave room for the terminator in a 128-byte part. A longer part
        // loses its tail, but the search still resumes after its separator, so later parts keep
        // their places.
        const u64 length = std::min<u64>(end != nullptr ? static_cast<u64>(end - start) : std::strlen(start), 127);
        std::memcpy(parts[count], start, length);
        parts[count][length] = '\0';
        count++;
        if (end == nullptr)
            break;
        // Steps over the separator. "A | B" gives "A" and "B"; a line ending in a separator gives
        // a last, empty part. After five parts the loop stops and whatever follows is dropped.
        start = end + std::strlen(LEVEL_RESULT_SEPARATOR);
    }
    return count;
}

void level_result_show(Level* level, const char* line)
{
    Ecs* ecs = level->ecs;
    LevelOverlay* overlay = &level->resultOverlay;
    level_overlay_clear(overlay, ecs);
    level->isResultShown = true;
    level->resultTicks = 0;
    level->resultContinueID = ENTITY_NONE;
    level->resultContinueTextID = ENTITY_NONE;
    entity_prompt_none_set(&level->resultPrompt);

    level_overlay_shadow_add(overlay, ecs, &LEVEL_RESULT_PANEL, LEVEL_RESULT_SHADOW_DEPTH);
    level_overlay_panel_add(overlay, ecs, UI_PANEL_LIGHT, &LEVEL_RESULT_PANEL, LEVEL_RESULT_PANEL_DEPTH);
    level_overlay_panel_add(overlay, ecs, UI_PANEL_RIBBON, &LEVEL_RESULT_RIBBON, LEVEL_RESULT_RIBBON_DEPTH);
    level_overlay_ornaments_add(overlay, ecs, &LEVEL_RESULT_PANEL, LEVEL_RESULT_RIBBON_DEPTH);
    if (level->medal != MEDAL_NONE) {
        for (const LevelResultPiece& piece : LEVEL_RESULT_PIECES) {
            const vec3 centre = {piece.x, piece.y, LEVEL_RESULT_PIECE_DEPTH};
            level_overlay_add(overlay, entity_icon_piece_add(ecs, BUFFER_INTERFACE_TOP, piece.piece, &centre));
        }
    }
    const auto* stage = ecs_component_get<ComponentStage>(ecs, level->targetID);
    if (stage != nullptr) {
        const u32 row = std::min(static_cast<u32>(stage->value), static_cast<u32>(std::size(LEVEL_RESULT_QUEEN_STAGES)) - 1);
        const u32 frame = row * static_cast<u32>(TARGET_ATLAS_SIZE[1]);
        const LevelResultQueenStage* look = &LEVEL_RESULT_QUEEN_STAGES[row];
        const vec2 size = {std::round(static_cast<f32>(TARGET_ATLAS_FRAME_SIZE[0]) * look->scale),
                           std::round(static_cast<f32>(TARGET_ATLAS_FRAME_SIZE[1]) * look->scale)};
        const vec3 position = {std::round(LEVEL_RESULT_PANEL[0] - LEVEL_RESULT_QUEEN_GAP - look->right * look->scale),
                               std::round(LEVEL_RESULT_QUEEN_FEET_Y - LEVEL_RESULT_QUEEN_FOOT * look->scale),
                               LEVEL_RESULT_QUEEN_DEPTH};
        const vec2 shadowSize = {std::round(LEVEL_RESULT_QUEEN_SHADOW_WIDTH * look->right * look->scale),
                                 LEVEL_RESULT_QUEEN_SHADOW_HEIGHT};
        const vec3 shadowPosition = {position[0], LEVEL_RESULT_QUEEN_FEET_Y - LEVEL_RESULT_QUEEN_SHADOW_LIFT,
                                     LEVEL_RESULT_QUEEN_SHADOW_DEPTH};
        level_overlay_add(overlay, entity_sprite_add(ecs, &ecs->resources->textures[TEXTURE_SHADOW], BUFFER_INTERFACE_TOP,
                                                     ORIGIN_CENTER, &shadowSize, &shadowPosition));
        const EntityID queen = entity_sprite_atlas_add(ecs, &ecs->resources->textures[TEXTURE_TARGET], BUFFER_INTERFACE_TOP,
                                                       ORIGIN_CENTER, &size, &position, &TARGET_ATLAS_FRAME_SIZE,
                                                       &TARGET_ATLAS_SIZE, frame);
        auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, queen);
        const auto* atlas = ecs_component_get<ComponentAtlas>(ecs, queen);
        if (quad != nullptr && atlas != nullptr)
            component_atlas_uv_get(atlas, quad->texture, &quad->uvMin, &quad->uvMax);
        level_overlay_add(overlay, queen);
    }
    // The field and the interface behind it dim as behind the pause.
    level_pause_dim_set(level, LEVEL_RESULT_DIM);
    // The level's interface steps out: its spent clock and empty counters would speak against
    // the result.
    ecs->postprocessing[BUFFER_INTERFACE].color[3] = 0.0f;
    const f32 centerX = LEVEL_RESULT_PANEL[0] + LEVEL_RESULT_PANEL[2] / 2.0f;

    // The line's parts: the verdict as the title; the medal, its time and the score in their places.
    char parts[LEVEL_RESULT_PARTS_MAX][128] = {};
    const u32 count = _level_result_parts_get(line, parts);
    level->resultTextID = _level_result_text_centered_add(level, FONT_LARGE, parts[0], centerX, LEVEL_RESULT_TITLE_Y,
                                                          &LEVEL_RESULT_TITLE_COLOR);
    auto* title = ecs_component_get<ComponentText>(ecs, level->resultTextID);
    if (title != nullptr) {
        std::memcpy(title->shadowColor, LEVEL_RESULT_TITLE_SHADOW_COLOR, sizeof(vec4));
        component_text_tick(&title->component, ecs);
    }

    const vec3 medalPosition = {LEVEL_RESULT_LEFT_CENTER_X, LEVEL_RESULT_MEDAL_Y, 0.2f};
    level_overlay_add(overlay, entity_icon_medal_add(ecs, BUFFER_INTERFACE_TOP, level->medal, &medalPosition,
                                                     LEVEL_RESULT_MEDAL_SIDE));
    if (level->medal != MEDAL_NONE) {
        for (const vec2& sparkle : LEVEL_RESULT_SPARKLES) {
            const vec3 centre = {medalPosition[0] + sparkle[0], medalPosition[1] + sparkle[1], 0.1f};
            level_overlay_add(overlay, entity_icon_piece_add(ecs, BUFFER_INTERFACE_TOP, UI_PIECE_SPARKLE, &centre));
        }
    }
    if (count > 1)
        _level_result_text_centered_add(level, FONT_DEFAULT, parts[1], LEVEL_RESULT_LEFT_CENTER_X,
                                        LEVEL_RESULT_MEDAL_NAME_Y, &LEVEL_RESULT_TEXT_COLOR);
    if (count > 2) {
        const f32 width = LEVEL_RESULT_CLOCK_SIDE + LEVEL_RESULT_CLOCK_GAP + _level_result_width_get(level, FONT_SMALL, parts[2]);
        const f32 left = std::round(LEVEL_RESULT_LEFT_CENTER_X - width / 2.0f);
        const vec3 clock = {left + LEVEL_RESULT_CLOCK_SIDE / 2.0f, LEVEL_RESULT_MEDAL_TIME_Y, 0.2f};
        const EntityID clockID = entity_icon_add(ecs, BUFFER_INTERFACE_TOP, UI_ICON_CLOCK, &clock, LEVEL_RESULT_CLOCK_SIDE);
        auto* clockQuad = ecs_component_get<ComponentTextureQuad>(ecs, clockID);
        if (clockQuad != nullptr)
            clockQuad->color[3] = 0.75f;
        level_overlay_add(overlay, clockID);
        _level_result_text_add(level, FONT_SMALL, parts[2], left + LEVEL_RESULT_CLOCK_SIDE + LEVEL_RESULT_CLOCK_GAP,
                               LEVEL_RESULT_MEDAL_TIME_Y, &LEVEL_RESULT_SOFT_COLOR);
        if (level->medal != MEDAL_NONE) {
            char note[64];
            std::snprintf(note, sizeof(note), LEVEL_RESULT_MEDAL_TIME_NOTE_FORMAT, LEVEL_RESULT_GOAL_NAMES[level->medal - 1]);
            _level_result_text_centered_add(level, FONT_TINY, note, LEVEL_RESULT_LEFT_CENTER_X,
                                            LEVEL_RESULT_MEDAL_TIME_NOTE_Y, &LEVEL_RESULT_NOTE_COLOR);
        }
    }
    if (level->isPassed) {
        char next[64];
        if (level->index + 1 < LEVEL_COUNT)
            std::snprintf(next, sizeof(next), LEVEL_RESULT_NEXT_FORMAT, level->index + 2);
        else
            std::snprintf(next, sizeof(next), "%s", LEVEL_RESULT_NEXT_STORY_TEXT);
        const f32 width = std::round(_level_result_width_get(level, FONT_SMALL, next) + 2.0f * LEVEL_RESULT_NEXT_PADDING);
        const vec4 plate = {std::round(LEVEL_RESULT_LEFT_CENTER_X - width / 2.0f),
                            LEVEL_RESULT_NEXT_Y - LEVEL_RESULT_NEXT_HEIGHT / 2.0f, width, LEVEL_RESULT_NEXT_HEIGHT};
        const EntityPanel panel = level_overlay_panel_add(overlay, ecs, UI_PANEL_KEY, &plate, LEVEL_RESULT_NEXT_DEPTH);
        entity_panel_color_set(&panel, ecs, &LEVEL_RESULT_NEXT_PLATE_COLOR);
        // The key plate's lip takes its foot: the words sit a little above the middle.
        _level_result_text_centered_add(level, FONT_SMALL, next, LEVEL_RESULT_LEFT_CENTER_X, LEVEL_RESULT_NEXT_Y - 2.0f,
                                        &LEVEL_RESULT_NEXT_TEXT_COLOR);
    }
    const f32 rightCenterX = (LEVEL_RESULT_RIGHT_X + LEVEL_RESULT_RIGHT_END_X) / 2.0f;
    if (count > 3)
        _level_result_text_centered_add(level, FONT_LARGE, parts[3], rightCenterX, LEVEL_RESULT_SCORE_Y,
                                        &LEVEL_RESULT_TEXT_COLOR);

    // The score against each medal: those reached in full and checked, the others faint.
    const s32 goals[] = {level->settings.bronze, level->settings.silver, level->settings.gold};
    const Texture* medals = &ecs->resources->textures[TEXTURE_MEDALS];
    for (u32 i = 0; i < 3; i++) {
        const f32 y = LEVEL_RESULT_GOALS_Y + LEVEL_RESULT_GOAL_STEP * static_cast<f32>(i);
        const bool isReached = level->score >= goals[i];
        const vec2 size = {28.0f, 28.0f};
        const vec3 position = {LEVEL_RESULT_RIGHT_X + 14.0f, y, 0.2f};
        const EntityID icon = entity_sprite_atlas_add(ecs, medals, BUFFER_INTERFACE_TOP, ORIGIN_CENTER, &size, &position,
                                                      &LEVEL_RESULT_SMALL_MEDAL_FRAME, &LEVEL_RESULT_SMALL_MEDAL_ATLAS, i);
        auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, icon);
        const auto* atlas = ecs_component_get<ComponentAtlas>(ecs, icon);
        if (quad != nullptr && atlas != nullptr) {
            component_atlas_uv_get(atlas, quad->texture, &quad->uvMin, &quad->uvMax);
            quad->color[3] = isReached ? 1.0f : 0.4f;
        }
        level_overlay_add(overlay, icon);
        if (level->medal == static_cast<Medal>(MEDAL_BRONZE + i)) {
            const vec4 backing = {LEVEL_RESULT_RIGHT_X - LEVEL_RESULT_GOAL_BACKING_PAD,
                                  y - LEVEL_RESULT_GOAL_BACKING_HEIGHT / 2.0f,
                                  LEVEL_RESULT_RIGHT_END_X - LEVEL_RESULT_RIGHT_X + 2.0f * LEVEL_RESULT_GOAL_BACKING_PAD,
                                  LEVEL_RESULT_GOAL_BACKING_HEIGHT};
            const EntityPanel panel = level_overlay_panel_add(overlay, ecs, UI_PANEL_KEY, &backing, 0.3f);
            entity_panel_color_set(&panel, ecs, &LEVEL_RESULT_GOAL_BACKING_COLOR);
        }
        const vec4* color = isReached ? &LEVEL_RESULT_TEXT_COLOR : &LEVEL_RESULT_FAINT_COLOR;
        _level_result_text_add(level, FONT_SMALL, LEVEL_RESULT_GOAL_NAMES[i], LEVEL_RESULT_RIGHT_X + 36.0f, y, color);
        char value[32];
        std::snprintf(value, sizeof(value), "%i", goals[i]);
        _level_result_text_add(level, FONT_SMALL, value,
                               LEVEL_RESULT_GOAL_VALUE_RIGHT_X - _level_result_width_get(level, FONT_SMALL, value), y, color);
        if (isReached) {
            const vec3 tick = {LEVEL_RESULT_GOAL_TICK_X, y, 0.2f};
            level_overlay_add(overlay, entity_icon_piece_add(ecs, BUFFER_INTERFACE_TOP, UI_PIECE_TICK, &tick));
        }
    }

    // A new best: the line's last part on a ribbon under the table, between two stars.
    if (level->isNewBest && count > 4) {
        const f32 textWidth = _level_result_width_get(level, FONT_DEFAULT, parts[4]);
        const f32 starRoom = LEVEL_RESULT_BADGE_STAR_SIDE + LEVEL_RESULT_BADGE_STAR_GAP;
        const f32 width = std::round(2.0f * (LEVEL_RESULT_BADGE_PADDING + starRoom) + textWidth);
        const f32 left = std::round(rightCenterX - width / 2.0f);
        const vec4 badge = {left, LEVEL_RESULT_BADGE_Y - LEVEL_RESULT_BADGE_HEIGHT / 2.0f, width, LEVEL_RESULT_BADGE_HEIGHT};
        level_overlay_panel_add(overlay, ecs, UI_PANEL_RIBBON, &badge, 0.3f);
        for (f32 side : {-1.0f, 1.0f}) {
            const vec3 star = {rightCenterX + side * (textWidth / 2.0f + LEVEL_RESULT_BADGE_STAR_GAP +
                                                      LEVEL_RESULT_BADGE_STAR_SIDE / 2.0f),
                               LEVEL_RESULT_BADGE_Y, 0.2f};
            level_overlay_add(overlay, entity_icon_add(ecs, BUFFER_INTERFACE_TOP, UI_ICON_STAR, &star, LEVEL_RESULT_BADGE_STAR_SIDE));
        }
        const EntityID best = _level_result_text_add(level, FONT_DEFAULT, parts[4], left + LEVEL_RESULT_BADGE_PADDING + starRoom,
                                                     LEVEL_RESULT_BADGE_Y - 2.0f, &LEVEL_RESULT_BADGE_TEXT_COLOR);
        // Cream on the rose ribbon, with the title's dark shadow.
        auto* bestText = ecs_component_get<ComponentText>(ecs, best);
        if (bestText != nullptr) {
            std::memcpy(bestText->shadowColor, LEVEL_RESULT_TITLE_SHADOW_COLOR, sizeof(vec4));
            component_text_tick(&bestText->component, ecs);
        }
    }
}

// True when a click or a key other than pause and mute came down this step.
static bool _level_result_continue_check(const Ecs* ecs)
{
    const Control* control = ecs->control;
    if (control_pressed(control, CONTROL_SELECT) || control_pressed(control, CONTROL_LUNGE) ||
        control_pressed(control, CONTROL_SKIP))
        return true;
    // Starts at 1 because scancode 0 is SDL_SCANCODE_UNKNOWN, not a key.
    for (u32 key = 1; key < KEYBOARD_KEY_COUNT; key++) {
        // P toggles the pause, so taking it here would leave the level when the player meant to
        // pause it.
        if (key == SDL_SCANCODE_P || key == SDL_SCANCODE_M)
            continue;
        if (keyboard_press(&ecs->input->keyboard, key))
            return true;
    }
    return false;
}

// The continue mark beside the words of the device last used, centred along the panel's foot: the
// mouse and keys' words, or the controller's button that continues.
static void _level_result_continue_layout(Level* level)
{
    Ecs* ecs = level->ecs;
    const bool isPad = level->resultPrompt.device == INPUT_DEVICE_PAD;
    const f32 wordsWidth = isPad ? level->resultPrompt.width
                                 : _level_result_width_get(level, FONT_SMALL, LEVEL_RESULT_CONTINUE_TEXT);
    const f32 centerX = LEVEL_RESULT_PANEL[0] + LEVEL_RESULT_PANEL[2] / 2.0f;
    // The row is the words plus 36 for the mark and its gap, centred on 640. Words 164 wide make a
    // row of 200: left is 540, the mark's centre 554 and the words start at 576.
    const f32 left = std::round(centerX - (wordsWidth + 36.0f) / 2.0f);
    auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, level->resultContinueID);
    if (quad != nullptr)
        quad->position[0] = left + 14.0f;
    auto* text = ecs_component_get<ComponentText>(ecs, level->resultContinueTextID);
    if (text != nullptr) {
        // The plain words and the prompt share one place, so the plain ones are emptied while the
        // controller is in use.
        const char* words = isPad ? "" : LEVEL_RESULT_CONTINUE_TEXT;
        text->position[0] = std::round(left + 36.0f);
        component_text_string_set(text, ecs, words, static_cast<s32>(std::strlen(words)) + 1);
        // Lays the new string out at once instead of leaving the old glyphs up until the text's
        // next tick.
        component_text_tick(&text->component, ecs);
    }
    const vec3 anchor = {left + 36.0f, LEVEL_RESULT_CONTINUE_Y, 0.0f};
    entity_prompt_anchor_set(&level->resultPrompt, ecs, &anchor);
}

void level_result_tick(Level* level)
{
    // Returning before the counter moves freezes the wait during a pause, and input made then
    // cannot leave the level.
    if (!level->isResultShown || level->isPaused)
        return;
    Ecs* ecs = level->ecs;
    const u32 wait = level->settings.isAmuletFinish ? LEVEL_RESULT_AMULET_WAIT_TICKS : LEVEL_RESULT_WAIT_TICKS;
    level->resultTicks++;
    if (level->resultTicks < wait)
        return;

    // Runs once per result, on the step the wait ends. The x positions of 0 are placeholders that
    // the layout call below replaces in the same step.
    if (level->resultContinueID == ENTITY_NONE) {
        const vec3 mark = {0.0f, LEVEL_RESULT_CONTINUE_Y, 0.2f};
        level->resultContinueID = entity_icon_add(ecs, BUFFER_INTERFACE_TOP, UI_ICON_CONTINUE, &mark, 28.0f);
        level_overlay_add(&level->resultOverlay, level->resultContinueID);
        level->resultContinueTextID = _level_result_text_add(level, FONT_SMALL, LEVEL_RESULT_CONTINUE_TEXT, 0.0f,
                                                             LEVEL_RESULT_CONTINUE_Y, &LEVEL_RESULT_TEXT_COLOR);
        const Font* small = &ecs->resources->fonts[FONT_SMALL];
        const vec3 anchor = {0.0f, LEVEL_RESULT_CONTINUE_Y, 0.0f};
        entity_prompt_add(&level->resultPrompt, ecs, BUFFER_INTERFACE_TOP, small, small, CONTROL_ACCEPT, nullptr,
                          LEVEL_RESULT_CONTINUE_TEXT_PAD, &anchor, ENTITY_PROMPT_ALIGN_LEFT);
        entity_prompt_color_set(&level->resultPrompt, ecs, &LEVEL_RESULT_TEXT_COLOR, UI_PANEL_PAPER);
        EntityID ids[ENTITY_PROMPT_ID_COUNT];
        entity_prompt_ids_get(&level->resultPrompt, ids);
        // The prompt's entities join the overlay as well, so clearing it for a new result covers
        // them with the rest of the panel.
        for (EntityID id : ids)
            level_overlay_add(&level->resultOverlay, id);
        _level_result_continue_layout(level);
    } else if (entity_prompt_tick(&level->resultPrompt, ecs)) {
        // After the first layout, x positions change only when the prompt's tick returns true; the
        // bobbing below touches y alone.
        _level_result_continue_layout(level);
    }
    // The mark bobs gently.
    auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, level->resultContinueID);
    // Moves within 3 units of 522, in whole units, about 52 steps to a cycle (2 pi / 0.12).
    if (quad != nullptr)
        quad->position[1] = LEVEL_RESULT_CONTINUE_Y + std::round(3.0f * std::sin(static_cast<f32>(level->resultTicks) * 0.12f));

    // Strictly greater, so the step that first shows the mark takes no input: with a wait of 600
    // the mark appears on step 600 and a press counts from step 601.
    if (level->resultTicks > wait && _level_result_continue_check(ecs))
        level->isDone = true;
}

} // namespace pondwick
