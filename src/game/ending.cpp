/*
 * Builds and runs the closing scene: ending_init lays out the texts, medal, stars, panels and
 * picture as entities, ending_tick waits for a confirming release, and ending_free gives the
 * picture back. The Ending record carries the registry pointer, the entity ids and the texture id
 * between these calls, so ending_init has to run first. An index past the last ending is clamped
 * to the best one wherever a table is read. Measuring and drawing share ending_tip_split and the
 * same fonts, which keeps the plate's width in step with the words on it.
 */
#include "game/ending.h"

#include "ecs/components/component_text.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_cursor.h"
#include "ecs/entities/entity_icon.h"
#include "ecs/entities/entity_sprite.h"
#include "ecs/entities/entity_text.h"
#include "engine/control.h"
#include "engine/font.h"
#include "engine/music.h"
#include "engine/resource_texture.h"
#include "engine/resources.h"
#include "game/cutscene.h" // the continue mark and centring

#include <algorithm>
#include <cmath>
#include <cstring>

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

// A text in `font` whose top centre is at `position`, tinted `color`.
static EntityID _ending_text_add(Ecs* ecs, FontType font, const char* string, const vec3* position, const vec4* color)
{
    const Font* face = &ecs->resources->fonts[font];
    // Only the left edge is rounded, to a whole unit: a text 201 wide centred on 640 starts at
    // 540, not 539.5.
    const vec3 left = {std::round((*position)[0] - cutscene_text_width_get(face, string) / 2.0f), (*position)[1],
                       (*position)[2]};
    const EntityID id = entity_text_add(ecs, face, BUFFER_INTERFACE, string, &left, -1);
    auto* text = ecs_component_get<ComponentText>(ecs, id);
    // The loop condition also tests the pointer, so a missing text component just skips the tint.
    for (u32 c = 0; text && c < 4; c++)
        text->color[c] = (*color)[c];
    return id;
}

void ending_tip_split(u32 index, char* head, char* rest, u64 size)
{
    // With no room even for the terminating zero, size - 1 would wrap around to a huge count, so
    // both buffers are left untouched.
    if (size == 0)
        return;
    const char* tip = STRING_ENDING_TIP_TEXT[index < ENDING_COUNT ? index : ENDING_COUNT - 1];
    const char* end = std::strpbrk(tip, "!.?");
    // The mark itself belongs to the head: "OK ending!" has its mark at offset 9, giving a length
    // of 10. A tip without a mark goes to the head whole, and the rest becomes empty.
    const u64 headLength = end ? static_cast<u64>(end - tip) + 1 : std::strlen(tip);
    const char* after = tip + headLength;
    while (*after == ' ')
        after++;
    // One place is kept for the zero: with a size of 8, "OK ending!" is cut to the seven
    // characters "OK endi".
    const u64 headCopied = std::min(headLength, size - 1);
    std::memcpy(head, tip, headCopied);
    head[headCopied] = 0;
    const u64 restCopied = std::min<u64>(std::strlen(after), size - 1);
    std::memcpy(rest, after, restCopied);
    rest[restCopied] = 0;
}

// Takes the maximum over every ending's lines, not just the one being shown, and adds the padding
// on both sides.
f32 ending_panel_width_get(const Resources* resources)
{
    f32 widest = cutscene_text_width_get(&resources->fonts[FONT_LARGE], STRING_ENDING_TEXT);
    for (u32 i = 0; i < ENDING_COUNT; i++) {
        char head[128];
        char rest[128];
        ending_tip_split(i, head, rest, sizeof(head));
        widest = std::max(widest, cutscene_text_width_get(&resources->fonts[FONT_DEFAULT], head));
        const f32 restWidth = cutscene_text_width_get(&resources->fonts[ENDING_REST_FONT[i]], rest);
        // The medal and its gap take 30 units on this line, so they count toward its width.
        widest = std::max(widest, restWidth + ENDING_MEDAL_SIZE + ENDING_MEDAL_GAP);
    }
    widest = std::max(widest, cutscene_continue_mark_width_get(resources, CUTSCENE_MARK_PAPER));
    return std::round(widest + 2.0f * ENDING_PANEL_PAD_X);
}

bool ending_init(Ending* ending, Ecs* ecs, u32 index)
{
    *ending = {};
    ending->ecs = ecs;

    // Only 0, 1 and 2 exist; anything larger shows the best ending rather than reading past the tables.
    if (index >= ENDING_COUNT)
        index = ENDING_COUNT - 1;

    Resources* resources = ecs->resources;

    cutscene_pointer_add(&ending->pointer, ecs);
    char head[128];
    char rest[128];
    ending_tip_split(index, head, rest, sizeof(head));
    ending->endTextID = _ending_text_add(ecs, FONT_LARGE, STRING_ENDING_TEXT, &ENDING_TEXT_POSITION, &ENDING_TEXT_COLOR);
    if (auto* end = ecs_component_get<ComponentText>(ecs, ending->endTextID))
        std::memcpy(end->shadowColor, ENDING_TEXT_SHADOW_COLOR, sizeof(vec4));
    ending->tipTextID = _ending_text_add(ecs, FONT_DEFAULT, head, &ENDING_TIP_TEXT_POSITION, &ENDING_TIP_TEXT_COLOR);
    // The rest of the tip and its medal stand centred together, the medal first.
    const Font* restFont = &resources->fonts[ENDING_REST_FONT[index]];
    const f32 medalReach = ENDING_MEDAL_SIZE + ENDING_MEDAL_GAP;
    // Moving the text right by half the medal's reach centres the pair. A text 200 wide is centred
    // on 655 and starts at 555; the medal spans 525 to 549, and the whole group 525 to 755, around
    // 640.
    const vec3 restPosition = {ENDING_REST_TEXT_POSITION[0] + medalReach / 2.0f, ENDING_REST_TEXT_POSITION[1],
                               ENDING_REST_TEXT_POSITION[2]};
    ending->restTextID = _ending_text_add(ecs, ENDING_REST_FONT[index], rest, &restPosition,
                                          &ENDING_REST_TEXT_COLOR[index]);
    // The medal is placed from the text's own position, which already includes the rounding, so
    // the gap stays exact. Without that component no medal is added and medalID keeps its zero.
    if (const auto* restText = ecs_component_get<ComponentText>(ecs, ending->restTextID)) {
        const vec3 medal = {restText->position[0] - ENDING_MEDAL_GAP - ENDING_MEDAL_SIZE / 2.0f,
                            std::round(ENDING_REST_TEXT_POSITION[1] + (f32)font_height_get(restFont) / 2.0f), 0.0f};
        ending->medalID = entity_icon_medal_add(ecs, BUFFER_INTERFACE, ENDING_REST_MEDAL[index], &medal, ENDING_MEDAL_SIZE);
    }
    // The plate's lines are ink on paper, with no shadow.
    for (EntityID id : {ending->tipTextID, ending->restTextID}) {
        auto* text = ecs_component_get<ComponentText>(ecs, id);
        if (text != nullptr)
            std::memcpy(text->shadowColor, COMPONENT_TEXT_SHADOW_COLOR_NONE, sizeof(vec4));
    }
    // A gold star either side of "THE END", set about its letters' middle.
    const Font* large = &resources->fonts[FONT_LARGE];
    // Measured from the text's centre to a star's centre: for letters 200 wide, 100 + 8 + 22 =
    // 130, so the stars stand at 510 and 770.
    const f32 reach = cutscene_text_width_get(large, STRING_ENDING_TEXT) / 2.0f + ENDING_STAR_GAP + ENDING_STAR_SIZE / 2.0f;
    for (u32 side = 0; side < 2; side++) {
        const vec3 star = {std::round(640.0f + (side == 0 ? -reach : reach)),
                           std::round(ENDING_TEXT_POSITION[1] + (f32)font_height_get(large) / 2.0f), 0.0f};
        ending->starIDs[side] = entity_icon_add(ecs, BUFFER_INTERFACE, UI_ICON_STAR, &star, ENDING_STAR_SIZE);
    }
    cutscene_continue_mark_add(&ending->continueMark, ecs, CUTSCENE_MARK_PAPER, 640.0f, ENDING_CONTINUE_TOP);
    const f32 width = ending_panel_width_get(resources);
    const vec4 plate = {std::round(640.0f - width / 2.0f), ENDING_PANEL_TOP, width,
                        ENDING_PANEL_BOTTOM - ENDING_PANEL_TOP};
    // The paper over a solid ground of its own colour: nothing of the sky shows through the words.
    // The ground lies on the picture's own layer, in front of it: under the panel in the
    // interface's layer it would leave that layer part see-through where the panel blends over it.
    const vec4 under = {plate[0] + 6.0f, plate[1] + 6.0f, plate[2] - 12.0f, plate[3] - 12.0f};
    // The ground is inset 6 units on every side so that it stays within the plate's outline, and
    // its depth is one less than the picture's, which puts it in front.
    ending->titleBackingID = entity_sprite_backing_add(ecs, BUFFER_BACKGROUND, &under, ENDING_BG_POSITION[2] - 1.0f,
                                                       &ENDING_PANEL_BACKING_COLOR);
    entity_panel_add(&ending->titlePanel, ecs, BUFFER_INTERFACE, UI_PANEL_LIGHT, &plate, ENDING_PANEL_Z);
    // The reach is added at both ends: a plate at 390 that is 500 wide gets a ribbon at 354 that
    // is 572 wide.
    const vec4 ribbon = {plate[0] - ENDING_RIBBON_REACH, ENDING_RIBBON_TOP, plate[2] + 2.0f * ENDING_RIBBON_REACH,
                         ENDING_RIBBON_HEIGHT};
    entity_panel_add(&ending->ribbon, ecs, BUFFER_INTERFACE, UI_PANEL_RIBBON, &ribbon, ENDING_RIBBON_Z);
    ending->texture = ending_texture_get(index);
    // The id is stored before loading because ending_free reads it from the record. On failure the
    // entities added above remain, but there is no background sprite and the wind is not started.
    if (!cutscene_picture_load(ecs, ending->texture))
        return false;
    ending->backgroundID = entity_sprite_add(ecs, &resources->textures[ending->texture], BUFFER_BACKGROUND,
                                             ORIGIN_TOP_LEFT, &ENDING_BG_SIZE, &ENDING_BG_POSITION);

    music_play(&resources->musics[MUSIC_WIND], true);
    return true;
}

void ending_tick(Ending* ending)
{
    // Once finished, the record stands still: the tick count, pointer and continue mark no longer
    // advance.
    if (ending->isFinished)
        return;
    ending->ticks++;
    cutscene_pointer_tick(&ending->pointer, ending->ecs);
    cutscene_continue_mark_tick(&ending->continueMark, ending->ecs, ending->ticks);
    if (control_confirm_released(ending->ecs->control))
        ending->isFinished = true;
}

void ending_free(Ending* ending)
{
    // A zeroed record that ending_init never filled has no registry, so there is nothing to
    // release. The record is not reset here, so call this once for each ending_init.
    if (ending->ecs != nullptr)
        resource_texture_release(ending->ecs->resources, ending->texture);
}

} // namespace pondwick
