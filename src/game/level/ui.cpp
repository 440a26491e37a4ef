#include "game/level/ui.h"

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_food.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_threshold.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_collectible.h"
#include "ecs/entities/entity_cursor.h"
#include "ecs/entities/entity_icon.h"
#include "ecs/entities/entity_panel.h"
#include "ecs/entities/entity_text.h"
#include "ecs/entities/entity_medal.h"
#include "ecs/entities/entity_meter.h"
#include "ecs/entities/entity_sprite.h"
#include "ecs/entities/entity_sprite_atlas.h"
#include "ecs/entities/entity_value_text.h"
#include "engine/font.h"
#include "engine/music.h" // the speaker shows the mute
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sound.h"
#include "game/level/level.h"
#include "game/level/text_queue.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator> // std::size

namespace pondwick {

// The interface sits on dark plates of the kit along the top edge, each number beside the
// icon of what it counts. Screen units (BUFFER_INTERFACE, 1280 x 720); rectangles are
// (left, top, width, height), icon positions their centres.
static constexpr f32 LEVEL_UI_PLATE_DEPTH = 0.5f;
static constexpr f32 LEVEL_UI_ICON_DEPTH = 0.4f;
static constexpr f32 LEVEL_UI_ICON_SIDE = 30.0f;
static constexpr f32 LEVEL_UI_SMALL_ICON_SIDE = 28.0f;
// Every plate keeps its words this far in from its right edge; numbers that change width end there.
static constexpr f32 LEVEL_UI_PLATE_PADDING = 12.0f;
// From a plate's left edge to its icon's centre and to the words after the icon.
static constexpr f32 LEVEL_UI_PLATE_ICON_X = 23.0f;
static constexpr f32 LEVEL_UI_PLATE_TEXT_X = 42.0f;
// Carried food against capacity, top left, its caption in small words under the number.
static constexpr vec4 LEVEL_UI_FOOD_PLATE = {6.0f, 6.0f, 163.0f, 68.0f};
static constexpr vec3 LEVEL_UI_FOOD_ICON_POSITION = {29.0f, 28.0f, LEVEL_UI_ICON_DEPTH};
static constexpr f32 LEVEL_UI_FOOD_TEXT_X = 48.0f;
// The music's speaker on a small square plate of its own, left of the clock's; the clock's plate
// as wide as its figures need (fixed digits, so it never changes), the two centred as a pair on
// the screen's middle, over the running event's plate.
static constexpr f32 LEVEL_UI_CENTER_X = 640.0f;
static constexpr f32 LEVEL_UI_TOP_PLATE_Y = 6.0f;
static constexpr f32 LEVEL_UI_TOP_PLATE_HEIGHT = 44.0f;
static constexpr f32 LEVEL_UI_PLATE_GAP = 6.0f;
static constexpr vec4 LEVEL_UI_EVENT_PLATE = {476.0f, 54.0f, 328.0f, 38.0f};
static constexpr vec3 LEVEL_UI_EVENT_ICON_POSITION = {496.0f, 73.0f, LEVEL_UI_ICON_DEPTH};
static constexpr f32 LEVEL_UI_EVENT_NAME_X = 514.0f;
// The score with the queen's face, top right, read like the food counter: the large number,
// and under it in small words what it counts (what the food is for). Under them the medal
// track: a bar in three equal steps, none to bronze, bronze to silver, silver to gold, each medal
// standing at the end of its step, so the three stay apart whatever their scores; each step fills
// with the score across its own stretch, and the next medal's score is in small figures under it.
static constexpr vec4 LEVEL_UI_SCORE_PLATE = {1041.0f, 6.0f, 233.0f, 106.0f};
static constexpr vec3 LEVEL_UI_SCORE_ICON_POSITION = {1063.0f, 28.0f, LEVEL_UI_ICON_DEPTH};
static constexpr f32 LEVEL_UI_SCORE_TEXT_X = 1082.0f;
// The groove, a dark slot in a muted brown rim so the empty track still reads as a bar, and the
// fill inside it in the next medal's colour (whole once gold is won). The fill multiplies the default texture's parchment,
// so its colours are set a little brighter than the medal pictures' own. The track ends short of
// the plate's right edge so the gold medal at its end stays on the plate.
static constexpr vec4 LEVEL_UI_MEDAL_BAR_RIM = {1057.0f, 70.0f, 192.0f, 14.0f};
static constexpr vec4 LEVEL_UI_MEDAL_BAR_GROOVE = {1058.0f, 71.0f, 190.0f, 12.0f};
static constexpr vec4 LEVEL_UI_MEDAL_BAR_FILL = {1059.0f, 72.0f, 188.0f, 10.0f};
static constexpr f32 LEVEL_UI_MEDAL_BAR_RIM_DEPTH = 0.47f;
static constexpr f32 LEVEL_UI_MEDAL_BAR_GROOVE_DEPTH = 0.46f;
static constexpr f32 LEVEL_UI_MEDAL_BAR_FILL_DEPTH = 0.45f;
static constexpr vec4 LEVEL_UI_MEDAL_BAR_RIM_COLOR = {0.40f, 0.32f, 0.24f, 1.0f};
static constexpr vec4 LEVEL_UI_MEDAL_BAR_GROOVE_COLOR = {0.07f, 0.055f, 0.05f, 1.0f};
// Indexed by Medal, the medal the fill runs toward; the none entry is never shown.
static constexpr vec4 LEVEL_UI_MEDAL_BAR_COLORS[] = {
    {1.0f, 1.0f, 1.0f, 1.0f},
    {0.94f, 0.62f, 0.36f, 1.0f},
    {0.90f, 0.96f, 1.10f, 1.0f},
    {1.06f, 0.90f, 0.32f, 1.0f},
};
static_assert(std::size(LEVEL_UI_MEDAL_BAR_COLORS) == MEDAL_GOLD + 1, "one bar colour per medal, none included");
// The medals on the track, centred on the groove at their steps' ends: those won in full colour,
// those still ahead darkened; the next one is drawn larger in front of its place.
static constexpr f32 LEVEL_UI_MEDAL_TRACK_SIDE = 24.0f;
static constexpr f32 LEVEL_UI_MEDAL_NEXT_SIDE = 28.0f;
static constexpr f32 LEVEL_UI_MEDAL_TRACK_DEPTH = 0.42f;
static constexpr vec4 LEVEL_UI_MEDAL_AHEAD_COLOR = {0.62f, 0.59f, 0.56f, 1.0f};
static constexpr vec4 LEVEL_UI_MEDAL_WON_COLOR = {1.0f, 1.0f, 1.0f, 1.0f};
// The next medal as a goal, "Bronze at 200" (what the score is for, not a bare number and not a
// second count beside the one above it), as one caption centred under the medal and kept between
// the plate's edges. Both in the medal's colour,
// lighter than the fill's so they read on the dark plate.
static constexpr f32 LEVEL_UI_THRESHOLD_Y = 98.0f;
static constexpr f32 LEVEL_UI_THRESHOLD_LEFT = 1052.0f;
static constexpr f32 LEVEL_UI_THRESHOLD_RIGHT = 1262.0f;
static constexpr f32 LEVEL_UI_MEDAL_NAME_GAP = 6.0f;
// Indexed by Medal; the none entry is never shown.
static constexpr const char* LEVEL_UI_MEDAL_NAMES[] = {"", "Bronze at", "Silver at", "Gold at"};
static constexpr vec4 LEVEL_UI_MEDAL_TEXT_COLORS[] = {
    {1.0f, 1.0f, 1.0f, 1.0f},
    {1.0f, 0.72f, 0.48f, 1.0f},
    {0.86f, 0.91f, 0.98f, 1.0f},
    {1.0f, 0.86f, 0.36f, 1.0f},
};
static_assert(std::size(LEVEL_UI_MEDAL_NAMES) == MEDAL_GOLD + 1, "one name per medal, none included");
static_assert(std::size(LEVEL_UI_MEDAL_TEXT_COLORS) == MEDAL_GOLD + 1, "one caption colour per medal, none included");
// Captions in small words: under the food counter and the score on one row, on the meters.
static constexpr f32 LEVEL_UI_CAPTION_ROW_Y = 53.0f;
static constexpr const char* LEVEL_UI_FOOD_CAPTION = "Food carried";
static constexpr const char* LEVEL_UI_SCORE_CAPTION = "Fed to the queen";
static constexpr const char* LEVEL_UI_STAMINA_CAPTION = "Stamina";
static constexpr const char* LEVEL_UI_POWER_CAPTION = "Power";
static constexpr f32 LEVEL_UI_METER_CAPTION_X = 1078.0f;
// Each meter's fill as a percentage, ending inside its right end.
static constexpr f32 LEVEL_UI_METER_VALUE_RIGHT = 1250.0f;
static constexpr const char* LEVEL_UI_PERCENT_FORMAT = "%i%%";
// Meters, bottom right, each with its potion on its left end, in front of it.
static constexpr vec3 LEVEL_UI_STAMINA_METER_POSITION = {1056.0f, 671.0f, 0.0f};
static constexpr vec3 LEVEL_UI_POWER_METER_POSITION = {1056.0f, 627.0f, 0.0f};
static constexpr vec3 LEVEL_UI_STAMINA_ICON_POSITION = {1058.0f, 690.0f, -0.01f};
static constexpr vec3 LEVEL_UI_POWER_ICON_POSITION = {1058.0f, 646.0f, -0.01f};
// One dark plate behind the meters: both rows, or the stamina row alone.
static constexpr vec4 LEVEL_UI_METERS_PLATE = {1034.0f, 620.0f, 240.0f, 96.0f};
static constexpr vec4 LEVEL_UI_STAMINA_PLATE = {1034.0f, 664.0f, 240.0f, 52.0f};
// The event's plate reads quietly while no event runs: it then counts down to the next one.
static constexpr const char* LEVEL_UI_NEXT_EVENT_LABEL = "Next event";
static constexpr f32 LEVEL_UI_QUIET_ALPHA = 0.9f;

static constexpr const char* LEVEL_UI_FOOD_FORMAT = "%i/%i";
static constexpr const char* LEVEL_UI_VALUE_FORMAT = "%i";
static constexpr const char* LEVEL_UI_TIME_FORMAT = "%i'%02i\"%02i";

// The food counter turns red when the creature can carry no more.
static constexpr vec4 LEVEL_UI_FOOD_COLOR = {1.0f, 1.0f, 1.0f, 1.0f};
static constexpr vec4 LEVEL_UI_FOOD_FULL_COLOR = {1.0f, 0.32f, 0.28f, 1.0f};
// Labels are a warm, quieter white than the numbers.
static constexpr vec4 LEVEL_UI_LABEL_COLOR = {1.0f, 0.92f, 0.74f, 1.0f};

// Indexed by Medal; the none entry is never announced.
static constexpr const char* LEVEL_UI_MEDAL_MESSAGES[] = {
    "",
    "You got the bronze medal! Level completed!",
    "You got the silver medal!",
    "You got the gold medal! Keep going for a high score!",
};
static constexpr SoundType LEVEL_UI_MEDAL_SOUNDS[] = {SOUND_BRONZE, SOUND_BRONZE, SOUND_SILVER, SOUND_GOLD};

// Top of a text of `font` whose glyphs centre on `centerY`.
static f32 _level_ui_text_top_get(const Font* font, f32 centerY)
{
    return std::round(centerY - static_cast<f32>(font_height_get(font)) / 2.0f);
}

static void _level_ui_plate_add(Level* level, const vec4* rect, LevelPlate* out)
{
    LevelPlate plate;
    level_plate_add(out != nullptr ? out : &plate, level->ecs, rect, LEVEL_UI_PLATE_DEPTH);
}

// A value text with fixed digits, its glyphs centred on the row of `centerY`.
static EntityID _level_ui_number_add(Level* level, FontType fontType, f32 x, f32 centerY, ComponentType componentType,
                                     ValueTextType type, const char* format, EntityID valueID)
{
    Ecs* ecs = level->ecs;
    const Font* font = &level->ecs->resources->fonts[fontType];
    const vec3 position = {x, _level_ui_text_top_get(font, centerY), 0.0f};
    const EntityID id = entity_value_text_add(ecs, font, BUFFER_INTERFACE, &position, componentType, type, format, valueID);
    auto* text = ecs_component_get<ComponentText>(ecs, id);
    if (text != nullptr) {
        text->isDigitFixed = true;
        component_text_tick(&text->component, ecs);
    }
    return id;
}

static EntityID _level_ui_label_add(Level* level, const char* string, f32 x, f32 centerY, FontType fontType = FONT_SMALL)
{
    Ecs* ecs = level->ecs;
    const Font* font = &level->ecs->resources->fonts[fontType];
    const vec3 position = {x, _level_ui_text_top_get(font, centerY), 0.0f};
    const EntityID id = entity_text_add(ecs, font, BUFFER_INTERFACE, string, &position, -1);
    auto* text = ecs_component_get<ComponentText>(ecs, id);
    if (text != nullptr)
        std::memcpy(text->color, LEVEL_UI_LABEL_COLOR, sizeof(vec4));
    return id;
}

// Moves a text so its line ends at `right`, laid out again at once when it moved.
static void _level_ui_text_right_set(Ecs* ecs, EntityID id, f32 right)
{
    auto* text = ecs_component_get<ComponentText>(ecs, id);
    if (text == nullptr)
        return;
    const f32 x = std::round(right - component_text_width_get(text));
    if (x == text->position[0])
        return;
    text->position[0] = x;
    component_text_tick(&text->component, ecs);
}

// Gives a text a new colour, laid out again at once when it changed.
static void _level_ui_text_color_set(Ecs* ecs, EntityID id, const vec4 color)
{
    auto* text = ecs_component_get<ComponentText>(ecs, id);
    if (text == nullptr || std::equal(color, color + 4, text->color))
        return;
    std::memcpy(text->color, color, sizeof(vec4));
    component_text_tick(&text->component, ecs);
}

// One pickup picture (its frame of the pickup sheet) as an interface icon.
static void _level_ui_icon_add(Ecs* ecs, const Texture* pickups, CollectibleType type, const vec3* position)
{
    const vec2 size = {LEVEL_UI_SMALL_ICON_SIDE, LEVEL_UI_SMALL_ICON_SIDE};
    entity_sprite_atlas_add(ecs, pickups, BUFFER_INTERFACE, ORIGIN_CENTER, &size, position,
                            &ENTITY_COLLECTIBLE_ATLAS_FRAME_SIZE, &ENTITY_COLLECTIBLE_ATLAS_SIZE, (u32)type);
}

static s32 _level_ui_medal_score_get(const Level* level, Medal medal)
{
    switch (medal) {
    case MEDAL_SILVER:
        return level->settings.silver;
    case MEDAL_GOLD:
        return level->settings.gold;
    default:
        return level->settings.bronze;
    }
}

// Centre of `medal`'s place on the track: the end of its step, bronze a third of the way along.
static f32 _level_ui_medal_track_x_get(Medal medal)
{
    const f32 step = static_cast<f32>(std::clamp<u32>(medal, MEDAL_BRONZE, MEDAL_GOLD)) / 3.0f;
    return std::round(LEVEL_UI_MEDAL_BAR_FILL[0] + LEVEL_UI_MEDAL_BAR_FILL[2] * step);
}

// How much of the track `score` fills: each step's share of its own stretch of scores, so a
// score halfway from bronze to silver fills half the second step.
static f32 _level_ui_medal_track_share_get(const Level* level, s32 score)
{
    s32 from = 0;
    for (u32 m = MEDAL_BRONZE; m <= MEDAL_GOLD; m++) {
        const s32 to = _level_ui_medal_score_get(level, static_cast<Medal>(m));
        if (score < to) {
            const f32 part = to > from ? static_cast<f32>(score - from) / static_cast<f32>(to - from) : 1.0f;
            return (static_cast<f32>(m - 1) + std::clamp(part, 0.0f, 1.0f)) / 3.0f;
        }
        from = to;
    }
    return 1.0f;
}

// The track follows the score: the fill up to it in the next medal's colour, the medals won lit,
// the next one large at its place with its score under it.
static void _level_ui_medal_bar_tick(Level* level)
{
    Ecs* ecs = level->ecs;
    auto* quad = ecs_component_get<ComponentTextureQuad>(ecs, level->medalBarID);
    const auto* food = ecs_component_get<ComponentFood>(ecs, level->targetID);
    if (quad == nullptr || food == nullptr)
        return;
    const Medal toward = level->medal == MEDAL_GOLD ? MEDAL_GOLD : level->nextMedal;
    const f32 share = level->medal == MEDAL_GOLD ? 1.0f : _level_ui_medal_track_share_get(level, food->count);
    quad->size[0] = std::round(LEVEL_UI_MEDAL_BAR_FILL[2] * share);
    std::memcpy(quad->color, LEVEL_UI_MEDAL_BAR_COLORS[toward], sizeof(vec4));

    for (u32 m = 0; m < std::size(level->medalTrackIDs); m++) {
        auto* medal = ecs_component_get<ComponentTextureQuad>(ecs, level->medalTrackIDs[m]);
        if (medal != nullptr)
            std::memcpy(medal->color, level->medal > m ? LEVEL_UI_MEDAL_WON_COLOR : LEVEL_UI_MEDAL_AHEAD_COLOR, sizeof(vec4));
    }
    const f32 x = _level_ui_medal_track_x_get(toward);
    auto* next = ecs_component_get<ComponentTextureQuad>(ecs, level->medalID);
    if (next != nullptr)
        next->position[0] = x;
    auto* threshold = ecs_component_get<ComponentText>(ecs, level->thresholdTextID);
    auto* name = ecs_component_get<ComponentText>(ecs, level->medalNameTextID);
    if (threshold == nullptr || name == nullptr)
        return;
    const char* string = LEVEL_UI_MEDAL_NAMES[toward];
    if (std::strcmp(name->string, string) != 0) {
        component_text_string_set(name, ecs, string, static_cast<s32>(std::strlen(string)));
        component_text_tick(&name->component, ecs);
    }
    // "Bronze at 200" as one caption centred under its medal, kept inside the plate at either end.
    const f32 captionWidth = component_text_width_get(name) + LEVEL_UI_MEDAL_NAME_GAP + component_text_width_get(threshold);
    const f32 captionRight = std::clamp(x + captionWidth / 2.0f, LEVEL_UI_THRESHOLD_LEFT + captionWidth, LEVEL_UI_THRESHOLD_RIGHT);
    _level_ui_text_right_set(ecs, level->thresholdTextID, captionRight);
    _level_ui_text_color_set(ecs, level->thresholdTextID, LEVEL_UI_MEDAL_TEXT_COLORS[toward]);
    _level_ui_text_color_set(ecs, level->medalNameTextID, LEVEL_UI_MEDAL_TEXT_COLORS[toward]);
    _level_ui_text_right_set(ecs, level->medalNameTextID, threshold->position[0] - LEVEL_UI_MEDAL_NAME_GAP);
}

void level_ui_init(Level* level)
{
    Ecs* ecs = level->ecs;
    const f32 rowY = LEVEL_UI_FOOD_ICON_POSITION[1];
    const f32 lowRowY = LEVEL_UI_CAPTION_ROW_Y;

    level->cursorID = entity_cursor_add(ecs);

    _level_ui_plate_add(level, &LEVEL_UI_FOOD_PLATE, nullptr);
    entity_icon_add(ecs, BUFFER_INTERFACE, UI_ICON_FOOD, &LEVEL_UI_FOOD_ICON_POSITION, LEVEL_UI_ICON_SIDE);
    level->foodTextID = _level_ui_number_add(level, FONT_DEFAULT, LEVEL_UI_FOOD_TEXT_X, rowY, COMPONENT_FOOD,
                                             VALUE_TEXT_TYPE_VALUE_MAX, LEVEL_UI_FOOD_FORMAT, level->playerID);
    _level_ui_label_add(level, LEVEL_UI_FOOD_CAPTION, LEVEL_UI_FOOD_TEXT_X, lowRowY, FONT_TINY);
    level->timerTextID = _level_ui_number_add(level, FONT_DEFAULT, 0.0f, rowY, COMPONENT_TIMER, VALUE_TEXT_TYPE_TIME,
                                              LEVEL_UI_TIME_FORMAT, level->timerID);
    const auto* timerText = ecs_component_get<ComponentText>(ecs, level->timerTextID);
    const f32 timerWidth = timerText != nullptr ? std::ceil(component_text_width_get(timerText)) : 0.0f;
    const f32 clockWidth = LEVEL_UI_PLATE_TEXT_X + timerWidth + LEVEL_UI_PLATE_PADDING;
    const f32 speakerLeft =
        std::round(LEVEL_UI_CENTER_X - (LEVEL_UI_TOP_PLATE_HEIGHT + LEVEL_UI_PLATE_GAP + clockWidth) / 2.0f);
    const f32 clockLeft = speakerLeft + LEVEL_UI_TOP_PLATE_HEIGHT + LEVEL_UI_PLATE_GAP;
    const vec4 speakerPlate = {speakerLeft, LEVEL_UI_TOP_PLATE_Y, LEVEL_UI_TOP_PLATE_HEIGHT, LEVEL_UI_TOP_PLATE_HEIGHT};
    const vec3 speakerPosition = {speakerLeft + LEVEL_UI_TOP_PLATE_HEIGHT / 2.0f, rowY, LEVEL_UI_ICON_DEPTH};
    _level_ui_plate_add(level, &speakerPlate, nullptr);
    level->speakerIconID =
        entity_icon_add(ecs, BUFFER_INTERFACE, UI_ICON_SPEAKER_ON, &speakerPosition, LEVEL_UI_SMALL_ICON_SIDE);

    const vec4 clockPlate = {clockLeft, LEVEL_UI_TOP_PLATE_Y, clockWidth, LEVEL_UI_TOP_PLATE_HEIGHT};
    const vec3 clockPosition = {clockLeft + LEVEL_UI_PLATE_ICON_X, rowY, LEVEL_UI_ICON_DEPTH};
    _level_ui_plate_add(level, &clockPlate, nullptr);
    entity_icon_add(ecs, BUFFER_INTERFACE, UI_ICON_CLOCK, &clockPosition, LEVEL_UI_ICON_SIDE);
    _level_ui_text_right_set(ecs, level->timerTextID, clockLeft + clockWidth - LEVEL_UI_PLATE_PADDING);

    _level_ui_plate_add(level, &LEVEL_UI_SCORE_PLATE, nullptr);
    entity_icon_add(ecs, BUFFER_INTERFACE, UI_ICON_QUEEN, &LEVEL_UI_SCORE_ICON_POSITION, LEVEL_UI_ICON_SIDE);
    level->scoreTextID = _level_ui_number_add(level, FONT_DEFAULT, LEVEL_UI_SCORE_TEXT_X, rowY, COMPONENT_FOOD,
                                              VALUE_TEXT_TYPE_VALUE, LEVEL_UI_VALUE_FORMAT, level->targetID);
    _level_ui_label_add(level, LEVEL_UI_SCORE_CAPTION, LEVEL_UI_SCORE_TEXT_X, LEVEL_UI_CAPTION_ROW_Y, FONT_TINY);

    entity_sprite_backing_add(ecs, BUFFER_INTERFACE, &LEVEL_UI_MEDAL_BAR_RIM, LEVEL_UI_MEDAL_BAR_RIM_DEPTH,
                              &LEVEL_UI_MEDAL_BAR_RIM_COLOR);
    entity_sprite_backing_add(ecs, BUFFER_INTERFACE, &LEVEL_UI_MEDAL_BAR_GROOVE, LEVEL_UI_MEDAL_BAR_GROOVE_DEPTH,
                              &LEVEL_UI_MEDAL_BAR_GROOVE_COLOR);
    level->medalBarID = entity_sprite_backing_add(ecs, BUFFER_INTERFACE, &LEVEL_UI_MEDAL_BAR_FILL,
                                                  LEVEL_UI_MEDAL_BAR_FILL_DEPTH, &LEVEL_UI_MEDAL_BAR_COLORS[MEDAL_BRONZE]);
    const f32 trackY = LEVEL_UI_MEDAL_BAR_GROOVE[1] + LEVEL_UI_MEDAL_BAR_GROOVE[3] / 2.0f;
    for (u32 m = 0; m < std::size(level->medalTrackIDs); m++) {
        const vec3 position = {_level_ui_medal_track_x_get(static_cast<Medal>(m + 1)), trackY,
                               LEVEL_UI_MEDAL_TRACK_DEPTH};
        level->medalTrackIDs[m] = entity_medal_add(ecs, &position, m);
        auto* medal = ecs_component_get<ComponentTextureQuad>(ecs, level->medalTrackIDs[m]);
        if (medal != nullptr)
            medal->size[0] = medal->size[1] = LEVEL_UI_MEDAL_TRACK_SIDE;
    }
    const vec3 nextPosition = {_level_ui_medal_track_x_get(MEDAL_BRONZE), trackY, LEVEL_UI_ICON_DEPTH};
    level->medalID = entity_medal_add(ecs, &nextPosition, 0);
    auto* next = ecs_component_get<ComponentTextureQuad>(ecs, level->medalID);
    if (next != nullptr)
        next->size[0] = next->size[1] = LEVEL_UI_MEDAL_NEXT_SIDE;
    level->thresholdTextID =
        _level_ui_number_add(level, FONT_TINY, LEVEL_UI_SCORE_TEXT_X, LEVEL_UI_THRESHOLD_Y, COMPONENT_THRESHOLD,
                             VALUE_TEXT_TYPE_VALUE, LEVEL_UI_VALUE_FORMAT, level->targetID);
    level->medalNameTextID =
        _level_ui_label_add(level, LEVEL_UI_MEDAL_NAMES[MEDAL_BRONZE], LEVEL_UI_SCORE_TEXT_X, LEVEL_UI_THRESHOLD_Y, FONT_TINY);
    _level_ui_medal_bar_tick(level);

    _level_ui_plate_add(level, level->settings.isPower ? &LEVEL_UI_METERS_PLATE : &LEVEL_UI_STAMINA_PLATE, nullptr);
    level->staminaMeterID =
        entity_meter_add(ecs, TEXTURE_METER_STAMINA, &LEVEL_UI_STAMINA_METER_POSITION, COMPONENT_STAMINA, level->playerID);
    _level_ui_label_add(level, LEVEL_UI_STAMINA_CAPTION, LEVEL_UI_METER_CAPTION_X, LEVEL_UI_STAMINA_ICON_POSITION[1],
                        FONT_TINY);
    level->meterValueTextIDs[0] =
        _level_ui_number_add(level, FONT_SMALL, 0.0f, LEVEL_UI_STAMINA_ICON_POSITION[1], COMPONENT_STAMINA,
                             VALUE_TEXT_TYPE_PERCENT, LEVEL_UI_PERCENT_FORMAT, level->playerID);
    if (level->settings.isPower) {
        level->powerMeterID =
            entity_meter_add(ecs, TEXTURE_METER_POWER, &LEVEL_UI_POWER_METER_POSITION, COMPONENT_POWER, level->playerID);
        _level_ui_label_add(level, LEVEL_UI_POWER_CAPTION, LEVEL_UI_METER_CAPTION_X, LEVEL_UI_POWER_ICON_POSITION[1],
                            FONT_TINY);
        level->meterValueTextIDs[1] =
            _level_ui_number_add(level, FONT_SMALL, 0.0f, LEVEL_UI_POWER_ICON_POSITION[1], COMPONENT_POWER,
                                 VALUE_TEXT_TYPE_PERCENT, LEVEL_UI_PERCENT_FORMAT, level->playerID);
    }
    if (level->settings.isEvents) {
        _level_ui_plate_add(level, &LEVEL_UI_EVENT_PLATE, &level->eventPanel);
        level->eventIconID =
            entity_icon_add(ecs, BUFFER_INTERFACE, UI_ICON_EVENT, &LEVEL_UI_EVENT_ICON_POSITION, LEVEL_UI_SMALL_ICON_SIDE);
        level_ui_event_timer_init(level);
    }

    for (EntityID id : level->meterValueTextIDs) {
        if (id != ENTITY_NONE)
            _level_ui_text_right_set(ecs, id, LEVEL_UI_METER_VALUE_RIGHT);
    }

    const Texture* pickups = &ecs->resources->textures[TEXTURE_COLLECTIBLE];
    _level_ui_icon_add(ecs, pickups, COLLECTIBLE_TYPE_STAMINA, &LEVEL_UI_STAMINA_ICON_POSITION);
    if (level->settings.isPower)
        _level_ui_icon_add(ecs, pickups, COLLECTIBLE_TYPE_POWER, &LEVEL_UI_POWER_ICON_POSITION);
}

// The running event's name as its announcement gives it: "Event: Rotten Food | ..." names "Rotten Food".
static void _level_ui_event_name_get(LevelEvent event, char* out, u64 size)
{
    static constexpr const char* PREFIX = "Event: ";
    const char* line = STRING_LEVEL_EVENTS[event < LEVEL_EVENT_COUNT ? event : LEVEL_EVENT_NONE];
    const u64 prefix = std::strlen(PREFIX);
    const char* name = std::strncmp(line, PREFIX, prefix) == 0 ? line + prefix : line;
    const char* end = std::strstr(name, " |");
    u64 length = end != nullptr ? static_cast<u64>(end - name) : std::strlen(name);
    length = std::min<u64>(length, size - 1);
    std::memcpy(out, name, length);
    out[length] = '\0';
}

void level_ui_event_timer_init(Level* level)
{
    Ecs* ecs = level->ecs;
    const f32 rowY = LEVEL_UI_EVENT_ICON_POSITION[1];

    const bool isLog = ecs->isLog;
    ecs->isLog = false;
    if (level->eventTimerTextID != ENTITY_NONE)
        ecs_entity_delete(ecs, level->eventTimerTextID);
    if (level->eventNameTextID != ENTITY_NONE)
        ecs_entity_delete(ecs, level->eventNameTextID);
    ecs->isLog = isLog;
    level->eventTimerTextID = _level_ui_number_add(level, FONT_SMALL, 0.0f, rowY, COMPONENT_TIMER, VALUE_TEXT_TYPE_TIME,
                                                   LEVEL_UI_TIME_FORMAT, level->eventTimerID);
    _level_ui_text_right_set(ecs, level->eventTimerTextID,
                             LEVEL_UI_EVENT_PLATE[0] + LEVEL_UI_EVENT_PLATE[2] - LEVEL_UI_PLATE_PADDING);
    char name[64];
    _level_ui_event_name_get(level->event, name, sizeof(name));
    const bool isQuiet = level->event == LEVEL_EVENT_NONE;
    level->eventNameTextID =
        _level_ui_label_add(level, isQuiet ? LEVEL_UI_NEXT_EVENT_LABEL : name, LEVEL_UI_EVENT_NAME_X, rowY);

    // While no event runs, the plate's words and its hourglass step back; the plate stays solid so
    // they still read on any ground.
    const f32 alpha = isQuiet ? LEVEL_UI_QUIET_ALPHA : 1.0f;
    for (EntityID id : {level->eventNameTextID, level->eventTimerTextID}) {
        auto* text = ecs_component_get<ComponentText>(ecs, id);
        if (text != nullptr)
            text->color[3] = alpha;
    }
    // The hourglass comes with the interface, after the first event's timer: none yet is expected.
    auto* icon = ecs_component_check<ComponentTextureQuad>(ecs, level->eventIconID);
    if (icon != nullptr)
        icon->color[3] = alpha;
}

void level_ui_event_hide(Level* level)
{
    Ecs* ecs = level->ecs;
    const bool isLog = ecs->isLog;
    ecs->isLog = false;
    for (EntityID* id : {&level->eventTimerTextID, &level->eventNameTextID, &level->eventIconID}) {
        if (*id != ENTITY_NONE)
            ecs_entity_delete(ecs, *id);
        *id = ENTITY_NONE;
    }
    ecs->isLog = isLog;
    level_plate_delete(&level->eventPanel, ecs);
}

void level_ui_field_position_clear(vec3 position)
{
    // The field buffer is five times the screen in each direction, and the camera never moves.
    const f32 scaleX = static_cast<f32>(BUFFER_SIZES[BUFFER_WORLD][0]) / static_cast<f32>(BUFFER_SIZES[BUFFER_INTERFACE][0]);
    const f32 scaleY = static_cast<f32>(BUFFER_SIZES[BUFFER_WORLD][1]) / static_cast<f32>(BUFFER_SIZES[BUFFER_INTERFACE][1]);
    for (const LevelUiArea& area : LEVEL_UI_AREAS) {
        const SDL_FRect& r = area.rectangle;
        const f32 left = (r.x - LEVEL_UI_FIELD_CLEARANCE) * scaleX;
        const f32 right = (r.x + r.w + LEVEL_UI_FIELD_CLEARANCE) * scaleX;
        const f32 top = (r.y - LEVEL_UI_FIELD_CLEARANCE) * scaleY;
        const f32 bottom = (r.y + r.h + LEVEL_UI_FIELD_CLEARANCE) * scaleY;
        if (position[0] < left || position[0] >= right || position[1] < top || position[1] >= bottom)
            continue;
        position[1] = area.isBottom ? top - 1.0f : bottom;
    }
}

f32 level_ui_meters_left_get()
{
    return LEVEL_UI_AREAS[3].rectangle.x;
}

void level_ui_tick(Level* level)
{
    Ecs* ecs = level->ecs;

    _level_ui_threshold_tick(level);
    _level_ui_medal_bar_tick(level);
    // "100%" and "7%" end at the same place.
    for (EntityID id : level->meterValueTextIDs) {
        if (id != ENTITY_NONE)
            _level_ui_text_right_set(ecs, id, LEVEL_UI_METER_VALUE_RIGHT);
    }

    const auto* food = ecs_component_get<ComponentFood>(ecs, level->playerID);
    auto* text = ecs_component_get<ComponentText>(ecs, level->foodTextID);
    if (food == nullptr || text == nullptr)
        return;
    const f32* color = food->count < food->capacity ? LEVEL_UI_FOOD_COLOR : LEVEL_UI_FOOD_FULL_COLOR;
    for (u32 c = 0; c < 4; c++)
        text->color[c] = color[c];

    // The speaker follows the music's mute, whichever screen set it.
    entity_icon_set(ecs, level->speakerIconID, music_muted_check() ? UI_ICON_SPEAKER_OFF : UI_ICON_SPEAKER_ON);
}

void _level_ui_threshold_tick(Level* level)
{
    Ecs* ecs = level->ecs;

    // After gold there is nothing more to announce.
    if (level->medal == MEDAL_GOLD)
        return;

    const auto* food = ecs_component_get<ComponentFood>(ecs, level->targetID);
    if (food == nullptr)
        return;
    const s32 score = food->count;

    Medal medal = MEDAL_NONE;
    if (score >= level->settings.gold)
        medal = MEDAL_GOLD;
    else if (score >= level->settings.silver)
        medal = MEDAL_SILVER;
    else if (score >= level->settings.bronze)
        medal = MEDAL_BRONZE;
    else
        return;

    level->medal = medal;
    // Only the highest medal reached in a step is announced.
    if (level->nextMedal > medal)
        return;

    level_text_queue_add(level, LEVEL_UI_MEDAL_MESSAGES[medal]);
    sound_play(&ecs->resources->sounds[LEVEL_UI_MEDAL_SOUNDS[medal]]);

    level->medalTime = level->settings.time - level->timeLeft;
    level->nextMedal = static_cast<Medal>(std::min<u32>(medal + 1, MEDAL_GOLD));

    auto* threshold =
        ecs_component_get<ComponentThreshold>(ecs, level->targetID);
    if (threshold != nullptr)
        threshold->value = _level_ui_medal_score_get(level, level->nextMedal);

    auto* atlas = ecs_component_get<ComponentAtlas>(ecs, level->medalID);
    if (atlas != nullptr)
        atlas->frame = level->nextMedal - 1;
}

} // namespace pondwick
