// Interface prefabs: cursor, level-select buttons and icons, logo, medal, meter and the text kinds.
// Needs a display: run under xvfb-run from the build directory.

#include "support/ecs_fixture.h"

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_button.h"
#include "ecs/components/component_color_change.h"
#include "ecs/components/component_delete_on_timer.h"
#include "ecs/components/component_dialogue.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_pulsate.h"
#include "ecs/components/component_scale_value.h"
#include "ecs/components/component_pool.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/entities/entity_cursor.h"
#include "ecs/entities/entity_dialogue.h"
#include "ecs/entities/entity_level_select_button.h"
#include "ecs/entities/entity_logo.h"
#include "ecs/entities/entity_medal.h"
#include "ecs/entities/entity_meter.h"
#include "ecs/entities/entity_panel.h"
#include "ecs/entities/entity_text_disappearing.h"
#include "ecs/entities/entity_text_queue_entry.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pondwick::test {
namespace {

class InterfaceTest : public DisplayEcsFixture {
protected:
    ComponentTextureQuad* quad(EntityID id)
    {
        // Looks the record up anew on each use, because quads added or deleted in between can
        // shift the records in the list.
        return ecs_component_get<ComponentTextureQuad>(&ecs, id);
    }
    void step(bool isSelectDown)
    {
        // The button state has to be set before the tick for that tick to see it.
        select_set(isSelectDown);
        tick();
    }
    // The entity drawn with the given texture (the first such quad).
    EntityID find_by_texture(TextureType texture)
    {
        for (ComponentTextureQuad& q : ecs_component_records_get<ComponentTextureQuad>(&ecs)) {
            // Identifies a quad by the address of its texture in the resource table. Prefabs
            // return just their main entity, so this is how tests reach the icon or frame that was
            // created with it.
            if (q.texture == &resources->textures[texture])
                return q.component.id;
        }
        return ENTITY_NONE;
    }
};

constexpr vec3 BUTTON_POSITION = {200.0f, 300.0f, 0.5f};

TEST_F(InterfaceTest, LockedLevelButtonStaysGreyAndNeverClicks)
{
    sounds_count_start();
    EntityID id = entity_level_select_button_add(&ecs, &BUTTON_POSITION, 1, true, 3); // icon frame 1: the lock
    EntityID iconID = find_by_texture(TEXTURE_LEVEL_SELECT_ICONS);
    ASSERT_NE(iconID, ENTITY_NONE);
    // Level 4's misted picture, in the sheet's second row.
    EXPECT_EQ(ecs_component_get<ComponentAtlas>(&ecs, id)->frame, ENTITY_LEVEL_SELECT_BUTTON_LOCKED_FRAME_FIRST + 3u);
    EXPECT_EQ(ecs_component_get<ComponentAtlas>(&ecs, iconID)->frame, 1u);

    mouse_set(200, 300);
    for (u32 s = 0; s < 6; s++) {
        step(true);
        EXPECT_FALSE(ecs_component_get<ComponentButton>(&ecs, id)->isClicked);
        for (s32 k = 0; k < 3; k++) {
            EXPECT_FLOAT_EQ(quad(id)->color[k], ENTITY_LEVEL_SELECT_BUTTON_LOCKED_COLOR[k]);
            // The padlock keeps its own colours over the misted card, however the pointer rests on it.
            EXPECT_FLOAT_EQ(quad(iconID)->color[k], ENTITY_LEVEL_SELECT_BUTTON_LOCK_COLOR[k]);
        }
    }
    EXPECT_EQ(sounds_playing(), 0);
}

TEST_F(InterfaceTest, UnlockedButtonBrightensOnHoverAndItsIconDarkensWithItWhenPressed)
{
    EntityID id = entity_level_select_button_add(&ecs, &BUTTON_POSITION, 3, false, 0); // icon frame 3: silver
    EntityID iconID = find_by_texture(TEXTURE_LEVEL_SELECT_ICONS);
    EXPECT_EQ(ecs_component_get<ComponentAtlas>(&ecs, iconID)->frame, 3u);
    // On the button's bottom-right corner, in front of it.
    EXPECT_FLOAT_EQ(quad(iconID)->position[0], 256.0f);
    EXPECT_FLOAT_EQ(quad(iconID)->position[1], 350.0f);
    EXPECT_NEAR(quad(iconID)->position[2], 0.49f, 1e-6f);
    EXPECT_FLOAT_EQ(quad(iconID)->size[0], 64.0f);

    // Hover lifts the button with a light cover and never darkens it, so an open level never
    // looks locked; a press darkens the button and its icon together.
    mouse_set(150, 250);
    step(false);
    EXPECT_FLOAT_EQ(quad(id)->color[0], COMPONENT_BUTTON_COLOR_HOVER[0]);
    EXPECT_GT(quad(id)->colorCover[0], 0.0f);
    EXPECT_FLOAT_EQ(quad(iconID)->color[0], COMPONENT_BUTTON_COLOR_HOVER[0]);
    step(true);
    step(true);
    EXPECT_TRUE(ecs_component_get<ComponentButton>(&ecs, id)->isClicked);
    EXPECT_FLOAT_EQ(quad(iconID)->color[0], COMPONENT_BUTTON_COLOR_PRESSED[0]);
    EXPECT_LT(quad(iconID)->color[0], 1.0f);
}

TEST_F(InterfaceTest, CursorSitsAtTheMouseAndPulses)
{
    EntityID id = entity_cursor_add(&ecs);
    EXPECT_EQ(quad(id)->buffer, BUFFER_CURSOR);
    EXPECT_EQ(quad(id)->origin, ORIGIN_TOP_LEFT);
    EXPECT_EQ(quad(id)->texture, &resources->textures[TEXTURE_CURSOR]);
    mouse_set(321, 123);
    // The starting values lie outside the expected range on the far side, so the first tick
    // replaces both.
    f32 smallest = 2.0f, largest = 0.0f;
    // Forty ticks are enough for the pulse to pass both extremes.
    for (u32 s = 0; s < 40; s++) {
        tick();
        EXPECT_FLOAT_EQ(quad(id)->position[0], 321.0f);
        EXPECT_FLOAT_EQ(quad(id)->position[1], 123.0f);
        smallest = std::min(smallest, quad(id)->scale[0]);
        largest = std::max(largest, quad(id)->scale[0]);
    }
    // The scale is sampled once a tick and may step over the exact peak, hence the tolerance of
    // 0.002.
    EXPECT_NEAR(smallest, 0.9f, 0.002f);
    EXPECT_NEAR(largest, 1.1f, 0.002f);
}

TEST_F(InterfaceTest, LogoIsACentredPulsingSprite)
{
    const vec3 position = {640.0f, 200.0f, 0.5f};
    EntityID id = entity_logo_add(&ecs, &position);
    EXPECT_EQ(quad(id)->texture, &resources->textures[TEXTURE_LOGO]);
    EXPECT_EQ(quad(id)->origin, ORIGIN_CENTER);
    EXPECT_FLOAT_EQ(quad(id)->size[0], 500.0f);
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentPulsate>(&ecs, id)->timeScale, 20.0f);
    tick();
    // One tick at a time scale of 20 gives 1 + 0.05 * cos(0.05), about 1.04994.
    EXPECT_NEAR(quad(id)->scale[0], 1.0 + 0.05 * std::cos(1.0 / 20.0), 1e-5);
}

TEST_F(InterfaceTest, MedalShowsItsFrame)
{
    const vec3 position = {100.0f, 100.0f, 0.2f};
    EntityID id = entity_medal_add(&ecs, &position, 2);
    EXPECT_EQ(ecs_component_get<ComponentAtlas>(&ecs, id)->frame, 2u);
    EXPECT_EQ(ecs_component_get<ComponentAtlas>(&ecs, id)->size[1], 3);
    EXPECT_EQ(quad(id)->texture, &resources->textures[TEXTURE_MEDALS]);
    EXPECT_FLOAT_EQ(quad(id)->size[1], 32.0f);
}

TEST_F(InterfaceTest, MeterFillFollowsValueOverMaximumInsideItsFrame)
{
    // The meter reads its value from another entity, so a bare one holding nothing but stamina is
    // enough.
    EntityID holder = ecs_entity_add(&ecs);
    auto* stamina = ecs_component_add<ComponentStamina>(&ecs, holder);
    stamina->value = 100.0f;
    stamina->max = 100.0f;
    // Stops the stamina's own tick, so the value changes only when the test changes it.
    stamina->component.isFunctionDisabled[ECS_FUNCTION_TICK] = true;

    const vec3 position = {20.0f, 660.0f, 0.3f};
    EntityID id = entity_meter_add(&ecs, TEXTURE_METER_STAMINA, &position, COMPONENT_STAMINA, holder);
    // 100 of 100 is a full bar of 200. It starts 3 to the right of and 3 below the given position,
    // and 0.001 behind it, so the frame is drawn over its edge.
    EXPECT_FLOAT_EQ(quad(id)->size[0], 200.0f);
    EXPECT_FLOAT_EQ(quad(id)->size[1], 32.0f);
    EXPECT_FLOAT_EQ(quad(id)->position[0], 23.0f);
    EXPECT_FLOAT_EQ(quad(id)->position[1], 663.0f);
    EXPECT_NEAR(quad(id)->position[2], 0.301f, 1e-6f);
    EXPECT_EQ(quad(id)->origin, ORIGIN_TOP_LEFT);

    EntityID frameID = find_by_texture(TEXTURE_METER);
    ASSERT_NE(frameID, ENTITY_NONE);
    // The frame is the bar plus a border of 3 on both sides: 200 + 6 = 206. It sits at the given
    // position itself.
    EXPECT_FLOAT_EQ(quad(frameID)->size[0], 206.0f);
    EXPECT_FLOAT_EQ(quad(frameID)->position[0], 20.0f);

    ecs_component_get<ComponentStamina>(&ecs, holder)->value = 0.0f;
    tick();
    // Only the width follows the value: 0 / 100 * 200 is 0, while the height stays 32. With a
    // top-left origin the bar shrinks towards its left edge.
    EXPECT_FLOAT_EQ(quad(id)->size[0], 0.0f);
    EXPECT_FLOAT_EQ(quad(id)->size[1], 32.0f);
}

TEST_F(InterfaceTest, DisappearingTextFadesAndIsGoneAfterItsTimer)
{
    const vec3 position = {100.0f, 100.0f, 0.1f};
    EntityID id = entity_text_disappearing_add(&ecs, font(FONT_DEFAULT), BUFFER_INTERFACE, "Gold!", &position, -1, 60);
    EXPECT_EQ(ecs_component_get<ComponentText>(&ecs, id)->length, 5);
    tick(30);
    // Alpha falls evenly from 1 to 0 over the 60 ticks, so half of it is left after 30.
    EXPECT_NEAR(ecs_component_get<ComponentText>(&ecs, id)->color[3], 0.5f, 1e-5f);
    tick(30);
    EXPECT_NEAR(ecs_component_get<ComponentText>(&ecs, id)->color[3], 0.0f, 1e-6f);
    // At tick 60 the text is fully transparent but still exists. The next tick deletes it, so code
    // holding the id has to expect it to vanish then.
    EXPECT_TRUE(has(COMPONENT_TEXT, id));
    tick();
    EXPECT_FALSE(has(COMPONENT_TEXT, id));
    EXPECT_FALSE(has(COMPONENT_COLOR_CHANGE, id));
    // The letters, their shadows and the timers are records of their own, so the counts show that
    // deleting the text took them along.
    EXPECT_EQ(count(COMPONENT_TEXTURE_QUAD), 0u);
    EXPECT_EQ(count(COMPONENT_DROP_SHADOW), 0u);
    EXPECT_EQ(count(COMPONENT_TIMER), 0u);
}

TEST_F(InterfaceTest, QueueEntryIsDeletedAfterItsTicksWithoutFading)
{
    const vec3 position = {100.0f, 100.0f, 0.1f};
    EntityID id = entity_text_queue_entry_add(&ecs, font(FONT_SMALL), BUFFER_INTERFACE, "Event!", &position, -1, 10);
    tick(10);
    // Unlike the disappearing text, this one keeps full alpha through its last tick and is removed
    // on the eleventh.
    EXPECT_FLOAT_EQ(ecs_component_get<ComponentText>(&ecs, id)->color[3], 1.0f);
    tick();
    EXPECT_FALSE(has(COMPONENT_TEXT, id));
    EXPECT_EQ(count(COMPONENT_TEXTURE_QUAD), 0u);
}

TEST_F(InterfaceTest, DialoguePrefabStartsAtTheFirstCharacter)
{
    const vec3 position = {100.0f, 600.0f, 0.1f};
    EntityID id = entity_dialogue_add(&ecs, font(FONT_DEFAULT), BUFFER_INTERFACE, "Once upon a time", &position, 1000, 2);
    // No tick has run yet, so the prefab itself has to cut the shown string to one character.
    // Otherwise the whole line would flash up before the typing starts.
    EXPECT_STREQ(ecs_component_get<ComponentText>(&ecs, id)->string, "O");
    EXPECT_EQ(ecs_component_get<ComponentText>(&ecs, id)->wrapWidth, 1000);
    // The dialogue keeps the length of the full text, 16 characters with spaces, while the text
    // component holds only the part shown so far.
    EXPECT_EQ(ecs_component_get<ComponentDialogue>(&ecs, id)->length, 16u);
    // Only the shown character has a glyph (and its shadow).
    EXPECT_EQ(count(COMPONENT_TEXTURE_QUAD), 2u);
}


// Panel pieces are sampled nearest. Wherever a stretch put a pixel centre exactly on the line
// between two texels, which texel it shows would be down to the driver's rounding, and another
// rasteriser draws the notched ribbon ends or plate rims differently. Every pixel centre of every
// piece must stand clear of a texel line and inside its own piece's texels, at 1:1, stretched and
// squeezed, and again after the panel is resized.
TEST_F(InterfaceTest, PanelPixelsNeverSampleOnATexelLine)
{
    struct PanelCase {
        UiPanelStyle style;
        vec4 rect;
        f32 sheetWidth; // of the sheet the style's cell is on (the fixture loads no pictures)
    };
    constexpr f32 KIT = UI_PANEL_CELL * UI_PANEL_SHEET_STYLE_COUNT;
    const PanelCase CASES[] = {
        {UI_PANEL_DARK, {52.0f, 560.0f, 188.0f, 70.0f}, KIT},   // a title level plate: 156 px of 16 texels
        {UI_PANEL_DARK, {10.0f, 20.0f, 176.0f, 48.0f}, KIT},    // a stretch with no ties, and a 1:1 middle
        {UI_PANEL_RIBBON, {480.0f, 280.0f, 321.0f, 56.0f}, UI_PANEL_CELL}, // 24 px of 16 texels: ties every third pixel
        {UI_PANEL_KEY, {0.0f, 0.0f, 40.0f, 20.0f}, KIT},        // corners squeezed into 10 px
        {UI_PANEL_DARK, {3.0f, 5.0f, 40.0f, 24.0f}, KIT},       // 8 px of 16 texels: every centre on a line
    };
    const vec4 RESIZED = {100.0f, 100.0f, 250.0f, 90.0f};
    const auto check = [&](const EntityPanel& panel, f32 sheetWidth, const char* when) {
        for (u32 i = 0; i < ENTITY_PANEL_PIECE_COUNT; i++) {
            const ComponentTextureQuad* piece = quad(panel.pieces[i]);
            ASSERT_NE(piece, nullptr);
            const f32 sheet[2] = {sheetWidth, (f32)UI_PANEL_CELL};
            for (s32 axis = 0; axis < 2; axis++) {
                const f32 pixels = piece->size[axis];
                const f32 from = piece->uvMin[axis] * sheet[axis];
                const f32 texels = (piece->uvMax[axis] - piece->uvMin[axis]) * sheet[axis];
                // The piece's own texels: its cut is on whole texels, moved by less than one.
                const f32 first = std::floor(from + 1e-3f);
                for (s32 p = 0; p < static_cast<s32>(pixels); p++) {
                    const f32 u = from + (static_cast<f32>(p) + 0.5f) / pixels * texels;
                    EXPECT_GT(std::fabs(u - std::round(u)), 0.125f / pixels)
                        << when << " piece " << i << " axis " << axis << " pixel " << p << " samples " << u;
                    EXPECT_GE(u, first) << when << " piece " << i << " axis " << axis << " pixel " << p;
                    EXPECT_LT(u, first + std::round(texels)) << when << " piece " << i << " axis " << axis << " pixel " << p;
                }
            }
        }
    };
    for (const PanelCase& c : CASES) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " " << c.rect[2] << "x" << c.rect[3]);
        EntityPanel panel;
        entity_panel_add(&panel, &ecs, BUFFER_INTERFACE, c.style, &c.rect, 0.5f);
        check(panel, c.sheetWidth, "made");
        entity_panel_rect_set(&panel, &ecs, &RESIZED);
        check(panel, c.sheetWidth, "resized");
        entity_panel_delete(&panel, &ecs);
    }
}

} // namespace
} // namespace pondwick::test
